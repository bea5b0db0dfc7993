// The support table's description.
#include "tables/TForm3.h"

#include "model/PieceRecord.h"

namespace tasselio {
namespace {

constexpr TableDescription supportTable{"TForm3", "Tavolo d'appoggio", placeSupportTable};

} // namespace

TForm3::TForm3(AppContext& app) : TableWindow(app, supportTable) {}

} // namespace tasselio
