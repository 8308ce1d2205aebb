/*
 * Runs the ending as one long timeline steered by frame scripts, taps and two dialogues. Scripts
 * stop the play head or put a number in state; a tap reads that number, jumps to the matching
 * label and sets state back to 0, so one armed stop takes one tap. The dialogues continue through
 * end callbacks, which choose the next label.
 */
#include "src/scene/GameOverScene.h"

#include "src/layer/TalkLayer.h"
#include "src/stringTable/StringTable.h"
#include "src/tools/utils/myTrace.h"

const std::vector<std::string>& GameOverScene::requiredNames() {
  static const std::vector<std::string> names{"talk_mc", "back_btn"};
  return names;
}

const std::vector<int>& GameOverScene::scriptFrames() {
  static const std::vector<int> frames{1, 2, 349, 462, 726, 1004, 1005, 1009, 1492, 1592, 1593, 1897, 1898, 1914, 2069};
  return frames;
}

void GameOverScene::addScripts() {
  // setState arms a tap and lets the animation run on, while stopAt also halts it; a negative
  // argument there leaves state as it is.
  auto setState = [this](std::int32_t s) { return [this, s] { state = s; }; };
  auto stopAt = [this](std::int32_t s) {
    return [this, s] {
      stop();
      if (s >= 0) state = s;
    };
  };
  addFrameScript(1, [this] { stop(); });
  addFrameScript(2, [this] {
    state = 0;
    showBack(false);
  });
  // A tap counts from here, before the stop: frame 349 arms 1 while the animation runs, and frame
  // 462 stops with -1, so the 1 is still armed if nobody has tapped yet.
  addFrameScript(349, setState(1));
  addFrameScript(462, stopAt(-1));
  addFrameScript(726, stopAt(2));
  addFrameScript(1004, stopAt(3));
  addFrameScript(1005, setState(0));
  addFrameScript(1009, stopAt(4));
  addFrameScript(1492, stopAt(5));
  addFrameScript(1592, [this] {
    stop();
    showBack(true);
  });
  addFrameScript(1593, [this] { showBack(false); });
  addFrameScript(1897, stopAt(6));
  addFrameScript(1898, setState(0));
  addFrameScript(1914, [this] {
    talkWin();
    stop();
  });
  addFrameScript(2069, [this] {
    stop();
    showBack(true);
  });
}

void GameOverScene::construct() {
  addScripts();
  SceneBase::construct();
  talk_mc = getChild<TalkLayer>("talk_mc");
  back_btn = getChildByName("back_btn");
  if (talk_mc) talk_mc->setVO(nullptr);
  subs_ += addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { onBodyClick(); });
  if (back_btn)
    subs_ += back_btn->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { onBackClick(); });
}

void GameOverScene::showBack(bool b) {
  if (back_btn) back_btn->visible = b;
}

void GameOverScene::onBackClick() {
  if (cb_backFunction) cb_backFunction();
}

void GameOverScene::onBodyClick() {
  switch (state) {
    case 1:
      gotoAndPlay("state1");
      state = 0;
      break;
    case 2:
      gotoAndPlay("state2");
      state = 0;
      break;
    case 3:
      gotoAndPlay("state3");
      // The timeline jump and the dialogue start together; when the talk ends, talkOver picks the
      // ending label and sets state to 4, which has no case here, so taps do nothing until a later
      // script arms another number.
      openDialogue("gameOver", &GameOverScene::talkOver);
      state = 0;
      break;
    case 5:
      gotoAndPlay("badend2");
      state = 0;
      break;
    case 6:
      gotoAndPlay("goodend3");
      state = 0;
      break;
    default:  // 0 and 4: nothing armed
      break;
  }
}

void GameOverScene::openDialogue(const char* key, void (GameOverScene::*then)()) {
  // With no layer, or a key that holds no dialogue, the callback is left untouched and then is not
  // called.
  if (!talk_mc) return;
  const auto& value = stringTable::StringTable::getString(key);
  if (!value.isDialogue()) {
    tools::myTrace(std::string("ending: no dialogue under ") + key, 1);
    return;
  }
  talk_mc->setVO(value.dialogue());
  talk_mc->cb_talkOver = [this, then] { (this->*then)(); };
}

void GameOverScene::talkWin() {
  openDialogue("gameWin", &GameOverScene::talkWinOver);
  // Cleared so that a tap during the dialogue cannot jump the timeline.
  state = 0;
}

void GameOverScene::talkWinOver() { gotoAndPlay("goodend2"); }

void GameOverScene::talkOver() {
  // A type other than TYPE_BADEND takes the good ending.
  gotoAndPlay(type == TYPE_BADEND ? "badend" : "goodend");
  state = 4;
}

