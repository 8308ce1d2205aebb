/*
 * Plays the game by finding objects in the display tree, working out a point where each can be hit
 * and sending pointer input there, with ticks between so that frames pass. The search helpers
 * supply the targets, and tapObject either taps one or throws std::runtime_error. The inventory
 * actions share openInventory and leaveInventory, so each can start with the inventory open or
 * closed. Apart from the platform the driver keeps no state: shell and play are looked up anew on
 * each call, and the readers give an empty, zero or false answer when there is no play.
 * solvePuzzle alone acts through a callback and not the pointer.
 */
#include "app/harness/GameDriver.h"

#include <functional>
#include <sstream>
#include <stdexcept>

#include "runtime/audio/AudioDevice.h"
#include "runtime/audio/RecordingAudioDevice.h"
#include "runtime/core/Runtime.h"
#include "runtime/display/Stage.h"
#include "runtime/harness/InstancePath.h"
#include "runtime/platform/headless/HeadlessPlatform.h"
#include "runtime/text/TextField.h"
#include "src/play/Game.h"
#include "src/shell/Quenfold.h"
#include "src/house/ClickArea.h"
#include "src/house/HouseBase.h"
#include "src/layer/AlertLayer.h"
#include "src/layer/BlackLayer.h"
#include "src/layer/HelpLayer.h"
#include "src/layer/TalkLayer.h"
#include "src/layer/TextLayer.h"
#include "src/layer/UILayer.h"
#include "src/layer/item/ItemBox.h"
#include "src/layer/MiniGameLayer.h"
#include "src/layer/item/ItemLayer.h"
#include "src/minigame/ball/BallGame.h"
#include "src/minigame/connection/ConnectionGame.h"
#include "src/minigame/huarong/HuaRongGame.h"
#include "src/minigame/light/LightGame.h"
#include "src/minigame/piano/PianoGame.h"
#include "src/minigame/potion/PotionGame.h"
#include "src/minigame/tube/TubeGame.h"

