/*
 * Names the two children the transition symbol must have and, in construct, binds them to the
 * fields of the same name.
 */
#include "src/house/SwitchScenesBase.h"

const std::vector<std::string>& SwitchScenesBase::requiredNames() {
  static const std::vector<std::string> names = {"curr_mc", "next_mc"};
  return names;
}

void SwitchScenesBase::construct() {
  curr_mc = getChild<rt::DisplayObjectContainer>("curr_mc");
  next_mc = getChild<rt::DisplayObjectContainer>("next_mc");
}
