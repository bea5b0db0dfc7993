// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Writing and reading the lines of a puzzle file. The reader checks every
// value against what the program can hold before anything uses it, so a
// damaged file is refused with its line and reason instead of loaded.
#include "io/PuzzleFileFormat.h"

#include "model/PieceRecord.h"
#include "model/PuzzleGeometry.h"

#include <QCoreApplication>
#include <QString>

#include <algorithm>
#include <charconv>

namespace tasselio {
namespace {

constexpr const char* lineEnd = "\r\n";
constexpr std::int32_t tableLineValues = 12, containerLineValues = 11;
constexpr std::int32_t minEdgeCode = -edgeShapeCount, maxEdgeCode = edgeShapeCount;
constexpr std::int32_t firstAuxiliaryPlace = placeOfContainer(1);
constexpr std::int32_t lastAuxiliaryPlace = placeOfContainer(9);
constexpr const char* sideNames[4] = {QT_TRANSLATE_NOOP("tasselio::PuzzleFileFormat", "sinistro"),
                                      QT_TRANSLATE_NOOP("tasselio::PuzzleFileFormat", "superiore"),
                                      QT_TRANSLATE_NOOP("tasselio::PuzzleFileFormat", "destro"),
                                      QT_TRANSLATE_NOOP("tasselio::PuzzleFileFormat", "inferiore")};

// The values are 64-bit so that list sizes, colours and signed coordinates can share one list
// without narrowing.
void appendValues(std::string& out, std::initializer_list<std::int64_t> values) {
    bool first = true;
    for (std::int64_t value : values) {
        if (!first) out += ' ';
        out += std::to_string(value);
        first = false;
    }
    out += lineEnd;
}

void appendText(std::string& out, const std::string& text) {
    out += text;
    out += lineEnd;
}

// A note is one line of the file: a line break inside it would shift the
// notes after it, so it becomes a blank, as a tab does; any other control
// character, which an editor of the file would not show, goes. The same
// rule written and read, as the container manager applies to typing.
std::string noteWithoutControls(const std::string& note) {
    std::string clean;
    clean.reserve(note.size());
    for (const char c : note) {
        if (c == '\r' || c == '\n' || c == '\t')
            clean += ' ';
        else if ((c < 0 || c >= ' ') && c != '\x7f')
            clean += c;
    }
    return clean;
}

void appendNote(std::string& out, const std::string& note) {
    appendText(out, noteWithoutControls(note));
}

void appendTablePiece(std::string& out, const SavedPiece& p) {
    appendValues(out, {p.index, p.edges[0], p.edges[1], p.edges[2], p.edges[3], p.rotation,
                       p.links[0], p.links[1], p.links[2], p.links[3], p.x, p.y});
}

void appendContainerPiece(std::string& out, const SavedPiece& p) {
    appendValues(out, {p.index, p.place, p.edges[0], p.edges[1], p.edges[2], p.edges[3], p.rotation,
                       p.links[0], p.links[1], p.links[2], p.links[3]});
}

// Why a file is refused; thrown inside the parser only.
struct Damaged {
    std::string reason;
};

// A reason's values: numbers as they are, phrases (what a line or value
// holds, a side, a table) translated.
QString argText(long long value) {
    return QString::number(value);
}

QString argText(const char* phrase) {
    return QCoreApplication::translate("tasselio::PuzzleFileFormat", phrase);
}

// The reason is one sentence with its values as %1, %2...
template <class... Args> [[noreturn]] void refuse(const char* reason, Args... args) {
    const QString text = QCoreApplication::translate("tasselio::PuzzleFileFormat", reason);
    throw Damaged{text.arg(argText(args)...).toStdString()};
}

class Parser {
  public:
    explicit Parser(std::string_view text) : text_(text) {}

