/*
 * Enters the puzzle panels and their pieces in the symbol library, pairing names with factories
 * and required child names.
 */
#include "src/minigame/registerMiniGameClasses.h"

#include "runtime/library/Library.h"
#include "src/minigame/ball/BallGame.h"
#include "src/minigame/ball/BallHitBoxBase.h"
#include "src/minigame/connection/ConnectionGame.h"
#include "src/minigame/doll/DollGame.h"
#include "src/minigame/huarong/HuaRongGame.h"
#include "src/minigame/light/LightGame.h"
#include "src/minigame/piano/PianoGame.h"
#include "src/minigame/potion/PotionGame.h"
#include "src/minigame/tube/TubeGame.h"
#include "src/minigame/wine/WineGame.h"

namespace {
// A puzzle class under its own name and under its panel's name: the panel class adds nothing
// but its instance name, the panel's symbol name, by which scripts and logs find it.
template <class T>
void registerPuzzle(rt::Library& lib, const std::string& className, int panel) {
  lib.registerClass<T>(className, T::requiredNames());
  std::string panelName = "MiniGame_" + std::to_string(panel);
  lib.registerClass(
      panelName,
      [panelName] {
        // The factory runs after registerPuzzle has returned, so it captures panelName by value
        // and names each new instance itself.
        auto p = std::make_shared<T>();
        p->name = panelName;
        // The cast gives the lambda the base pointer as its return type, so T must derive from
        // rt::DisplayObject.
        return std::static_pointer_cast<rt::DisplayObject>(p);
      },
      T::requiredNames());
}
}  // namespace

void registerMiniGameClasses() {
  auto& lib = rt::Library::instance();
  // The number decides which puzzle a panel name creates: 7 makes MiniGame_7 a HuaRongGame.
  // Swapping two numbers would swap the puzzles behind those panels.
  registerPuzzle<TubeGame>(lib, "TubeGame", 1);
  registerPuzzle<ConnectionGame>(lib, "ConnectionGame", 2);
  registerPuzzle<DollGame>(lib, "DollGame", 3);
  registerPuzzle<BallGame>(lib, "BallGame", 4);
  registerPuzzle<PianoGame>(lib, "PianoGame", 5);
  registerPuzzle<WineGame>(lib, "WineGame", 6);
  registerPuzzle<HuaRongGame>(lib, "HuaRongGame", 7);
  registerPuzzle<PotionGame>(lib, "PotionGame", 8);
  registerPuzzle<LightGame>(lib, "LightGame", 9);

  // The panels fetch their children by these types, as TubeGame does with need<TubeItem>, so the
  // pieces have entries of their own.
  lib.registerClass<TubeItem>("TubeItem", TubeItem::requiredNames());
  lib.registerClass<BallHitBoxBase>("BallHitBoxBase", BallHitBoxBase::requiredNames());
  lib.registerClass<DollComponent>("DollComponent");
  lib.registerClass<HuaRongItem>("HuaRongItem");
  lib.registerClass<LightItem>("LightItem", LightItem::requiredNames());
  lib.registerClass<WineBase>("WineBase");
  // The bar is a general tool class, so it is entered just when the library does not have it yet.
  if (!lib.hasClass(tools::SimpleBar::CLASS_NAME))
    lib.registerClass<tools::SimpleBar>(tools::SimpleBar::CLASS_NAME, {"bar_mc"});
}

