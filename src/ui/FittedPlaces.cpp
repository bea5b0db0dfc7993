// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The design places of a window's controls, stretched along each axis where
// a text needs more room.
#include "ui/FittedPlaces.h"

#include "ui/TextRoom.h"

#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLayout>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <map>
#include <vector>

namespace tasselio {
namespace {

// One axis: the gaps opened, by the coordinate where each opens. A point at
// or beyond a gap moves on by it.
class AxisStretch {
  public:
    int map(int coordinate) const {
        int moved = coordinate;
        for (const auto& [at, gap] : gaps_) {
            if (at > coordinate) break;
            moved += gap;
        }
        return moved;
    }
    // Gives the span (start, end] at least `needed` more than its design,
    // opening what is missing at its end.
    void widen(int start, int end, int needed) {
        const int opened = map(end) - map(start) - (end - start);
        if (opened < needed) gaps_[end] += needed - opened;
    }

  private:
    std::map<int, int> gaps_;
};

struct Span {
    int start, end, needed;
};

// Spans are widened in the order of their ends, so a gap opened for a span
// also serves every longer span that reaches past it.
void widenAll(AxisStretch& axis, std::vector<Span>& spans) {
    std::sort(spans.begin(), spans.end(),
              [](const Span& a, const Span& b) { return a.end < b.end; });
    for (const Span& span : spans)
        if (span.needed > 0) axis.widen(span.start, span.end, span.needed);
}

// Plain containers the window places controls in; anything else places its
// own children.
bool holdsPlacedControls(const QWidget& widget) {
    const QMetaObject* type = widget.metaObject();
    return !widget.layout() &&
           (type == &QWidget::staticMetaObject || type == &QFrame::staticMetaObject ||
            type == &QGroupBox::staticMetaObject);
}

class PlacesFit : public QObject {
  public:
    PlacesFit(QWidget& window, std::initializer_list<QWidget*> keepSize,
              std::function<void()> beforeFit)
        : QObject(&window), window_(window), beforeFit_(std::move(beforeFit)),
          designSize_(window.size()), fixedSize_(window.minimumSize() == window.maximumSize()) {
        for (QWidget* kept : keepSize)
            kept_.push_back(kept);
        record(window);
        window.installEventFilter(this);
    }

    void fit() {
        pending_ = false;
        if (beforeFit_) beforeFit_();
        restoreDesign();
        AxisStretch across, down;
        std::vector<Span> widths, heights;
        for (const Placed& placed : placed_) {
            if (!placed.widget || placed.keepSize) continue;
            // A control held wider or taller than its design by its minimum
            // size needs that much more room too.
            const QSize shortfall =
                textShortfall(*placed.widget) + placed.widget->size() - placed.design.size();
            const QRect at(placed.widget->mapTo(&window_, QPoint(0, 0)), placed.design.size());
            widths.push_back({at.left(), at.left() + at.width(), shortfall.width()});
            heights.push_back(heightSpan(*placed.widget, at, shortfall.height()));
        }
        widenAll(across, widths);
        widenAll(down, heights);
        apply(across, down);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::LanguageChange:
        case QEvent::FontChange:
        case QEvent::ApplicationFontChange:
        case QEvent::StyleChange:
            // After the window has taken its new texts and fonts.
            if (watched == &window_ && !pending_) {
                pending_ = true;
                QMetaObject::invokeMethod(this, &PlacesFit::fit, Qt::QueuedConnection);
            }
            break;
        default: break;
        }
        return false;
    }

  private:
    struct Placed {
        QPointer<QWidget> widget;
        QRect design;
        bool keepSize;
    };

    void record(QWidget& parent) {
        for (QWidget* child : parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (child->isWindow()) continue;
            const bool keep = std::find(kept_.begin(), kept_.end(), child) != kept_.end();
            placed_.push_back({child, child->geometry(), keep});
            if (!keep && holdsPlacedControls(*child)) record(*child);
        }
    }

    void restoreDesign() {
        setWindowSize(designSize_);
        for (const Placed& placed : placed_)
            if (placed.widget) placed.widget->setGeometry(placed.design);
        // What a placed tool bar holds is measured where its layout puts it.
        for (const Placed& placed : placed_)
            if (placed.widget && placed.widget->layout())
                placed.widget->layout()->setGeometry(placed.widget->rect());
    }

    void setWindowSize(QSize size) {
        if (fixedSize_)
            window_.setFixedSize(size);
        else
            window_.resize(size);
    }

    QRect inWindow(const QWidget& widget) const {
        return {widget.mapTo(&window_, QPoint(0, 0)), widget.size()};
    }

    // A group's title needs its room above the first control it holds.
    static Span heightSpan(const QWidget& widget, const QRect& at, int needed) {
        if (qobject_cast<const QGroupBox*>(&widget)) {
            int firstTop = widget.height();
            for (const QWidget* child : widget.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                firstTop = std::min(firstTop, child->y());
            return {at.top(), at.top() + firstTop, needed};
        }
        return {at.top(), at.top() + at.height(), needed};
    }

    void apply(const AxisStretch& across, const AxisStretch& down) {
        std::vector<std::pair<QWidget*, QRect>> moved;
        for (const Placed& placed : placed_) {
            if (!placed.widget) continue;
            const QRect at(placed.widget->mapTo(&window_, QPoint(0, 0)), placed.design.size());
            const QWidget* parent = placed.widget->parentWidget();
            const QPoint origin = parent == &window_ ? QPoint(0, 0) : inWindow(*parent).topLeft();
            const QPoint newOrigin(across.map(origin.x()), down.map(origin.y()));
            const QPoint topLeft(across.map(at.left()), down.map(at.top()));
            const QSize size = placed.keepSize
                                   ? at.size()
                                   : QSize(across.map(at.left() + at.width()) - topLeft.x(),
                                           down.map(at.top() + at.height()) - topLeft.y());
            moved.push_back({placed.widget, QRect(topLeft - newOrigin, size)});
        }
        // Every place is worked out from the design before any control moves.
        for (const auto& [widget, geometry] : moved)
            widget->setGeometry(geometry);
        setWindowSize({across.map(designSize_.width()), down.map(designSize_.height())});
    }

    QWidget& window_;
    std::function<void()> beforeFit_;
    QSize designSize_;
    bool fixedSize_;
    std::vector<QWidget*> kept_;
    std::vector<Placed> placed_;
    bool pending_ = false;
};

} // namespace

void fitPlacesToTexts(QWidget& window, std::initializer_list<QWidget*> keepSize,
                      std::function<void()> beforeFit) {
    (new PlacesFit(window, keepSize, std::move(beforeFit)))->fit();
}

} // namespace tasselio
