// The main table's description.
#include "tables/TForm2.h"

#include "model/PieceRecord.h"

namespace tasselio {
namespace {

constexpr TableDescription mainTable{"TForm2", "Tavolo", placeMainTable};

} // namespace

TForm2::TForm2(AppContext& app) : TableWindow(app, mainTable) {}

} // namespace tasselio
