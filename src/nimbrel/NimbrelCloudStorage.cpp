/*
 * Runs a cloud download or upload as a chain of asynchronous calls, where each answer starts the
 * next step. startFlow clears the last flow's state and logs in; the login handler sends the
 * lookup, and onApiComplete picks the next call by the answered label. An upload pauses in
 * confirmUpload until uploadFile(true) resumes it. pending_ holds the one request whose answer
 * counts, and its id tells late answers apart; step_ guards the login events and the confirmation.
 * init must run before a flow starts.
 */
#include "src/nimbrel/NimbrelCloudStorage.h"

#include <stdexcept>

#include "runtime/core/Runtime.h"
#include "runtime/core/Trace.h"
#include "src/nimbrel/NimbrelTexts.h"

namespace nimbrel {
namespace {
using oauth2::APIErrorEvent;
using oauth2::APIEvent;
using oauth2::Nimbrel;

const char* flowName(NimbrelCloudStorage::Flow f) {
  return f == NimbrelCloudStorage::Flow::Download ? "download" : f == NimbrelCloudStorage::Flow::Upload ? "upload" : "none";
}
}  // namespace

NimbrelCloudStorage::NimbrelCloudStorage(NimbrelSettings settings) : settings_(std::move(settings)) {}

NimbrelCloudStorage::~NimbrelCloudStorage() {
  if (pending_) pending_->cancel();
}

void NimbrelCloudStorage::init(std::shared_ptr<rt::Stage> stage, bool isWeb, oauth2::WebViewPlugin::ViewFactory viewFactory) {
  if (isWeb) throw std::logic_error("NimbrelCloudStorage: the browser edition's login view is not built");
  platform = std::make_unique<Nimbrel>(settings_.clientId, settings_.clientSecret, settings_.returnAddress,
                                       settings_.provider);
  platform->setPlugin(std::make_shared<oauth2::WebViewPlugin>(std::move(stage), oauth2::Viewport{0, 0, 480, 320},
                                                              std::move(viewFactory), settings_.returnPath));
  listeners_ += platform->addEventListener(APIEvent::API_COMPLETE, [this](rt::Event& e) { onApiComplete(e); });
  for (const char* type : {APIErrorEvent::API_ERROR, APIErrorEvent::AUTHORIZATION_DENIED_ERROR,
                           APIErrorEvent::AUTHORIZATION_CODE_ERROR, APIErrorEvent::ACCESS_TOKEN_ERROR})
    listeners_ += platform->addEventListener(type, [this](rt::Event& e) { onFailure(e); });
  listeners_ += platform->addEventListener(rt::ErrorEvent::SECURITY_ERROR, [this](rt::Event& e) { onSecurityRefusal(e); });
  platform->logOut();
  rt::trace("cloud: storage client ready");
}

void NimbrelCloudStorage::tips(const char* text) {
  if (waitUI) waitUI->setTips(text);
}

void NimbrelCloudStorage::startFlow(Flow flow) {
  if (!platform) throw std::logic_error("NimbrelCloudStorage: init first");
  if (host) host->onQuitCancelOnlyClose();
  // A flow that never finished its login leaves nothing behind: its wait and its request go.
  loginWait_.reset();
  // An empty pending_ makes isCurrent refuse every id, so a late answer of the old flow is
  // dropped.
  if (pending_) pending_->cancel();
  pending_.reset();
  ++generation_;
  flow_ = flow;
  step_ = Step::LoggingIn;
  remoteFileExists_ = remoteDeleted_ = false;
  uploadBytes_.clear();
  rt::trace(std::string("cloud: ") + flowName(flow) + " started (flow " + std::to_string(generation_) + ")");
  tips(texts::COMMUNICATING);
  // Subscribed before login, since a login that completes inside that call would otherwise go
  // unheard.
  loginWait_ = platform->addEventListener(APIEvent::LOGIN_COMPLETE, [this, flow](rt::Event& e) {
    if (flow == Flow::Download) onDownloadLoginHandler(e);
    else onUploadLoginHandler(e);
  });
  platform->login("mobile");
}

// With pending_ empty and step_ no longer LoggingIn, the handlers drop late storage answers and
// login failures alike. flow_ keeps its value.
void NimbrelCloudStorage::endFlow(Step last) {
  step_ = last;
  loginWait_.reset();
  pending_.reset();
  rt::trace(std::string("cloud: ") + flowName(flow_) + (last == Step::Done ? " done" : " stopped"));
}

void NimbrelCloudStorage::download() { startFlow(Flow::Download); }
void NimbrelCloudStorage::upload() { startFlow(Flow::Upload); }

void NimbrelCloudStorage::onDownloadLoginHandler(rt::Event&) {
  loginWait_.reset();
  step_ = Step::Meta;
  sendCall(SEARCH_DOWNLOAD, "meta");
}

void NimbrelCloudStorage::onUploadLoginHandler(rt::Event&) {
  loginWait_.reset();
  step_ = Step::Meta;
  sendCall(SEARCH_UPLOAD, "meta");
}

void NimbrelCloudStorage::sendCall(const std::string& apiType, const std::string& method,
                                   std::optional<oauth2::PostData> post, bool multipart) {
  oauth2::Pairs get = {{"method", method}, {"path", FILE_PATH}};
  pending_ = platform->callAPI(VLT_API_FILE(), apiType, std::move(get), std::move(post), multipart);
  // onApiComplete reads the save from the Bytes form of the answer and would take a text one as
  // empty.
  if (apiType == DOWNLOAD_FILE) pending_->dataFormat = oauth2::RequestLoader::DataFormat::Binary;
}

void NimbrelCloudStorage::downloadFile() {
  step_ = Step::Fetch;
  sendCall(DOWNLOAD_FILE, "download");
}

void NimbrelCloudStorage::confirmUpload() {
  // Set before the callback, because uploadFile accepts a confirmation only in this step, even one
  // given from inside cb_userSave.
  step_ = Step::AwaitingConfirm;
  if (cb_userSave) cb_userSave();
  if (waitUI) waitUI->hide();
}

// A false leaves the step at AwaitingConfirm, so a later true still goes through. Once confirmed,
// the step moves on to Delete or Send, and a second confirmation is turned away instead of sending
// the save twice.
void NimbrelCloudStorage::uploadFile(bool confirm) {
  if (!confirm) return;
  if (flow_ != Flow::Upload || step_ != Step::AwaitingConfirm) {
    rt::trace("cloud: no upload is waiting for its confirmation");
    return;
  }
  tips(texts::UPLOAD_START);
  // Taken at the confirmation, not at the start of the flow, and kept because a delete may run
  // before sendUpload needs them.
  uploadBytes_ = host ? host->getGameSaveByteArray() : Bytes{};
  if (remoteFileExists_) deleteFile();
  else sendUpload();
}

void NimbrelCloudStorage::deleteFile() {
  step_ = Step::Delete;
  sendCall(DELETE_FILE, "delete", oauth2::PostData{{"post", std::string("true")}});
}

void NimbrelCloudStorage::sendUpload() {
  step_ = Step::Send;
  sendCall(UPLOAD_FILE, "upload", oauth2::PostData{{"file", uploadBytes_}}, true);
}

bool NimbrelCloudStorage::isCurrent(std::uint64_t requestId) const {
  return pending_ && pending_->id() == requestId;
}

void NimbrelCloudStorage::onApiComplete(rt::Event& ev) {
  auto* e = dynamic_cast<APIEvent*>(&ev);
  if (!e || e->apiType == Nimbrel::API_GET_UID) return;
  if (!isCurrent(e->requestId)) {
    rt::trace("cloud: dropped an answer of an earlier flow (" + e->apiType + ")");
    return;
  }
  // Cleared before the branches run, because some of them store the next request here; clearing
  // afterwards would lose it and its answer would be dropped.
  pending_.reset();
  const std::string& api = e->apiType;
  rt::trace("cloud: " + api + " answered");
  if (api == SEARCH_DOWNLOAD) {
    tips(texts::SYNC_START);
    downloadFile();
  } else if (api == DOWNLOAD_FILE) {
    endFlow(Step::Done);
    const auto* bytes = std::get_if<oauth2::Bytes>(&e->rawData);
    Bytes received = bytes ? *bytes : Bytes{};
    // A missing cb_save counts as not accepted, and the step set by endFlow is then changed from
    // Done to Failed.
    bool accepted = cb_save && cb_save(received);
    platform->hideLoginUI();
    if (!accepted) {
      step_ = Step::Failed;
      rt::trace("cloud: the downloaded save was not accepted; the local save is unchanged");
    }
    tips(accepted ? texts::DOWNLOAD_DONE : texts::DOWNLOAD_FAILED);
  } else if (api == SEARCH_UPLOAD) {
    // A lookup that finds no file arrives as a 404 in onFailure, so an answer here means there is
    // one to delete first.
    remoteFileExists_ = true;
    confirmUpload();
  } else if (api == DELETE_FILE) {
    remoteDeleted_ = true;
    sendUpload();
  } else if (api == UPLOAD_FILE) {
    endFlow(Step::Done);
    tips(texts::UPLOAD_DONE);
    platform->hideLoginUI();
  }
}

// Turns the failure into a query for the outcome table. A 404 on searchUpload, for example,
// matches the row that continues without a remote copy: apply clears remoteFileExists_ and asks
// for the confirmation, and uploadFile then sends without deleting.
void NimbrelCloudStorage::onFailure(rt::Event& ev) {
  OutcomeQuery q;
  q.event = ev.type();
  q.remoteDeleted = remoteDeleted_;
  if (auto* e = dynamic_cast<APIErrorEvent*>(&ev)) {
    q.apiType = e->apiType;
    q.answered = e->answered();
    q.status = e->status;
    bool userCheck = e->apiType == Nimbrel::API_GET_UID;
    bool storageCall = ev.type() == APIErrorEvent::API_ERROR && !userCheck;
    if (storageCall && !isCurrent(e->requestId)) {
      rt::trace("cloud: dropped a failure of an earlier flow (" + e->apiType + ")");
      return;
    }
    // Login failures are not matched by request id, so the step decides: outside LoggingIn they
    // must not stop a flow already past its login.
    if (!storageCall && step_ != Step::LoggingIn) {
      rt::trace("cloud: dropped a login event outside a login (" + ev.type() + ")");
      return;
    }
    if (storageCall) pending_.reset();
  }
  rt::trace("cloud: " + q.event + (q.apiType.empty() ? "" : " of " + q.apiType) +
            (q.answered ? " answered " + std::to_string(q.status) : q.event == APIErrorEvent::API_ERROR ? " without an answer" : ""));
  if (auto row = findOutcome(q)) apply(*row);
}

// Then::Nothing leaves step_ and loginWait_ alone, so a login that succeeds later still resumes
// the flow. The continuation comes last, since confirmUpload moves the step and hides the panel.
void NimbrelCloudStorage::apply(const OutcomeRow& row) {
  if (row.then == Then::Stop) endFlow(Step::Failed);
  if (row.text) tips(row.text);
  if (row.closeView) platform->hideLoginUI();
  if (row.then == Then::UploadWithoutRemote) {
    remoteFileExists_ = false;
    confirmUpload();
  }
}

void NimbrelCloudStorage::onSecurityRefusal(rt::Event& ev) {
  auto* e = dynamic_cast<oauth2::APISecurityErrorEvent*>(&ev);
  if (!e) return;
  // A refused user check is not tracked in pending_, so it counts only during the login.
  bool mine = isCurrent(e->requestId) || (e->apiType == Nimbrel::API_GET_UID && step_ == Step::LoggingIn);
  if (!mine) return;
  endFlow(Step::Failed);
  platform->hideLoginUI();
  // Shown in the panel by the application's route for uncaught errors; the text names the
  // request's label only.
  rt::Runtime::instance().application().uncaughtError(e->text);
}

}  // namespace nimbrel
