// Counts the allocations a thread makes. A test binary that calls
// allocations_here() takes this file's operator new (and its deletes), which
// counts every call on the calling thread; work on other threads (the sound
// worker, decoding) is not the frame's and is not counted.
#pragma once

namespace qm_test {

// The operator new calls made on this thread so far.
long allocations_here();

}  // namespace qm_test
