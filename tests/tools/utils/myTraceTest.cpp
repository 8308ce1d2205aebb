/*
 * Checks how a trace message is filtered by level, written with its level in brackets and passed
 * to an optional hook. The fixture swaps the runtime's trace sink for one that gathers lines in a
 * vector, which the tests compare with the expected output. Level and hook are static, so they are
 * reset after each test to keep one from affecting the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/core/Trace.h"
#include "src/tools/utils/MyTraceLevel.h"
#include "src/tools/utils/myTrace.h"

namespace {

using tools::MyTraceLevel;

class MyTrace : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = rt::setTraceSink([this](std::string_view line) { output_.emplace_back(line); });
  }
  void TearDown() override {
    // The test's sink captures this, so it must be gone before the fixture is destroyed.
    rt::setTraceSink(std::move(previous_));
    MyTraceLevel::traceLevel = MyTraceLevel::LEVEL_ALL;
    MyTraceLevel::traceFunction = nullptr;
  }
  std::vector<std::string> output_;
  rt::TraceSink previous_;
};

TEST_F(MyTrace, WritesTheLevelBehindTheText) {
  tools::myTrace("plain");
  tools::myTrace("system", MyTraceLevel::LEVEL_SYSTEM);
  EXPECT_EQ(output_, (std::vector<std::string>{"plain[0]", "system[1]"}));
}

TEST_F(MyTrace, AHigherTraceLevelLetsMoreThrough) {
  struct Case {
    int traceLevel;
    int messageLevel;
    bool written;
  };
  // A message passes when its level is at most the trace level, so SYSTEM lets 0 and 1 through and
  // stops 2. ALL has no upper limit.
  const Case cases[] = {
      {MyTraceLevel::LEVEL_ALL, 0, true},    {MyTraceLevel::LEVEL_ALL, 2, true},
      {MyTraceLevel::LEVEL_ALL, 7, true},    {MyTraceLevel::LEVEL_SYSTEM, 0, true},
      {MyTraceLevel::LEVEL_SYSTEM, 1, true}, {MyTraceLevel::LEVEL_SYSTEM, 2, false},
      {MyTraceLevel::LEVEL_DEBUG, 2, true},  {MyTraceLevel::LEVEL_DEBUG, 3, false},
  };
  for (const Case& c : cases) {
    output_.clear();
    MyTraceLevel::traceLevel = c.traceLevel;
    tools::myTrace("m", c.messageLevel);
    EXPECT_EQ(output_.size(), c.written ? 1u : 0u)
        << "trace level " << c.traceLevel << ", message level " << c.messageLevel;
  }
}

TEST_F(MyTrace, TheHookSeesEveryBareText) {
  std::vector<std::string> hooked;
  MyTraceLevel::traceFunction = [&hooked](const std::string& text) { hooked.push_back(text); };
  MyTraceLevel::traceLevel = MyTraceLevel::LEVEL_SYSTEM;
  // The hook runs ahead of the level filter and gets the text without the bracketed level.
  tools::myTrace("hidden", MyTraceLevel::LEVEL_DEBUG);
  tools::myTrace("shown");
  EXPECT_EQ(hooked, (std::vector<std::string>{"hidden", "shown"}));
  EXPECT_EQ(output_, std::vector<std::string>{"shown[0]"});
}

}  // namespace
