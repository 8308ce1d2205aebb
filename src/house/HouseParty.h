#pragma once
// The party changes at the windows between the daughter's and the son's rooms: the father climbs
// through alone and the others wait; coming back he collects them. Each change shows its centre
// tip.
#include <string>

class Play;

namespace houseparty {

// The centre tip of the HUD with the caption of key.
void centreTip(Play& play, const std::string& key);
// The mother and the daughter leave the party; tip "common_lidui".
void leaveFather(Play& play);
// The mother and the daughter join the father again; tip "common_jiaru".
void rejoinFather(Play& play);

}  // namespace houseparty
