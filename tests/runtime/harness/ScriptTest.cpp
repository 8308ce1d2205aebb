// Headless scripts: taps by instance path, raw input, and errors that name the line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "runtime/display/Create.h"
#include "runtime/harness/InstancePath.h"
#include "runtime/harness/Script.h"
#include "runtime/platform/headless/HeadlessPlatform.h"
#include "tests/support/RuntimeFixture.h"

namespace {

// Runs script text through a ScriptRunner on a headless platform and checks its effect on a small
// scene: clicks counted by a listener, frames counted by the runtime, lines in the log, or the
// text of the error. SetUp() builds the scene anew for each test, so counts start at 0. Within a
// test they add up over successive runs, because the runner and the runtime stay the same.
class ScriptTest : public testsupport::RuntimeFixture {
 protected:
  void SetUp() override {
    RuntimeFixture::SetUp();
    auto panel = rt::make<rt::Sprite>();
    panel->name = "panel_mc";
    panel->x = 100;
    auto ok = rt::make<rt::Sprite>();
    ok->name = "ok_btn";
    ok->graphics().drawRect(0, 0, 40, 20, 0x00AA00);
    // With the panel at 100 the button covers x 110 to 150 and y 0 to 20 on the stage, so its
    // centre is (130, 10).
    ok->x = 10;
    panel->addChild(ok);
    stage().addChild(panel);
    clicks = ok->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { ++clicked; });
    okButton = ok;
  }
  // An empty result means the script ran to its end. Only ScriptError is caught; another exception
  // would fail the test.
  std::string errorOf(const std::string& script) {
    try {
      runner.run(script, "t.txt");
    } catch (const rt::ScriptError& e) {
      return e.what();
    }
    return "";
  }
  int clicked = 0;
  rt::Subscription clicks;
  std::shared_ptr<rt::Sprite> okButton;
  // Declared before the runner, which is constructed from it, so it is ready first and destroyed
  // last.
  rt::HeadlessPlatform platform;
  rt::ScriptRunner runner{platform};
};

TEST_F(ScriptTest, TapsReachTheInstanceAtThePathAsRealInput) {
  runner.run("# a comment\n\ntap panel_mc.ok_btn\ntap ok_btn\npress 115 5\nrelease 115 5\nexpect ok_btn\n", "t.txt");
  EXPECT_EQ(clicked, 3);
  // A tap takes two frames, one after the press and one after the release. Two taps make 4, and
  // the separate press and release bring it to 6; expect runs none.
  EXPECT_EQ(runtime().tickCount(), 6);
  EXPECT_EQ(rt::findByPath(stage(), "panel_mc.#0"), okButton);
}

TEST_F(ScriptTest, ErrorsNameTheFileAndTheLine) {
  struct Case {
    const char* script;
    const char* error;
  };
  const Case cases[] = {
      {"tick 1\njump 3\n", "t.txt:2: unknown command 'jump'"},
      {"tick x\n", "t.txt:1: 'x' is not a number"},
      {"\n\ntap nowhere_btn\n", "t.txt:3: no instance at nowhere_btn"},
      {"press 1\n", "t.txt:1: 'press' takes 2 argument(s)"},
      {"press nan 5\n", "t.txt:1: 'nan' is not a number"},
      {"move 1 inf\n", "t.txt:1: 'inf' is not a number"},
      {"press 1e999 5\n", "t.txt:1: '1e999' is not a number"},
      {"tick 2x\n", "t.txt:1: '2x' is not a number"},
      {"tick nan\n", "t.txt:1: 'nan' is not a number"},
      {"tick 1e20\n", "t.txt:1: tick takes a whole number of frames from 0 to 1000000, not 1e20"},
      {"tick 2147483648\n", "t.txt:1: tick takes a whole number of frames from 0 to 1000000, not 2147483648"},
      {"tick -1\n", "t.txt:1: tick takes a whole number of frames from 0 to 1000000, not -1"},
      {"tick 1.5\n", "t.txt:1: tick takes a whole number of frames from 0 to 1000000, not 1.5"},
  };
  for (const auto& c : cases) EXPECT_EQ(errorOf(c.script), c.error);
  EXPECT_EQ(runtime().tickCount(), 1) << "only the first case's 'tick 1' ran: a refused tick runs no frame";
  // A count may be 0 or use an exponent, and a bare tick is one frame: 0 + 10 + 1, on top of the 1
  // already run, gives 12.
  EXPECT_EQ(errorOf("tick 0\ntick 1e1\ntick"), "");
  EXPECT_EQ(runtime().tickCount(), 12);
  // Only the start of the message is compared, as rfind from position 0 is a prefix test.
  EXPECT_EQ(errorOf("snapshot /no/such/folder/a.png").rfind("t.txt:1: cannot write PNG", 0), 0u);
  okButton->visible = false;
  EXPECT_EQ(errorOf("expect ok_btn"), "t.txt:1: the instance at ok_btn is hidden");
  EXPECT_EQ(errorOf("tap ok_btn"), "t.txt:1: the instance at ok_btn cannot be tapped now");
}

