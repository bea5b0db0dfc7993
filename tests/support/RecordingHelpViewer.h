// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The tests' help viewer: records the topics and contents pages asked for.
#pragma once

#include "platform/HelpViewer.h"

#include <vector>

namespace tasselio {

class RecordingHelpViewer : public HelpViewer {
  public:
    void showTopic(int context) override { topics.push_back(context); }
    void showContents() override { ++contentsShown; }

    std::vector<int> topics;
    int contentsShown = 0;
};

} // namespace tasselio
