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

// A line break would glue two words together if it were just dropped.
QString spacedLineBreaks(const QString& text) {
    QString line = text;
    // The pair goes first, or it would leave two spaces.
    line.replace(QLatin1String("\r\n"), QLatin1String(" "));
    for (QChar lineBreak :
         {QChar('\r'), QChar('\n'), QChar(QChar::LineSeparator), QChar(QChar::ParagraphSeparator)})
        line.replace(lineBreak, QLatin1Char(' '));
    return line;
}

std::string noteFromText(const QString& text) {
    // Line breaks are replaced before the cut: 57 letters, "\r\n" and "x" then fit exactly in 59,
    // while cutting first would lose the "x".
    return leftNoteCharacters(spacedLineBreaks(text), noteCapacity).toStdString();
}

} // namespace tasselio
