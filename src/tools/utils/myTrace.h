#pragma once
// Levelled debug output of the tools library, written to the runtime's trace as
// "<text>[<level>]" (see MyTraceLevel).
#include <string>

namespace tools {

void myTrace(const std::string& text, int level = 0);

}  // namespace tools
