/*
 * Forwards to the run's registry, creating it if this is its first use.
 */
#include "src/tools/callback/addCallback.h"

namespace tools {

bool addCallback(const std::string& id, Callback f, bool isCover) {
  return CallbackManager::instance().addCallback(id, std::move(f), isCover);
}

}  // namespace tools
