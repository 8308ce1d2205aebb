#pragma once
// The doll: parts dragged onto the doll snap into the slot of their kind; OK accepts the doll
// when the seven body slots hold the seven right parts.
#include <array>
#include <map>
#include <memory>
#include <string>

#include "runtime/display/Stage.h"
#include "src/minigame/MiniGame.h"
#include "src/minigame/doll/DollComponent.h"

class DollGame : public MiniGame {
 public:
  static const std::vector<std::string>& requiredNames();
  static constexpr int PARTS = 22;
  static constexpr int SLOTS = 8;
  static constexpr double SCREEN_W = 480, SCREEN_H = 320;

  // One-time set-up with the stage; the stage's release listener lives as long as this panel.
  void initGame(rt::Stage& stage);
  void reset() override;
  void run() override;
  void huanyuanMc();

  // a_1_mc ... a_7_mc, b_1_mc ... b_5_mc, c_1_mc ... c_5_mc, d_1_mc ... d_5_mc in that order.
  std::array<std::shared_ptr<DollComponent>, PARTS> parts;
  std::shared_ptr<rt::DisplayObject> hit_mc;
  std::shared_ptr<DollComponent> currMc;
  bool isDown = false;
  rt::Point downPoint;
  rt::Point currMcPoint;
  std::map<std::string, std::shared_ptr<rt::DisplayObject>> weizhiObj;
  std::map<std::string, std::shared_ptr<DollComponentBox>> targetObj;
  std::shared_ptr<rt::SimpleButton> cancel_btn, ok_btn;
  std::shared_ptr<DollComponentBox> targetToufa, targetTou, targetShenti, targetZuoshou, targetYoushou,
      targetWeiba, targetZuojiao, targetYoujiao;

  // The part by instance name.
  std::shared_ptr<DollComponent> part(const std::string& name) const;
  // The occupant of slot key "1" ... "8", or null.
  std::shared_ptr<DollComponent> occupant(int slot) const;

 private:
  void onPartDown(const std::shared_ptr<DollComponent>& part);
  void onStageUp();
  void onOkClick();

  rt::Stage* stage_ = nullptr;
  rt::Subscription stageUp_;
};

