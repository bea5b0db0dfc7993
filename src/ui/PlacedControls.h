// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Labels and buttons placed at fixed places of a window, as the dialogs with
// a fixed layout build them.
#pragma once

#include <QRect>
#include <QString>

class QLabel;
class QPushButton;
class QWidget;

namespace tasselio {

QLabel* placedLabel(QWidget* parent, const char* name, const QString& text, QRect geometry);
// Never the default button: Return does not press it.
QPushButton* placedButton(QWidget* parent, const char* name, const QString& text, QRect geometry);

} // namespace tasselio
