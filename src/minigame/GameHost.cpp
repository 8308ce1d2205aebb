// The play controller's answers to a panel's requests.
#include "src/play/Game.h"
#include "src/play/ItemLibrary.h"
#include "src/house/HouseBase.h"
#include "src/layer/HelpLayer.h"
#include "src/layer/item/ItemLayer.h"
#include "src/minigame/MiniGameHost.h"
#include "src/stringTable/StringTable.h"

namespace {

class GameHost : public MiniGameHost {
 public:
  void closeMiniGame() override { play().showMiniGame(std::nullopt); }
  void showHelpClip(const std::shared_ptr<rt::MovieClip>& clip) override { play().helpLayer->setBody(clip); }
  void showText(const std::string& key) override { play().showText(stringTable::StringTable::getString(key)); }
  bool switchOn(const std::string& id) const override { return play().switchObj.get(id); }
  void wawaOver() override { room("house_6").wawaOver(); }
  std::vector<int>& windBox() override { return room("house_8").windBox; }
  void delWind(int n) override { room("house_8").delWind(n); }
  bool hasItem(const std::string& id) const override {
    return play().itemsLayer->tableManager.getVOById(id) != nullptr;
  }
  void addItem(const std::string& id) override { play().addItem(ItemLibrary::getItem(id)); }
  void deleteItem(const std::string& id) override { play().deleteItem(id); }

 private:
  static Game& play() {
    auto g = Game::game();
    if (!g) throw std::logic_error("mini-game: no play");
    return *g;
  }
  static HouseBase& room(const std::string& id) {
    auto& rooms = play().houseObj;
    auto it = rooms.find(id);
    if (it == rooms.end() || !it->second) throw std::logic_error("mini-game: no room " + id);
    return *it->second;
  }
};

}  // namespace

MiniGameHost& gameHost() {
  static GameHost host;
  return host;
}
