// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// What the window benchmarks share: platform services that answer at once and
// show nothing, and one QApplication on the offscreen platform.
#pragma once

#include "platform/Dialogs.h"
#include "platform/HelpViewer.h"
#include "platform/InstallationKey.h"
#include "platform/PrintTarget.h"
#include "platform/SoundPlayer.h"
#include "platform/TickSource.h"

namespace tasselio::bench {

struct QuietServices : Dialogs, InstallationKey, SoundPlayer, TickSource, HelpViewer, PrintTarget {
    Answer message(const QString&, const QString&, MessageIcon, MessageButtons) override {
        return Answer::Ok;
    }
    std::optional<QString> openFile(const FileDialogRequest&) override { return std::nullopt; }
    std::optional<QString> saveFile(const FileDialogRequest&) override { return std::nullopt; }
    std::optional<Colour> chooseColour(Colour) override { return std::nullopt; }
    void printerSetup() override {}
    bool confirmPrint() override { return false; }
    bool exists() const override { return true; }
    std::optional<QString> value(const QString&) const override { return QString("."); }
    void play(const QString&) override {}
    std::uint32_t tickCount() const override { return 0; }
    void showTopic(int) override {}
    void showContents() override {}
    PageOrientation orientation() const override { return PageOrientation::Portrait; }
    void setOrientation(PageOrientation) override {}
    std::int32_t pageWidth() const override { return 4000; }
    std::int32_t pageHeight() const override { return 6000; }
    bool printPage(const QString&, const Bitmap&, const Rect&) override { return true; }
};

// Creates the application the first time it is called.
void ensureApplication();

} // namespace tasselio::bench
