/*
 * Top of the game: it builds the scenes, sound and dialogs, and moves the player between them.
 * Scenes report back through callbacks set here, so the usual path is title, intro, play, ending
 * and back to the title, while continue goes from the title straight to play. Every start of a
 * play replaces the Game object stored under SCENE_PLAY. The save record decides whether the title
 * offers to continue, so that button is refreshed after an ending or a cloud download. One exit
 * dialog serves the quit prompt and the cloud prompts.
 */
#include "src/shell/Quenfold.h"

#include "runtime/core/Runtime.h"
#include "runtime/display/Create.h"
#include "runtime/display/Stage.h"
#include "runtime/library/Library.h"
#include "src/play/Game.h"
#include "src/play/ItemLibrary.h"
#include "src/play/OstrelSave.h"
#include "src/shell/QuenfoldErrorText.h"
#include "src/layer/appLog.h"
#include "src/nimbrel/GameNimbrelWait.h"
#include "src/nimbrel/NimbrelCloudStorage.h"
#include "src/scene/GameOverScene.h"
#include "src/scene/GameStartAnimationSence.h"
#include "src/scene/GameStartSence.h"
#include "src/stringTable/StringTable.h"
#include "src/tools/save/GreatSave.h"
#include "src/tools/sound/SoundManager.h"
#include "src/tools/utils/myTrace.h"

namespace {

// Has to be one of the tracks in musicTable, since initSound adds those before it plays this one.
constexpr const char* MUSIC_TITLE = "moti_1";

}  // namespace

const std::vector<Quenfold::SoundEntry>& Quenfold::soundTable() {
  // Each entry is a sound id and the volume passed to addSound; "jian", for instance, is added at
  // 0.4 and most others at 1.
  static const std::vector<SoundEntry> table{
      {"PianoS1", 1},     {"PianoS2", 1},     {"PianoS3", 1},     {"PianoS4", 1},     {"PianoS5", 1},
      {"PianoS6", 1},     {"PianoS7", 1},     {"PianoS8", 1},     {"PianoS1Plus", 1}, {"PianoS2Plus", 1},
      {"PianoS4Plus", 1}, {"PianoS5Plus", 1}, {"PianoS6Plus", 1}, {"noMen", 0.5},     {"addItemS", 1},
      {"baozha", 1},      {"kaimen", 1},      {"diaoluo", 1},     {"zhi", 1},         {"kaisuo", 1},
      {"jiguang", 1},     {"xiaosheng", 1},   {"Piano", 1},       {"kacha", 1},       {"jiguan", 1},
      {"shitou", 1},      {"lianxian", 0.5},  {"jian", 0.4},      {"qiedangao", 1},   {"kaiguan", 1},
      {"lamen", 1}};
  return table;
}

const std::vector<std::string>& Quenfold::musicTable() {
  static const std::vector<std::string> tracks{"moti_1", "moti_3", "moti_4"};
  return tracks;
}

const std::shared_ptr<rt::TextField>& Quenfold::logField() { return appLogField(); }

void Quenfold::addLog(const std::string& line) { appLog(line); }

void Quenfold::onQuitCancelOnlyClose() { RunServices::onQuitCancelOnlyClose(); }

Quenfold::Quenfold(rt::ClipKey key) : SceneBoxBase(key) {}

Quenfold::~Quenfold() {
  // The statics point at objects of this run; a later run starts without them.
  if (exitDialog && exitDialog->parent() == this) exitDialog.reset();
  // The cloud object holds raw pointers to this object's wait panel and host, and callbacks that
  // capture this, so it must not stay reachable after this object is gone.
  nimbrelCloud.reset();
}

void Quenfold::construct() {
  SceneBoxBase::construct();
  init();
}

void Quenfold::initAMF3() {
  // The alias names the class inside the stored AMF3 data. Changing the string would keep existing
  // records from decoding to this type.
  OstrelSave::registerClassAlias();
  rt::amf3::ClassRegistry::shared().registerClassAlias<tools::GreatSave>("GreatSave", tools::GreatSave::fields());
}

rt::Stage& Quenfold::stageRef() const { return rt::Runtime::instance().stage(); }

void Quenfold::init() {
  addLog("游戏开始.");
  stringTable::StringTable::setCountry(stringTable::StringTable::COUNTRY_ZH_TW);
  initSound();
  // The scenes must exist before the next three calls: the first touches the title's continue
  // button, the second fills the callbacks and the third shows the title.
  createScenes();
  initStartSenceSave();
  setSceneCallbacks();
  switchScene(SCENE_START);
  ItemLibrary::init();
  listenApplication();
  // Children added later lie on top, so the dialog covers the scenes, the cloud wait panel covers
  // the dialog, and the wide layer stays above them all.
  exitDialog = rt::Library::instance().create<AlertLayer>("AlertLayer");
  exitDialog->visible = false;
  addChild(exitDialog);
  tools::GreatSave::creatGreatSave();
  if (NIMBREL_EXCLUSIVE_BOOLEAN) initCloud();
  auto wide = rt::Library::instance().create(WIDE_LAYER);
  // Art above everything that never takes a tap.
  if (auto* c = wide->asContainer()) c->mouseChildren = false;
  if (auto* i = wide->asInteractive()) i->mouseEnabled = false;
  addChild(wide);
}