    PuzzleFileContents parse() {
        PuzzleFileContents c;
        readHeader(c);
        readPieces(c);
        const std::int32_t box = 6 * c.sizeUnit;
        fitTable(c.mainPieces, c.mainExtentWidth, c.mainExtentHeight, box,
                 QT_TRANSLATE_NOOP("tasselio::PuzzleFileFormat", "sul tavolo"));
        fitTable(c.supportPieces, c.supportExtentWidth, c.supportExtentHeight, box,
                 QT_TRANSLATE_NOOP("tasselio::PuzzleFileFormat", "sul tavolo d'appoggio"));
        checkCut(c);
        checkLinks(c);
        // An editor that trims trailing blank lines takes the empty notes
        // with them; nothing else is lost.
        for (std::string& note : c.notes)
            if (position_ < text_.size())
                note = noteWithoutControls(std::string(nextLine(
                    QT_TRANSLATE_NOOP("tasselio::PuzzleFileFormat", "nota di un contenitore"))));
        return c;
    }

  private:
    // The next line without its line end.
    std::string_view nextLine(const char* what) {
        ++lineNumber_;
        if (position_ >= text_.size())
            refuse(
                QT_TRANSLATE_NOOP("tasselio::PuzzleFileFormat", "finisce prima della riga %1 (%2)"),
                lineNumber_, what);
        std::size_t end = text_.find('\n', position_);
        if (end == std::string_view::npos) end = text_.size();
        std::string_view line = text_.substr(position_, end - position_);
        position_ = end + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        return line;
    }

    std::vector<std::int64_t> numberLine(std::int32_t count, const char* what) {
        const std::string_view line = nextLine(what);
        std::vector<std::int64_t> values;
        const char* p = line.data();
        const char* end = p + line.size();
        while (true) {
            while (p != end && (*p == ' ' || *p == '\t'))
                ++p;
            if (p == end) break;
            if (*p == '+') ++p;
            std::int64_t value = 0;
            const auto [rest, failure] = std::from_chars(p, end, value);
            if (failure != std::errc() || (rest != end && *rest != ' ' && *rest != '\t'))
                refuse(QT_TRANSLATE_NOOP("tasselio::PuzzleFileFormat",
                                         "la riga %1 non è una riga di numeri interi (%2)"),
                       lineNumber_, what);
            values.push_back(value);
            p = rest;
        }
        if (std::int32_t(values.size()) != count)
            refuse(QT_TRANSLATE_NOOP("tasselio::PuzzleFileFormat",
                                     "la riga %1 contiene %2 numeri invece di %3 (%4)"),
                   lineNumber_, int(values.size()), count, what);
        return values;
    }

    std::int32_t within(std::int64_t value, std::int64_t low, std::int64_t high,
                        const char* what) const {
        if (value < low || value > high)
            refuse(QT_TRANSLATE_NOOP("tasselio::PuzzleFileFormat",
                                     "alla riga %1, %2 vale %3, fuori dai limiti da %4 a %5"),
                   lineNumber_, what, static_cast<long long>(value), static_cast<long long>(low),
                   static_cast<long long>(high));
        return std::int32_t(value);
    }