// With the input log on, the log says which step gave each input, where and after which frame:
// what a replay of the run in the window needs.
TEST_F(ScriptTest, InputLogNamesEachStepAndItsInputWithTheFrame) {
  platform.setInputLog(true);
  runner.run("tick 3\ntap ok_btn\nmove 1.5 2\nback\n", "t.txt");
  // The tap is aimed at the button's centre, 100 + 10 + 40 / 2 = 130 and 20 / 2 = 10. Its release
  // comes a frame after its press, so the next step starts at frame 5. The tick line itself logs
  // no step.
  const std::vector<std::string> want = {
      "script step t.txt:2 at frame 3: tap ok_btn", "input press 130 10 at frame 3", "input release 130 10 at frame 4",
      "script step t.txt:3 at frame 5: move 1.5 2", "input move 1.5 2 at frame 5",
      "script step t.txt:4 at frame 6: back",       "input back at frame 6"};
  std::vector<std::string> got;
  for (const auto& line : log)
    if (line.rfind("input ", 0) == 0 || line.rfind("script step ", 0) == 0) got.push_back(line);
  EXPECT_EQ(got, want);
  EXPECT_EQ(clicked, 1);
}

// include FILE runs FILE from the including script's folder; errors name the file and line
// where they happen.
TEST_F(ScriptTest, IncludeRunsTheFileBesideTheScript) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("script_include_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "parts");
  // The temporary stream closes at the end of the statement, so the text is on disk before a
  // script includes it.
  auto write = [&](const std::string& name, const std::string& text) { std::ofstream(dir / name) << text; };
  write("main.txt", "tap ok_btn\ninclude parts/two.txt\ntap ok_btn\n");
  write("parts/two.txt", "# taps twice\ninclude one.txt\ninclude one.txt\n");
  write("parts/one.txt", "tap ok_btn\n");
  write("parts/bad.txt", "tick\n\njump\n");
  write("parts/self.txt", "include self.txt\n");
  write("parts/loop_a.txt", "tick\ninclude loop_b.txt\n");
  // The detour through .. still has to be recognised as the loop_a.txt that is already running.
  write("parts/loop_b.txt", "include ../parts/loop_a.txt\n");
  const std::string main = (dir / "main.txt").string();
  // The text is passed in directly; main only names it for errors and gives the folder for
  // includes. Clicks are 1 + 2 + 1 = 4. Including one.txt twice in a row is no cycle, because the
  // first run has ended.
  runner.run("tap ok_btn\ninclude parts/two.txt\ntap ok_btn\n", main);
  EXPECT_EQ(clicked, 4);

  const std::string p = (dir / "parts").string() + "/";
  struct Case {
    std::string script;
    std::string error;
  };
  const Case cases[] = {
      {"tick\ninclude parts/bad.txt\n", p + "bad.txt:3: unknown command 'jump'"},
      {"include parts/none.txt\n", main + ":1: cannot include " + p + "none.txt: no such file"},
      {"include parts\n", main + ":1: cannot include " + (dir / "parts").string() + ": it is a folder"},
      {"include\n", main + ":1: 'include' takes 1 argument(s)"},
      {"include parts/self.txt\n", p + "self.txt:1: include cycle: " + p + "self.txt is already running"},
      {"include parts/loop_a.txt\n", p + "loop_b.txt:1: include cycle: " + p + "loop_a.txt is already running"},
  };
  for (const auto& c : cases) {
    // errorOf() is no use here: it runs scripts under the name t.txt, and these includes need the
    // real folder.
    std::string error;
    try {
      runner.run(c.script, main);
    } catch (const rt::ScriptError& e) {
      error = e.what();
    }
    EXPECT_EQ(error, c.error) << c.script;
  }
  fs::remove_all(dir);
}

// The Back key with nobody taking it quits the game: the quit may end a script, and a line after
// it is an error naming that line (an include included), with nothing more run.
TEST_F(ScriptTest, NothingRunsAfterTheGameQuits) {
  EXPECT_EQ(errorOf("tap ok_btn\nback\n"), "");
  EXPECT_TRUE(runtime().application().exitRequested());
  const int ticks = runtime().tickCount();
  EXPECT_EQ(errorOf("\ntap ok_btn\n"), "t.txt:2: the game has already quit; nothing runs after the quit");
  // The file does not exist either, but the quit is reported: that check comes before the include
  // is opened.
  EXPECT_EQ(errorOf("include none.txt\n"), "t.txt:1: the game has already quit; nothing runs after the quit");
  EXPECT_EQ(clicked, 1);
  EXPECT_EQ(runtime().tickCount(), ticks);
}

}  // namespace
