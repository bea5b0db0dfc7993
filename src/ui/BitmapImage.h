// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// An image control that shows one of our bitmaps as it is, without a copy:
// at its top-left corner or centred. The owner redraws the bitmap and calls
// update().
#pragma once

#include <QWidget>

namespace tasselio {

class Bitmap;

class BitmapImage : public QWidget {
    Q_OBJECT
  public:
    BitmapImage(QWidget* parent, const char* name, bool centred);

    // Shown until another is set; it must outlive the control or be replaced.
    void setBitmap(const Bitmap* bitmap);
    const Bitmap* bitmap() const { return bitmap_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    const Bitmap* bitmap_ = nullptr;
    bool centred_;
};

} // namespace tasselio
