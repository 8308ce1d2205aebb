// The harness drives a library-made screen as a player would and reads back what happened.
#include <gtest/gtest.h>

#include <filesystem>

#include "runtime/core/Runtime.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/display/Stage.h"
#include "runtime/library/Library.h"
#include "runtime/storage/Storage.h"
#include "tests/support/Harness.h"

namespace {

// Loads a one-button screen from JSON, puts it on the stage and works it through the harness, by a
// direct tap and by a script, counting clicks with an ordinary listener. The harness is made
// first, since the storage folder and the runtime used afterwards are the ones it works with.
TEST(HarnessTest, TapsAButtonOfALibraryScreenAndSnapshotsIt) {
  testsupport::Harness h;
  EXPECT_EQ(rt::Storage::folder(), h.storageRoot() + "/data");
  auto& lib = rt::Library::instance();
  lib.loadJson(R"({"symbols": {"Screen": {"kind": "sprite", "children": [
    {"name": "ok_btn", "symbol": "Ok", "x": 100, "y": 100}]},
    "Ok": {"kind": "button", "states": {"up": {"look": [{"rect": [0, 0, 60, 30], "fill": "#00AA00"}]}}}}})",
               "screen.json");
  rt::Runtime::instance().stage().addChild(lib.create("Screen"));
  int clicks = 0;
  auto sub = h.find("ok_btn")->addEventListener(rt::MouseEvent::CLICK, [&](rt::Event&) { ++clicks; });
  h.tap("ok_btn");
  // The direct tap and the script's tap give one click each, hence 2 below.
  h.runScript("tap ok_btn\nback\n");
  EXPECT_EQ(clicks, 2);
  EXPECT_TRUE(rt::Runtime::instance().application().exitRequested());  // nobody cancelled Back
  std::string png = h.storageRoot() + "/screen.png";
  h.snapshot(png);
  // The size shows that an image was written, not that it looks right.
  EXPECT_GT(std::filesystem::file_size(png), 100u);
  EXPECT_THROW(h.tap("missing_btn"), std::runtime_error);
}

}  // namespace
