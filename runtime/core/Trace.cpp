/*
 * Sends each debug line to one process-wide sink, or to stderr while that sink is empty.
 */
#include "runtime/core/Trace.h"

#include <cstdio>

namespace rt {
namespace {
TraceSink& currentSink() {
  static TraceSink sink;
  return sink;
}
}  // namespace

void trace(std::string_view line) {
  if (auto& sink = currentSink()) {
    sink(line);
    return;
  }
  // The explicit length is needed because a string_view need not end in a null.
  std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

TraceSink setTraceSink(TraceSink sink) {
  TraceSink previous = std::move(currentSink());
  currentSink() = std::move(sink);
  return previous;
}

}  // namespace rt
