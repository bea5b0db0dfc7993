// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// A printer for the tests: a page of a given size and orientation, and a
// record of every page that would have been printed.
#pragma once

#include "platform/PrintTarget.h"

#include <utility>
#include <vector>

namespace tasselio {

class RecordingPrintTarget : public PrintTarget {
  public:
    struct Page {
        QString title;
        std::int32_t pictureWidth = 0, pictureHeight = 0;
        Rect target;
        PageOrientation orientation = PageOrientation::Portrait;
    };

    // The paper as it lies in portrait; landscape turns it.
    RecordingPrintTarget(std::int32_t portraitWidth, std::int32_t portraitHeight,
                         PageOrientation orientation = PageOrientation::Portrait)
        : portraitWidth_(portraitWidth), portraitHeight_(portraitHeight),
          orientation_(orientation) {}

    PageOrientation orientation() const override { return orientation_; }
    void setOrientation(PageOrientation orientation) override { orientation_ = orientation; }
    std::int32_t pageWidth() const override {
        return landscape() ? portraitHeight_ : portraitWidth_;
    }
    std::int32_t pageHeight() const override {
        return landscape() ? portraitWidth_ : portraitHeight_;
    }
    bool printPage(const QString& title, const Bitmap& picture, const Rect& target) override {
        if (refuse) return false;
        pages.push_back({title, picture.width(), picture.height(), target, orientation_});
        return true;
    }

    std::vector<Page> pages;
    bool refuse = false; // the printer refuses every document

  private:
    bool landscape() const { return orientation_ == PageOrientation::Landscape; }

    std::int32_t portraitWidth_, portraitHeight_;
    PageOrientation orientation_;
};

} // namespace tasselio
