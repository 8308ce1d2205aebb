// The title scene's credits, social pages and optional pieces.
#include "runtime/core/Runtime.h"
#include "runtime/harness/InstancePath.h"
#include "runtime/library/Library.h"
#include "src/scene/GameStartSence.h"
#include "tests/game/shell/ShellFixture.h"

namespace shelltest {
namespace {

using Title = ShellTest;

TEST_F(Title, CreditsPlayAndTheirBackButtonHidesForGood) {
  auto& title = *q().startScene();
  ASSERT_TRUE(title.mulu_mc);
  auto back = title.mulu_mc->getChildByName("back_btn");
  EXPECT_EQ(title.mulu_mc->currentFrame(), 1);
  auto rest = back->getBounds(nullptr);
  // A right edge at or below 0 puts the whole button left of the stage, so no part of it shows
  // while the credits rest on frame 1.
  EXPECT_LE(rest.x + rest.width, 0);  // it waits off the stage
  d().tapObject(*title.credit_btn, "credits");
  EXPECT_GE(title.mulu_mc->currentFrame(), 2);
  EXPECT_TRUE(gamesupport::shown(*back));
  d().tapObject(*back, "credits back");
  EXPECT_EQ(title.mulu_mc->currentFrame(), 1);
  EXPECT_FALSE(title.mulu_mc->isPlaying());
  // Frame 1 already holds the button off the stage, so the flag is checked by itself: it is what
  // keeps the button hidden when the credits play again.
  EXPECT_FALSE(back->visible);
  // A second showing keeps the button hidden; the credits close by themselves at their end.
  d().tapObject(*title.credit_btn, "credits");
  EXPECT_FALSE(back->visible);
  // With the back button hidden and no tap sent, only the clip's own playing can bring it back to
  // frame 1.
  h.tick(130);
  EXPECT_EQ(title.mulu_mc->currentFrame(), 1);
  // A tap point exists only if the start button can be reached, so the closed credits no longer
  // cover it.
  EXPECT_TRUE(rt::tapPointOf(rt::Runtime::instance().stage(), *title.start_btn).has_value());
}

TEST_F(Title, SocialButtonsOpenTheirPages) {
  auto& title = *q().startScene();
  const std::pair<rt::DisplayObject*, std::string> buttons[] = {
      {title.sina_mc.get(), "https://weibo.com/emberlorn"},
      {title.twitter_mc.get(), "https://twitter.com/Emberlorn"},
      {title.facebook_mc.get(), "https://www.facebook.com/Emberlorn"},
  };
  for (const auto& [button, page] : buttons) {
    // Emptied on each pass, so the size of 1 below counts this button's page alone; otherwise the
    // second pass would find 2.
    h.openedUrls().clear();
    d().tapObject(*button, page);
    ASSERT_EQ(h.openedUrls().size(), 1u) << page;
    EXPECT_EQ(h.openedUrls()[0].url, page);
  }
}

// A title placed without the cloud art, the credits and their button builds and works.
TEST_F(Title, OptionalPiecesMayBeAbsent) {
  auto& lib = rt::Library::instance();
  lib.loadJson(R"({"symbols": {"BareTitle": {"class": "GameStartSence", "children": [
      {"name": "start_btn", "symbol": "Btn_Start"}, {"name": "start2_btn", "symbol": "Btn_Continue"},
      {"name": "deleteSave_btn", "symbol": "Btn_DeleteSave"}, {"name": "nimbrel_btn", "symbol": "Btn_Cloud"},
      {"name": "sina_mc", "symbol": "Social_Sina"}, {"name": "twitter_mc", "symbol": "Social_Twitter"},
      {"name": "facebook_mc", "symbol": "Social_Facebook"}]}}})",
               "bare title");
  std::shared_ptr<GameStartSence> bare;
  // An assertion, since a throw would leave bare null for the dereferences below.
  ASSERT_NO_THROW(bare = lib.create<GameStartSence>("BareTitle"));
  EXPECT_FALSE(bare->mulu_mc);
  EXPECT_FALSE(bare->credit_btn);
  EXPECT_FALSE(bare->deleteSave_btn->visible);
  int starts = 0;
  bare->cb_gameStart = [&] { ++starts; };
  // The bare title is never put on the stage, so its handlers are called directly; the last two
  // run with mulu_mc null.
  bare->onStartClick();
  bare->onCreditClick();
  bare->onMuluClick();
  EXPECT_EQ(starts, 1);
}

}  // namespace
}  // namespace shelltest
