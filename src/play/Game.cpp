// The play's life: the current play, its build (init), its start (initGame) and its end.
#include "src/play/Game.h"

#include "runtime/core/Runtime.h"
#include "runtime/display/Create.h"
#include "runtime/display/Stage.h"
#include "runtime/library/Library.h"
#include "src/play/ItemLibrary.h"
#include "src/play/OstrelSave.h"
#include "src/amulet/AmuletBase.h"
#include "src/house/HouseBase.h"
#include "src/layer/AlertLayer.h"
#include "src/layer/BlackLayer.h"
#include "src/layer/EffectsLayer.h"
#include "src/layer/HelpLayer.h"
#include "src/layer/MainLayer.h"
#include "src/layer/MiniGameLayer.h"
#include "src/layer/SightLayer.h"
#include "src/layer/TalkLayer.h"
#include "src/layer/TextLayer.h"
#include "src/layer/UILayer.h"
#include "src/layer/item/ItemBox.h"
#include "src/layer/item/ItemLayer.h"
#include "src/minigame/GameHost.h"
#include "src/minigame/MiniGame.h"
#include "src/minigame/connection/ConnectionGame.h"
#include "src/minigame/doll/DollGame.h"
#include "src/minigame/tube/TubeGame.h"
#include "src/stringTable/StringTable.h"
#include "src/tools/utils/MyTraceLevel.h"
#include "src/tools/utils/myTrace.h"

std::shared_ptr<Game> Game::_game;
std::shared_ptr<Game> Game::retired_;

Game::Game(rt::ClipKey key) : tools::GameBase(key) {}
Game::~Game() = default;

// Makes the play on first use but only constructs it: layers, rooms and panels exist once init has
// run.
std::shared_ptr<Game> Game::game() {
  if (!_game) _game = rt::make<Game>();
  return _game;
}

void Game::resetGame() {
  if (_game) {
    // Callbacks are cut before the play is retired, because it stays alive for a while and must
    // not react to events meant for its successor.
    _game->dispose();
    // Released after the current dispatch returns: at the next play's first frame, or at
    // the next reset.
    retired_ = std::move(_game);
  }
  _game = rt::make<Game>();
}

std::shared_ptr<Game> Game::self() { return std::static_pointer_cast<Game>(shared_from_this()); }

void Game::init(rt::EventDispatcher& stage) {
  // Null when the dispatcher is not a stage. The code that uses stage_ tests it and then does
  // without pointer tracking and pipe shuffling.
  stage_ = dynamic_cast<rt::Stage*>(&stage);
  tools::GameBase::init(stage);
  setIsPause(false);
  ItemLibrary::init();
  createLayers();
  // This layer lies directly above mainLayer, so with its mouse input off, clicks reach the room
  // underneath.
  amuletLayer->mouseEnabled = false;
  amuletLayer->mouseChildren = false;
  talkLayer->uiLayer = uiLayer;
  stackLayers();
  setUpAmulets();
  createHelpers();
  wireHud();
  createRooms();
  createMiniGames();
  listenPointer();
  // Passed as a weak pointer, so that the play's own run manager is not handed ownership of the
  // play.
  _runManager->addRunFunction(tools::RunFunction::bind(std::weak_ptr<Game>(self()), &Game::run));
  startRun();
}