    void readHeader(PuzzleFileContents& c) {
        const auto counts =
            numberLine(5, QT_TRANSLATE_NOOP("tasselio::PuzzleFileFormat", "dimensioni del puzzle"));
        c.total = within(counts[0], INT32_MIN, INT32_MAX,
                         QT_TRANSLATE_NOOP("tasselio::PuzzleFileFormat", "il numero dei pezzi"));
        c.nx = within(
            counts[1], 2, maxPieces / 2,
            QT_TRANSLATE_NOOP("tasselio::PuzzleFileFormat", "il numero dei pezzi in orizzontale"));
        c.ny = within(
            counts[2], 2, maxPieces / 2,
            QT_TRANSLATE_NOOP("tasselio::PuzzleFileFormat", "il numero dei pezzi in verticale"));
        if (c.nx * c.ny > maxPieces)
            refuse(QT_TRANSLATE_NOOP("tasselio::PuzzleFileFormat",
                                     "alla riga 1, il puzzle di %1 x %2 pezzi supera i %3 pezzi"),
                   c.nx, c.ny, maxPieces);
        const std::int32_t pieces = c.nx * c.ny;
        const std::int32_t onMain = within(
            counts[3], 0, pieces,
            QT_TRANSLATE_NOOP("tasselio::PuzzleFileFormat", "il numero dei pezzi sul tavolo"));
        const std::int32_t onSupport =
            within(counts[4], 0, pieces,
                   QT_TRANSLATE_NOOP("tasselio::PuzzleFileFormat",
                                     "il numero dei pezzi sul tavolo d'appoggio"));
        if (onMain + onSupport > pieces)
            refuse(QT_TRANSLATE_NOOP(
                       "tasselio::PuzzleFileFormat",
                       "alla riga 1, i pezzi sui tavoli (%1) sono più dei pezzi del puzzle (%2)"),
                   onMain + onSupport, pieces);
        c.mainPieces.resize(std::size_t(onMain));
        c.supportPieces.resize(std::size_t(onSupport));
        c.containerPieces.resize(std::size_t(pieces - onMain - onSupport));

        const auto sizes =
            numberLine(5, QT_TRANSLATE_NOOP("tasselio::PuzzleFileFormat", "estensione dei tavoli"));
        c.sizeUnit = within(sizes[4], minPieceSize / 4, maxPieceSize / 4,
                            QT_TRANSLATE_NOOP("tasselio::PuzzleFileFormat", "l'unità dei pezzi"));
        const std::int32_t box = 6 * c.sizeUnit;
        c.mainExtentWidth =
            within(sizes[0], box, maxTableExtent,
                   QT_TRANSLATE_NOOP("tasselio::PuzzleFileFormat", "la larghezza del tavolo"));
        c.mainExtentHeight =
            within(sizes[1], box, maxTableExtent,
                   QT_TRANSLATE_NOOP("tasselio::PuzzleFileFormat", "l'altezza del tavolo"));
        c.supportExtentWidth = within(
            sizes[2], box, maxTableExtent,
            QT_TRANSLATE_NOOP("tasselio::PuzzleFileFormat", "la larghezza del tavolo d'appoggio"));
        c.supportExtentHeight = within(
            sizes[3], box, maxTableExtent,
            QT_TRANSLATE_NOOP("tasselio::PuzzleFileFormat", "l'altezza del tavolo d'appoggio"));

        const auto options =
            numberLine(6, QT_TRANSLATE_NOOP("tasselio::PuzzleFileFormat", "opzioni e tempo"));
        c.invertedColours = within(
            options[0], 0, 1,
            QT_TRANSLATE_NOOP("tasselio::PuzzleFileFormat", "l'opzione dei colori invertiti"));
        c.screening =
            within(options[1], 0, 1,
                   QT_TRANSLATE_NOOP("tasselio::PuzzleFileFormat", "l'opzione della retinatura"));
        c.screeningColour = Colour(
            within(options[2], 0, clWhite,
                   QT_TRANSLATE_NOOP("tasselio::PuzzleFileFormat", "il colore della retinatura")));
        c.tableColour =
            Colour(within(options[3], 0, clWhite,
                          QT_TRANSLATE_NOOP("tasselio::PuzzleFileFormat", "il colore dei tavoli")));
        c.elapsedSeconds =
            within(options[4], 0, maxElapsedSeconds,
                   QT_TRANSLATE_NOOP("tasselio::PuzzleFileFormat", "il tempo trascorso"));
        c.joinedCount =
            within(options[5], 1, pieces,
                   QT_TRANSLATE_NOOP("tasselio::PuzzleFileFormat", "il numero dei pezzi uniti"));

        const auto picture = numberLine(
            4, QT_TRANSLATE_NOOP("tasselio::PuzzleFileFormat", "posizione dell'immagine"));
        c.pictureOffsetX = within(picture[0], -maxSavedCoordinate, maxSavedCoordinate,
                                  QT_TRANSLATE_NOOP("tasselio::PuzzleFileFormat",
                                                    "lo scostamento orizzontale dell'immagine"));
        c.pictureOffsetY = within(picture[1], -maxSavedCoordinate, maxSavedCoordinate,
                                  QT_TRANSLATE_NOOP("tasselio::PuzzleFileFormat",
                                                    "lo scostamento verticale dell'immagine"));
        c.selectionWidth =
            within(picture[2], 0, INT32_MAX,
                   QT_TRANSLATE_NOOP("tasselio::PuzzleFileFormat", "la larghezza della selezione"));
        c.selectionHeight =
            within(picture[3], 0, INT32_MAX,
                   QT_TRANSLATE_NOOP("tasselio::PuzzleFileFormat", "l'altezza della selezione"));
        const std::int32_t piece = 4 * c.sizeUnit;
        if (c.selectionWidth != piece * c.nx || c.selectionHeight != piece * c.ny)
            refuse(QT_TRANSLATE_NOOP(
                       "tasselio::PuzzleFileFormat",
                       "alla riga 4, la selezione di %1 x %2 pixel non corrisponde a %3 x %4 pezzi "
                       "di %5 pixel"),
                   c.selectionWidth, c.selectionHeight, c.nx, c.ny, piece);

        // Blanks before the path are not part of it.
        std::string_view path =
            nextLine(QT_TRANSLATE_NOOP("tasselio::PuzzleFileFormat", "percorso dell'immagine"));
        path.remove_prefix(std::min(path.find_first_not_of(" \t"), path.size()));
        c.picturePath = std::string(path);
    }

