#pragma once
// The tools library's trace levels and hook, read by myTrace. Class-wide settings.
#include <functional>
#include <string>

namespace tools {

class MyTraceLevel {
 public:
  static constexpr int LEVEL_ALL = 0;
  static constexpr int LEVEL_SYSTEM = 1;
  static constexpr int LEVEL_DEBUG = 2;

  // Which messages reach the debug output: every one at LEVEL_ALL, otherwise those whose
  // level is at most this.
  static inline int traceLevel = LEVEL_ALL;
  // When set, sees the bare text of every message, whatever the levels.
  static inline std::function<void(const std::string&)> traceFunction;

  MyTraceLevel() = delete;
};

}  // namespace tools
