// A play's answers to its panels' requests.
#include "src/minigame/GameHost.h"

#include "src/house/HouseBase.h"
#include "src/layer/HelpLayer.h"
#include "src/layer/item/ItemLayer.h"
#include "src/play/ItemLibrary.h"
#include "src/play/Play.h"
#include "src/play/SwitchTable.h"
#include "src/stringTable/StringTable.h"

namespace {

class GameHost : public MiniGameHost {
 public:
  explicit GameHost(std::weak_ptr<Play> play) : play_(std::move(play)) {}

  void closeMiniGame() override {
    if (auto g = play_.lock()) g->showMiniGame(std::nullopt);
  }
  void showHelpClip(const std::shared_ptr<rt::MovieClip>& clip) override {
    if (auto g = play_.lock()) g->help()->setBody(clip);
  }
  void showText(const std::string& key) override {
    if (auto g = play_.lock()) g->showText(stringTable::StringTable::getString(key));
  }
  bool switchOn(const std::string& id) const override {
    auto g = play_.lock();
    return g && g->switchTable().get(id);
  }
  void wawaOver() override {
    if (auto* r = room("house_6")) r->wawaOver();
  }
  std::vector<int>& windBox() override {
    auto* r = room("house_8");
    return r ? r->windBox : noBottles_;
  }
  void delWind(int n) override {
    if (auto* r = room("house_8")) r->delWind(n);
  }
  bool hasItem(const std::string& id) const override {
    auto g = play_.lock();
    return g && g->items()->tableManager.getVOById(id) != nullptr;
  }
  void addItem(const std::string& id) override {
    if (auto g = play_.lock()) g->addItem(ItemLibrary::getItem(id));
  }
  void deleteItem(const std::string& id) override {
    if (auto g = play_.lock()) g->deleteItem(id);
  }

 private:
  // A room of a play that is still there; a play without the room is a fault of its build.
  HouseBase* room(const std::string& id) const {
    auto g = play_.lock();
    if (!g) return nullptr;
    HouseBase* r = g->room(id);
    if (!r) throw std::logic_error("mini-game: no room " + id);
    return r;
  }

  std::weak_ptr<Play> play_;
  // What a panel of a play that is gone sees as the basement's bottles.
  std::vector<int> noBottles_;
};

}  // namespace

std::shared_ptr<MiniGameHost> makeGameHost(std::weak_ptr<Play> play) {
  return std::make_shared<GameHost>(std::move(play));
}
