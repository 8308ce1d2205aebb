/*
 * Lets the player drag doll parts into slots and checks the finished doll. Each part has a kind
 * from 1 to 8, which as a string keys both its anchor in weizhiObj and its occupant box in
 * targetObj. A press on a part records the start of the drag, run follows the pointer, and a
 * release anywhere on the stage places or frees the part. The OK button then compares the
 * occupants with the right doll. initGame must come first, since it fills the parts, the maps and
 * the stage pointer that the other methods use.
 */
#include "src/minigame/doll/DollGame.h"

#include <cmath>

#include "src/minigame/MiniGameHost.h"

namespace {
// Several parts can share a kind and so compete for one slot: a_2_mc, b_1_mc, c_1_mc and d_1_mc
// are all kind 2. The number in a name is not the kind, as a_7_mc is kind 3.
struct PartKind {
  const char* name;
  int type;
};
// The parts in the order of their numbers, with their kinds (the slot key).
constexpr PartKind kinds[DollGame::PARTS] = {
    {"a_1_mc", 1}, {"a_2_mc", 2}, {"a_3_mc", 4}, {"a_4_mc", 5}, {"a_5_mc", 6}, {"a_6_mc", 7},
    {"a_7_mc", 3}, {"b_1_mc", 2}, {"b_2_mc", 4}, {"b_3_mc", 5}, {"b_4_mc", 3}, {"b_5_mc", 6},
    {"c_1_mc", 2}, {"c_2_mc", 5}, {"c_3_mc", 3}, {"c_4_mc", 6}, {"c_5_mc", 7}, {"d_1_mc", 2},
    {"d_2_mc", 4}, {"d_3_mc", 5}, {"d_4_mc", 8}, {"d_5_mc", 6}};
// The slot anchors by slot key 1 to 8.
constexpr const char* anchors[DollGame::SLOTS] = {"toufa_mc", "tou_mc",   "shenti_mc", "zuoshou_mc",
                                                  "youshou_mc", "zuotui_mc", "youtui_mc", "weiba_mc"};
// The right doll: slots 1 to 7 in order (the tail is not tested).
constexpr const char* rightDoll[7] = {"a_1_mc", "a_2_mc", "a_7_mc", "a_3_mc", "a_4_mc", "a_5_mc", "a_6_mc"};
}  // namespace

const std::vector<std::string>& DollGame::requiredNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n = MiniGame::requiredNames();
    for (const auto& k : kinds) n.emplace_back(k.name);
    for (const char* a : anchors) n.emplace_back(a);
    for (const char* s : {"hit_mc", "cancel_btn", "ok_btn"}) n.emplace_back(s);
    return n;
  }();
  return names;
}

void DollGame::initGame(rt::Stage& stage) {
  for (int i = 0; i < PARTS; ++i) {
    parts[i] = need<DollComponent>(kinds[i].name);
    // This also records the home position, so it must run while the part still stands where the
    // panel placed it.
    parts[i]->type(kinds[i].type);
  }
  hit_mc = need<rt::DisplayObject>("hit_mc");
  cancel_btn = need<rt::SimpleButton>("cancel_btn");
  ok_btn = need<rt::SimpleButton>("ok_btn");
  for (auto& p : parts) {
    // The listener belongs to the part itself, so holding a shared_ptr to it here would make a
    // cycle that keeps the part alive.
    std::weak_ptr<DollComponent> weak = p;
    subs_ += p->addEventListener(rt::MouseEvent::MOUSE_DOWN, [this, weak](rt::Event&) {
      if (auto part = weak.lock()) onPartDown(part);
    });
  }
  // The stage outlives the play: the subscription is this panel's, so a replaced play's doll is
  // never called.
  stage_ = &stage;
  stageUp_ = stage.addEventListener(rt::MouseEvent::MOUSE_UP, [this](rt::Event&) { onStageUp(); });
  downPoint = {};
  currMcPoint = {};
  targetToufa = std::make_shared<DollComponentBox>();
  targetTou = std::make_shared<DollComponentBox>();
  targetShenti = std::make_shared<DollComponentBox>();
  targetZuoshou = std::make_shared<DollComponentBox>();
  targetYoushou = std::make_shared<DollComponentBox>();
  targetZuojiao = std::make_shared<DollComponentBox>();
  targetYoujiao = std::make_shared<DollComponentBox>();
  targetWeiba = std::make_shared<DollComponentBox>();
  // Same order as anchors: index k - 1 holds the box for slot key k.
  const std::shared_ptr<DollComponentBox> boxes[SLOTS] = {targetToufa,    targetTou,     targetShenti,
                                                          targetZuoshou,  targetYoushou, targetZuojiao,
                                                          targetYoujiao,  targetWeiba};
  for (int k = 1; k <= SLOTS; ++k) {
    weizhiObj[std::to_string(k)] = need<rt::DisplayObject>(anchors[k - 1]);
    targetObj[std::to_string(k)] = boxes[k - 1];
  }
  createHelp("help_mini_3");
  wireCancel();
  onTap(ok_btn, [this](rt::Event&) { onOkClick(); });
}

