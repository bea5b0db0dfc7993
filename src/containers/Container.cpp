// The container record's note rule.
#include "containers/Container.h"

namespace tasselio {

std::string noteFromText(const QString& text) {
    QString line = text;
    line.remove(QLatin1Char('\r'));
    line.remove(QLatin1Char('\n'));
    line.remove(QChar(QChar::LineSeparator));
    line.remove(QChar(QChar::ParagraphSeparator));
    // Cut by characters, never inside a surrogate pair.
    std::int32_t length = 0, characters = 0;
    while (length < line.size() && characters < noteCapacity) {
        length += (line.at(length).isHighSurrogate() && length + 1 < line.size()) ? 2 : 1;
        ++characters;
    }
    return line.left(length).toStdString();
}

} // namespace tasselio
