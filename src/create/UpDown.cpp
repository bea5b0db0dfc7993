// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The arrows read the edit when clicked, so a typed number is where the step
// starts; text that is not a number leaves the last position in force.
#include "create/UpDown.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <initializer_list>

namespace tasselio {
namespace {

// Puts two stacked arrow buttons beside a line edit it does not own and steps the number shown
// there. A mouse click and an Up or Down key take the same path: the key filter clicks the button,
// the button calls step(), and step() writes the edit before it emits clicked(). The last position
// is kept only as a fallback for text that is not a number.
QToolButton* makeArrow(QWidget* parent, const QString& name, Qt::ArrowType arrow) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setArrowType(arrow);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    return button;
}

} // namespace

UpDown::UpDown(QWidget* parent, const char* name, QLineEdit* associate, std::int32_t minimum,
               std::int32_t maximum, std::int32_t increment, std::int32_t position)
    : QWidget(parent), associate_(associate), minimum_(minimum), maximum_(maximum),
      increment_(increment), position_(position) {
    setObjectName(name);
    // The arrows' names are built from this widget's name, which must be set first: UpDown3 gives
    // UpDown3Up and UpDown3Down.
    upButton = makeArrow(this, objectName() + "Up", Qt::UpArrow);
    downButton = makeArrow(this, objectName() + "Down", Qt::DownArrow);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(upButton);
    layout->addWidget(downButton);
    connect(upButton, &QToolButton::clicked, this, &UpDown::stepUp);
    connect(downButton, &QToolButton::clicked, this, &UpDown::stepDown);
    // Arrows without text: screen readers announce these names.
    upButton->setAccessibleName(tr("Aumenta"));
    downButton->setAccessibleName(tr("Diminuisci"));
    // The list type is spelled out because the edit and the buttons have different pointer types.
    for (QObject* keyTarget : std::initializer_list<QObject*>{associate, upButton, downButton})
        keyTarget->installEventFilter(this);
}

bool UpDown::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && isEnabled()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Arrow keys can carry the keypad modifier, so it is ignored; with Shift, Ctrl or Alt the
        // key is left to the watched control.
        const bool plain = !(key->modifiers() & ~Qt::KeypadModifier);
        QToolButton* arrow = key->key() == Qt::Key_Up     ? upButton
                             : key->key() == Qt::Key_Down ? downButton
                                                          : nullptr;
        if (plain && arrow) {
            arrow->click();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void UpDown::setPosition(std::int32_t position) {
    // Neither writes the edit nor emits clicked(), so a handler of clicked() can call it without
    // starting another step.
    position_ = std::clamp(position, minimum_, maximum_);
}

void UpDown::step(std::int32_t delta) {
    bool isNumber = false;
    const int shown = associate_->text().trimmed().toInt(&isNumber);
    const std::int32_t from = isNumber ? shown : position_;
    // The sum is made in 64 bits because a typed 2147483647 plus 4 would overflow 32; it then
    // clamps to the maximum. From a shown 62 a step of 4 gives 66.
    position_ =
        std::int32_t(std::clamp<std::int64_t>(std::int64_t(from) + delta, minimum_, maximum_));
    associate_->setText(QString::number(position_));
    // Emitted last, so that handlers find text and position in agreement, and emitted even when a
    // limit kept the number unchanged.
    emit clicked();
}

} // namespace tasselio
