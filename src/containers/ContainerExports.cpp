// The export commands: selected, border or all pieces of the current
// container scattered at random over a table; and dealing the shown piece.
#include "containers/TForm5.h"

#include "tables/TableWindow.h"

namespace tasselio {

void TForm5::Sultavolo1Click() {}
void TForm5::Sultavolodappoggio1Click() {}
void TForm5::Sultavolo2Click() {}
void TForm5::Sultavolodappoggio2Click() {}
void TForm5::Sultavolo3Click() {}
void TForm5::Sultavolodappoggio3Click() {}

void TForm5::DealShownPiece(TableWindow&, std::int32_t, std::int32_t) {}

void TForm5::Image1DblClick() {}

} // namespace tasselio