void Game::createLayers() {
  auto& lib = rt::Library::instance();
  mainLayer = std::dynamic_pointer_cast<MainLayer>(lib.createByClass("MainLayer"));
  amuletLayer = std::make_shared<rt::Sprite>();
  sightLayer = std::dynamic_pointer_cast<SightLayer>(lib.createByClass("SightLayer"));
  uiLayer = std::dynamic_pointer_cast<UILayer>(lib.createByClass("UILayer"));
  itemsLayer = std::dynamic_pointer_cast<ItemLayer>(lib.createByClass("ItemLayer"));
  miniGameLayer = std::dynamic_pointer_cast<MiniGameLayer>(lib.createByClass("MiniGameLayer"));
  blackLayer = std::dynamic_pointer_cast<BlackLayer>(lib.createByClass("BlackLayer"));
  helpLayer = std::dynamic_pointer_cast<HelpLayer>(lib.createByClass("HelpLayer"));
  talkLayer = std::dynamic_pointer_cast<TalkLayer>(lib.createByClass("TalkLayer"));
  effectsLayer = std::dynamic_pointer_cast<EffectsLayer>(lib.createByClass("EffectsLayer"));
  textLayer = std::dynamic_pointer_cast<TextLayer>(lib.createByClass("TextLayer"));
  alertLayer = std::dynamic_pointer_cast<AlertLayer>(lib.createByClass("AlertLayer"));
  // A cast gives null for a class of another type as well. Checking all the layers here lets the
  // rest of init use them without null tests.
  if (!mainLayer || !sightLayer || !uiLayer || !itemsLayer || !miniGameLayer || !blackLayer || !helpLayer ||
      !talkLayer || !effectsLayer || !textLayer || !alertLayer)
    throw rt::LibraryError("Game: a layer class is not registered with the library");
  itemsLayer->setPlay(self());
  miniGameLayer->setPlay(self());
}

// Later children are drawn over earlier ones, so the order of calls is the stacking: the black
// layer covers rooms, items and mini games, but help, talk, effects, text and alerts stay visible
// above it.
void Game::stackLayers() {
  addChild(mainLayer);
  addChild(amuletLayer);
  addChild(sightLayer);
  addChild(uiLayer);
  addChild(itemsLayer);
  addChild(miniGameLayer);
  addChild(blackLayer);
  addChild(helpLayer);
  addChild(talkLayer);
  addChild(effectsLayer);
  addChild(textLayer);
  addChild(alertLayer);
}

void Game::createHelpers() {
  auto& lib = rt::Library::instance();
  helper_baba = lib.create<rt::MovieClip>("help_1");
  helper_mama = lib.create<rt::MovieClip>("help_2");
  helper_nver = lib.create<rt::MovieClip>("help_3");
  helper_hecheng = lib.create<rt::MovieClip>("help_4");
  helpLayer->setBody(nullptr);
}

void Game::wireHud() {
  // Skips a control the UI symbol lacks. The handler captures a bare this, so its subscription
  // goes into listeners_, which dispose clears.
  auto wire = [this](const std::shared_ptr<rt::DisplayObject>& control, void (Game::*handler)()) {
    if (!control) return;
    listeners_ += control->addEventListener(rt::MouseEvent::CLICK, [this, handler](rt::Event&) { (this->*handler)(); });
  };
  wire(uiLayer->right_btn, &Game::onUIRightClick);
  wire(uiLayer->left_btn, &Game::onUILeftClick);
  wire(uiLayer->up_btn, &Game::onUIUpClick);
  wire(uiLayer->down_btn, &Game::onUIDownClick);
  wire(uiLayer->switchPlayer_btn, &Game::switchPlayer);
  wire(uiLayer->itemList_mc, &Game::onItemListClick);
  wire(std::static_pointer_cast<rt::DisplayObject>(uiLayer->currItem_mc), &Game::onCurrItemClick);
  wire(uiLayer->userAmulet_btn, &Game::onUserAmulet);
  wire(std::static_pointer_cast<rt::DisplayObject>(uiLayer->amuletList_mc), &Game::onCurrAmuletClick);
  wire(uiLayer->help_mc, &Game::onHelpClick);
}

void Game::createRooms() {
  auto& lib = rt::Library::instance();
  // For n = 3 this makes the symbol House3, reads the caption house_name_3 and files the room as
  // house_3. build runs before addHouse assigns houseID, so a room cannot count on that id while
  // building.
  for (int n = 1; n <= 8; ++n) {
    auto room = lib.create<HouseBase>("House" + std::to_string(n));
    room->build(self());
    const auto& name = stringTable::StringTable::getString("house_name_" + std::to_string(n));
    if (const std::string* text = name.captionText()) room->houseName = *text;
    addHouse("house_" + std::to_string(n), room);
  }
}

