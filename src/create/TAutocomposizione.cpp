// The wizard's construction.
#include "create/TAutocomposizione.h"

namespace tasselio {

TAutocomposizione::TAutocomposizione(AppContext& app, QWidget* parent)
    : QDialog(parent), app(app) {
    setObjectName("TAutocomposizione");
}

TAutocomposizione::~TAutocomposizione() = default;

} // namespace tasselio
