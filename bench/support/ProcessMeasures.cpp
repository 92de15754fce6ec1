/*
 * Replaces malloc, calloc and realloc for the whole process with versions that count each call and
 * hand it on to glibc's own allocator, and reads the peak resident set from Linux's /proc. Nothing
 * is subtracted when memory is freed, so the counters tell how much was asked for, not how much is
 * in use.
 */
#include "bench/support/ProcessMeasures.h"

#include <atomic>
#include <cstddef>
#include <fstream>
#include <string>

// Every allocation of the process passes through here.
extern "C" void* __libc_malloc(size_t);
extern "C" void* __libc_calloc(size_t, size_t);
extern "C" void* __libc_realloc(void*, size_t);
namespace {
// Constant initialisation makes both counters ready before any constructor runs, so allocations
// made ahead of main are counted too.
std::atomic<long> allocations{0};
std::atomic<long> allocatedBytes{0};

void Count(size_t bytes) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  allocatedBytes.fetch_add(static_cast<long>(bytes), std::memory_order_relaxed);
}
}  // namespace
extern "C" void* malloc(size_t n) {
  Count(n);
  return __libc_malloc(n);
}
extern "C" void* calloc(size_t count, size_t n) {
  Count(count * n);
  return __libc_calloc(count, n);
}
extern "C" void* realloc(void* p, size_t n) {
  // A resize counts as one more allocation of the whole new size: growing 100 bytes to 150 adds
  // 150.
  Count(n);
  return __libc_realloc(p, n);
}

namespace bench {

Allocations AllocationsSoFar() {
  return {allocations.load(), allocatedBytes.load()};
}

long PeakMemoryKilobytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  return 0;
}

// Writing 5 there sets the peak back to the present resident set (Linux).
void ResetPeakMemory() {
  std::ofstream("/proc/self/clear_refs") << "5";
}

}  // namespace bench
