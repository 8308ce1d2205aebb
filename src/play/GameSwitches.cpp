// The switch table of a play: routing by room digit and the load in fixed order.
#include "src/play/Game.h"
#include "src/play/SwitchIds.h"
#include "src/house/HouseBase.h"
#include "src/tools/utils/MyTraceLevel.h"
#include "src/tools/utils/myTrace.h"

HouseBase* Game::roomByDigit(char digit) const {
  if (digit < '1' || digit > '8') return nullptr;
  auto it = houseObj.find(std::string("house_") + digit);
  return it == houseObj.end() ? nullptr : it->second.get();
}

void Game::upDateSwitch(const std::string& id, bool value) {
  if (id.empty()) return;
  if (HouseBase* room = roomByDigit(id[0])) room->upDateSwitch(id, value);
}

void Game::switchInit(bool isLoad, const SwitchTable* load) {
  tools::myTrace("初始化 - 游戏开关 - !", tools::MyTraceLevel::LEVEL_DEBUG);
  if (isLoad && !load) {
    tools::myTrace("error  ------------------  使用存放存取,居然没有存档文件???", tools::MyTraceLevel::LEVEL_DEBUG);
    isLoad = false;  // nothing to load from: every switch starts false
  }
  switchObj.clear();
  for (const auto& id : switchIds()) upDateSwitchOne(id, isLoad, load);
}

void Game::upDateSwitchOne(const std::string& id, bool isLoad, const SwitchTable* load) {
  upDateSwitch(id, isLoad && load ? load->get(id) : false);
}
