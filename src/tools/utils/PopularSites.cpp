/*
 * Opens a page in a new window by joining a base address, read from the settings with a built-in
 * default, to the caller's page text. The join adds no slash, so the page text should not start
 * with one.
 */
#include "src/tools/utils/PopularSites.h"

#include "runtime/services/Settings.h"
#include "runtime/services/UrlOpener.h"

namespace tools {
namespace {
// The values index the list in settings(), so both must keep the same order.
enum Site { Facebook, Twitter, Sina };

void openPage(Site site, const std::string& page) {
  const rt::SettingInfo& s = PopularSites::settings()[site];
  rt::UrlOpener::current().open(rt::Settings::instance().get(s.name, s.defaultValue) + page, "_blank");
}
}  // namespace

const std::vector<rt::SettingInfo>& PopularSites::settings() {
  static const std::vector<rt::SettingInfo> list = {
      {"popular.facebook", "https://www.facebook.com/", "base address of the game's Facebook page"},
      {"popular.twitter", "https://twitter.com/", "base address of the game's Twitter page"},
      {"popular.sina", "https://weibo.com/", "base address of the game's Sina Weibo page"},
  };
  return list;
}

void PopularSites::gotoFacebook(const std::string& page) { openPage(Facebook, page); }
void PopularSites::gotoTwitter(const std::string& page) { openPage(Twitter, page); }
void PopularSites::gotoSina(const std::string& page) { openPage(Sina, page); }

}  // namespace tools
