// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The room a control's text takes, measured with the control's font against
// the rectangle its style draws the text in.
#include "ui/TextRoom.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTextDocument>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <optional>

namespace tasselio {
namespace {

constexpr int iconTextSpacing = 4; // what the styles leave between a button's icon and text

// Negative where there is room to spare; none for a control without a text.
using Shortfall = std::optional<QSize>;

QSize overflow(QSize needed, QSize room) {
    return needed - room;
}

QSize plainTextSize(const QWidget& control, const QString& text) {
    return control.fontMetrics().size(Qt::TextShowMnemonic, text);
}

Shortfall labelShortfall(const QLabel& label) {
    if (label.text().isEmpty()) return std::nullopt;
    const int margin = label.margin();
    const QRect room = label.contentsRect().adjusted(margin, margin, -margin, -margin);
    const bool rich = label.textFormat() == Qt::RichText ||
                      (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(label.text()));
    if (rich) {
        QTextDocument document;
        document.setDefaultFont(label.font());
        document.setDocumentMargin(0);
        document.setHtml(label.text());
        if (label.wordWrap()) document.setTextWidth(room.width());
        return overflow(document.size().toSize(), room.size());
    }
    if (label.wordWrap()) {
        const QRect wrapped =
            label.fontMetrics().boundingRect(QRect(0, 0, room.width(), 1 << 20),
                                             Qt::TextWordWrap | Qt::TextShowMnemonic, label.text());
        return overflow(wrapped.size(), room.size());
    }
    return overflow(plainTextSize(label, label.text()), room.size());
}

// The button's text and icon side by side, as the styles draw them.
QSize buttonContents(const QAbstractButton& button) {
    QSize size = plainTextSize(button, button.text());
    if (!button.icon().isNull()) {
        size.rwidth() += button.iconSize().width() + iconTextSpacing;
        size.rheight() = std::max(size.height(), button.iconSize().height());
    }
    return size;
}

QRect buttonRoom(const QAbstractButton& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    option.icon = button.icon();
    option.iconSize = button.iconSize();
    QStyle::SubElement element = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox*>(&button))
        element = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<const QRadioButton*>(&button))
        element = QStyle::SE_RadioButtonContents;
    else if (const auto* push = qobject_cast<const QPushButton*>(&button))
        if (push->isDefault()) option.features |= QStyleOptionButton::DefaultButton;
    return button.style()->subElementRect(element, &option, &button);
}

Shortfall toolButtonShortfall(const QToolButton& button) {
    const bool textShown =
        button.toolButtonStyle() != Qt::ToolButtonIconOnly || button.icon().isNull();
    if (button.text().isEmpty() || !textShown) return std::nullopt;
    const int frame = button.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &button);
    QSize needed = button.toolButtonStyle() == Qt::ToolButtonTextOnly || button.icon().isNull()
                       ? plainTextSize(button, button.text())
                       : buttonContents(button);
    if (button.popupMode() == QToolButton::MenuButtonPopup)
        needed.rwidth() +=
            button.style()->pixelMetric(QStyle::PM_MenuButtonIndicator, nullptr, &button);
    return overflow(needed, button.rect().adjusted(frame, frame, -frame, -frame).size());
}

Shortfall buttonShortfall(const QAbstractButton& button) {
    if (const auto* tool = qobject_cast<const QToolButton*>(&button))
        return toolButtonShortfall(*tool);
    if (button.text().isEmpty()) return std::nullopt;
    QSize needed = buttonContents(button);
    // A push button's caption keeps clear of its edges, as the style's own
    // size for it does.
    if (qobject_cast<const QPushButton*>(&button))
        needed.rwidth() += button.style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &button);
    return overflow(needed, buttonRoom(button).size());
}

// Its title within its width, and above the first control it holds.
Shortfall groupShortfall(const QGroupBox& group) {
    if (group.title().isEmpty()) return std::nullopt;
    QStyleOptionGroupBox option;
    option.initFrom(&group);
    option.text = group.title();
    option.textAlignment = group.alignment();
    option.lineWidth = 1;
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QStyle& style = *group.style();
    const QRect label =
        style.subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &group);
    const int titleWidth = plainTextSize(group, group.title()).width();
    const int neededWidth = label.left() + titleWidth + label.left();
    int firstTop = group.height();
    for (const QWidget* child : group.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        firstTop = std::min(firstTop, child->y());
    const int contentsTop =
        style.subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxContents, &group)
            .top();
    return QSize(neededWidth - group.width(), contentsTop - firstTop);
}

