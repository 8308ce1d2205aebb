#pragma once
// The cloud sync's settings (the settings file or --set NAME=VALUE). The defaults are
// placeholders: the client secret is never in the source, and no setting is logged or shown.
#include <string>
#include <vector>

#include "runtime/services/Settings.h"

namespace nimbrel {

struct NimbrelSettings {
  std::string clientId;     // "nimbrel-client-id"
  std::string clientSecret; // "nimbrel-client-secret"
  std::string provider;     // "nimbrel-provider": scheme and host of the OAuth endpoints
  std::string storage;      // "nimbrel-storage": scheme and host of the storage API
  std::string returnPath;   // "nimbrel-return-path": the path of the login's return address
  std::string returnAddress;// "nimbrel-return": the return address of a view that does not listen

  static NimbrelSettings fromSettings();
  // The settings the cloud sync reads, with the HTTP layer's and the browser's (for --help).
  static const std::vector<rt::SettingInfo>& settings();
};

}  // namespace nimbrel
