// Puts every class-level field of the game back to its process-start value, as a fresh process would
// have them: used by the erase before the title is shown again, and by tests between cases.
#pragma once

namespace qm {
void reset_all_statics();
}
