// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The on-line help: topics by context number and the contents page.
#pragma once

namespace tasselio {

class HelpViewer {
  public:
    virtual ~HelpViewer() = default;
    virtual void showTopic(int context) = 0;
    virtual void showContents() = 0;
};

} // namespace tasselio
