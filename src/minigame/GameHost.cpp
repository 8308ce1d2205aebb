#include <stdexcept>

#include "src/minigame/MiniGameHost.h"

namespace ostrel {

namespace {
// Until a play controller is wired in, a panel's requests of the play are a programming error.
class NoPlayHost : public MiniGameHost {
  [[noreturn]] static void fail() { throw std::logic_error("mini-game: no play controller to ask"); }
  void closeMiniGame() override { fail(); }
  void showHelpClip(const std::shared_ptr<rt::MovieClip>&) override { fail(); }
  void showText(const std::string&) override { fail(); }
  bool switchOn(const std::string&) const override { fail(); }
  void wawaOver() override { fail(); }
  std::vector<int>& windBox() override { fail(); }
  void delWind(int) override { fail(); }
  bool hasItem(const std::string&) const override { fail(); }
  void addItem(const std::string&) override { fail(); }
  void deleteItem(const std::string&) override { fail(); }
};
}  // namespace

MiniGameHost& gameHost() {
  static NoPlayHost host;
  return host;
}

}  // namespace ostrel
