// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Points the home folder and the desktop's per-user data and state folders
// (HOME, XDG_DATA_HOME, XDG_STATE_HOME) at a folder of the test while it
// lives, so that no test reads or writes the real ones, nor sees what
// another test left there. EnvironmentVariable does the same for one
// variable, which it may also unset.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QString>

#include <optional>

namespace tasselio {

class EnvironmentVariable {
  public:
    EnvironmentVariable(const char* name, const std::optional<QByteArray>& value)
        : name_(name), previous_(current(name)) {
        set(value);
    }
    ~EnvironmentVariable() { set(previous_); }
    EnvironmentVariable(const EnvironmentVariable&) = delete;
    EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;

    void set(const std::optional<QByteArray>& value) {
        if (value)
            qputenv(name_, *value);
        else
            qunsetenv(name_);
    }

  private:
    static std::optional<QByteArray> current(const char* name) {
        if (!qEnvironmentVariableIsSet(name)) return std::nullopt;
        return qgetenv(name);
    }

    const char* name_;
    std::optional<QByteArray> previous_;
};

class UserHome {
  public:
    // The home folder is folder itself; the state folder its "state".
    explicit UserHome(const QString& folder)
        : folder_(QDir(folder).absolutePath()), home_("HOME", folder_.toLocal8Bit()),
          data_("XDG_DATA_HOME", folder_.toLocal8Bit()),
          state_("XDG_STATE_HOME", stateHome().toLocal8Bit()) {}

    QString stateHome() const { return folder_ + "/state"; }
    // Where the program keeps its recovery files.
    QString stateFolder() const { return stateHome() + "/tasselio"; }

  private:
    QString folder_;
    EnvironmentVariable home_, data_, state_;
};

} // namespace tasselio
