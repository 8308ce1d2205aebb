/*
 * Passes the bare text to the hook first, then filters the printed output: with traceLevel 1, a
 * level 2 message reaches only the hook.
 */
#include "src/tools/utils/myTrace.h"

#include "runtime/core/Trace.h"
#include "src/tools/utils/MyTraceLevel.h"

namespace tools {

void myTrace(const std::string& text, int level) {
  if (MyTraceLevel::traceFunction) MyTraceLevel::traceFunction(text);
  if (MyTraceLevel::traceLevel == MyTraceLevel::LEVEL_ALL || MyTraceLevel::traceLevel >= level) {
    rt::trace(text + "[" + std::to_string(level) + "]");
  }
}

}  // namespace tools
