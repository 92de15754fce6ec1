#pragma once
#include <cstdint>

// What the benchmarks read of their own process: every allocation made (the game's, SDL's and its
// image loaders'), and the resident memory.
namespace bench {

struct Allocations {
  long count = 0;
  long bytes = 0;
};
// The allocations of the whole process so far.
Allocations AllocationsSoFar();

// The largest resident set of the process since it started or since ResetPeakMemory, in kB.
long PeakMemoryKilobytes();
// Starts the peak over from what is resident now (so each part of a run has a peak of its own).
void ResetPeakMemory();

}  // namespace bench
