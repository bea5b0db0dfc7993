// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Up-down arrows beside an edit: a click steps the number shown in the edit
// by the increment, kept within the limits, and then reports the click. A
// number typed into the edit counts only from the next click on. The Up and
// Down keys in the edit or on the arrows click the arrows.
#pragma once

#include <QWidget>

#include <cstdint>

class QLineEdit;
class QToolButton;

namespace tasselio {

class UpDown : public QWidget {
    Q_OBJECT
  public:
    UpDown(QWidget* parent, const char* name, QLineEdit* associate, std::int32_t minimum,
           std::int32_t maximum, std::int32_t increment, std::int32_t position);

    std::int32_t position() const { return position_; }
    // A size set from elsewhere, within the limits: the arrows step from it.
    void setPosition(std::int32_t position);
    void stepUp() { step(increment_); }
    void stepDown() { step(-increment_); }

    QToolButton* upButton;
    QToolButton* downButton;

  signals:
    void clicked();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void step(std::int32_t delta);

    QLineEdit* associate_;
    std::int32_t minimum_, maximum_, increment_, position_;
};

} // namespace tasselio
