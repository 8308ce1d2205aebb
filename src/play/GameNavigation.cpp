// Rooms with their music, the HUD arrows, hotspot taps, texts and the mini-game host.
#include <map>
#include <stdexcept>

#include "src/play/Game.h"
#include "src/house/ClickArea.h"
#include "src/house/HouseBase.h"
#include "src/layer/MainLayer.h"
#include "src/layer/MiniGameLayer.h"
#include "src/layer/TalkLayer.h"
#include "src/layer/TextLayer.h"
#include "src/layer/UILayer.h"
#include "src/minigame/MiniGame.h"
#include "src/stringTable/StringValue.h"
#include "src/tools/sound/SoundManager.h"
#include "src/tools/utils/MyTraceLevel.h"
#include "src/tools/utils/myTrace.h"

namespace {
// Returns a reference to one of the static names, so it stays valid after the call; an id outside
// the table gets moti_1.
const std::string& roomMusic(const std::string& houseID) {
  static const std::string moti1 = "moti_1", moti3 = "moti_3", moti4 = "moti_4";
  static const std::map<std::string, const std::string*> table = {
      {"house_1", &moti3}, {"house_3", &moti3}, {"house_6", &moti3}, {"house_7", &moti3},
      {"house_8", &moti4}, {"house_2", &moti1}, {"house_4", &moti1}, {"house_5", &moti1},
  };
  auto it = table.find(houseID);
  return it == table.end() ? moti1 : *it->second;
}
}  // namespace

// Makes a room current and updates the HUD name, the main layer and the music. An unknown id is
// logged and leaves the present room in place.
void Game::setCurrHouse(const std::string& id, const std::optional<std::string>& viewId, bool isQuick) {
  auto it = houseObj.find(id);
  if (it == houseObj.end()) {
    tools::myTrace("setCurrHouse: 没有这个房间 id = " + id, tools::MyTraceLevel::LEVEL_SYSTEM);
    return;
  }
  currHouse = it->second;
  uiLayer->showName(currHouse->houseName);
  mainLayer->setHouse(currHouse);
  // The room is already current and on the main layer when its view is chosen. Without a viewId,
  // the room's own current view is left alone.
  if (viewId) currHouse->showPic(*viewId, isQuick);
  // Selecting a room while the play is not on screen starts no music.
  if (isOnScreen()) tools::SoundManager::instance().playMusic(roomMusic(id), tools::SoundManager::PLAY_CYCLE);
}

namespace {
// Shared by the eight openHouse methods: the view change is always the quick one, and kaimen
// decides whether the door sound follows.
void openWithDoor(Game& g, const char* room, const std::optional<std::string>& viewId, bool kaimen) {
  g.setCurrHouse(room, viewId, true);
  if (kaimen) tools::SoundManager::instance().playSound("kaimen");
}
}  // namespace

void Game::openHouse1(const std::optional<std::string>& v) { openWithDoor(*this, "house_1", v, true); }
void Game::openHouse2(const std::optional<std::string>& v) { openWithDoor(*this, "house_2", v, true); }
void Game::openHouse3(const std::optional<std::string>& v) { openWithDoor(*this, "house_3", v, true); }
void Game::openHouse4(const std::optional<std::string>& v) { openWithDoor(*this, "house_4", v, true); }
void Game::openHouse5(const std::optional<std::string>& v) { openWithDoor(*this, "house_5", v, true); }
void Game::openHouse6(const std::optional<std::string>& v) { openWithDoor(*this, "house_6", v, false); }
void Game::openHouse7(const std::optional<std::string>& v) { openWithDoor(*this, "house_7", v, false); }
void Game::openHouse8(const std::optional<std::string>& v) { openWithDoor(*this, "house_8", v, false); }

// An empty viewId means the view has no neighbour on that side, so the arrow does nothing.
void Game::showNeighbour(const std::optional<std::string>& viewId) {
  if (currHouse && viewId) currHouse->showPic(*viewId);
}

// As with the other three arrows, the neighbour id comes from the view on screen; with no room or
// no current view the tap is dropped.
void Game::onUIRightClick() { if (currHouse && currHouse->currPic) showNeighbour(currHouse->currPic->rightId); }
void Game::onUILeftClick() { if (currHouse && currHouse->currPic) showNeighbour(currHouse->currPic->leftId); }
void Game::onUIUpClick() { if (currHouse && currHouse->currPic) showNeighbour(currHouse->currPic->upId); }
void Game::onUIDownClick() { if (currHouse && currHouse->currPic) showNeighbour(currHouse->currPic->downId); }

void Game::onAreaClick(const ClickArea& area) {
  // Hotspots answer to the father alone; taps made as the mother or the daughter end here.
  if (currPlayer() != PLAYER_BABA) return;
  tools::myTrace("id = " + area.guId, tools::MyTraceLevel::LEVEL_DEBUG);
  if (area.houseIndex < 1 || area.houseIndex > 8) return;
  // The tap goes to the room the area names, not to currHouse: houseIndex 3 reaches "house_3".
  auto it = houseObj.find("house_" + std::to_string(area.houseIndex));
  if (it != houseObj.end()) it->second->houseClick(area.guId);
}

// Sends a text by its kind: captions go to the text layer, dialogues to the talk layer, and
// anything else is only logged.
void Game::showText(const stringTable::StringValue& value) {
  if (const std::string* text = value.captionText()) {
    textLayer->setText(*text);
  } else if (value.isDialogue()) {
    // A caption still on screen would read as part of the dialogue: it ends as the dialogue opens.
    textLayer->end();
    talkLayer->setVO(value.dialogue());
  } else {
    tools::myTrace(value.isNone() ? "showText: 没有内容" : "showText: 旁白不能用 showText 显示",
                   tools::MyTraceLevel::LEVEL_SYSTEM);
  }
}

void Game::showText(const std::string& caption) { textLayer->setText(caption); }

void Game::showCenterTips(const std::optional<std::string>& text) { uiLayer->showCenterTips(text); }

// An unknown id gives null here, while showMiniGame turns that null into an exception.
std::shared_ptr<MiniGame> Game::getMiniGame(const std::string& id) const {
  auto it = miniGameBox.find(id);
  return it == miniGameBox.end() ? nullptr : it->second;
}

void Game::showMiniGame(const std::optional<std::string>& id) {
  if (!id) {
    // A completion that a closed panel's animation reports late must not close the panel on show.
    if (!MiniGame::mayClose(miniGameLayer->currGame().get())) return;
    miniGameLayer->setCurrGame(nullptr);
    return;
  }
  auto mini = getMiniGame(*id);
  if (!mini) throw std::invalid_argument("没有这个minigame  id = " + *id);
  // The panel is installed in its host layer before its help is asked for.
  miniGameLayer->setCurrGame(mini);
  mini->showHelp();
}
