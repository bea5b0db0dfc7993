// The container manager, "Gestore contenitori": a tool window that will show
// the pieces of the containers one at a time in its piece view.
#pragma once

#include "app/AppContext.h"

#include <QWidget>

class QLabel;

namespace tasselio {

constexpr int containerManagerHelpContext = 105;

class TForm5 : public QWidget {
    Q_OBJECT
  public:
    explicit TForm5(AppContext& app);

    AppContext& app;
    QLabel* Image1 = nullptr; // the piece view
};

} // namespace tasselio
