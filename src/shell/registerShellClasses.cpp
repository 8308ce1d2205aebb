#include "runtime/library/Library.h"
#include "src/shell/Quenfold.h"
#include "src/nimbrel/GameNimbrelWait.h"
#include "src/scene/GameOverScene.h"
#include "src/scene/GameStartAnimationSence.h"
#include "src/scene/GameStartSence.h"
#include "src/scene/TextAnimation.h"

// Hands each scene and caption class's own symbol and required names to the shared rt::Library, so
// neither is spelled out here. The wait panel differs: a function in the nimbrel namespace does
// its registration.
void registerShellClasses() {
  auto& lib = rt::Library::instance();
  lib.registerClass<GameStartSence>(GameStartSence::SYMBOL, GameStartSence::requiredNames());
  lib.registerClass<GameStartAnimationSence>(GameStartAnimationSence::SYMBOL, GameStartAnimationSence::requiredNames());
  lib.registerClass<GameOverScene>(GameOverScene::SYMBOL, GameOverScene::requiredNames());
  lib.registerClass<TextAnimation>(TextAnimation::SYMBOL, TextAnimation::requiredNames());
  nimbrel::registerGameNimbrelWait();
}

