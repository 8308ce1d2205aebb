/*
 * Checks the callback registry on its own: who may construct it, how ids are added, replaced, run
 * and removed, and what it traces on refusal. The registry is one object per process, so the
 * fixture resets it around each test and captures the trace lines for exact comparison. The last
 * test covers the separate id counter and uses no fixture.
 */
#include <gtest/gtest.h>

#include <any>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/core/Trace.h"
#include "src/tools/callback/CallBackContainer.h"
#include "src/tools/callback/CallbackManager.h"
#include "src/tools/callback/addCallback.h"
#include "src/tools/callback/removeCallback.h"

namespace {

using tools::CallbackArgs;
using tools::CallbackManager;

class Callbacks : public ::testing::Test {
 protected:
  void SetUp() override {
    // Only one construction is allowed until a reset, so an instance left by an earlier test would
    // break the tests that construct one themselves.
    CallbackManager::resetForTests();
    previous_ = rt::setTraceSink([this](std::string_view line) { output_.emplace_back(line); });
  }
  void TearDown() override {
    // The sink captures this fixture, so the previous one must be back before the fixture is
    // destroyed.
    rt::setTraceSink(std::move(previous_));
    CallbackManager::resetForTests();
  }
  CallbackManager& registry() { return CallbackManager::instance(); }

  std::vector<std::string> output_;
  rt::TraceSink previous_;
};

TEST_F(Callbacks, OnlyOneConstructionPerRun) {
  // This call makes the shared instance, so the direct construction below is the second one and
  // has to throw.
  CallbackManager& shared = registry();
  EXPECT_EQ(&shared, &registry());
  try {
    CallbackManager second;
    FAIL() << "a second construction must throw";
  } catch (const std::logic_error& error) {
    EXPECT_STREQ(error.what(), "哥哥~~这个类是不可以没事NEW出来的哦~!!!");
  }
}

TEST_F(Callbacks, ADirectConstructionMakesTheAccessorThrow) {
  // Here the direct object takes the one permitted construction, so the accessor fails when it
  // tries to make its own. The reset in TearDown allows a construction again for the next test.
  CallbackManager direct;
  EXPECT_THROW(registry(), std::logic_error);
}

TEST_F(Callbacks, ANullFunctionLeavesTheIdFree) {
  // A null function is accepted with true, yet nothing is stored. That is why the add with cover
  // off succeeds afterwards: the id is still free.
  EXPECT_TRUE(registry().addCallback("a", nullptr));
  EXPECT_FALSE(registry().hasCallback("a"));
  EXPECT_TRUE(registry().addCallback("a", [](const CallbackArgs&) {}, false));
  EXPECT_TRUE(registry().hasCallback("a"));
}

TEST_F(Callbacks, CoverReplacesAndRefusalKeepsTheFirst) {
  std::string called;
  EXPECT_TRUE(registry().addCallback("a", [&](const CallbackArgs&) { called = "first"; }));
  EXPECT_TRUE(registry().addCallback("a", [&](const CallbackArgs&) { called = "second"; }));
  // With cover off a taken id is refused, so "second" remains and runs. Only this refusal is
  // traced; the replacement before it is silent.
  EXPECT_FALSE(registry().addCallback("a", [&](const CallbackArgs&) { called = "third"; }, false));
  registry().executeCallback("a");
  EXPECT_EQ(called, "second");
  EXPECT_EQ(output_, std::vector<std::string>{
                         "addCallback(id:String, f:Function, isCover:Boolean = true)\n"
                         "因为有相同ID添加失败!  id = a[0]"});
}

TEST_F(Callbacks, ExecutePassesTheListAsArguments) {
  std::vector<CallbackArgs> calls;
  registry().addCallback("a", [&](const CallbackArgs& args) { calls.push_back(args); });
  EXPECT_TRUE(registry().executeCallback("a"));
  // The value is stored as std::string on purpose: any_cast needs the exact type, and a bare
  // literal would be held as const char*.
  EXPECT_TRUE(registry().executeCallback("a", {std::string("x"), 2}));
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_TRUE(calls[0].empty());
  ASSERT_EQ(calls[1].size(), 2u);
  EXPECT_EQ(std::any_cast<std::string>(calls[1][0]), "x");
  EXPECT_EQ(std::any_cast<int>(calls[1][1]), 2);
}

TEST_F(Callbacks, FreeIdsReportAndReturnFalse) {
  EXPECT_FALSE(registry().removeCallback("gone"));
  EXPECT_FALSE(registry().executeCallback("gone"));
  // The lines come in call order, removal first and then execution, and each names the function
  // that reported it.
  EXPECT_EQ(output_, (std::vector<std::string>{
                         "removeCallback(id:String):void\n没找到此ID的回调函数 id = gone[0]",
                         "runCallbackFunction(id:String, arg...):Boolean\n没有对应的ID呢. id = gone[0]",
                     }));
}

TEST_F(Callbacks, PackageFunctionsUseTheSharedRegistry) {
  // Adds through the free function and looks through the class, which works only if both use the
  // same instance. The constant's value is the literal id used below.
  EXPECT_TRUE(tools::addCallback(tools::CallBackContainer::LAYER_START_START,
                                 [](const CallbackArgs&) {}));
  EXPECT_TRUE(registry().hasCallback("LAYER_START_START"));
  EXPECT_TRUE(tools::removeCallback("LAYER_START_START"));
  EXPECT_FALSE(registry().hasCallback("LAYER_START_START"));
  EXPECT_TRUE(output_.empty());
}

TEST_F(Callbacks, AFunctionMayRemoveItselfWhileRunning) {
  int calls = 0;
  registry().addCallback("once", [&](const CallbackArgs&) {
    ++calls;
    // Removes the entry while its function is still running, so the manager must cope with the
    // entry vanishing during the call. The running call still returns true; the next finds no id
    // and returns false, leaving the count at 1.
    registry().removeCallback("once");
  });
  EXPECT_TRUE(registry().executeCallback("once"));
  EXPECT_FALSE(registry().executeCallback("once"));
  EXPECT_EQ(calls, 1);
}

// The counter is process-wide and nothing here resets it, so the expected 1 and 2 rely on no id
// having been drawn earlier in the process.
TEST(CallBackContainer, RandomIdsCountFromOne) {
  EXPECT_EQ(tools::CallBackContainer::getRandomId(), "callback_random_1");
  EXPECT_EQ(tools::CallBackContainer::getRandomId(), "callback_random_2");
}

}  // namespace
