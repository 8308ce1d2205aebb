#pragma once
// Links to the game's pages on three social networks. The base addresses are settings
// ("popular.facebook", "popular.twitter", "popular.sina"), each ending in "/".
#include <string>
#include <vector>

#include "runtime/services/Settings.h"

namespace tools {

class PopularSites {
 public:
  // The settings of the three base addresses.
  static const std::vector<rt::SettingInfo>& settings();
  static void gotoFacebook(const std::string& page);
  static void gotoTwitter(const std::string& page);
  static void gotoSina(const std::string& page);
};

}  // namespace tools
