#include "src/nimbrel/NimbrelSettings.h"

#include "runtime/services/Settings.h"

namespace nimbrel {

NimbrelSettings NimbrelSettings::fromSettings() {
  auto& s = rt::Settings::instance();
  NimbrelSettings n;
  n.clientId = s.get("nimbrel-client-id", "CLIENTIDPLACEHOLDER00000");
  n.clientSecret = s.get("nimbrel-client-secret", "SECRETISASETTINGNOTINTHESOURCE00");
  n.provider = s.get("nimbrel-provider", "https://openapi.nimbrel.invalid");
  n.storage = s.get("nimbrel-storage", "https://storage.nimbrel.invalid");
  n.returnPath = s.get("nimbrel-return-path", "/index.html");
  n.returnAddress = s.get("nimbrel-return", "oob");
  return n;
}

}  // namespace nimbrel
