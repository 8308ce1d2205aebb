/*
 * Forwards to the run's registry, which logs and returns false for a free id.
 */
#include "src/tools/callback/removeCallback.h"

#include "src/tools/callback/CallbackManager.h"

namespace tools {

bool removeCallback(const std::string& id) {
  return CallbackManager::instance().removeCallback(id);
}

}  // namespace tools
