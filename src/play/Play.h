#pragma once
// What the rooms, hotspots, layers and panels of a play ask of the play that built them: its
// texts, its switch table, its items, its party, its navigation, its panels and its layers. The
// play controller Game implements it and hands itself to each of them when it builds them, so
// none of them reaches a play by a global and a piece of a replaced play only ever acts on its
// own play.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rt {
class DisplayObject;
class MovieClip;
}  // namespace rt
namespace stringTable {
class StringValue;
}
namespace tools {
class RunManager;
}

class SwitchTable;
class ItemVO;
class HouseBase;
class ClickArea;
class MiniGame;
class MainLayer;
class SightLayer;
class UILayer;
class ItemLayer;
class BlackLayer;
class HelpLayer;
class TalkLayer;
class EffectsLayer;
class AlertLayer;

class Play {
 public:
  static constexpr int PLAYER_BABA = 1;
  static constexpr int PLAYER_MAMA = 2;
  static constexpr int PLAYER_NVER = 3;
  // The help page of combining items (helper_hecheng), after the players' pages 1 to 3.
  static constexpr int HELP_HECHENG = 4;
  // The door-seal sequences: point numbers to stroke in order on the magic circle.
  static inline const std::vector<int> men_xiezi = {5, 7, 8, 9, 6, 3, 2, 1, 4};
  static inline const std::vector<int> men_zhizhu = {9, 6, 5, 7, 4, 1, 2, 8, 3};
  static inline const std::vector<int> men_qingwa = {9, 6, 2, 1, 4, 8, 7};
  static inline const std::vector<int> men_wugong = {1, 4, 7, 8, 9, 6, 5, 2, 3};
  static inline const std::vector<int> men_she = {1, 2, 6, 8, 7, 4, 5, 9};

  virtual ~Play() = default;

  // --- texts ---
  virtual void showText(const stringTable::StringValue& value) = 0;
  virtual void showCenterTips(const std::optional<std::string>& text) = 0;

  // --- switch table ---
  virtual SwitchTable& switchTable() = 0;
  virtual void upDateSwitch(const std::string& id, bool value) = 0;

  // --- items ---
  virtual void addItem(const std::shared_ptr<ItemVO>& vo, bool isHecheng = false) = 0;
  virtual void addItemById(const std::string& id, bool isHecheng = false) = 0;
  virtual void deleteItem(const std::string& id, bool isHecheng = false) = 0;
  virtual std::optional<std::string> getCurrItemID() const = 0;
  // The inventory position of the current item (currItemPos); -1 for none.
  virtual std::int32_t& currItemPosition() = 0;
  virtual void tuzhiS() = 0;

  // --- party ---
  virtual void addPlayer(int num) = 0;
  virtual void removePlayer(int num) = 0;
  virtual std::size_t partySize() const = 0;
  // A help page: a player's (PLAYER_BABA ... PLAYER_NVER) or HELP_HECHENG; null for another number.
  virtual std::shared_ptr<rt::MovieClip> helper(int num) const = 0;
  virtual void refreshPlayerPic() = 0;
  virtual void refreshMask(rt::DisplayObject& clip) const = 0;

  // --- navigation ---
  virtual void openHouse1(const std::optional<std::string>& viewId = std::nullopt) = 0;
  virtual void openHouse2(const std::optional<std::string>& viewId = std::nullopt) = 0;
  virtual void openHouse3(const std::optional<std::string>& viewId = std::nullopt) = 0;
  virtual void openHouse4(const std::optional<std::string>& viewId = std::nullopt) = 0;
  virtual void openHouse5(const std::optional<std::string>& viewId = std::nullopt) = 0;
  virtual void openHouse6(const std::optional<std::string>& viewId = std::nullopt) = 0;
  virtual void openHouse7(const std::optional<std::string>& viewId = std::nullopt) = 0;
  virtual void openHouse8(const std::optional<std::string>& viewId = std::nullopt) = 0;
  virtual void onAreaClick(const ClickArea& area) = 0;
  // The room on screen, and a room by id ("house_8"); null when there is none.
  virtual HouseBase* currentRoom() const = 0;
  virtual HouseBase* room(const std::string& id) const = 0;
  // The good (true) or the bad ending.
  virtual void reachEnding(bool good) = 0;
  // Writes this play to the save file (the inventory's save button); throws when it cannot.
  virtual void saveGame() = 0;

  // --- panels and amulets ---
  virtual std::shared_ptr<MiniGame> getMiniGame(const std::string& id) const = 0;
  virtual void showMiniGame(const std::optional<std::string>& id) = 0;
  virtual void addAmulet(int index) = 0;
  virtual tools::RunManager* runManager() const = 0;

  // --- layers ---
  virtual std::shared_ptr<MainLayer> mainView() const = 0;
  virtual std::shared_ptr<SightLayer> sight() const = 0;
  virtual std::shared_ptr<UILayer> ui() const = 0;
  virtual std::shared_ptr<ItemLayer> items() const = 0;
  virtual std::shared_ptr<BlackLayer> black() const = 0;
  virtual std::shared_ptr<HelpLayer> help() const = 0;
  virtual std::shared_ptr<TalkLayer> talk() const = 0;
  virtual std::shared_ptr<EffectsLayer> effects() const = 0;
  virtual std::shared_ptr<AlertLayer> alert() const = 0;
};
