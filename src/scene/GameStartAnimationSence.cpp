/*
 * Plays the intro as a timeline that hands over to two dialogues. The first halts the play head,
 * and its end callback resumes at label f1; the second ends in cb_gameStart, which the skip button
 * reaches too. The scripts are registered first, then init finds the children and leaves the intro
 * at rest.
 */
#include "src/scene/GameStartAnimationSence.h"

#include "src/layer/TalkLayer.h"
#include "src/stringTable/StringTable.h"
#include "src/tools/utils/myTrace.h"

const std::vector<std::string>& GameStartAnimationSence::requiredNames() {
  static const std::vector<std::string> names{"talk_mc", "skip_btn"};
  return names;
}

void GameStartAnimationSence::construct() {
  addFrameScript(1, [this] { stop(); });
  addFrameScript(FRAME_BABA_TALK, [this] {
    stop();
    babaTalk();
  });
  // Unlike the first dialogue this one does not stop the play head, which runs on to FRAME_END,
  // one frame later, and rests there while the talk is open.
  addFrameScript(FRAME_MAMA_TALK, [this] { mamaTalk(); });
  addFrameScript(FRAME_END, [this] { stop(); });
  SceneBase::construct();
  init();
}

void GameStartAnimationSence::init() {
  stop();
  talk_mc = getChild<TalkLayer>("talk_mc");
  skip_btn = getChildByName("skip_btn");
  if (talk_mc) talk_mc->setVO(nullptr);
  if (skip_btn)
    subs_ += skip_btn->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { onSkipClick(); });
}

// then runs only through cb_talkOver. Without a layer or a dialogue the method returns before
// setting it, and the intro moves on only by the skip button.
void GameStartAnimationSence::talk(const char* key, void (GameStartAnimationSence::*then)()) {
  if (!talk_mc) return;
  const auto& value = stringTable::StringTable::getString(key);
  if (!value.isDialogue()) {
    tools::myTrace(std::string("intro: no dialogue under ") + key, 1);
    return;
  }
  talk_mc->setVO(value.dialogue());
  talk_mc->cb_talkOver = [this, then] { (this->*then)(); };
}

void GameStartAnimationSence::babaTalk() { talk("gameStart", &GameStartAnimationSence::babaTalkOver); }

void GameStartAnimationSence::mamaTalk() { talk("gameStart2", &GameStartAnimationSence::mamaTalkOver); }

void GameStartAnimationSence::babaTalkOver() { gotoAndPlay("f1"); }

// The common end of the intro, for the second dialogue and for skipping; with no callback set it
// does nothing.
void GameStartAnimationSence::mamaTalkOver() {
  if (cb_gameStart) cb_gameStart();
}

// Skipping also closes a dialogue that is open and drops its end callback, so that the next
// intro does not show it again or fire it.
void GameStartAnimationSence::onSkipClick() {
  if (talk_mc) {
    talk_mc->setVO(nullptr);
    talk_mc->cb_talkOver = nullptr;
  }
  // Comes last, so the dialogue is already closed when the owner's callback takes over.
  mamaTalkOver();
}

