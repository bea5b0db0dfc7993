// What both table windows share: a top-level window with a white background
// and the hand cursor, the pieces lying on it and its activation flag. The
// two tables differ only in their description.
#pragma once

#include "app/AppContext.h"
#include "model/IndexList.h"
#include "platform/raster/Colour.h"

#include <QWidget>

#include <cstdint>

namespace tasselio {

struct TableDescription {
    const char* objectName;
    const char* caption; // the caption at design time
    std::uint8_t place;  // the place code of a piece lying on this table
};

constexpr int tableHelpContext = 100;

class TableWindow : public QWidget {
    Q_OBJECT
  public:
    TableWindow(AppContext& app, const TableDescription& description);

    AppContext& app;
    const TableDescription& description;
    TableWindow* otherTable = nullptr;

    std::int16_t tablePieceCount = 0;
    IndexList tablePieces; // drawing order: the head is drawn first
    std::int32_t selectedCount = 0;
    std::int32_t tableActive = 0; // this table was activated last

    // Selecting and deselecting every piece of the table; there is nothing to
    // select until pieces can lie on a table.
    void SelectAll();
    void DeselectAll();

    // The table's background colour, shared by both tables. The saved
    // backgrounds under the pieces no longer hold it, so they are dropped and
    // retaken by the next paint.
    void setBackgroundColour(Colour colour);
    // The look of selected pieces changed.
    void repaintIfSelection();
};

} // namespace tasselio
