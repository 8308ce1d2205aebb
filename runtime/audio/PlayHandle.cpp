/*
 * Numbers starts from one atomic counter, incremented before each read.
 */
#include "runtime/audio/PlayHandle.h"

#include <atomic>

namespace rt {

PlayHandle nextPlayHandle() {
  static std::atomic<PlayHandle> counter{0};
  return ++counter;
}

}  // namespace rt
