#pragma once
// The play controller: one per new or continued play, the scene "play". It builds and stacks
// the twelve layers of a play, the eight rooms and the nine mini-games, keeps the switch table,
// the party with the aim point, the amulets and the items API, changes rooms with their music,
// routes texts and hotspot taps, and carries the two ending hooks. It hands itself, as the Play
// its rooms, hotspots, panels and layers use, to each of them when it builds them; only the
// document class and the save record's collect step reach the current play through Game::game().
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/events/Subscription.h"
#include "src/play/Play.h"
#include "src/play/SwitchTable.h"
#include "src/tools/game/GameBase.h"

namespace rt {
class Stage;
class MovieClip;
class DisplayObjectContainer;
}  // namespace rt
namespace stringTable {
class StringValue;
}

class MainLayer;
class SightLayer;
class UILayer;
class ItemLayer;
class MiniGameLayer;
class BlackLayer;
class HelpLayer;
class TalkLayer;
class EffectsLayer;
class TextLayer;
class AlertLayer;
class ItemVO;
class MiniGame;
class ConnectionGame;
class HouseBase;
class ClickArea;
class AmuletBase;

class Game : public tools::GameBase, public Play {
 public:
  // The current play; one is made on first use.
  static std::shared_ptr<Game> game();
  // Puts a new play in place of the current one (before its init runs) and retires the old
  // one: it stops being driven at once and is released after the current dispatch returns.
  static void resetGame();

  explicit Game(rt::ClipKey key);
  ~Game() override;

  void init(rt::EventDispatcher& stage) override;
  void initGame(bool isNew = false);
  void run() override;
  // Stops the run list and drops every listener this play holds on the stage and its layers.
  void dispose();

  // --- switch table ---
  void upDateSwitch(const std::string& id, bool value) override;
  SwitchTable& switchTable() override { return switchObj; }
  void switchInit(bool isLoad = true, const SwitchTable* load = nullptr);

  // --- texts ---
  void showText(const stringTable::StringValue& value) override;
  // A caption text.
  void showText(const std::string& caption);
  void showCenterTips(const std::optional<std::string>& text) override;

  // --- rooms ---
  void setCurrHouse(const std::string& id, const std::optional<std::string>& viewId = std::nullopt,
                    bool isQuick = false);
  void openHouse1(const std::optional<std::string>& viewId = std::nullopt) override;
  void openHouse2(const std::optional<std::string>& viewId = std::nullopt) override;
  void openHouse3(const std::optional<std::string>& viewId = std::nullopt) override;
  void openHouse4(const std::optional<std::string>& viewId = std::nullopt) override;
  void openHouse5(const std::optional<std::string>& viewId = std::nullopt) override;
  void openHouse6(const std::optional<std::string>& viewId = std::nullopt) override;
  void openHouse7(const std::optional<std::string>& viewId = std::nullopt) override;
  void openHouse8(const std::optional<std::string>& viewId = std::nullopt) override;
  void onAreaClick(const ClickArea& area) override;
  HouseBase* currentRoom() const override { return currHouse.get(); }
  HouseBase* room(const std::string& id) const override;
  void reachEnding(bool good) override;
  void saveGame() override;
  void onUIRightClick();
  void onUILeftClick();
  void onUIUpClick();
  void onUIDownClick();

  // --- mini-games ---
  std::shared_ptr<MiniGame> getMiniGame(const std::string& id) const override;
  // None closes the shown game; an unknown id throws std::invalid_argument.
  void showMiniGame(const std::optional<std::string>& id) override;

  // --- items ---
  void addItem(const std::shared_ptr<ItemVO>& vo, bool isHecheng = false) override;
  void addItemById(const std::string& id, bool isHecheng = false) override;
  void deleteItem(const std::string& id, bool isHecheng = false) override;
  std::optional<std::string> getCurrItemID() const override;
  std::int32_t& currItemPosition() override { return currItemPos; }
  void onItemListClick();
  void onCurrItemClick();
  void tuzhiS() override;