// The map key and the room's own houseID are set together and must agree. A second room under the
// same id replaces the first.
void Game::addHouse(const std::string& id, const std::shared_ptr<HouseBase>& room) {
  room->houseID = id;
  houseObj[id] = room;
}

void Game::createMiniGames() {
  static const std::pair<const char*, const char*> panels[] = {
      {"guanzi", "MiniGame_1"}, {"mofazhen", "MiniGame_2"}, {"wawa", "MiniGame_3"},
      {"qiu", "MiniGame_4"},    {"gangqin", "MiniGame_5"},  {"jiu", "MiniGame_6"},
      {"huarong", "MiniGame_7"}, {"yaoshui", "MiniGame_8"}, {"deng", "MiniGame_9"},
  };
  auto& lib = rt::Library::instance();
  auto host = makeGameHost(self());
  for (const auto& [id, symbol] : panels) {
    auto mini = lib.create<MiniGame>(symbol);
    // The host is set before any other call on the panel, so it is in place when the pipes are
    // shuffled or a panel is initialised.
    mini->setHost(host);
    if (auto pipes = std::dynamic_pointer_cast<TubeGame>(mini); pipes && stage_) pipes->randomItem(*stage_);
    miniGameBox[id] = mini;
  }
  // Must come before initPanelsWithStage, which uses this member and skips it when null.
  mofazhen = std::dynamic_pointer_cast<ConnectionGame>(getMiniGame("mofazhen"));
  if (stage_) initPanelsWithStage(*stage_);
  if (auto pipes = std::dynamic_pointer_cast<TubeGame>(getMiniGame("guanzi"))) {
    // Needs createRooms to have run: on a missing key, operator[] would insert an empty room. The
    // weak pointer keeps the panel from holding the room alive, and a completion after the room is
    // gone does nothing.
    std::weak_ptr<HouseBase> bedroom = houseObj["house_1"];
    pipes->cb_complete = [bedroom] {
      if (auto room = bedroom.lock()) room->qiuOver();
    };
  }
}

void Game::listenPointer() {
  // Heard in the capture phase, so the flag is set before a child of mainLayer handles the press,
  // even if that child stops the event. The release is heard on the stage, since the pointer may
  // by then be over another layer.
  listeners_ += mainLayer->addEventListener(
      rt::MouseEvent::MOUSE_DOWN, [this](rt::Event&) { isHandDown = true; }, {.useCapture = true});
  if (stage_)
    listeners_ += stage_->addEventListener(rt::MouseEvent::MOUSE_UP, [this](rt::Event&) { isHandDown = false; });
}

void Game::initGame(bool isNew) {
  tools::myTrace("游戏初始化...", tools::MyTraceLevel::LEVEL_DEBUG);
  auto record = OstrelSave::instance();
  // Continue takes the record as the one check leaves it: a whole game, or none.
  if (!isNew && record) record->check();
  // A continue whose record holds no game after the check also starts afresh, but the opening
  // caption and light below depend on isNew alone, so that start goes without them.
  if (isNew || !record || !record->hasGame())
    setUpNewGame();
  else
    continueFromSave();
  resetForPlay();
  if (isNew) {
    showText(stringTable::StringTable::getString("gameStart3"));
    uiLayer->setLightLocation(1);
    uiLayer->setIsFaceLightShow(true);
  }
}

void Game::setUpNewGame() {
  switchInit(false);
  playerArray = {PLAYER_BABA};
  _currPlayerIndex = 0;
  refreshPlayerPic();
  setCurrHouse("house_1", std::string("house1_1"));
  // -1 stands for no chosen item, since 0 would be a valid position.
  currItemPos = -1;
  itemsLayer->clearAll();
}

