// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The support table's description.
#include "tables/TForm3.h"

#include "model/PieceRecord.h"

namespace tasselio {
namespace {

constexpr TableDescription supportTable{
    "TForm3",
    QT_TRANSLATE_NOOP("tasselio::TableWindow", "Tavolo d'appoggio"),
    QT_TRANSLATE_NOOP("tasselio::TableWindow", "Tavolo d'appoggio"),
    placeSupportTable,
    2,
    QRect(256, 113, 219, 110)};

} // namespace

TForm3::TForm3(AppContext& app) : TableWindow(app, supportTable) {}

} // namespace tasselio