    void readPieces(PuzzleFileContents& c) {
        const std::int32_t pieces = c.nx * c.ny;
        byIndex_.assign(std::size_t(pieces), Entry{});
        auto common = [&](SavedPiece& p, const std::vector<std::int64_t>& v, std::size_t first,
                          std::int32_t place) {
            p.index =
                within(v[0], 0, pieces - 1,
                       QT_TRANSLATE_NOOP("tasselio::PuzzleFileFormat", "il numero del pezzo"));
            Entry& entry = byIndex_[std::size_t(p.index)];
            if (entry.piece)
                refuse(QT_TRANSLATE_NOOP("tasselio::PuzzleFileFormat",
                                         "alla riga %1, il pezzo %2 compare per la seconda volta"),
                       lineNumber_, p.index);
            entry = {&p, lineNumber_, place};
            for (std::size_t s = 0; s < 4; ++s)
                p.edges[s] =
                    within(v[first + s], minEdgeCode, maxEdgeCode,
                           QT_TRANSLATE_NOOP("tasselio::PuzzleFileFormat", "il taglio di un lato"));
            p.rotation = within(v[first + 4], 0, 3,
                                QT_TRANSLATE_NOOP("tasselio::PuzzleFileFormat", "la rotazione"));
            for (std::size_t s = 0; s < 4; ++s)
                p.links[s] =
                    within(v[first + 5 + s], -1, pieces - 1,
                           QT_TRANSLATE_NOOP("tasselio::PuzzleFileFormat", "un collegamento"));
        };
        for (auto [list, place] : {std::pair{&c.supportPieces, placeSupportTable},
                                   std::pair{&c.mainPieces, placeMainTable}})
            for (SavedPiece& p : *list) {
                const auto v =
                    numberLine(tableLineValues, QT_TRANSLATE_NOOP("tasselio::PuzzleFileFormat",
                                                                  "pezzo su un tavolo"));
                common(p, v, 1, place);
                p.x = within(v[10], -maxSavedCoordinate, maxSavedCoordinate,
                             QT_TRANSLATE_NOOP("tasselio::PuzzleFileFormat", "la posizione x"));
                p.y = within(v[11], -maxSavedCoordinate, maxSavedCoordinate,
                             QT_TRANSLATE_NOOP("tasselio::PuzzleFileFormat", "la posizione y"));
            }
        for (SavedPiece& p : c.containerPieces) {
            const auto v =
                numberLine(containerLineValues, QT_TRANSLATE_NOOP("tasselio::PuzzleFileFormat",
                                                                  "pezzo in un contenitore"));
            common(p, v, 2, placeMainContainer);
            p.place =
                within(v[1], 0, lastAuxiliaryPlace,
                       QT_TRANSLATE_NOOP("tasselio::PuzzleFileFormat", "il contenitore del pezzo"));
            if (p.place != placeMainContainer && p.place < firstAuxiliaryPlace)
                refuse(QT_TRANSLATE_NOOP(
                           "tasselio::PuzzleFileFormat",
                           "alla riga %1, il pezzo %2 è in un contenitore che non esiste (%3)"),
                       lineNumber_, p.index, p.place);
        }
    }

