#pragma once
// Puzzle panels built from the real library data on the headless platform, driven by pointer
// input at their pieces' screen positions. A small host stands in for the play: it records
// captions, help clips, items and room reports, and shows one panel at a time on the stage with
// its per-frame entry in a real run list, as the mini-game layer does.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "runtime/display/MovieClip.h"
#include "src/minigame/MiniGame.h"
#include "src/minigame/MiniGameHost.h"
#include "src/tools/manager/RunManager.h"
#include "tests/support/Harness.h"

namespace minigametest {

class FakeHost : public MiniGameHost {
 public:
  void closeMiniGame() override;
  void showHelpClip(const std::shared_ptr<rt::MovieClip>& clip) override { helpClips.push_back(clip); }
  void showText(const std::string& key) override { captions.push_back(key); }
  bool switchOn(const std::string& id) const override { return switches.count(id) > 0; }
  void wawaOver() override { ++wawaOvers; }
  std::vector<int>& windBox() override { return bottles; }
  void delWind(int n) override;
  bool hasItem(const std::string& id) const override { return items.count(id) > 0; }
  void addItem(const std::string& id) override {
    items.insert(id);
    itemLog.push_back("+" + id);
  }
  void deleteItem(const std::string& id) override {
    items.erase(id);
    itemLog.push_back("-" + id);
  }

  // Shows a panel alone, as showMiniGame does, then asks for its help.
  void show(const std::shared_ptr<MiniGame>& panel);

  std::shared_ptr<MiniGame> shown;
  std::unique_ptr<tools::RunManager> runs;
  std::vector<std::shared_ptr<rt::MovieClip>> helpClips;
  std::vector<std::string> captions;
  std::set<std::string> switches;
  int wawaOvers = 0;
  std::vector<int> bottles;
  std::set<std::string> items;
  std::vector<std::string> itemLog;
  int closes = 0;
};

class MiniGameTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A panel of the symbol, named after it and handed the fake host (not shown yet).
  template <class T>
  std::shared_ptr<T> create(const std::string& symbol) {
    auto p = rt::Library::instance().create<T>(symbol);
    p->name = symbol;
    p->setHost(host);
    return p;
  }
  void show(const std::shared_ptr<MiniGame>& panel) { host->show(panel); }
  // A tap at the screen position of the instance at the path ("MiniGame_9.l_5_mc").
  void tap(const std::string& path) { h->tap(path); }
  rt::Point centreOf(const std::string& path);
  void press(const std::string& path);
  void moveTo(const std::string& path);
  void tick(int n = 1) { h->tick(n); }
  // Names of the sounds played so far, in order.
  std::vector<std::string> sounds() const;
  rt::Stage& stage();

  std::unique_ptr<testsupport::Harness> h;
  std::shared_ptr<FakeHost> host;
};

}  // namespace minigametest
