#include "src/tools/utils/PopularSites.h"

#include "runtime/services/Settings.h"
#include "runtime/services/UrlOpener.h"

namespace tools {
namespace {
void openPage(const char* setting, const char* def, const std::string& page) {
  rt::UrlOpener::current().open(rt::Settings::instance().get(setting, def) + page, "_blank");
}
}  // namespace

void PopularSites::gotoFacebook(const std::string& page) {
  openPage("popular.facebook", "https://www.facebook.com/", page);
}
void PopularSites::gotoTwitter(const std::string& page) {
  openPage("popular.twitter", "https://twitter.com/", page);
}
void PopularSites::gotoSina(const std::string& page) { openPage("popular.sina", "https://weibo.com/", page); }

}  // namespace tools