void Quenfold::initSound() {
  auto& sound = tools::SoundManager::instance();
  for (const auto& e : soundTable()) sound.addSound(e.id, e.volume);
  for (const auto& m : musicTable()) sound.addMusic(m, 1);
  sound.isMusicPlay(true);
  sound.isSoundPlay(true);
  sound.playMusic(MUSIC_TITLE, tools::SoundManager::PLAY_CYCLE);
}

void Quenfold::createScenes() {
  auto& lib = rt::Library::instance();
  start_ = lib.create<GameStartSence>(GameStartSence::SYMBOL);
  setScene(SCENE_START, start_);
  intro_ = lib.create<GameStartAnimationSence>(GameStartAnimationSence::SYMBOL);
  setScene(SCENE_START2, intro_);
  over_ = lib.create<GameOverScene>(GameOverScene::SYMBOL);
  setScene(SCENE_OVER, over_);
}

void Quenfold::setSceneCallbacks() {
  start_->cb_gameStart = [this] { gameAnimation(); };
  start_->cb_gameContinue = [this] { gameContinue(); };
  intro_->cb_gameStart = [this] { gameNewPlay(); };
  over_->cb_backFunction = [this] { gameStart(); };
}

void Quenfold::listenApplication() {
  auto& app = rt::Runtime::instance().application();
  appListeners_ += app.on<rt::KeyboardEvent>(rt::KeyboardEvent::KEY_DOWN, [this](rt::KeyboardEvent& e) { onMenuKeyDown(e); });
  app.autoExit = true;
  app.keepAwake = true;
  appListeners_ += app.addEventListener(rt::Event::DEACTIVATE, [this](rt::Event&) { deactivateHandler(); });
  appListeners_ += app.addEventListener(rt::Event::ACTIVATE, [this](rt::Event&) { activateHandler(); });
}

// No policy files are fetched: this platform has no cross-domain policy.
void Quenfold::initCloud() {
  tools::myTrace("Nimbrel cloud edition", 1);
  nimbrelWait_ = rt::Library::instance().create<nimbrel::GameNimbrelWait>(nimbrel::GameNimbrelWait::SYMBOL);
  nimbrelWait_->visible = false;
  addChild(nimbrelWait_);
  nimbrelCloud = std::make_shared<nimbrel::NimbrelCloudStorage>();
  nimbrelCloud->init(rt::Runtime::instance().stagePtr(), NIMBREL_WEB);
  // A raw pointer: nimbrelWait_ keeps the panel alive for as long as the cloud object may use it.
  nimbrelCloud->waitUI = nimbrelWait_.get();
  nimbrelCloud->host = &cloudHost_;
  nimbrelCloud->cb_save = [this](const std::vector<std::uint8_t>& bytes) { return onNimbrelCloudSave(bytes); };
  nimbrelCloud->cb_userSave = [this] { onUserSave(); };
  appListeners_ += rt::Runtime::instance().application().on<rt::ErrorEvent>(
      rt::ErrorEvent::UNCAUGHT_ERROR, [this](rt::ErrorEvent& e) { onUncaughtErrorHandler(e); });
}

void Quenfold::switchScene(const std::string& type) {
  SceneBoxBase::switchScene(type);
  // The title, intro and ending share the title music. For SCENE_PLAY no track is started here.
  if (type == SCENE_START || type == SCENE_START2 || type == SCENE_OVER)
    tools::SoundManager::instance().playMusic(MUSIC_TITLE, tools::SoundManager::PLAY_CYCLE);
}

void Quenfold::initStartSenceSave() {
  if (start_ && start_->start2_btn) start_->start2_btn->visible = OstrelSave::instance()->hasGame();
}

void Quenfold::gameStart() { switchScene(SCENE_START); }

void Quenfold::gameAnimation() {
  switchScene(SCENE_START2);
  intro_->gotoAndPlay(2);
}

void Quenfold::gameNewPlay() { gamePlay(true); }

void Quenfold::gameContinue() {
  // Asked again at the tap, because the button only shows what was true at its last refresh.
  // Without a game the button is hidden and the title stays on screen.
  if (!OstrelSave::instance()->hasGame()) {
    tools::myTrace("没有存档...");
    initStartSenceSave();
    return;
  }
  gamePlay(false);
}

void Quenfold::gamePlay(bool isNew) {
  // The new Game has to be stored as SCENE_PLAY before the switch below can show it. The intro is
  // put back to its resting frame so that it does not play on, and the game is started last, once
  // it is the current scene.
  initGame(stageRef());
  intro_->gotoAndStop(1);
  switchScene(SCENE_PLAY);
  Game::game()->initGame(isNew);
}

