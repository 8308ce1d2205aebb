// The dialogue layer, the caption layer and the narration panel of a play, tapped as a player
// taps them.
#include <memory>

#include "src/layer/BlackLayer.h"
#include "app/harness/GameDriver.h"
#include "tests/game/controller/PlayFixture.h"

namespace layertest {
namespace {

using stringTable::StringItemVO;
using stringTable::StringVO;
using stringTable::StringValue;

// Opens dialogues, captions and narration pages on a live play and steps through them with taps
// that go through the hit test. Records are built by hand with record, so each case chooses its
// own lines, speakers and sides. Much of the checking is about callbacks: the end callback sits on
// the layer and not on a record, runs when a dialogue ends and is emptied after it returns. The
// narration cases reuse the dialogue fixture, whose setup hides the opening dialogue so that it
// cannot take their taps.
std::shared_ptr<const StringVO> record(std::initializer_list<StringItemVO> lines) {
  auto vo = std::make_shared<StringVO>();
  for (const auto& l : lines) vo->strArray.push_back(l);
  return vo;
}

class Dialogue : public controllertest::PlayFixture {
 protected:
  void SetUp() override {
    PlayFixture::SetUp();
    g = startPlay(true);
    g->talkLayer->setVO(nullptr);
    // Hiding a dialogue neither runs nor clears its end callback, so one left from the opening
    // would fire at the end of the case's first dialogue.
    g->talkLayer->cb_talkOver = nullptr;
  }
  // A tap in the middle of the stage, through the real hit test.
  void tapStage() {
    harness->press(240, 150);
    harness->release(240, 150);
  }
  void open(std::shared_ptr<const StringVO> vo) { g->showText(StringValue(std::shared_ptr<const StringVO>(vo))); }
  TalkLayer& talk() { return *g->talkLayer; }
  std::shared_ptr<Game> g;
};

TEST_F(Dialogue, AOneLineRecordClosesOnTheFirstTapAndCallsBackOnce) {
  int calls = 0;
  open(record({StringItemVO("一行", 1, 1)}));
  EXPECT_TRUE(talk().visible);
  EXPECT_FALSE(g->uiLayer->visible);
  // When the callback runs, the layer is already hidden and the HUD is back, so it meets the play
  // in its normal state. The slot is emptied only after it returns.
  talk().cb_talkOver = [&] {
    ++calls;
    EXPECT_FALSE(talk().visible);
    EXPECT_TRUE(g->uiLayer->visible);
    EXPECT_TRUE(talk().cb_talkOver);  // still set while it runs
  };
  tapStage();
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(talk().cb_talkOver);
  // The layer is hidden and its callback gone, so this tap must not count a second end.
  tapStage();
  EXPECT_EQ(calls, 1);
}

TEST_F(Dialogue, TheDialogueCoversTheStageSoNothingBelowIsTapped) {
  open(record({StringItemVO("a", 1, 1), StringItemVO("b", 2, 2)}));
  // Two points near opposite corners, far from the text, show that the layer takes taps over the
  // whole stage and not just on its visible parts.
  auto* target = stage().hitTarget(20, 20);
  EXPECT_EQ(target, g->talkLayer.get());
  target = stage().hitTarget(460, 300);
  EXPECT_EQ(target, g->talkLayer.get());
}

TEST_F(Dialogue, AChainedDialogueLosesTheCallbackItsPredecessorSet) {
  int second = 0;
  auto r2 = record({StringItemVO("x", 1, 1), StringItemVO("y", 2, 2)});
  open(record({StringItemVO("first", 1, 1)}));
  talk().cb_talkOver = [&] {
    open(r2);
    // Set while the first callback is still running. The layer empties the slot once that callback
    // returns, so this one is wiped before r2 ends and second stays 0. A chained dialogue
    // therefore cannot get its end callback this way.
    talk().cb_talkOver = [&] { ++second; };
  };
  tapStage();
  EXPECT_TRUE(talk().visible);  // the chained dialogue shows at once
  EXPECT_FALSE(g->uiLayer->visible);
  EXPECT_EQ(talk().currVO, r2);
  EXPECT_FALSE(talk().cb_talkOver);
  // r2 has two lines: one tap moves from x to y, the next one ends it.
  tapStage();
  tapStage();
  EXPECT_FALSE(talk().visible);
  EXPECT_EQ(second, 0);
}

TEST_F(Dialogue, TheEndCallbackBelongsToTheNextEndNotToARecord) {
  int calls = 0;
  g->showText(StringValue(std::string("a caption")));
  talk().cb_talkOver = [&] { ++calls; };
  talk().setVO(nullptr);  // hiding does not call it
  EXPECT_EQ(calls, 0);
  auto captionRecord = std::make_shared<StringVO>(std::string("as a caption"));
  // The record has a line as well as its default text, so it is the default text, not a lack of
  // lines, that makes the tap skip the callback.
  captionRecord->strArray.emplace_back("x", 1, 1);
  talk().setVO(captionRecord);
  tapStage();  // a record with defaultText closes on a tap and leaves the callback waiting
  EXPECT_FALSE(talk().visible);
  EXPECT_TRUE(g->uiLayer->visible);
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(talk().cb_talkOver);
  open(record({StringItemVO("a", 1, 1), StringItemVO("b", 1, 1)}));  // opening does not clear it
  tapStage();
  EXPECT_EQ(calls, 0);
  // The callback set before three other steps fires only here, when a record without default text
  // passes its last line.
  tapStage();
  EXPECT_EQ(calls, 1);
}

TEST_F(Dialogue, PortraitsFollowTheSpeakerAndSpeakerSevenHasNoName) {
  auto& t = talk();
  // Two frames matter on each side: the inner face_mc shows the speaker by number, while the side
  // clip's own frame is 1 for the one speaking and 2 for a dimmed one.
  auto face = [](rt::MovieClip& side) { return side.getChild<rt::MovieClip>("face_mc")->currentFrame(); };
  // The second value is the speaker and the third the side, 1 for left and 2 for right. Speaker 7
  // thus takes over the left portrait from speaker 1 and leaves the right one dimmed, and speaker
  // 0 hides both.
  open(record({StringItemVO("a", 1, 1), StringItemVO("b", 2, 2), StringItemVO("c", 7, 1), StringItemVO("d", 0, 1)}));
  EXPECT_EQ(t.name_txt->text(), text("call_baba"));
  EXPECT_TRUE(t.faceL_mc->visible);
  EXPECT_FALSE(t.faceR_mc->visible);
  tapStage();
  EXPECT_EQ(t.name_txt->text(), text("call_mama"));
  EXPECT_EQ(t.faceL_mc->currentFrame(), 2);  // dimmed, still there
  EXPECT_EQ(face(*t.faceL_mc), 1);
  EXPECT_EQ(t.faceR_mc->currentFrame(), 1);
  EXPECT_EQ(face(*t.faceR_mc), 2);
  EXPECT_EQ(t.text_txt->text(), "b");
  tapStage();
  EXPECT_EQ(t.name_txt->text(), "");
  EXPECT_EQ(face(*t.faceL_mc), 7);
  EXPECT_EQ(t.faceL_mc->currentFrame(), 1);
  EXPECT_EQ(t.faceR_mc->currentFrame(), 2);
  tapStage();
  EXPECT_FALSE(t.faceL_mc->visible);
  EXPECT_FALSE(t.faceR_mc->visible);
}

TEST_F(Dialogue, ARecordWithoutLinesEndsAtOnceAndATapWithoutARecordDoesNothing) {
  int calls = 0;
  // Set before opening, unlike in the other cases: a record without lines ends inside showText, so
  // a callback set afterwards would miss that end.
  talk().cb_talkOver = [&] { ++calls; };
  open(std::make_shared<StringVO>());
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(talk().cb_talkOver);
  EXPECT_FALSE(talk().visible);
  EXPECT_TRUE(g->uiLayer->visible);
  EXPECT_TRUE(logged("without lines"));

  // Added last, so it lies above the play's own layers and takes the tap. With no record there is
  // no end to reach: it neither calls back nor hides.
  auto fresh = rt::Library::instance().create<TalkLayer>("TalkLayer");
  stage().addChild(fresh);
  int freshCalls = 0;
  fresh->cb_talkOver = [&] { ++freshCalls; };
  tapStage();  // on the fresh layer, which holds no record
  EXPECT_EQ(freshCalls, 0);
  EXPECT_TRUE(fresh->visible);
}

// showText turns a string into a caption and a record into a dialogue. An absent value and a page
// list fit neither, so both layers stay as they were and a log entry is left.
TEST_F(Dialogue, AbsentValuesAndPageListsAreNotShownByShowText) {
  const StringValue values[] = {StringValue(), StringValue(std::make_shared<const stringTable::NarrationPages>(
                                                   stringTable::NarrationPages{std::string("p")}))};
  for (const auto& v : values) {
    harness->tick();
    g->showText(v);
    EXPECT_FALSE(talk().visible);
    EXPECT_EQ(caption(*g), "");
  }
  EXPECT_TRUE(logged("showText"));
}

TEST_F(Dialogue, EachCaptionRestartsTheCaptionClipAndLetsTapsThrough) {
  g->showText(StringValue(std::string("one")));
  harness->tick(5);
  g->showText(StringValue(std::string("<font color = '#00AA00'>two</font>")));
  EXPECT_EQ(g->textLayer->text_txt->htmlText(), "<font color = '#00AA00'>two</font>");
  // Five ticks have moved the clip on, so frame 1 shows that the second caption restarted it;
  // otherwise the new text would get only the time left over from the first.
  EXPECT_EQ(g->textLayer->text_mc->currentFrame(), 1);
  EXPECT_TRUE(g->textLayer->text_mc->isPlaying());
  auto* target = stage().hitTarget(240, 60);
  EXPECT_FALSE(g->textLayer->contains(target));
}

TEST_F(Dialogue, ACaptionOnScreenEndsWhenADialogueOpens) {
  g->showText(StringValue(std::string("the chest opens")));
  harness->tick(5);
  // The clip inside text_mc has the same name as its parent. The inner one is hidden when a
  // caption is cut short, and the next caption has to bring it back.
  auto inner = g->textLayer->text_mc->getChildByName("text_mc");
  ASSERT_TRUE(inner && inner->visible);
  open(record({StringItemVO("a", 1, 1)}));
  harness->tick();
  EXPECT_FALSE(inner->visible);
  EXPECT_FALSE(g->textLayer->text_mc->isPlaying());
  // the next caption shows again
  g->showText(StringValue(std::string("next")));
  harness->tick();
  EXPECT_TRUE(g->textLayer->text_mc->getChildByName("text_mc")->visible);
}

// ---- narration ----

class Narration : public Dialogue {
 protected:
  BlackLayer& panel() { return *g->blackLayer; }
  void start(stringTable::NarrationPages pages) {
    // Nothing ends before the fade-in stops, so a cb_textOver assigned right after this call is
    // still in time, even for an empty list.
    panel().setText(std::make_shared<const stringTable::NarrationPages>(std::move(pages)));
  }
};

TEST_F(Narration, PagesShowLineByLineAndThePageBreakCostsNoTap) {
  int over = 0;
  // The empty entry is a page break. The tap after B goes straight to C on a cleared page, so
  // three lines need three heard taps.
  start({std::string("A"), std::string("B"), std::nullopt, std::string("C")});
  panel().cb_textOver = [&] { ++over; };
  harness->tick(4);
  tapStage();  // during the fade-in: not heard
  EXPECT_EQ(panel().bodyText_txt->text(), "");
  // Twelve ticks in all: the background has stopped at frame 10, and the first line appears
  // without a tap.
  harness->tick(8);
  EXPECT_EQ(panel().bg_mc->currentFrame(), 10);
  EXPECT_EQ(panel().bodyText_txt->text(), "\nA");
  tapStage();
  EXPECT_EQ(panel().bodyText_txt->text(), "\nA\nB");
  tapStage();
  EXPECT_EQ(panel().bodyText_txt->text(), "\nC");
  tapStage();
  EXPECT_EQ(over, 1);
  EXPECT_FALSE(panel().cb_textOver);
  EXPECT_FALSE(panel().isListening());
  // The end callback comes before the fade-out; the panel hides only when the background is back
  // at frame 1.
  harness->tick(20);
  EXPECT_FALSE(panel().visible);
  EXPECT_EQ(panel().bg_mc->currentFrame(), 1);
  EXPECT_FALSE(panel().bodyText_txt->visible);
}

TEST_F(Narration, AnEmptyPageListEndsWhenTheFadeInStops) {
  int over = 0;
  start({});
  panel().cb_textOver = [&] { ++over; };
  // With no line to wait for, the end comes from the fade-in itself and needs no tap.
  harness->tick(12);
  EXPECT_EQ(over, 1);
  harness->tick(12);
  EXPECT_FALSE(panel().visible);
}

TEST_F(Narration, ACloseUpShowsOnceAndItsCloseButtonHidesThePanel) {
  auto clip = rt::Library::instance().create("Item_101_2");
  panel().setBody(clip);
  // Setting the same clip again must not add it a second time.
  panel().setBody(clip);
  EXPECT_EQ(panel().body_mc->numChildren(), 1);
  EXPECT_TRUE(panel().close_btn->visible);
  auto p = gamesupport::centreOf(*panel().close_btn);
  harness->press(p.x, p.y);
  harness->release(p.x, p.y);
  EXPECT_FALSE(panel().visible);
}

}  // namespace
}  // namespace layertest
