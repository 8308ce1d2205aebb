// The switch table: routing by room digit, the load in fixed order, and what a load drops.
#include "runtime/display/Create.h"
#include "src/play/SwitchIds.h"
#include "tests/game/controller/PlayFixture.h"

namespace controllertest {
namespace {

// A room that records each redraw with what it saw of two switches at that moment.
class SpyRoom : public HouseBase {
 public:
  struct Call {
    std::string id;
    bool ditan, yaoshi, self;
  };
  std::vector<Call>* calls = nullptr;

 protected:
  void redraw(const std::string& id) override {
    auto g = play();
    auto& table = g->switchTable();
    calls->push_back({id, table.get("1_1_ditan"), table.get("1_1_yaoshi"), table.get(id)});
  }
};

class SwitchTable_ : public PlayFixture {
 protected:
  void SetUp() override {
    PlayFixture::SetUp();
    game = startPlay(true);
    for (int n = 1; n <= 8; ++n) {
      auto spy = rt::make<SpyRoom>();
      spy->calls = &calls;
      spy->build(game);
      game->houseObj["house_" + std::to_string(n)] = spy;
    }
  }
  std::shared_ptr<Game> game;
  std::vector<SpyRoom::Call> calls;
};

TEST_F(SwitchTable_, LoadRedrawsEveryIdInOrderSeeingOnlyTheIdsBefore) {
  SwitchTable load;
  load.set("1_1_ditan", true);
  load.set("1_1_yaoshi", true);
  load.set("9_9_x", true);
  load.set("2_1_dao", true);
  game->switchInit(true, &load);
  ASSERT_EQ(calls.size(), 146u);
  for (std::size_t i = 0; i < calls.size(); ++i) EXPECT_EQ(calls[i].id, switchIds()[i]);
  EXPECT_EQ(calls.front().id, "1_1_ditan");
  EXPECT_EQ(calls.back().id, "8_4_yaoshui");
  EXPECT_TRUE(calls[0].ditan);
  EXPECT_FALSE(calls[0].yaoshi);
  EXPECT_TRUE(calls[1].ditan && calls[1].yaoshi);
  EXPECT_EQ(game->switchObj.size(), 146u);
  EXPECT_FALSE(game->switchObj.has("9_9_x"));
  EXPECT_TRUE(game->switchObj.get("2_1_dao"));
  // The saved order of the table is the load order.
  EXPECT_EQ(game->switchObj.entries().front().first, "1_1_ditan");
  EXPECT_EQ(game->switchObj.entries().back().first, "8_4_yaoshui");
}

TEST_F(SwitchTable_, SwitchInitWithItsDefaultsLogsAndLoadsAllFalse) {
  game->upDateSwitch("1_1_ditan", true);
  game->switchInit();
  EXPECT_TRUE(logged("error  ------------------  使用存放存取,居然没有存档文件???"));
  EXPECT_EQ(game->switchObj.size(), 146u);
  EXPECT_FALSE(game->switchObj.get("1_1_ditan"));
}

TEST_F(SwitchTable_, UpdateRoutesByTheFirstCharacterOnly) {
  for (const char* id : {"a_1_x", "0_1_x", "9_1_x", ""}) {
    game->upDateSwitch(id, true);
    EXPECT_FALSE(game->switchObj.has(id)) << id;
  }
  EXPECT_TRUE(calls.empty());
  game->upDateSwitch("3_9_new", true);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].id, "3_9_new");
  EXPECT_TRUE(calls[0].self);  // stored before the redraw
}

}  // namespace
}  // namespace controllertest
