/*
 * Runs the dialog as a timeline: show plays from frame 2 to the stop at frame 10, and close plays
 * from the label "close" until frame 19 rewinds and hides the clip. The button handlers are
 * attached when the layer reaches the stage, and each acts only if its callback is set.
 */
#include "src/layer/AlertLayer.h"

#include "src/layer/appLog.h"
#include "src/layer/childOf.h"

namespace {
// The printed form of a callback field, for the log.
std::string printed(const std::function<void()>& f) { return f ? "function Function() {}" : "null"; }
}  // namespace

const std::vector<std::string>& AlertLayer::requiredNames() {
  static const std::vector<std::string> names = {"d_mc"};
  return names;
}

void AlertLayer::construct() {
  d_mc = childOf<rt::DisplayObjectContainer>(*this, "d_mc");
  txt_txt = childOf<rt::TextField>(*d_mc, "txt_txt");
  ok_btn = childOf<rt::SimpleButton>(*d_mc, "ok_btn");
  close_btn = childOf<rt::SimpleButton>(*d_mc, "close_btn");
  addFrameScript(1, [this] { stop(); });
  addFrameScript(OPENED_FRAME, [this] { stop(); });
  addFrameScript(CLOSED_FRAME, [this] {
    gotoAndStop(1);
    visible = false;
  });
  stop();
  visible = false;
  std::weak_ptr<AlertLayer> weak = std::static_pointer_cast<AlertLayer>(shared_from_this());
  // The listener is held by the layer it calls, so it captures a weak pointer; a strong one would
  // keep the layer alive through itself.
  waitForStage_ = addEventListener(rt::Event::ADDED_TO_STAGE, [weak](rt::Event& e) {
    if (auto self = weak.lock()) self->init(e);
  });
}

void AlertLayer::init(rt::Event& e) {
  // An event aimed at another object is ignored, so the buttons are wired only on the layer's own
  // arrival.
  if (e.target() != this) return;
  appLog("AlertLayer  init.");
  std::weak_ptr<AlertLayer> weak = std::static_pointer_cast<AlertLayer>(shared_from_this());
  buttons_ += ok_btn->addEventListener(rt::MouseEvent::CLICK, [weak](rt::Event& ev) {
    if (auto self = weak.lock()) self->onOkClick(ev);
  });
  buttons_ += close_btn->addEventListener(rt::MouseEvent::CLICK, [weak](rt::Event& ev) {
    if (auto self = weak.lock()) self->onCloseClick(ev);
  });
  // Ends the wait after one wiring; otherwise a second arrival on the stage would give each button
  // a second handler.
  waitForStage_.reset();
}

void AlertLayer::show() {
  visible = true;
  gotoAndPlay(2);
}

void AlertLayer::close() { gotoAndPlay("close"); }

void AlertLayer::setText(const std::string& str) { txt_txt->setText(str); }

void AlertLayer::onOkClick(rt::Event&) {
  appLog("ok click  cb_ok = " + printed(cb_ok));
  if (!cb_ok) return;
  // A copy is run, so a callback that reassigns cb_ok does not destroy the function while it
  // executes.
  auto cb = cb_ok;
  cb();
  cb_ok = nullptr;
}

void AlertLayer::onCloseClick(rt::Event&) {
  appLog("cancel click  cb_cancel = " + printed(cb_cancel));
  if (!cb_cancel) return;
  auto cb = cb_cancel;
  cb();
  close();
  cb_cancel = nullptr;
}