void Quenfold::initGame(rt::EventDispatcher& stage) {
  // Resetting comes first, so that the object set up here is the one gamePlay then fetches and
  // starts, not the previous play.
  Game::resetGame();
  auto game = Game::game();
  game->init(stage);
  setScene(SCENE_PLAY, game);
  game->badEnd = [this] { gameOver(); };
  game->goodEnd = [this] { gameWin(); };
}

void Quenfold::gameWin() { ending(true); }

void Quenfold::gameOver() { ending(false); }

void Quenfold::ending(bool good) {
  addLog(good ? "start good end ." : "start bad end .");
  switchScene(SCENE_OVER);
  // The kind of ending is set before the animation plays. The scene and the save number it
  // differently: a good ending is type 2 with end state 1, a bad one type 1 with end state 0.
  over_->type = good ? GameOverScene::TYPE_GOODEND : GameOverScene::TYPE_BADEND;
  over_->gotoAndPlay(2);
  // An alert left open by the play is closed; the cast gives null when no Game is stored there.
  if (auto play = std::dynamic_pointer_cast<Game>(getScene(SCENE_PLAY)); play && play->alertLayer)
    play->alertLayer->close();
  OstrelSave::instance()->saveGame(true, good ? 1 : 0);  // logs a failed write and goes on
  initStartSenceSave();
}

void Quenfold::onMenuKeyDown(rt::KeyboardEvent& e) {
  if (e.keyCode != rt::Keyboard::BACK) return;
  // Back first dismisses a visible wait panel together with the login window; only with no panel
  // showing does it open the quit prompt. Both paths cancel the event's default action.
  if (NIMBREL_EXCLUSIVE_BOOLEAN && nimbrelWait_ && nimbrelWait_->isShown()) {
    nimbrelWait_->hide();
    if (nimbrelCloud && nimbrelCloud->platform) nimbrelCloud->platform->hideLoginUI();
    e.preventDefault();
    return;
  }
  onExitDialogShow();
  e.preventDefault();
}

void Quenfold::showPrompt(const std::string& text, std::function<void()> ok, std::function<void()> cancel) {
  // Needs the dialog that init creates. Both callbacks are replaced each time, so an answer never
  // runs the action of an earlier prompt.
  exitDialog->setText(text);
  exitDialog->cb_ok = std::move(ok);
  exitDialog->cb_cancel = std::move(cancel);
  addLog("show exit dialog .");
  exitDialog->show();
}

void Quenfold::onExitDialogShow() {
  const auto& quit = stringTable::StringTable::getString("common_quit");
  // A string entry that is not a caption gives an empty prompt, but the dialog still opens.
  showPrompt(quit.isCaption() ? quit.caption() : std::string(), [this] { onQuitOk(); }, [this] { onQuitCancel(); });
}

void Quenfold::onQuitOk() {
  addLog("exit .");
  rt::Runtime::instance().application().exit();
}

void Quenfold::onQuitCancel() {
  exitDialog->close();
  // Only a play needs to be resumed; on the other scenes closing the dialog is enough.
  if (state() == SCENE_PLAY) {
    if (auto play = std::dynamic_pointer_cast<Game>(getScene(SCENE_PLAY))) play->setIsPause(false);
  }
}

void Quenfold::activateHandler() { tools::SoundManager::instance().isActivate(true); }

void Quenfold::deactivateHandler() { tools::SoundManager::instance().isActivate(false); }

std::vector<std::uint8_t> Quenfold::getGameSaveByteArray() { return OstrelSave::instance()->getGameSaveByteArray(); }

bool Quenfold::onNimbrelCloudSave(const std::vector<std::uint8_t>& bytes) {
  bool accepted = OstrelSave::instance()->saveGameByByteArray(bytes);
  // Accepted bytes are already written, so the record in memory is dropped before the continue
  // button asks instance() again. Refused bytes leave it in place, and the result goes back to the
  // cloud code.
  if (accepted) OstrelSave::clearInstance();
  initStartSenceSave();
  return accepted;
}

void Quenfold::onUserSave() {
  showPrompt(UPLOAD_PROMPT, [this] { userDownload(); }, &Quenfold::onQuitCancelOnlyClose);
}

void Quenfold::userDownload() {
  // This is the OK answer to the prompt of onUserSave and it starts an upload. The dialog closes
  // even when there is no cloud object.
  if (nimbrelCloud) nimbrelCloud->uploadFile(true);
  exitDialog->close();
}

void Quenfold::onUncaughtErrorHandler(const rt::ErrorEvent& e) {
  // Only changes the panel's text and does not show the panel. The raw error goes through
  // playerSafeErrorText before the player can see it.
  if (nimbrelWait_) nimbrelWait_->setTips(ERROR_PREFIX + playerSafeErrorText(e.text));
}