// Where the field draws its text: it keeps two pixels either side of it and
// one above and below.
QSize lineEditRoom(const QLineEdit& field) {
    QStyleOptionFrame option;
    option.initFrom(&field);
    option.lineWidth =
        field.hasFrame() ? field.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &field)
                         : 0;
    const QRect room = field.style()
                           ->subElementRect(QStyle::SE_LineEditContents, &option, &field)
                           .marginsRemoved(field.textMargins());
    return room.size() - QSize(4, 2);
}

// One line of text in the font; a field the user cannot edit shows a text
// of the program, which must fit whole too.
Shortfall lineEditShortfall(const QLineEdit& field) {
    const int width = field.isReadOnly() ? field.fontMetrics().horizontalAdvance(field.text()) : 0;
    return overflow({width, field.fontMetrics().height()}, lineEditRoom(field));
}

Shortfall comboShortfall(const QComboBox& combo) {
    QStyleOptionComboBox option;
    option.initFrom(&combo);
    option.editable = combo.isEditable();
    option.frame = combo.hasFrame();
    const QRect field = combo.style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                      QStyle::SC_ComboBoxEditField, &combo);
    QSize widest(0, combo.fontMetrics().height());
    for (int i = 0; i < combo.count(); ++i)
        widest.rwidth() =
            std::max(widest.width(), combo.fontMetrics().horizontalAdvance(combo.itemText(i)));
    constexpr int labelInset = 2; // the styles draw the entry a pixel inside either side
    return overflow(widest + QSize(labelInset, 0), field.size());
}

Shortfall controlShortfall(const QWidget& control);

// All its buttons in a row, the tallest as tall as its text needs. The tool
// bar sizes what it holds only once shown, so the room each needs is
// measured whatever size it has now.
Shortfall toolBarShortfall(const QToolBar& bar) {
    const QStyle& style = *bar.style();
    const int around = 2 * (style.pixelMetric(QStyle::PM_ToolBarItemMargin, nullptr, &bar) +
                            style.pixelMetric(QStyle::PM_ToolBarFrameWidth, nullptr, &bar));
    int tallest = 0;
    for (const QWidget* child : bar.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const Shortfall own = child->isWindow() ? std::nullopt : controlShortfall(*child);
        if (own) tallest = std::max(tallest, child->height() + own->height());
    }
    if (tallest == 0) return QSize(bar.sizeHint().width() - bar.width(), 0);
    return QSize(bar.sizeHint().width() - bar.width(), tallest + around - bar.height());
}

Shortfall controlShortfall(const QWidget& control) {
    if (const auto* label = qobject_cast<const QLabel*>(&control)) return labelShortfall(*label);
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control))
        return buttonShortfall(*button);
    if (const auto* group = qobject_cast<const QGroupBox*>(&control)) return groupShortfall(*group);
    if (const auto* field = qobject_cast<const QLineEdit*>(&control))
        return lineEditShortfall(*field);
    if (const auto* combo = qobject_cast<const QComboBox*>(&control)) return comboShortfall(*combo);
    if (const auto* bar = qobject_cast<const QToolBar*>(&control)) return toolBarShortfall(*bar);
    return std::nullopt;
}

} // namespace

QSize textShortfall(const QWidget& control) {
    return controlShortfall(control).value_or(QSize(0, 0)).expandedTo(QSize(0, 0));
}

void reserveRoomFor(QWidget& control, const QStringList& texts) {
    int widest = 0;
    for (const QString& text : texts)
        widest = std::max(widest, control.fontMetrics().horizontalAdvance(text));
    int room = control.contentsRect().width();
    if (const auto* label = qobject_cast<const QLabel*>(&control)) room -= 2 * label->margin();
    if (const auto* field = qobject_cast<const QLineEdit*>(&control))
        room = lineEditRoom(*field).width();
    control.setMinimumWidth(widest + control.width() - room);
}

} // namespace tasselio
