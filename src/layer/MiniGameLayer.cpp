#include "src/layer/MiniGameLayer.h"

#include "src/minigame/MiniGame.h"
#include "src/play/Play.h"
#include "src/tools/manager/RunManager.h"
#include "src/tools/utils/clearChildren.h"

namespace {
tools::RunFunction entryOf(const std::shared_ptr<MiniGame>& game) { return tools::RunFunction::bind(game, &MiniGame::enterFrame); }
}  // namespace

void MiniGameLayer::setCurrGame(std::shared_ptr<MiniGame> game) {
  if (!game) {
    if (currGame_) currGame_->isStart = false;
    currGame_ = nullptr;
    visible = false;
    tools::clearChildren(*this);
    return;
  }
  auto play = play_.lock();
  auto* runs = play ? play->runManager() : nullptr;
  if (!runs) return;
  visible = true;
  if (currGame_ && currGame_ != game) runs->removeRunFunction(entryOf(currGame_));
  currGame_ = game;
  // A removal still queued for this game (replaced, then shown again before the run list
  // drained) would leave it undriven: cancel it.
  runs->cancelRemoval(entryOf(game));
  if (!runs->hasRunFunction(entryOf(game))) runs->addRunFunction(entryOf(game));
  game->isStart = true;
  tools::clearChildren(*this);
  addChild(game);
}
