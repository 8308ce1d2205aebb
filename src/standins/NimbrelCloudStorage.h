#pragma once
// The cloud-storage client of the save (stand-in until the real client is wired in): it records the
// calls it gets and does nothing else, so the shell's prompts and the Back key can be wired and
// tested now. Tests fire cb_save and cb_userSave themselves.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace rt {
class Stage;
}

namespace nimbrel {
class GameNimbrelWait;
}

namespace standin {

// The login client the Back key reaches (its login view).
class NimbrelPlatform {
 public:
  explicit NimbrelPlatform(std::vector<std::string>& calls) : calls_(calls) {}
  void hideLoginUI() { calls_.push_back("platform.hideLoginUI"); }

 private:
  std::vector<std::string>& calls_;
};

class NimbrelCloudStorage {
 public:
  NimbrelCloudStorage() : platform(std::make_unique<NimbrelPlatform>(calls)) {}

  void init(rt::Stage& stage, bool isWeb = false);
  void download();
  void upload();
  void uploadFile(bool confirm);

  // The calls in order: "init", "download", "upload", "uploadFile true|false",
  // "platform.hideLoginUI".
  std::vector<std::string> calls;
  std::unique_ptr<NimbrelPlatform> platform;
  std::weak_ptr<nimbrel::GameNimbrelWait> waitUI;
  std::function<void(const std::vector<std::uint8_t>&)> cb_save;
  std::function<void()> cb_userSave;
};

}  // namespace standin
