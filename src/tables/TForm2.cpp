// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The main table's description.
#include "tables/TForm2.h"

#include "model/PieceRecord.h"

namespace tasselio {
namespace {

constexpr TableDescription mainTable{"TForm2",
                                     QT_TRANSLATE_NOOP("tasselio::TableWindow", "Tavolo"),
                                     QT_TRANSLATE_NOOP("tasselio::TableWindow", "Tavolo"),
                                     placeMainTable,
                                     1,
                                     QRect(249, 30, 460, 100)};

} // namespace

TForm2::TForm2(AppContext& app) : TableWindow(app, mainTable) {}

} // namespace tasselio
