#pragma once
#include <string>

#include "src/tools/callback/CallbackManager.h"

namespace tools {

// addCallback on the run's registry.
bool addCallback(const std::string& id, Callback f, bool isCover = true);

}  // namespace tools
