#pragma once
// The runtime's debug output. Every line goes to the current sink (stderr by default); tests
// and the headless harness install their own sink to read the log back.
#include <functional>
#include <string>
#include <string_view>

namespace rt {

using TraceSink = std::function<void(std::string_view line)>;

// Writes one line of debug output.
void trace(std::string_view line);

// Replaces the sink; returns the previous one. An empty sink restores stderr.
TraceSink setTraceSink(TraceSink sink);

}  // namespace rt
