// The fingerprint the window redraws by: every visible change alters it, anything the renderer
// never shows leaves it, and frames with nothing moving keep it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "runtime/display/Bitmap.h"
#include "runtime/display/Create.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/render/DisplaySignature.h"
#include "runtime/text/TextField.h"
#include "tests/support/RuntimeFixture.h"

namespace {

// Each test takes the fingerprint of a small stage tree, changes something and compares it with a
// second fingerprint. SetUp() loads two clips and calls build(), which puts the tree on the stage
// and keeps a pointer to each part so that a test can change it directly. signature() reads the
// stage as it is at that moment, so the value to compare with must be taken before the change.
class DisplaySignatureTest : public testsupport::RuntimeFixture {
 protected:
  void SetUp() override {
    // The base set-up comes first, then the symbols, and build() last, because build() creates the
    // Still clip from them.
    RuntimeFixture::SetUp();
    // Lamp differs between frames: its flame changes alpha at frame 3 and its spark exists on
    // frame 4 only. Still also has several frames, but they all show the same box.
    rt::Library::instance().loadJson(R"({"symbols": {
      "Lamp": {"frames": 4, "children": [
        {"name": "flame_mc", "look": [{"circle": [8, 8, 8], "fill": "#FFB020"}], "keys": {"1": {"alpha": 1}, "3": {"alpha": 0.5}}},
        {"name": "spark_mc", "look": [{"rect": [0, 0, 2, 2], "fill": "#FFFFFF"}], "frames": [4, 4]}]},
      "Still": {"frames": 3, "children": [{"name": "box_mc", "look": [{"rect": [0, 0, 5, 5], "fill": "#000000"}]}]}
    }})", "test.json");
    build();
  }
  // A fresh tree of one object of each kind on the stage.
  void build() {
    stage().removeChildren();
    // The "stage resized" change leaves the width at 500, and removing the children does not undo
    // that, so it is set back here.
    stage().stageWidth = 480;
    sprite = rt::make<rt::Sprite>();
    sprite->graphics().drawRect(0, 0, 10, 10, 0x336699);
    // This sprite starts without a look, so drawing into it goes from nothing to one shape. It
    // also serves as the mask and as the child to remove.
    other = rt::make<rt::Sprite>();
    text = rt::make<rt::TextField>();
    text->setText("hello");
    // The pixels are kept in a member of their own so that a test can write to them without
    // touching the Bitmap object that shows them.
    data = std::make_shared<rt::BitmapData>(4, 4, true, 0xFF00FF00);
    bitmap = rt::make<rt::Bitmap>(data);
    still = std::dynamic_pointer_cast<rt::MovieClip>(rt::Library::instance().create("Still"));
    for (const auto& c : std::vector<rt::DisplayObjectPtr>{sprite, other, text, bitmap, still}) stage().addChild(c);
  }
  std::uint64_t signature() { return rt::displaySignature(stage()); }

  std::shared_ptr<rt::Sprite> sprite, other;
  std::shared_ptr<rt::TextField> text;
  std::shared_ptr<rt::BitmapData> data;
  std::shared_ptr<rt::Bitmap> bitmap;
  std::shared_ptr<rt::MovieClip> still;
};

TEST_F(DisplaySignatureTest, EveryVisibleChangeAltersIt) {
  struct Change {
    const char* name;
    std::function<void()> apply;
  };
  // The lambdas reach the members through this and not through copies, so each one acts on the
  // tree that the latest build() made.
  const std::vector<Change> changes = {
      {"x", [&] { sprite->x += 0.25; }},
      {"y", [&] { sprite->y = 3; }},
      {"scale", [&] { sprite->scaleX = 2; }},
      {"rotation", [&] { sprite->rotation = 45; }},
      {"alpha", [&] { sprite->alpha = 0.5; }},
      {"visible", [&] { sprite->visible = false; }},
      {"look added", [&] { other->graphics().drawCircle(5, 5, 5, 0xFF0000); }},
      {"look redrawn with the same count", [&] {
         // The new rect has the same size and differs only in colour, 0x336698 for 0x336699. A
         // fingerprint that merely counted shapes would miss it.
         sprite->graphics().clear();
         sprite->graphics().drawRect(0, 0, 10, 10, 0x336698);
       }},
      {"child added", [&] { other->addChild(rt::make<rt::Sprite>()); }},
      {"child removed", [&] { stage().removeChild(other); }},
      {"children reordered", [&] { stage().setChildIndex(bitmap, 0); }},
      {"text", [&] { text->setText("hellO"); }},
      {"formatted text", [&] { text->setHtmlText("<font color='#FF0000'>hello</font>"); }},
      {"text box", [&] { text->boxWidth = 50; }},
      {"text colour", [&] { text->defaultTextFormat.color = 0x00FF00; }},
      {"bitmap pixels drawn into", [&] { data->pixels()[5] = 0xFF000000; }},
      {"bitmap replaced", [&] { bitmap->bitmapData = std::make_shared<rt::BitmapData>(4, 4, true, 0xFF00FF00); }},
      {"mask set", [&] { sprite->setMask(other); }},
      {"stage resized", [&] { stage().stageWidth = 500; }},
  };
  for (const auto& c : changes) {
    // A fresh tree for each change keeps an earlier one, such as the hidden sprite, from masking
    // the effect of the next.
    build();
    const auto before = signature();
    EXPECT_EQ(signature(), before) << c.name << ": the same tree gives the same value";
    c.apply();
    EXPECT_NE(signature(), before) << c.name;
  }
}

TEST_F(DisplaySignatureTest, AMaskMovingAltersWhatItMasks) {
  auto window = rt::make<rt::Sprite>();
  window->graphics().drawRect(0, 0, 5, 5, 0);
  // The mask sits inside another sprite, so its own x and y stay the same while its place on the
  // stage changes.
  other->addChild(window);
  sprite->setMask(window);
  const auto before = signature();
  other->x = 7;  // the mask's parent moves, so the mask moves on the stage
  EXPECT_NE(signature(), before);
}

TEST_F(DisplaySignatureTest, WhatIsNotShownLeavesIt) {
  sprite->visible = false;
  // The value is taken after hiding, because hiding is itself a visible change.
  const auto hidden = signature();
  sprite->x = 99;  // a hidden object's properties are not drawn
  sprite->graphics().drawCircle(1, 1, 1, 0);
  sprite->name = "renamed";
  EXPECT_EQ(signature(), hidden);
}

TEST_F(DisplaySignatureTest, FramesChangeItOnlyWhenAClipShowsSomethingNew) {
  auto lamp = rt::Library::instance().create("Lamp");
  stage().addChild(lamp);
  std::vector<bool> changed;
  for (int frame = 2; frame <= 6; ++frame) {
    // The value is taken anew before each tick, so each entry compares neighbouring frames.
    // Measured against the start, step 5 would count as unchanged, since it shows frame 1 again.
    const auto before = signature();
    tick();
    changed.push_back(signature() != before);
  }
  // Frame 2 holds frame 1's key, 3 takes a new alpha, 4 adds a child, 5 (back to 1) removes it
  // and restores the alpha, 6 (frame 2) shows what frame 5 showed. The still clip never changes.
  EXPECT_EQ(changed, (std::vector<bool>{false, true, true, true, false}));
}

}  // namespace