    // A table holds its pieces: one beyond its extent would be pushed inside
    // when laid, onto the pieces it is joined to. Play itself saves such
    // files, since a snap beside a piece at the edge of the table can leave
    // the snapped piece, and a group following it, a little outside. So the
    // table grows to hold them; for pieces beyond its left or top edge every
    // piece of the table moves right or down by as much, which keeps groups
    // and stacks as they were.
    static void fitTable(std::vector<SavedPiece>& pieces, std::int32_t& width, std::int32_t& height,
                         std::int32_t box, const char* table) {
        if (pieces.empty()) return;
        using Piece = const SavedPiece&;
        const auto [left, right] = std::minmax_element(pieces.begin(), pieces.end(),
                                                       [](Piece a, Piece b) { return a.x < b.x; });
        const auto [top, bottom] = std::minmax_element(pieces.begin(), pieces.end(),
                                                       [](Piece a, Piece b) { return a.y < b.y; });
        const std::int32_t shiftX = std::max(0, -left->x), shiftY = std::max(0, -top->y);
        const std::int64_t newWidth = std::int64_t(shiftX) + std::max(width, right->x + box);
        const std::int64_t newHeight = std::int64_t(shiftY) + std::max(height, bottom->y + box);
        if (newWidth > maxTableExtent || newHeight > maxTableExtent)
            refuse(QT_TRANSLATE_NOOP(
                       "tasselio::PuzzleFileFormat",
                       "i pezzi %1 occupano %2 x %3 pixel, più del tavolo più grande (%4 x %5)"),
                   table, static_cast<long long>(newWidth), static_cast<long long>(newHeight),
                   maxTableExtent, maxTableExtent);
        width = std::int32_t(newWidth);
        height = std::int32_t(newHeight);
        for (SavedPiece& p : pieces) {
            p.x += shiftX;
            p.y += shiftY;
        }
    }

    // The cut never changes after the puzzle is made: facing sides of
    // picture neighbours fit, and exactly the sides on the picture's border
    // are straight. (Every piece has its line: the counts leave no room.)
    void checkCut(const PuzzleFileContents& c) {
        for (std::int32_t i = 0; i < c.nx * c.ny; ++i) {
            const Entry& entry = byIndex_[std::size_t(i)];
            const std::int32_t column = i % c.nx, row = i / c.nx;
            const bool border[4] = {column == 0, row == 0, column == c.nx - 1, row == c.ny - 1};
            for (std::size_t s = 0; s < 4; ++s) {
                const std::int32_t code = entry.piece->edges[s];
                if (border[s] && code != 0)
                    refuse(
                        QT_TRANSLATE_NOOP(
                            "tasselio::PuzzleFileFormat",
                            "alla riga %1, il lato %2 del pezzo %3 è sul bordo del puzzle ma non "
                            "è diritto (%4)"),
                        entry.line, sideNames[s], i, code);
                if (!border[s] && code == 0)
                    refuse(QT_TRANSLATE_NOOP(
                               "tasselio::PuzzleFileFormat",
                               "alla riga %1, il lato %2 del pezzo %3 è diritto ma non è sul bordo "
                               "del puzzle"),
                           entry.line, sideNames[s], i);
            }
            if (column > 0) checkFacing(i - 1, sideRight, i);
            if (row > 0) checkFacing(i - c.nx, sideBottom, i);
        }
    }

    // a lies left of or above b in the picture; side is a's side facing b.
    void checkFacing(std::int32_t a, Side side, std::int32_t b) const {
        const Entry& ea = byIndex_[std::size_t(a)];
        const Entry& eb = byIndex_[std::size_t(b)];
        const Side facing = oppositeSide(side);
        const std::int32_t codeA = ea.piece->edges[side], codeB = eb.piece->edges[facing];
        if (codeA + codeB != 0)
            refuse(
                QT_TRANSLATE_NOOP(
                    "tasselio::PuzzleFileFormat",
                    "alle righe %1 e %2, il lato %3 del pezzo %4 (%5) non combacia con il lato %6 "
                    "del pezzo %7 (%8)"),
                ea.line, eb.line, sideNames[side], a, codeA, sideNames[facing], b, codeB);
    }

    // A link that no join could have left is damage. Links that play leaves
    // behind when it moves part of a group away (held on one side only, to
    // a piece elsewhere, or between pieces no longer side by side) join
    // nothing any more: they are dropped, so the pieces are simply loose.
    void checkLinks(const PuzzleFileContents& c) {
        for (std::int32_t i = 0; i < c.nx * c.ny; ++i) {
            const Entry& entry = byIndex_[std::size_t(i)];
            for (std::size_t s = 0; s < 4; ++s) {
                const std::int32_t other = entry.piece->links[s];
                if (other == i)
                    refuse(QT_TRANSLATE_NOOP("tasselio::PuzzleFileFormat",
                                             "alla riga %1, il pezzo %2 è collegato a se stesso"),
                           entry.line, i);
                if (other >= 0 && !linkHolds(i, Side(s), 4 * c.sizeUnit))
                    entry.piece->links[s] = -1;
            }
        }
    }

