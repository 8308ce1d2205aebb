#pragma once
#include <string>

namespace tools {

// removeCallback on the run's registry.
bool removeCallback(const std::string& id);

}  // namespace tools
