// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The container record's note rule.
#include "containers/Container.h"

namespace tasselio {

// A high surrogate takes the next unit with it, so a letter, an emoji pair and a letter count as
// 3, not 4. One at the very end counts alone.
std::int32_t noteCharacters(const QString& text) {
    std::int32_t characters = 0;
    for (qsizetype at = 0; at < text.size(); ++at, ++characters)
        if (text.at(at).isHighSurrogate() && at + 1 < text.size()) ++at;
    return characters;
}

// Steps by the same rule as noteCharacters, so the cut never splits a pair.
QString leftNoteCharacters(const QString& text, std::int32_t characters) {
    qsizetype length = 0;
    for (std::int32_t taken = 0; length < text.size() && taken < characters; ++taken)
        length += (text.at(length).isHighSurrogate() && length + 1 < text.size()) ? 2 : 1;
    return text.left(length);
}

// A line break or a tab would glue two words together if it were just
// dropped; the other control characters mean nothing in a note and go.
QString noteLine(const QString& text) {
    QString line;
    line.reserve(text.size());
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar c = text.at(at);
        if (c == '\r' && at + 1 < text.size() && text.at(at + 1) == '\n') continue;
        if (c == '\r' || c == '\n' || c == '\t' || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator)
            line += QLatin1Char(' ');
        else if (c.category() != QChar::Other_Control)
            line += c;
    }
    return line;
}

std::string noteFromText(const QString& text) {
    return leftNoteCharacters(noteLine(text), noteCapacity).toStdString();
}

} // namespace tasselio
