#pragma once
// How long the reliability runs go: the bounded form by default, the long one when the
// environment variable RELIABILITY is "long" (`RELIABILITY=long ./test.sh`).
#include <cstdlib>
#include <string_view>

namespace reliability {

inline bool longForm() {
  const char* v = std::getenv("RELIABILITY");
  return v && std::string_view(v) == "long";
}

inline int scaled(int bounded, int longer) { return longForm() ? longer : bounded; }

}  // namespace reliability
