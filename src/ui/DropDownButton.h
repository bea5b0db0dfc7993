// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// A tool button that drops its menu down as soon as it is pressed. Qt's own
// screen-reader interface for such a button offers "show menu" but ignores
// the request and hides the menu; this button's interface opens the menu and
// presents it as the button's child.
#pragma once

#include <QToolButton>

class QMenu;

namespace tasselio {

class DropDownButton : public QToolButton {
    Q_OBJECT
  public:
    DropDownButton(QWidget* parent, QMenu* menu);
};

} // namespace tasselio
