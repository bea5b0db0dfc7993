// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The main table, "Tavolo".
#pragma once

#include "tables/TableWindow.h"

namespace tasselio {

class TForm2 : public TableWindow {
    Q_OBJECT
  public:
    explicit TForm2(AppContext& app);
};

} // namespace tasselio
