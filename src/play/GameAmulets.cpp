// The mother's amulets: the three animations, cycling the bag and using the current amulet at
// the aim point.
#include "src/play/Game.h"
#include "src/amulet/AmuletBase.h"
#include "src/amulet/AmuletTargets.h"
#include "src/house/HouseBase.h"
#include "src/layer/SightLayer.h"
#include "src/layer/item/ItemLayer.h"
#include "src/minigame/connection/ConnectionGame.h"
#include "src/stringTable/StringTable.h"
#include "src/tools/utils/MyTraceLevel.h"
#include "src/tools/utils/myTrace.h"
#include "runtime/library/Library.h"

namespace {
// These numbers are matched against itemsLayer->amuletIndex in onUserAmulet and share the 1 to 3
// range that addAmulet accepts, so they must stay in step with both.
constexpr int SEAL_BREAKER = 1;
constexpr int TRUE_SIGHT = 2;
constexpr int PASSAGE = 3;

void showKey(Game& g, const char* key) { g.showText(stringTable::StringTable::getString(key)); }
}  // namespace

void Game::setUpAmulets() {
  struct Placement {
    std::shared_ptr<AmuletBase>* field;
    const char* symbol;
    double x, y;
  };
  // Each row holds the address of a member, so the one loop can create, place and store all three
  // clips.
  const Placement placements[] = {
      {&amulet_1, "amulet1", 237, 143}, {&amulet_2, "amulet2", 108, 60}, {&amulet_3, "amulet3", 239, 164}};
  for (const auto& p : placements) {
    auto clip = rt::Library::instance().create<AmuletBase>(p.symbol);
    clip->x = p.x;
    clip->y = p.y;
    // The clips stay on amuletLayer for the whole play; showAmulet only toggles which one is
    // visible.
    clip->visible = false;
    clip->cb_playOver = [this] { amuletPlayOver(); };
    amuletLayer->addChild(clip);
    *p.field = clip;
  }
}

void Game::addAmulet(int index) {
  if (index < 1 || index > 3) {
    tools::myTrace("addAmulet: 没有这个护身符 index = " + std::to_string(index), tools::MyTraceLevel::LEVEL_SYSTEM);
    return;
  }
  itemsLayer->addAmulet(index);
}

// Steps to the next amulet and wraps: with three in the bag, position 2 gives (2 + 1) % 3 = 0. A
// bag of one or none has nothing to step to.
void Game::onCurrAmuletClick() {
  const int n = static_cast<int>(itemsLayer->amuletBag.size());
  if (n <= 1) return;
  itemsLayer->crrAmuletPos = (itemsLayer->crrAmuletPos + 1) % n;
  if (itemsLayer->crrAmuletPos < 0) itemsLayer->crrAmuletPos = 0;
  itemsLayer->setAmulet(itemsLayer->amuletBag[static_cast<std::size_t>(itemsLayer->crrAmuletPos)]);
}

void Game::showAmulet(const std::shared_ptr<AmuletBase>& clip) {
  for (const auto& other : {amulet_1, amulet_2, amulet_3})
    if (other && other != clip) other->visible = false;
  clip->visible = true;
  // Restarts from frame 2 even when this clip is already the visible one.
  clip->gotoAndPlay(2);
}

// Reopens onUserAmulet, which ignores presses while the flag is set.
void Game::amuletPlayOver() { isamuleting = false; }

void Game::onUserAmulet() {
  if (isamuleting || !currHouse) return;
  switch (itemsLayer->amuletIndex) {
    case SEAL_BREAKER: playSealBreaker(); break;
    case TRUE_SIGHT: playTrueSight(); break;
    case PASSAGE: playPassage(); break;
    default: break;
  }
}

// Doors are tried in table order, and the first one under the aim point with menF on and menK off
// decides the outcome.
void Game::playSealBreaker() {
  const HouseBase& room = *currHouse;
  const double x = sightLayer->x, y = sightLayer->y;
  const auto& doors = doorSeals(room.houseID);
  for (const auto& door : doors) {
    if (!hitsTarget(room, door.seal, x, y) || !switchObj[door.menF] || switchObj[door.menK]) continue;
    tools::myTrace("打开封印: " + door.name, tools::MyTraceLevel::LEVEL_DEBUG);
    // An empty needs means the door has no precondition.
    if (!door.needs.empty() && !switchObj[door.needs]) {
      showAmulet(amulet_1);
      isamuleting = true;
      showKey(*this, "h7_noMen");
      return;
    }
    if (!mofazhen) {
      tools::myTrace("没有魔法阵 minigame", tools::MyTraceLevel::LEVEL_SYSTEM);
      return;
    }
    // The callback stays stored in the panel after this call, so it holds the room weakly; if the
    // room is gone by then, completion does nothing.
    std::weak_ptr<HouseBase> owner = currHouse;
    auto complete = door.complete;
    mofazhen->rightArray = *door.sequence;
    mofazhen->cb_complete = [owner, complete] {
      if (auto r = owner.lock()) ((*r).*complete)();
    };
    // One panel serves every door, so sequence, callback, completion flag and emblem are all set
    // again before each opening.
    mofazhen->isComp = false;
    if (mofazhen->donghua_mc)
      if (auto emblem = mofazhen->donghua_mc->getChild<rt::MovieClip>("mc_mc")) emblem->gotoAndStop(door.emblem);
    // No amulet animation plays on this path, so isamuleting stays false.
    showMiniGame(std::string("mofazhen"));
    return;
  }
  showAmulet(amulet_1);
  // Rooms with a seal guard the miss; the others let a second press replay it.
  if (hasDoorSeal(room.houseID)) isamuleting = true;
  showKey(*this, "mama_noJiefeng");
}

void Game::playTrueSight() {
  isamuleting = true;
  showAmulet(amulet_2);
  const double x = sightLayer->x, y = sightLayer->y;
  for (const auto& t : sightTargets(currHouse->houseID)) {
    if (!hitsTarget(*currHouse, t.target, x, y)) continue;
    // A target without a condition always qualifies; one whose condition fails is passed over, and
    // a later target at the same point can still match.
    if (t.condition && !t.condition(switchObj)) continue;
    upDateSwitch(t.reveals, true);
    return;
  }
  showKey(*this, "mama_noYan");
}

void Game::playPassage() {
  isamuleting = true;
  showAmulet(amulet_3);
  // Once the passage switch is on, another use at the same spot falls through to the "nothing
  // here" text.
  if (currHouse->houseID == PASSAGE_ROOM && !switchObj[PASSAGE_SWITCH] &&
      hitsTarget(*currHouse, passageTarget(), sightLayer->x, sightLayer->y)) {
    upDateSwitch(PASSAGE_SWITCH, true);
    return;
  }
  showKey(*this, "mama_noDong");
}
