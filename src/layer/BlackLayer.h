#pragma once
// The narration panel: narration pages line by line over a dark background (end callback
// cb_textOver), or a close-up picture with a close button.
#include <functional>
#include <memory>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/text/TextField.h"
#include "src/stringTable/StringValue.h"

class BlackLayer : public rt::Sprite {
 public:
  using Pages = std::shared_ptr<const stringTable::NarrationPages>;
  static const std::vector<std::string>& requiredNames();
  void construct() override;

  // Starts a narration; none hides the panel.
  void setText(Pages pages);
  // The next narration step: at the background's frame 10 and at each tap while reading.
  void showText();
  void onTalkClick(rt::Event& e);
  // Hides the panel; the background's frame 19 calls it.
  void onOver();
  // Shows a close-up; none hides the panel.
  void setBody(std::shared_ptr<rt::DisplayObject> mc);
  void onClose(rt::Event& e);

  std::shared_ptr<rt::DisplayObject> body;
  std::shared_ptr<rt::DisplayObjectContainer> body_mc;
  std::shared_ptr<rt::SimpleButton> close_btn;
  std::shared_ptr<rt::TextField> bodyText_txt;
  std::shared_ptr<rt::MovieClip> bg_mc;  // talkBg_299

  Pages strArr;
  int strIndex = 0;
  std::function<void()> cb_textOver;

  bool isListening() const { return tap_.active(); }

 private:
  rt::Subscription tap_;
  rt::Subscription close_;
};
