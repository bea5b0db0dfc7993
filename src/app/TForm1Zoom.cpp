// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The zoom commands of the Visualizza menu, for the current table.
#include "app/TForm1.h"

#include "tables/TForm2.h"
#include "tables/TForm3.h"

namespace tasselio {
namespace {

TableWindow& currentTable(const AppContext& app) {
    if (app.model->currentTable == placeSupportTable) return *app.form3;
    return *app.form2;
}

} // namespace

void TForm1::Ingrandisci1Click() {
    currentTable(app).stepZoom(1);
}

void TForm1::Riduci1Click() {
    currentTable(app).stepZoom(-1);
}

void TForm1::Zoomcento1Click() {
    currentTable(app).setZoom(100);
}

void TForm1::Adattaaltavolo1Click() {
    currentTable(app).zoomToFit();
}

} // namespace tasselio
