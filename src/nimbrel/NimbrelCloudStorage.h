#pragma once
// The cloud copy of the save: the download (log in, look the remote file up, fetch it, hand it
// to cb_save) and the upload (log in, look it up, ask the player, delete it if it exists, send
// the save bytes). One flow is active at a time: a new flow drops the waits and the answers of
// the one before. Progress and failures are texts in the wait panel; the failures follow the
// table in NimbrelOutcomes.h.
//
// Wiring by the application, once at start-up (cloud edition only):
//   storage.init(stage);                     // builds `platform` and its login view, logs out
//   storage.waitUI = &panel;                 // the wait panel (NimbrelWaitUI)
//   storage.host = &app;                     // closes the dialog, gives the save bytes (NimbrelHost)
//   storage.cb_save = ...;                   // writes the downloaded bytes as the local save if they
//                                            // pass the save record's check; answers whether they did
//   storage.cb_userSave = ...;               // shows the upload confirmation; its OK calls uploadFile(true)
// The title's cloud prompt OK calls download(), the inventory's upload(); the Back key hides the
// panel and calls platform->hideLoginUI(). A refused storage call arrives as an uncaught error
// of the application (its text names the call's label only), for the panel to show.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/events/Subscription.h"
#include "src/nimbrel/NimbrelHost.h"
#include "src/nimbrel/NimbrelOutcomes.h"
#include "src/nimbrel/NimbrelSettings.h"
#include "src/nimbrel/NimbrelStorageCalls.h"
#include "src/nimbrel/NimbrelWaitUI.h"
#include "src/oauth2/Nimbrel.h"
#include "src/oauth2/WebViewPlugin.h"

namespace rt {
class Event;
class Stage;
}

namespace nimbrel {

using Bytes = std::vector<std::uint8_t>;

class NimbrelCloudStorage {
 public:
  static constexpr const char* FILE_PATH = calls::FILE_PATH;
  static constexpr const char* SEARCH_DOWNLOAD = calls::SEARCH_DOWNLOAD;
  static constexpr const char* SEARCH_UPLOAD = calls::SEARCH_UPLOAD;
  static constexpr const char* DOWNLOAD_FILE = calls::DOWNLOAD_FILE;
  static constexpr const char* UPLOAD_FILE = calls::UPLOAD_FILE;
  static constexpr const char* DELETE_FILE = calls::DELETE_FILE;

  enum class Flow { None, Download, Upload };
  enum class Step { Idle, LoggingIn, Meta, Fetch, AwaitingConfirm, Delete, Send, Done, Failed };

  explicit NimbrelCloudStorage(NimbrelSettings settings = NimbrelSettings::fromSettings());
  ~NimbrelCloudStorage();

  // The storage service's address followed by "/rest/2.0/vlt", and that followed by "/file".
  std::string VLT_BASE_API() const { return settings_.storage + "/rest/2.0/vlt"; }
  std::string VLT_API_FILE() const { return VLT_BASE_API() + "/file"; }

  std::unique_ptr<oauth2::Nimbrel> platform;
  NimbrelWaitUI* waitUI = nullptr;
  NimbrelHost* host = nullptr;
  // The downloaded bytes; answers whether the application accepted (and wrote) them.
  std::function<bool(const Bytes&)> cb_save;
  // Shows the upload confirmation; its OK calls uploadFile(true).
  std::function<void()> cb_userSave;

  // Builds the OAuth client and its login view and logs out. isWeb (the browser edition) is
  // not built. viewFactory makes the login view's web view (the system browser by default).
  void init(std::shared_ptr<rt::Stage> stage, bool isWeb = false, oauth2::WebViewPlugin::ViewFactory viewFactory = {});
  void download();
  void upload();
  void uploadFile(bool confirm);

  void onDownloadLoginHandler(rt::Event& e);
  void onUploadLoginHandler(rt::Event& e);
  void downloadFile();
  void confirmUpload();
  void deleteFile();

  Flow flow() const { return flow_; }
  Step step() const { return step_; }
  bool remoteFileExists() const { return remoteFileExists_; }

 private:
  void startFlow(Flow flow);
  void endFlow(Step last);
  void sendCall(const std::string& apiType, const std::string& method, std::optional<oauth2::PostData> post = {},
                bool multipart = false);
  void sendUpload();
  void tips(const char* text);
  bool isCurrent(std::uint64_t requestId) const;
  void onApiComplete(rt::Event& e);
  void onFailure(rt::Event& e);
  void onSecurityRefusal(rt::Event& e);
  void apply(const OutcomeRow& row);

  NimbrelSettings settings_;
  rt::Subscriptions listeners_;
  rt::Subscription loginWait_;
  Flow flow_ = Flow::None;
  Step step_ = Step::Idle;
  std::uint64_t generation_ = 0;
  std::shared_ptr<oauth2::RequestLoader> pending_;
  bool remoteFileExists_ = false;
  bool remoteDeleted_ = false;
  Bytes uploadBytes_;
};

}  // namespace nimbrel
