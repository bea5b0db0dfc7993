// A window that stays above the others, except above a modal window: while
// one blocks it, it lies in the ordinary layer, so the modal window is never
// hidden under a window that takes no clicks.
#pragma once

class QWidget;

namespace tasselio {

// The window's stays-on-top flag drops while a modal window blocks it and
// comes back when the modal window closes.
void staysOnTopUnlessBlocked(QWidget* window);

} // namespace tasselio