  // --- party and aim point ---
  void addPlayer(int num) override;
  void removePlayer(int num) override;
  std::size_t partySize() const override { return playerArray.size(); }
  std::shared_ptr<rt::MovieClip> helper(int num) const override;
  // The player number at the current index; 0 when the index lies outside the party.
  int currPlayer() const;
  std::int32_t currPlayerIndex() const { return _currPlayerIndex; }
  void setCurrPlayerIndex(std::int32_t i) { _currPlayerIndex = i; }
  void switchPlayer();
  void refreshPlayerPic() override;
  void refreshMask(rt::DisplayObject& clip) const override;
  void onHelpClick();

  // --- amulets ---
  void addAmulet(int index) override;
  void onCurrAmuletClick();
  void onUserAmulet();
  void showAmulet(const std::shared_ptr<AmuletBase>& clip);
  void amuletPlayOver();
  bool isAmuleting() const { return isamuleting; }

  std::string version = "v1.9.1";
  std::shared_ptr<rt::MovieClip> helper_baba, helper_mama, helper_nver, helper_hecheng;
  std::int32_t currItemPos = -1;
  SwitchTable switchObj;
  std::vector<int> playerArray;
  bool isHandDown = false;
  std::map<std::string, std::shared_ptr<HouseBase>> houseObj;
  std::shared_ptr<HouseBase> currHouse;

  std::shared_ptr<BlackLayer> blackLayer;
  std::shared_ptr<MiniGameLayer> miniGameLayer;
  std::shared_ptr<ItemLayer> itemsLayer;
  std::shared_ptr<TalkLayer> talkLayer;
  std::shared_ptr<UILayer> uiLayer;
  std::shared_ptr<MainLayer> mainLayer;
  std::shared_ptr<TextLayer> textLayer;
  std::shared_ptr<SightLayer> sightLayer;
  std::shared_ptr<HelpLayer> helpLayer;
  std::shared_ptr<EffectsLayer> effectsLayer;
  std::shared_ptr<AlertLayer> alertLayer;
  std::shared_ptr<rt::DisplayObjectContainer> amuletLayer;

  tools::RunManager* runManager() const override { return GameBase::runManager(); }
  std::shared_ptr<MainLayer> mainView() const override { return mainLayer; }
  std::shared_ptr<SightLayer> sight() const override { return sightLayer; }
  std::shared_ptr<UILayer> ui() const override { return uiLayer; }
  std::shared_ptr<ItemLayer> items() const override { return itemsLayer; }
  std::shared_ptr<BlackLayer> black() const override { return blackLayer; }
  std::shared_ptr<HelpLayer> help() const override { return helpLayer; }
  std::shared_ptr<TalkLayer> talk() const override { return talkLayer; }
  std::shared_ptr<EffectsLayer> effects() const override { return effectsLayer; }
  std::shared_ptr<AlertLayer> alert() const override { return alertLayer; }

  std::function<void()> badEnd;
  std::function<void()> goodEnd;

  std::shared_ptr<ConnectionGame> mofazhen;
  std::shared_ptr<AmuletBase> amulet_1, amulet_2, amulet_3;

 protected:
  void upDateSwitchOne(const std::string& id, bool isLoad, const SwitchTable* load);

 private:
  std::shared_ptr<Game> self();
  void createLayers();
  void stackLayers();
  void setUpAmulets();
  void createHelpers();
  void wireHud();
  void createRooms();
  void createMiniGames();
  // The one-time set-up of the doll and the magic circle, in that order.
  void initPanelsWithStage(rt::Stage& stage);
  void listenPointer();
  void setUpNewGame();
  void continueFromSave();
  void resetForPlay();
  void addHouse(const std::string& id, const std::shared_ptr<HouseBase>& room);
  HouseBase* roomByDigit(char digit) const;
  void showNeighbour(const std::optional<std::string>& viewId);
  void playSealBreaker();
  void playTrueSight();
  void playPassage();
  bool isOnScreen() const;

  std::map<std::string, std::shared_ptr<MiniGame>> miniGameBox;
  std::int32_t _currPlayerIndex = 0;
  bool isamuleting = false;
  rt::Subscriptions listeners_;
  rt::Stage* stage_ = nullptr;

  static std::shared_ptr<Game> _game;
  static std::shared_ptr<Game> retired_;
};
