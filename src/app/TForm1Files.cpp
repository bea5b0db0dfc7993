// The puzzle file commands of the main window.
#include "app/TForm1.h"

namespace tasselio {

// Creating a puzzle arrives with the new-puzzle wizard.
void TForm1::ApriPuzzle1Click() {}

// Opening a puzzle arrives with the puzzle file.
void TForm1::ApriPuzzle2Click() {}

// Closing the main window ends the program.
void TForm1::Clhiudi1Click() {
    close();
}

} // namespace tasselio