    // The other piece lies on the same table right beside a on that side,
    // is linked back, and the two sides shown there fit as a join needs
    // (a straight side joins nothing).
    bool linkHolds(std::int32_t a, Side side, std::int32_t step) const {
        const Entry& ea = byIndex_[std::size_t(a)];
        const Entry& eb = byIndex_[std::size_t(ea.piece->links[side])];
        const Side facing = oppositeSide(side);
        const std::int32_t dx = side == sideLeft ? -step : side == sideRight ? step : 0;
        const std::int32_t dy = side == sideTop ? -step : side == sideBottom ? step : 0;
        return ea.place != placeMainContainer && eb.place == ea.place &&
               eb.piece->links[facing] == a && eb.piece->x == ea.piece->x + dx &&
               eb.piece->y == ea.piece->y + dy && shownCode(*ea.piece, side) != 0 &&
               shownCode(*ea.piece, side) + shownCode(*eb.piece, facing) == 0;
    }

    // The code a piece shows on a screen side, after its turns.
    static std::int32_t shownCode(const SavedPiece& p, Side side) {
        // Each turn moves the sides on by one place: with rotation 1 the screen's top (1) shows
        // edge 0, the piece's own left side, and the screen's left (0) shows edge 3. Adding 4
        // keeps the remainder from going negative.
        return p.edges[std::size_t((side - p.rotation + 4) % 4)];
    }

    // Each piece's line, by piece index; place is the table it lies on, or
    // the main container's code for any container.
    struct Entry {
        SavedPiece* piece = nullptr;
        // Kept because the cut and link checks run after all lines are read, when lineNumber_ no
        // longer points at the piece.
        std::int32_t line = 0;
        std::int32_t place = placeMainContainer;
    };

    // Only a view: the caller's text must outlive the parser. What goes into the result is copied.
    std::string_view text_;
    std::size_t position_ = 0;
    std::int32_t lineNumber_ = 0;
    std::vector<Entry> byIndex_;
};

} // namespace

// The order of lines and of values within them is the format itself, and Parser reads by position
// alone, so any change here needs the same change there. Values are not checked;
// checkedPuzzleFileText does that by parsing the result.
std::string formatPuzzleFile(const PuzzleFileContents& c) {
    std::string out;
    // Only an estimate to save reallocations; longer text still fits.
    out.reserve(256 + 64 * std::size_t(c.nx * c.ny));
    appendValues(out, {c.total, c.nx, c.ny, std::int64_t(c.mainPieces.size()),
                       std::int64_t(c.supportPieces.size())});
    appendValues(out, {c.mainExtentWidth, c.mainExtentHeight, c.supportExtentWidth,
                       c.supportExtentHeight, c.sizeUnit});
    appendValues(out, {c.invertedColours, c.screening, c.screeningColour, c.tableColour,
                       c.elapsedSeconds, c.joinedCount});
    appendValues(out, {c.pictureOffsetX, c.pictureOffsetY, c.selectionWidth, c.selectionHeight});
    appendText(out, c.picturePath);
    for (const SavedPiece& p : c.supportPieces)
        appendTablePiece(out, p);
    for (const SavedPiece& p : c.mainPieces)
        appendTablePiece(out, p);
    for (const SavedPiece& p : c.containerPieces)
        appendContainerPiece(out, p);
    for (const std::string& note : c.notes)
        appendNote(out, note);
    return out;
}

// Damaged is turned into a plain result here and so never leaves this file; other exceptions go on
// to the caller. error may be null, and is left as it was on success.
std::optional<PuzzleFileContents> parsePuzzleFile(std::string_view text, std::string* error) {
    try {
        return Parser(text).parse();
    } catch (const Damaged& damaged) {
        if (error) *error = damaged.reason;
        return std::nullopt;
    }
}

} // namespace tasselio
