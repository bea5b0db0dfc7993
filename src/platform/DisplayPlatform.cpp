#include "platform/DisplayPlatform.h"

#include <QByteArray>
#include <QtGlobal>

namespace tasselio {

void preferX11Platform() {
    // Qt tries the platforms in this order; without an X server, Wayland.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArray("xcb;wayland"));
}

} // namespace tasselio
