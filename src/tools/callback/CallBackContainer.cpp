/*
 * Makes numbered ids from one shared counter, which is raised before each use.
 */
#include "src/tools/callback/CallBackContainer.h"

#include "src/tools/utils/numberToString.h"

namespace tools {

std::string CallBackContainer::getRandomId() {
  _callbackRandomIndex += 1;
  return "callback_random_" + numberToString(_callbackRandomIndex);
}

}  // namespace tools
