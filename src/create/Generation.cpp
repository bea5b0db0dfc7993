// Generation of a new puzzle's pieces.
#include "create/Generation.h"

#include "app/AppContext.h"

namespace tasselio {

void generatePuzzle(AppContext&) {}

void initPieceRecord(AppContext&, std::int32_t, std::int32_t, std::int32_t, std::int32_t,
                     std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t) {}

} // namespace tasselio
