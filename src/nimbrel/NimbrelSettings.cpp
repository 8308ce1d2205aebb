/*
 * Declares the settings the cloud sync reads, with their defaults, and fills a NimbrelSettings
 * from the stored values or those defaults.
 */
#include "src/nimbrel/NimbrelSettings.h"

#include "runtime/services/Settings.h"

namespace nimbrel {

const std::vector<rt::SettingInfo>& NimbrelSettings::settings() {
  // The order of the first six rows is fixed: fromSettings reads them by position, so a row
  // inserted among them would shift values into the wrong fields. The last three are not copied
  // into NimbrelSettings.
  static const std::vector<rt::SettingInfo> list = {
      {"nimbrel-client-id", "CLIENTIDPLACEHOLDER00000", "the cloud login's client id"},
      {"nimbrel-client-secret", "SECRETISASETTINGNOTINTHESOURCE00", "the cloud login's client secret"},
      {"nimbrel-provider", "https://openapi.nimbrel.invalid", "scheme and host of the login endpoints"},
      {"nimbrel-storage", "https://storage.nimbrel.invalid", "scheme and host of the storage API"},
      {"nimbrel-return-path", "/index.html", "the path of the login's return address"},
      {"nimbrel-return", "oob", "the return address of a login view that does not listen"},
      {"ca-file", "", "a PEM file of one more trusted certificate authority"},
      {"http-allow", "", "origins the HTTP layer may reach, separated by commas (empty: any https)"},
      {"browser-command", "xdg-open", "the command that opens a web page"},
  };
  return list;
}

NimbrelSettings NimbrelSettings::fromSettings() {
  auto& s = rt::Settings::instance();
  auto get = [&](std::size_t i) { return s.get(settings()[i].name, settings()[i].defaultValue); };
  NimbrelSettings n;
  n.clientId = get(0);
  n.clientSecret = get(1);
  n.provider = get(2);
  n.storage = get(3);
  n.returnPath = get(4);
  n.returnAddress = get(5);
  return n;
}

}  // namespace nimbrel
