// The reference image window's design properties.
#include "views/TForm6.h"

#include "platform/HelpContext.h"

namespace tasselio {
namespace {

constexpr QSize clientSize{185, 129}; // the panel holding the image

} // namespace

TForm6::TForm6(AppContext& app) : QWidget(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint), app(app) {
    setObjectName("TForm6");
    setWindowTitle("Anteprima Immagine");
    setAttribute(Qt::WA_QuitOnClose, false);
    setFixedSize(clientSize);
    setCursor(Qt::PointingHandCursor);
    installHelpContext(this, referenceImageHelpContext, *app.help);
}

void TForm6::resetReferenceWindow() {
    hide();
}

} // namespace tasselio
