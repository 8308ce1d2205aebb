#pragma once
// A fresh runtime and library for each test, with the trace captured.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/core/ResetRuntime.h"
#include "runtime/core/Runtime.h"
#include "runtime/core/Trace.h"
#include "runtime/display/Stage.h"
#include "runtime/library/Library.h"

namespace testsupport {

// Whether any line of the log holds the text.
inline bool containsText(const std::vector<std::string>& log, const std::string& text) {
  for (const auto& l : log)
    if (l.find(text) != std::string::npos) return true;
  return false;
}

class RuntimeFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    rt::resetRuntimeState();
    previous_ = rt::setTraceSink([this](std::string_view line) { log.emplace_back(line); });
  }
  void TearDown() override {
    rt::setTraceSink(std::move(previous_));
    rt::resetRuntimeState();
  }
  rt::Runtime& runtime() { return rt::Runtime::instance(); }
  rt::Stage& stage() { return rt::Runtime::instance().stage(); }
  void tick(int n = 1) {
    for (int i = 0; i < n; ++i) runtime().tick();
  }
  bool logged(const std::string& text) const { return containsText(log, text); }

  std::vector<std::string> log;

 private:
  rt::TraceSink previous_;
};

}  // namespace testsupport
