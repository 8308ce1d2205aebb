// The party, the current player and everything that depends on who that is.
#include <algorithm>

#include "src/play/Game.h"
#include "src/house/HouseBase.h"
#include "src/layer/HelpLayer.h"
#include "src/layer/MainLayer.h"
#include "src/layer/SightLayer.h"
#include "src/layer/UILayer.h"
#include "src/layer/item/ItemLayer.h"

namespace {
// The aim position is where the crosshair starts whenever the mother or the daughter takes over;
// the parked position, used for the father, lies at negative coordinates.
constexpr double AIM_X = 270;
constexpr double AIM_Y = 160;
constexpr double PARKED_X = -543;
constexpr double PARKED_Y = -320;
constexpr double MASK_SHOWN_Y = 0;
constexpr double MASK_HIDDEN_Y = 320;

// The daughter-only layer of the view on screen, if it has one.
std::shared_ptr<rt::DisplayObject> currentMask(const std::shared_ptr<HouseBase>& room) {
  // Each link may be absent, so callers have to expect null.
  if (!room || !room->currPic || !room->currPic->pic) return nullptr;
  return room->currPic->pic->getChildByName("mask_mc");
}
}  // namespace

// The order of adding is the order in which switchPlayer cycles.
void Game::addPlayer(int num) { playerArray.push_back(num); }

// Removes the first match and leaves _currPlayerIndex alone; currPlayer copes with an index that
// now lies past the end by returning 0.
void Game::removePlayer(int num) {
  auto it = std::find(playerArray.begin(), playerArray.end(), num);
  if (it != playerArray.end()) playerArray.erase(it);
}

std::shared_ptr<rt::MovieClip> Game::helper(int num) const {
  switch (num) {
    case PLAYER_BABA:
      return helper_baba;
    case PLAYER_MAMA:
      return helper_mama;
    case PLAYER_NVER:
      return helper_nver;
    case HELP_HECHENG:
      return helper_hecheng;
    default:
      return nullptr;
  }
}

int Game::currPlayer() const {
  if (_currPlayerIndex < 0 || _currPlayerIndex >= static_cast<std::int32_t>(playerArray.size())) return 0;
  return playerArray[static_cast<std::size_t>(_currPlayerIndex)];
}

void Game::switchPlayer() {
  // The face light goes out even when the party is too small to switch.
  uiLayer->setIsFaceLightShow(false);
  if (playerArray.size() <= 1) return;
  // In a party of two, index 1 becomes (1 + 1) % 2 = 0.
  _currPlayerIndex = (_currPlayerIndex + 1) % static_cast<std::int32_t>(playerArray.size());
  refreshPlayerPic();
}

// Brings the HUD, crosshair, snow and masks in line with the current player. It derives everything
// from currPlayer(), so it can be called again after any change to the party or the index.
void Game::refreshPlayerPic() {
  const int p = currPlayer();
  uiLayer->switchPlayerView(p);
  auto mask = currentMask(currHouse);
  if (p == PLAYER_NVER) {
    sightLayer->visible = true;
    sightLayer->x = AIM_X;
    sightLayer->y = AIM_Y;
    // Frame 2 is the daughter's crosshair; the mother and the father use frame 1.
    sightLayer->gotoAndStop(2);
    if (mainLayer->mask_c_mc) mainLayer->mask_c_mc->y = MASK_SHOWN_Y;
    mainLayer->xuehua();
    if (mask) mask->visible = true;
  } else {
    if (mainLayer->mask_c_mc) mainLayer->mask_c_mc->y = MASK_HIDDEN_Y;
    mainLayer->stopPlay();
    if (p == PLAYER_MAMA) {
      sightLayer->visible = true;
      sightLayer->x = AIM_X;
      sightLayer->y = AIM_Y;
      sightLayer->gotoAndStop(1);
      // Without a current amulet the crosshair keeps its frame.
      if (itemsLayer->amuletIndex >= 1) itemsLayer->refreshAmuletSight();
    } else if (p == PLAYER_BABA) {
      sightLayer->x = PARKED_X;
      sightLayer->y = PARKED_Y;
      sightLayer->visible = false;
      sightLayer->gotoAndStop(1);
    }
    // Any player but the daughter, including 0 for none, hides the view's mask.
    if (mask) mask->visible = false;
  }
  // The button's frames are the player numbers, so 0 selects no frame and leaves it unchanged.
  if (p >= 1) uiLayer->switchPlayer_btn->gotoAndStop(p);
  uiLayer->setType(p);
}

// Gives a single clip the visibility that refreshPlayerPic gives the current view's mask_mc.
void Game::refreshMask(rt::DisplayObject& clip) const { clip.visible = currPlayer() == PLAYER_NVER; }

// With no current player the help layer keeps the body it has.
void Game::onHelpClick() {
  uiLayer->setIsFaceLightShow(false);
  switch (currPlayer()) {
    case PLAYER_BABA: helpLayer->setBody(helper_baba); break;
    case PLAYER_MAMA: helpLayer->setBody(helper_mama); break;
    case PLAYER_NVER: helpLayer->setBody(helper_nver); break;
    default: break;
  }
}
