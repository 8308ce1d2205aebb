/*
 * Resets the library's shared state in one pass by calling each owner's own reset or writing its
 * start value directly.
 */
#include "src/tools/resetTools.h"

#include "src/tools/callback/CallBackContainer.h"
#include "src/tools/callback/CallbackManager.h"
#include "src/tools/save/GreatSave.h"
#include "src/tools/save/ObjectLoader.h"
#include "src/tools/sound/SoundManager.h"
#include "src/tools/utils/MyTraceLevel.h"
#include "src/tools/utils/ScreenShake.h"

namespace tools {

void resetToolsState() {
  ScreenShake::stopAll();
  // This destroys the shared manager, so references taken from instance() earlier must not be used
  // afterwards.
  SoundManager::resetForTests();
  CallbackManager::resetForTests();
  GreatSave::resetForTests();
  CallBackContainer::_callbackRandomIndex = 0;
  MyTraceLevel::traceLevel = MyTraceLevel::LEVEL_ALL;
  MyTraceLevel::traceFunction = nullptr;
  ObjectLoader::setPicker(nullptr);
  ObjectLoader::setInstallationFolder(".");
}

}  // namespace tools
