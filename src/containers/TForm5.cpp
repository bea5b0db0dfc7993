// The container manager's window and its piece view.
#include "containers/TForm5.h"

#include "platform/HelpContext.h"

#include <QLabel>

namespace tasselio {
namespace {

constexpr QSize clientSize{267, 152};
constexpr QRect pieceView{8, 8, 101, 101};

} // namespace

TForm5::TForm5(AppContext& app) : QWidget(nullptr, Qt::Tool), app(app) {
    setObjectName("TForm5");
    setWindowTitle("Gestore contenitori");
    setAttribute(Qt::WA_QuitOnClose, false);
    setFixedSize(clientSize);
    Image1 = new QLabel(this);
    Image1->setObjectName("Image1");
    Image1->setGeometry(pieceView);
    Image1->setAlignment(Qt::AlignCenter);
    installHelpContext(this, containerManagerHelpContext, *app.help);
}

} // namespace tasselio
