// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Labels and buttons at fixed places.
#include "ui/PlacedControls.h"

#include <QLabel>
#include <QPushButton>

namespace tasselio {

QLabel* placedLabel(QWidget* parent, const char* name, const QString& text, QRect geometry) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    return label;
}

QPushButton* placedButton(QWidget* parent, const char* name, const QString& text, QRect geometry) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setGeometry(geometry);
    button->setAutoDefault(false);
    return button;
}

} // namespace tasselio