// Dropping currMc ends a drag in progress, so that run and a later release leave the parts at
// home.
void DollGame::reset() {
  currMc.reset();
  huanyuanMc();
  for (auto& [key, box] : targetObj) box->info.reset();
}

void DollGame::huanyuanMc() {
  for (auto& p : parts)
    if (p) p->huanyuan();
}

std::shared_ptr<DollComponent> DollGame::part(const std::string& partName) const {
  for (int i = 0; i < PARTS; ++i)
    if (partName == kinds[i].name) return parts[i];
  return nullptr;
}

// Null means either an empty slot or an unknown slot number.
std::shared_ptr<DollComponent> DollGame::occupant(int slot) const {
  auto it = targetObj.find(std::to_string(slot));
  return it == targetObj.end() ? nullptr : it->second->info;
}

void DollGame::onPartDown(const std::shared_ptr<DollComponent>& p) {
  isDown = true;
  downPoint = {stage_->mouseX, stage_->mouseY};
  currMcPoint = {p->x, p->y};
  currMc = p;
}

void DollGame::run() {
  if (!isDown || !currMc) return;
  // The offset is measured from the press, not from the last frame, so rounding does not add up.
  // It is cut to whole pixels towards zero: 3.7 moves the part by 3, and -3.7 by -3.
  double dx = std::trunc(stage_->mouseX - downPoint.x);
  double dy = std::trunc(stage_->mouseY - downPoint.y);
  currMc->x = currMcPoint.x + dx;
  currMc->y = currMcPoint.y + dy;
}

void DollGame::onStageUp() {
  // The stage reports releases that have nothing to do with this panel; without a held part they
  // are ignored.
  if (!currMc) return;
  auto& box = targetObj[std::to_string(currMc->type())];
  // The pointer decides whether the part is over the doll, not the part's own position.
  if (hit_mc->getBounds(nullptr).contains(stage_->mouseX, stage_->mouseY)) {
    // The previous occupant goes home before it is replaced. If it is the held part itself, it is
    // sent home and then straight on to the anchor below.
    if (box->info) box->info->huanyuan();
    box->info = currMc;
    const auto& anchor = weizhiObj[std::to_string(currMc->type())];
    currMc->x = anchor->x;
    currMc->y = anchor->y;
  } else {
    // A part dropped beside the doll stays where it is, unless its position is outside the screen.
    if (currMc->x < 0 || currMc->y < 0 || currMc->x > SCREEN_W || currMc->y > SCREEN_H) currMc->huanyuan();
    // Frees the slot only if this part filled it; another occupant of the same kind stays.
    if (box->info == currMc) box->info.reset();
  }
  isDown = false;
  currMc.reset();
}

void DollGame::onOkClick() {
  if (host().switchOn("6_2_wawa")) return;
  for (int slot = 1; slot <= 7; ++slot) {
    // Compares the part objects themselves, so an empty slot fails too, and the first wrong slot
    // ends the check. Slot 3, for example, must hold a_7_mc.
    if (occupant(slot) != part(rightDoll[slot - 1])) {
      host().showText("common_noComp");
      return;
    }
  }
  reportCompletion([this] { host().wawaOver(); });
}

