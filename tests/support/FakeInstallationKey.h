// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The tests' installation key: held in memory, missing until a value is set.
#pragma once

#include "platform/InstallationKey.h"

#include <QString>

#include <map>

namespace tasselio {

class FakeInstallationKey : public InstallationKey {
  public:
    FakeInstallationKey() = default;
    // A key as the installer writes it.
    FakeInstallationKey(const QString& folder, const QString& group) {
        set("Cartella", folder);
        set("Gruppo", group);
    }

    // Creates the key when it is missing.
    void set(const QString& name, const QString& v) {
        present = true;
        values[name] = v;
    }

    bool exists() const override { return present; }
    std::optional<QString> value(const QString& name) const override {
        const auto it = values.find(name);
        if (!present || it == values.end()) return std::nullopt;
        return it->second;
    }

    bool present = false;
    std::map<QString, QString> values;
};

} // namespace tasselio
