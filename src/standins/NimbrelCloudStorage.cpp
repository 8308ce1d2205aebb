/*
 * Logs each call as text in one list, which the platform object also writes to by reference, so
 * storage and login-view calls share a single order.
 */
#include "src/standins/NimbrelCloudStorage.h"

#include "src/tools/utils/myTrace.h"

namespace standin {

void NimbrelCloudStorage::init(rt::Stage&, bool isWeb) {
  calls.push_back("init");
  tools::myTrace(std::string("cloud client (stand-in) ready, web login ") + (isWeb ? "on" : "off"), 1);
}

void NimbrelCloudStorage::download() { calls.push_back("download"); }

void NimbrelCloudStorage::upload() { calls.push_back("upload"); }

void NimbrelCloudStorage::uploadFile(bool confirm) {
  // The argument is part of the text, so the two kinds of upload can be told apart.
  calls.push_back(std::string("uploadFile ") + (confirm ? "true" : "false"));
}

}  // namespace standin