namespace gamesupport {
namespace {

rt::Stage& stage() { return rt::Runtime::instance().stage(); }

// Depth-first walk of the display list below obj; stops when fn returns true.
bool walk(const rt::DisplayObject& obj, const std::function<bool(const rt::DisplayObject&)>& fn) {
  // A parent is visited before its children and the children in list order, so of two siblings the
  // later visited one lies on top; answerAlert depends on this.
  if (fn(obj)) return true;
  if (const auto* c = obj.asContainer())
    for (const auto& child : c->children())
      if (walk(*child, fn)) return true;
  return false;
}

// Gives the first object of type T in walk order that is visible along with all its ancestors and
// passes the optional match, or null when there is none.
template <class T>
std::shared_ptr<T> findShown(const std::function<bool(const T&)>& match = nullptr) {
  std::shared_ptr<T> found;
  walk(stage(), [&](const rt::DisplayObject& o) {
    auto* t = dynamic_cast<const T*>(&o);
    if (t && shown(o) && (!match || match(*t))) {
      // Taking shared ownership keeps the object alive for the caller even if a later tap makes
      // the game drop it from the stage. The const_cast is needed because walk hands out const
      // references.
      found = std::const_pointer_cast<T>(std::static_pointer_cast<const T>(o.shared_from_this()));
      return true;
    }
    return false;
  });
  return found;
}

// The root itself never matches, even if it bears the name. Hidden objects do match, and the first
// in walk order wins when several share the name.
std::shared_ptr<rt::DisplayObject> byName(const rt::DisplayObject& root, const std::string& name) {
  std::shared_ptr<rt::DisplayObject> found;
  walk(root, [&](const rt::DisplayObject& o) {
    if (&o != &root && o.name == name) {
      found = std::const_pointer_cast<rt::DisplayObject>(o.shared_from_this());
      return true;
    }
    return false;
  });
  return found;
}

// Cells that hold no item or an item without an id are passed over. The result is null when no
// cell holds the item, and visibility is left for tapObject to judge.
std::shared_ptr<ItemBox> cellOf(const ItemLayer& layer, const std::string& itemId) {
  std::shared_ptr<ItemBox> found;
  if (!layer.itemBox_mc) return found;
  walk(*layer.itemBox_mc, [&](const rt::DisplayObject& o) {
    auto* box = dynamic_cast<const ItemBox*>(&o);
    if (box && box->vo() && box->vo()->id && *box->vo()->id == itemId) {
      found = std::const_pointer_cast<ItemBox>(std::static_pointer_cast<const ItemBox>(o.shared_from_this()));
      return true;
    }
    return false;
  });
  return found;
}

}  // namespace

bool shown(const rt::DisplayObject& obj) {
  // One hidden ancestor hides everything below it, so the object's own flag is not enough. Only
  // the flags are read; being covered by something else is a matter for tapPointOf.
  for (const rt::DisplayObject* n = &obj; n; n = n->parent())
    if (!n->visible) return false;
  return true;
}

rt::Point centreOf(const rt::DisplayObject& obj) {
  // The null argument asks for bounds in stage coordinates, which pointer input uses. Bounds
  // starting at x 100 with width 40 give the centre 120.
  rt::Rect r = obj.getBounds(nullptr);
  return {r.x + r.width / 2, r.y + r.height / 2};
}

GameDriver::GameDriver(rt::HeadlessPlatform& platform) : platform_(platform) {}

void GameDriver::tick(int n) { platform_.tick(n); }

// The tick after each event gives press and release a frame of their own, so code that looks at
// the pointer once a frame sees both.
void GameDriver::tapAt(rt::Point p) {
  platform_.pointerDown(p.x, p.y);
  platform_.tick();
  platform_.pointerUp(p.x, p.y);
  platform_.tick();
}

void GameDriver::tap(const std::string& path) { tapAt(rt::tapPointAt(stage(), path)); }

void GameDriver::tapObject(const rt::DisplayObject& obj, const std::string& what) {
  // The point is worked out at the moment of the tap, because an earlier tap may have moved or
  // covered the object.
  auto p = rt::tapPointOf(stage(), obj);
  if (!p) throw std::runtime_error(what + " cannot be tapped now (hidden or covered)");
  tapAt(*p);
}

// Several areas can carry the same id, so the walk goes on past hidden or covered ones until one
// can be tapped. If the first copy is hidden and the second is on screen, the second is tapped.
// The first copy is remembered only to tell a missing hotspot from one out of reach.
void GameDriver::tapHotspot(const std::string& guId) {
  std::shared_ptr<ClickArea> any;
  std::shared_ptr<ClickArea> tappable;
  walk(stage(), [&](const rt::DisplayObject& o) {
    auto* area = dynamic_cast<const ClickArea*>(&o);
    if (!area || area->guId != guId) return false;
    auto ptr = std::const_pointer_cast<ClickArea>(std::static_pointer_cast<const ClickArea>(o.shared_from_this()));
    if (!any) any = ptr;
    if (shown(o) && rt::tapPointOf(stage(), o)) {
      tappable = ptr;
      return true;
    }
    return false;
  });
  if (!any) throw std::runtime_error("no hotspot " + guId + " on the stage");
  if (!tappable) throw std::runtime_error("the hotspot " + guId + " cannot be tapped now (hidden or covered)");
  // The tap waits until the walk is over, since the game may change the child lists the walk is
  // going through.
  tapObject(*tappable, "the hotspot " + guId);
}

std::shared_ptr<rt::DisplayObject> GameDriver::openDialogue() const { return findShown<::TalkLayer>(); }

int GameDriver::finishDialogue(int maxTaps) {
  auto talk = openDialogue();
  if (!talk) throw std::runtime_error("no dialogue is open");
  int taps = 0;
  // The layer found at the start is watched throughout. The limit is tested before each tap, so a
  // dialogue that closes on exactly the last allowed tap still passes.
  while (shown(*talk)) {
    if (taps == maxTaps) throw std::runtime_error("the dialogue did not end after " + std::to_string(maxTaps) + " taps");
    tapObject(*talk, "the dialogue");
    ++taps;
  }
  return taps;
}

int GameDriver::finishNarration(int maxTicks) {
  auto panel = findShown<::BlackLayer>();
  if (!panel) throw std::runtime_error("no narration is open");
  int taps = 0;
  // t counts ticks: tapAt spends two and the waiting branch spends two, so both advance it by the
  // same step. The default of 2000 ticks allows 1000 rounds.
  for (int t = 0; shown(*panel); t += 2) {
    if (t >= maxTicks) throw std::runtime_error("the narration did not end");
    if (auto p = rt::tapPointOf(stage(), *panel)) {
      tapAt(*p);
      ++taps;
    } else {
      // A panel that cannot be hit yet is given time, where finishDialogue would throw.
      tick(2);
    }
  }
  return taps;
}

void GameDriver::answerAlert(bool ok) {
  std::shared_ptr<AlertLayer> shownAlert;
  walk(stage(), [&](const rt::DisplayObject& o) {
    if (auto* a = dynamic_cast<const AlertLayer*>(&o); a && shown(o))
      shownAlert = std::const_pointer_cast<AlertLayer>(std::static_pointer_cast<const AlertLayer>(o.shared_from_this()));
    return false;  // the last one found is the topmost
  });
  if (!shownAlert) throw std::runtime_error("no dialog is open");
  // The button belongs to the topmost dialog, so with two open a call answers the upper one and
  // the next call can answer the other.
  auto& button = ok ? shownAlert->ok_btn : shownAlert->close_btn;
  tapObject(*button, ok ? "the dialog's OK" : "the dialog's close button");
}

// An inventory already on screen is returned without a tap. The reference points into the running
// play and does not keep it alive, so it is good only while that play lasts.
ItemLayer& GameDriver::openInventory() {
  auto game = play();
  if (!game || !game->itemsLayer || !game->uiLayer) throw std::runtime_error("no play is running");
  auto& layer = *game->itemsLayer;
  if (!shown(layer)) {
    if (!game->uiLayer->itemList_mc) throw std::runtime_error("the HUD has no inventory button");
    tapObject(*game->uiLayer->itemList_mc, "the inventory button");
  }
  return layer;
}

void GameDriver::leaveInventory(ItemLayer& layer) {
  // Choosing an item may already have closed the inventory, and tapping a hidden button would
  // throw.
  if (layer.back_btn && shown(layer)) tapObject(*layer.back_btn, "the inventory's back button");
}

void GameDriver::chooseItem(const std::string& itemId) {
  auto& layer = openInventory();
  // The cell is searched for after opening, so it reflects what the inventory holds now. If the
  // item is missing, the throw leaves the inventory open.
  auto cell = cellOf(layer, itemId);
  if (!cell) throw std::runtime_error("the item " + itemId + " is in no cell of the inventory");
  tapObject(*cell, "the cell of " + itemId);
  leaveInventory(layer);
}

void GameDriver::combine(const std::string& a, const std::string& b) {
  // This selects the first item and closes the inventory, so it has to be opened again for the
  // combine button.
  chooseItem(a);
  auto& layer = openInventory();
  tapObject(*layer.hecheng_btn, "the combine button");
  auto cell = cellOf(layer, b);
  if (!cell) throw std::runtime_error("the item " + b + " is in no cell of the inventory");
  tapObject(*cell, "the cell of " + b);
  tapObject(*layer.hecheng_btn, "the combine button");
  // One tap on back need not close the inventory, so it is repeated while both the layer and the
  // button show. The limit of three keeps a button that never closes it from looping forever.
  for (int i = 0; i < 3 && shown(layer) && layer.back_btn && shown(*layer.back_btn); ++i)
    tapObject(*layer.back_btn, "the inventory's back button");
}

bool GameDriver::closeHelp() {
  auto game = play();
  if (!game || !game->helpLayer || !shown(*game->helpLayer)) return false;
  auto& help = *game->helpLayer;
  // A page on show whose close button is missing or hidden also counts as nothing to close.
  if (!help.close_btn || !shown(*help.close_btn)) return false;
  tapObject(*help.close_btn, "the help page's close button");
  return true;
}

void GameDriver::saveGame() {
  auto& layer = openInventory();
  if (!layer.save_btn) throw std::runtime_error("the inventory has no save button");
  tapObject(*layer.save_btn, "the inventory's save button");
  leaveInventory(layer);
}

void GameDriver::switchPlayer(int player) {
  auto game = play();
  if (!game || !game->uiLayer) throw std::runtime_error("no play is running");
  // One tap more than the party has players, enough to go round once. A party of three gets four
  // taps, and the fifth pass through the loop throws. A player who is already current needs no
  // tap.
  std::size_t tries = game->playerArray.size() + 1;
  while (game->currPlayer() != player) {
    if (tries-- == 0) throw std::runtime_error("player " + std::to_string(player) + " is not in the party");
    auto& ui = *game->uiLayer;
    std::shared_ptr<rt::DisplayObject> btn = ui.switchPlayer_btn;
    // The second button stands in when the first is missing or hidden. Both are looked up again on
    // each turn, as a switch may change which one shows.
    if (!btn || !shown(*btn)) btn = ui.qiehuan_btn;
    if (!btn) throw std::runtime_error("the HUD has no switch-player button");
    tapObject(*btn, "the switch-player button");
  }
}

void GameDriver::amulet(const std::string& target) {
  auto game = play();
  if (!game || !game->currHouse || !game->currHouse->currPic || !game->currHouse->currPic->pic)
    throw std::runtime_error("no view is on screen");
  // Searching only below the current view's picture keeps an object of the same name elsewhere on
  // the stage from matching.
  auto obj = byName(*game->currHouse->currPic->pic, target);
  if (!obj) throw std::runtime_error("no target " + target + " in the view " + currentView());
  // The centre is used without a hit test, so a target that is hidden or covered can still be
  // aimed at.
  rt::Point c = centreOf(*obj);
  platform_.pointerDown(c.x, c.y);
  // The press is held for two frames here, one more than an ordinary tap.
  platform_.tick(2);
  platform_.pointerUp(c.x, c.y);
  platform_.tick();
  if (!game->uiLayer || !game->uiLayer->userAmulet_btn) throw std::runtime_error("the HUD has no use button");
  tapObject(*game->uiLayer->userAmulet_btn, "the amulet's use button");
}

void GameDriver::drag(const std::string& piecePath, double x, double y, int steps) {
  rt::Point from = rt::tapPointAt(stage(), piecePath);
  platform_.pointerDown(from.x, from.y);
  platform_.tick();
  for (int i = 1; i <= steps; ++i) {
    // The cast avoids integer division, which would give 0 until the last step. From x 100 to 200
    // in 4 steps the pointer moves to 125, 150, 175 and 200, so it is already at the goal before
    // the release.
    double t = static_cast<double>(i) / steps;
    platform_.pointerMove(from.x + (x - from.x) * t, from.y + (y - from.y) * t);
    platform_.tick();
  }
  platform_.pointerUp(x, y);
  platform_.tick();
}

void GameDriver::stroke(const std::vector<std::string>& piecePaths, int steps) {
  if (piecePaths.empty()) throw std::runtime_error("a stroke needs at least one piece");
  // All points are gathered before the press, so an unknown path throws while no pointer is held
  // down. Centres are taken without a hit test, so a covered piece does not stop the stroke.
  std::vector<rt::Point> points;
  for (const auto& path : piecePaths) {
    auto obj = rt::findByPath(stage(), path);
    if (!obj) throw std::runtime_error("no instance at " + path);
    points.push_back(centreOf(*obj));
  }
  platform_.pointerDown(points[0].x, points[0].y);
  platform_.tick();
  // Each leg runs from the previous piece to the next: three pieces at 4 steps make 8 moves. With
  // a single piece there is no leg, and the stroke is a press and release in place.
  for (std::size_t k = 1; k < points.size(); ++k)
    for (int i = 1; i <= steps; ++i) {
      double t = static_cast<double>(i) / steps;
      platform_.pointerMove(points[k - 1].x + (points[k].x - points[k - 1].x) * t,
                            points[k - 1].y + (points[k].y - points[k - 1].y) * t);
      platform_.tick();
    }
  platform_.pointerUp(points.back().x, points.back().y);
  platform_.tick();
}

namespace {
// The completion callback of the puzzles that report one.
template <class... Puzzles>
std::function<void()> completionOf(MiniGame& game) {
  // The fold below tries the listed types in order and keeps the first callback that is set. An
  // empty result means either that the puzzle is of none of these types or that its callback is
  // not set.
  std::function<void()> found;
  ((found = found ? found : [&]() -> std::function<void()> {
     auto* p = dynamic_cast<Puzzles*>(&game);
     return p ? p->cb_complete : nullptr;
   }()),
   ...);
  return found;
}
}  // namespace

void GameDriver::solvePuzzle() {
  auto game = play();
  auto shownGame = game && game->miniGameLayer ? game->miniGameLayer->currGame() : nullptr;
  if (!shownGame) throw std::runtime_error("no puzzle is on show");
  // A new puzzle type with a cb_complete has to be added to this list, or solvePuzzle will throw
  // for it.
  auto done = completionOf<TubeGame, ConnectionGame, BallGame, PianoGame, HuaRongGame, PotionGame, LightGame>(*shownGame);
  if (!done) throw std::runtime_error("the puzzle on show has no completion callback set");
  // This is a copy of the callback, so it stays valid even if completing the puzzle destroys the
  // puzzle that held it.
  done();
}

Quenfold* GameDriver::shell() const {
  // Only direct children of the stage are looked at. The pointer returned is not an owning one.
  for (const auto& child : stage().children())
    if (auto* q = dynamic_cast<Quenfold*>(child.get())) return q;
  return nullptr;
}

std::shared_ptr<Game> GameDriver::play() const {
  auto* q = shell();
  // The cast gives null when the play scene is absent or is not a Game, and the callers treat both
  // as no play running.
  return q ? std::dynamic_pointer_cast<Game>(q->getScene(tools::SceneBoxBase::SCENE_PLAY)) : nullptr;
}

std::string GameDriver::scene() const {
  auto* q = shell();
  return q ? q->state() : std::string();
}

std::string GameDriver::currentRoom() const {
  auto game = play();
  return game && game->currHouse ? game->currHouse->houseID : std::string();
}

std::string GameDriver::currentView() const {
  auto game = play();
  return game && game->currHouse && game->currHouse->currPic ? game->currHouse->currPic->id : std::string();
}

int GameDriver::currentPlayer() const {
  auto game = play();
  // 0 stands for no play.
  return game ? game->currPlayer() : 0;
}

bool GameDriver::switchOn(const std::string& id) const {
  auto game = play();
  return game && game->switchObj.get(id);
}

std::vector<std::string> GameDriver::items() const {
  std::vector<std::string> out;
  auto game = play();
  if (!game || !game->itemsLayer) return out;
  // Entries that are null or lack an id are left out, so the result can be shorter than the list
  // on screen.
  for (const auto& vo : game->itemsLayer->listedItems())
    if (vo && vo->id) out.push_back(*vo->id);
  return out;
}

std::optional<std::string> GameDriver::selectedItem() const {
  auto game = play();
  return game ? game->getCurrItemID() : std::nullopt;
}

std::string GameDriver::caption() const {
  auto game = play();
  return game && game->textLayer && game->textLayer->text_txt ? game->textLayer->text_txt->text() : std::string();
}

std::vector<std::string> GameDriver::soundsPlayed() const {
  std::vector<std::string> out;
  // Only the recording device keeps its calls; with any other device the list is empty. A sound
  // started twice appears twice.
  auto* rec = dynamic_cast<rt::RecordingAudioDevice*>(&rt::AudioDevice::current());
  if (!rec) return out;
  for (const auto& call : rec->calls())
    if (call.kind == rt::AudioCall::Kind::Play) out.push_back(call.name);
  return out;
}

std::string GameDriver::describe() const {
  std::ostringstream s;
  s << "scene " << scene();
  // Without a play the line ends after the scene, since the other readers would have nothing to
  // tell.
  if (play()) {
    s << ", room " << currentRoom() << ", view " << currentView() << ", player " << currentPlayer() << ", items";
    for (const auto& id : items()) s << ' ' << id;
  }
  return s.str();
}

}  // namespace gamesupport
