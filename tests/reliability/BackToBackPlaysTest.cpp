// Two whole plays in one process, to the good and then the bad ending: once the second play
// has started nothing of the first is left (its play controller, layers, rooms, views,
// puzzles, amulets and every display object below them), and the second plays to its end.
#include <gtest/gtest.h>

#include <set>
#include <typeinfo>

#include "runtime/core/Runtime.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "src/play/Game.h"
#include "src/amulet/AmuletBase.h"
#include "src/house/HouseBase.h"
#include "src/minigame/MiniGame.h"
#include "tests/reliability/PlayScript.h"

namespace reliability {
namespace {

struct Kept {
  std::string what;
  std::weak_ptr<const void> object;
};

// Every display object at and below obj, once each.
void collectTree(const std::shared_ptr<rt::DisplayObject>& obj, std::vector<Kept>& out, std::set<const void*>& seen) {
  if (!obj || !seen.insert(obj.get()).second) return;
  const rt::DisplayObject& o = *obj;
  out.push_back({std::string(typeid(o).name()) + " \"" + o.name + "\"", obj});
  if (auto box = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(obj))
    for (const auto& child : box->children()) collectTree(child, out, seen);
}

std::vector<Kept> everythingOf(const std::shared_ptr<Game>& game) {
  std::vector<Kept> out;
  std::set<const void*> seen;
  collectTree(game, out, seen);
  for (const auto& [id, room] : game->houseObj) {
    collectTree(room, out, seen);
    for (const auto& [view, vo] : room->picObj) out.push_back({"view record " + view, vo});
  }
  for (const char* id : {"guanzi", "mofazhen", "wawa", "qiu", "gangqin", "jiu", "huarong", "yaoshui", "deng"})
    collectTree(game->getMiniGame(id), out, seen);
  for (const auto& amulet : {game->amulet_1, game->amulet_2, game->amulet_3}) collectTree(amulet, out, seen);
  return out;
}

TEST(BackToBackPlays, TheSecondWholePlayKeepsNothingOfTheFirst) {
  gamesupport::GameHarness h;
  play(h, scriptCommands("rooms1to8_good.txt"));
  ASSERT_EQ(h.driver().scene(), "start");
  std::vector<Kept> first;
  {
    auto game = h.driver().play();
    ASSERT_TRUE(game);
    first = everythingOf(game);
  }
  ASSERT_GT(first.size(), 300u) << "the walk missed most of the play";

  bool checked = false;
  auto leftOfTheFirst = [&] {
    std::string left;
    for (const auto& k : first)
      if (!k.object.expired()) left += "\n  " + k.what;
    return left;
  };
  // The scripts meet the pipes as a fresh start's random source turns them.
  rt::Runtime::instance().random() = rt::Random();
  play(h, scriptCommands("rooms1to8_bad.txt"), [&](std::size_t) {
    if (checked || h.driver().scene() != "play") return;
    checked = true;
    EXPECT_EQ(leftOfTheFirst(), "") << "left of the first play once the second runs";
  });
  ASSERT_TRUE(checked);
  EXPECT_EQ(h.driver().scene(), "start");
  EXPECT_EQ(leftOfTheFirst(), "");
}

}  // namespace
}  // namespace reliability
