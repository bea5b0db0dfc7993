// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The support table, "Tavolo d'appoggio".
#pragma once

#include "tables/TableWindow.h"

namespace tasselio {

class TForm3 : public TableWindow {
    Q_OBJECT
  public:
    explicit TForm3(AppContext& app);
};

} // namespace tasselio