void Game::continueFromSave() {
  // A checked record with a game holds all five fields (OstrelSave::check).
  const OstrelSave& record = *OstrelSave::instance();
  switchInit(true, &*record.switchObj);
  playerArray = *record.playerArray;
  // The five saved fields include neither the current player nor a chosen item, so play resumes
  // with the first player of the saved array and nothing selected.
  _currPlayerIndex = 0;
  refreshPlayerPic();
  setCurrHouse(*record.currentHouse);
  currItemPos = -1;
  // Emptied first, so the restored items do not join those left from earlier play.
  itemsLayer->clearAll();
  for (const auto& id : *record.itemArray) addItemById(id, true);
  for (int index : *record.amuletBag) addAmulet(index);
  // What the save held is no pick-up: the caption each restored item raised is taken back.
  if (textLayer) {
    textLayer->end();
    textLayer->text_txt->setHtmlText("");
  }
}

// Shared last step of both starts. It runs after the room and items are set up, so whatever they
// did to the layers' visibility or the pause flag ends in the same state.
void Game::resetForPlay() {
  for (const auto& help : {helper_baba, helper_mama, helper_nver})
    if (help) help->gotoAndStop(1);
  // Looked up with find, because operator[] would add an empty room when house_8 is absent.
  if (auto it = houseObj.find("house_8"); it != houseObj.end()) it->second->windBox.clear();
  for (const auto& [id, mini] : miniGameBox) mini->reset();
  // Shuffled after the loop above, which resets this panel too; in the other order the reset would
  // act on the fresh layout.
  if (auto pipes = std::dynamic_pointer_cast<TubeGame>(getMiniGame("guanzi")); pipes && stage_)
    pipes->randomItem(*stage_);
  itemsLayer->visible = false;
  itemsLayer->refreshMusicBtn();
  talkLayer->visible = false;
  setIsPause(false);
}

void Game::run() {
  if (retired_) retired_.reset();
  // The sight follows the pointer only while the button is held and the current player is not
  // PLAYER_BABA; otherwise it stays where it was last put.
  if (currPlayer() == PLAYER_BABA || !isHandDown || !stage_) return;
  // Stage coordinates are used directly as the play's own, which agree as long as the play sits
  // unscaled at the stage's origin.
  sightLayer->x = stage_->mouseX;
  sightLayer->y = stage_->mouseY;
}

// Pointers are tested because resetGame may dispose a play that was constructed but never
// initialised. The run manager stops first, so no frame call comes in while the callbacks are
// being dropped.
void Game::dispose() {
  if (_runManager) {
    _runManager->stopRun();
    _runManager->removeAllListener();
  }
  listeners_.clear();
  // These callbacks are plain members outside listeners_, so clearing the subscriptions does not
  // remove them. Left set, they could still fire while retired_ holds the play.
  for (const auto& clip : {amulet_1, amulet_2, amulet_3})
    if (clip) clip->cb_playOver = nullptr;
  if (talkLayer) talkLayer->cb_talkOver = nullptr;
  if (effectsLayer) effectsLayer->cb_switchFunction = nullptr;
  if (alertLayer) {
    alertLayer->cb_ok = nullptr;
    alertLayer->cb_cancel = nullptr;
  }
  if (blackLayer) blackLayer->cb_textOver = nullptr;
  for (const auto& [id, mini] : miniGameBox) mini->isStart = false;
  badEnd = nullptr;
  goodEnd = nullptr;
}

// Asks the display list, not stage_: init sets that pointer and dispose leaves it, so it does not
// tell whether the play is still shown.
bool Game::isOnScreen() const { return stage() != nullptr; }

// Covers the two panels that need the stage for their own setup. A panel that is missing or of
// another class gives a null cast and is skipped.
void Game::initPanelsWithStage(rt::Stage& stage) {
  if (auto doll = std::dynamic_pointer_cast<DollGame>(getMiniGame("wawa"))) doll->initGame(stage);
  if (mofazhen) mofazhen->initGame(stage);
}

void Game::saveGame() { OstrelSave::instance()->saveGame(); }
