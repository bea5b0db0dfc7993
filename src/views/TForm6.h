// The reference image, "Anteprima Immagine": a small tool window above the
// others that will show the picture of the puzzle.
#pragma once

#include "app/AppContext.h"

#include <QWidget>

namespace tasselio {

constexpr int referenceImageHelpContext = 110;

class TForm6 : public QWidget {
    Q_OBJECT
  public:
    explicit TForm6(AppContext& app);

    AppContext& app;

    // The puzzle is gone: the window closes until it is shown again.
    void resetReferenceWindow();
};

} // namespace tasselio
