#pragma once
// A two-button dialog. OK calls cb_ok and does not close; close calls cb_cancel, then closes.
// Each callback is one-shot and cleared only by its own button.
#include <functional>
#include <memory>
#include <string>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/text/TextField.h"

class AlertLayer : public rt::MovieClip {
 public:
  using MovieClip::MovieClip;
  static const std::vector<std::string>& requiredNames();
  static constexpr int OPENED_FRAME = 10;
  static constexpr int CLOSED_FRAME = 19;
  void construct() override;

  void show();
  void close();
  void setText(const std::string& str);
  void onOkClick(rt::Event& e);
  void onCloseClick(rt::Event& e);

  std::function<void()> cb_ok;
  std::function<void()> cb_cancel;

  std::shared_ptr<rt::DisplayObjectContainer> d_mc;
  std::shared_ptr<rt::TextField> txt_txt;
  std::shared_ptr<rt::SimpleButton> ok_btn, close_btn;

 private:
  void init(rt::Event& e);
  rt::Subscription waitForStage_;
  rt::Subscriptions buttons_;
};
