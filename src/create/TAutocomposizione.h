// The new-puzzle wizard: opens a picture, shows it fitted into a preview
// where the part to use is chosen with the mouse, steps the piece size and
// shows the counts and a sample piece; OK cuts the chosen part into the
// model's puzzle picture and leaves the geometry there.
#pragma once

#include "app/AppContext.h"

#include <QDialog>

namespace tasselio {

class TAutocomposizione : public QDialog {
    Q_OBJECT
  public:
    explicit TAutocomposizione(AppContext& app, QWidget* parent = nullptr);
    ~TAutocomposizione() override;

    AppContext& app;
};

} // namespace tasselio
