#pragma once
// The document class: the root of the game and its only scene box, alive for the whole run. It
// selects the language, registers the sounds, builds the title, intro and ending scenes, starts
// a new play controller for each new or continued game, picks the music outside the rooms, owns
// the application-wide dialog and the Back key, maps activation to sound, keeps a hidden log,
// and in the cloud edition builds the cloud client with its wait panel and shows uncaught
// errors there.
//
// Made in two phases like every clip (rt::make / the library): the C++ constructor sets members
// only; construct() runs the scene box's construction (which calls the initAMF3 override before
// any file is read) and then init().
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/events/Event.h"
#include "runtime/events/Subscription.h"
#include "runtime/text/TextField.h"
#include "src/layer/AlertLayer.h"
#include "src/layer/RunServices.h"
#include "src/nimbrel/NimbrelHost.h"
#include "src/tools/game/SceneBoxBase.h"

namespace nimbrel {
class GameNimbrelWait;
class NimbrelCloudStorage;
}  // namespace nimbrel

class GameStartSence;
class GameStartAnimationSence;
class GameOverScene;

class Quenfold : public tools::SceneBoxBase {
 public:
  static constexpr bool NIMBREL_EXCLUSIVE_BOOLEAN = RunServices::NIMBREL_EXCLUSIVE_BOOLEAN;
  static constexpr bool NIMBREL_WEB = RunServices::NIMBREL_WEB;
  static constexpr const char* SYMBOL = "Quenfold";
  static constexpr const char* WIDE_LAYER = "WideLayer";
  static constexpr const char* UPLOAD_PROMPT = "登錄成功,現在開始同步嗎?（本地存檔不會被覆蓋）";
  static constexpr const char* ERROR_PREFIX = "全局错误：";

  // The effects in registration order with their volumes, and the music tracks.
  struct SoundEntry {
    const char* id;
    double volume;
  };
  static const std::vector<SoundEntry>& soundTable();
  static const std::vector<std::string>& musicTable();

  // The run's cloud client and exit dialog, kept in RunServices for the scenes and layers.
  static inline std::shared_ptr<nimbrel::NimbrelCloudStorage>& nimbrelCloud = RunServices::nimbrelCloud;
  static inline std::shared_ptr<AlertLayer>& exitDialog = RunServices::exitDialog;

  // Appends the line and a line break to the hidden log, and writes it to the debug output.
  static void addLog(const std::string& line);
  // The hidden log (480 x 320, white, no pointer input, never on screen).
  static const std::shared_ptr<rt::TextField>& logField();
  static void onQuitCancelOnlyClose();

  explicit Quenfold(rt::ClipKey key);
  ~Quenfold() override;

  void construct() override;
  void initAMF3() override;
  void init();
  void initSound();
  void switchScene(const std::string& type) override;

  void initStartSenceSave();
  void gameStart();
  void gameAnimation();
  void gameNewPlay();
  void gameContinue();
  void gamePlay(bool isNew = false);
  void initGame(rt::EventDispatcher& stage);
  void gameWin();
  void gameOver();

  void onMenuKeyDown(rt::KeyboardEvent& e);
  void onExitDialogShow();
  void onQuitOk();
  void onQuitCancel();
  void activateHandler();
  void deactivateHandler();
  // The save record's bytes for an upload: the record first copies the running play into
  // itself; no file is written.
  std::vector<std::uint8_t> getGameSaveByteArray();
  // A finished cloud download; returns whether the bytes were accepted.
  bool onNimbrelCloudSave(const std::vector<std::uint8_t>& bytes);
  void onUserSave();
  void userDownload();
  void onUncaughtErrorHandler(const rt::ErrorEvent& e);

  const std::shared_ptr<GameStartSence>& startScene() const { return start_; }
  const std::shared_ptr<GameStartAnimationSence>& introScene() const { return intro_; }
  const std::shared_ptr<GameOverScene>& overScene() const { return over_; }
  const std::shared_ptr<nimbrel::GameNimbrelWait>& nimbrelWait() const { return nimbrelWait_; }

 private:
  void createScenes();
  void setSceneCallbacks();
  void listenApplication();
  void initCloud();
  void showPrompt(const std::string& text, std::function<void()> ok, std::function<void()> cancel);
  void ending(bool good);
  rt::Stage& stageRef() const;

  std::shared_ptr<GameStartSence> start_;
  std::shared_ptr<GameStartAnimationSence> intro_;
  std::shared_ptr<GameOverScene> over_;
  // What the cloud client asks of the application. onQuitCancelOnlyClose is static (the title
  // and the inventory call it without an instance), so the document class answers the client
  // through this member rather than as a base class.
  struct CloudHost final : nimbrel::NimbrelHost {
    explicit CloudHost(Quenfold& app) : app(app) {}
    void onQuitCancelOnlyClose() override { Quenfold::onQuitCancelOnlyClose(); }
    std::vector<std::uint8_t> getGameSaveByteArray() override { return app.getGameSaveByteArray(); }
    Quenfold& app;
  };

  std::shared_ptr<nimbrel::GameNimbrelWait> nimbrelWait_;
  CloudHost cloudHost_{*this};
  rt::Subscriptions appListeners_;
};

// Registers the shell's classes (document class, scenes, captions, wait panel) with the library.
void registerShellClasses();
