/*
 * Serves two uses of one panel. A narration enters through setText, which starts the background's
 * fade-in; frame 10 calls showText, and taps call it again until the pages run out, the callback
 * runs and the fade-out ends in onOver. A close-up enters through setBody and leaves through the
 * close button. strIndex is the next entry to show, not the one on screen.
 */
#include "src/layer/BlackLayer.h"

#include "src/layer/childOf.h"
#include "src/layer/disablePointer.h"
#include "src/tools/utils/clearChildren.h"

namespace {
constexpr int kReadFrame = 10;
constexpr int kOverFrame = 19;
}  // namespace

const std::vector<std::string>& BlackLayer::requiredNames() {
  static const std::vector<std::string> names = {"body_mc", "close_btn", "bodyText_txt", "bg_mc"};
  return names;
}

void BlackLayer::construct() {
  body_mc = childOf<rt::DisplayObjectContainer>(*this, "body_mc");
  close_btn = childOf<rt::SimpleButton>(*this, "close_btn");
  bodyText_txt = childOf<rt::TextField>(*this, "bodyText_txt");
  bg_mc = childOf<rt::MovieClip>(*this, "bg_mc");
  std::weak_ptr<BlackLayer> weak = std::static_pointer_cast<BlackLayer>(shared_from_this());
  // The background's scripts: the fade-in ends at frame 10, the fade-out at frame 19.
  bg_mc->addFrameScript(1, [bg = bg_mc.get()] { bg->stop(); });
  // bg is captured as a raw pointer because the script belongs to that same clip; a shared one
  // would make the clip own itself.
  bg_mc->addFrameScript(kReadFrame, [weak, bg = bg_mc.get()] {
    bg->stop();
    if (auto self = weak.lock()) self->showText();
  });
  bg_mc->addFrameScript(kOverFrame, [weak, bg = bg_mc.get()] {
    bg->gotoAndStop(1);
    if (auto self = weak.lock()) self->onOver();
  });
  bg_mc->gotoAndStop(1);
  setBody(nullptr);
  close_ = close_btn->addEventListener(rt::MouseEvent::CLICK, [weak](rt::Event& e) {
    if (auto self = weak.lock()) self->onClose(e);
  });
  bodyText_txt->visible = false;
  disablePointer(*bodyText_txt);
}

void BlackLayer::setText(Pages pages) {
  if (!pages) {
    visible = false;
    bodyText_txt->setText("");
    bodyText_txt->visible = false;
    return;
  }
  strArr = std::move(pages);
  strIndex = 0;
  visible = true;
  bodyText_txt->setText("");
  bodyText_txt->visible = true;
  // The close button belongs to close-ups, and a narration advances by taps on the panel; setBody
  // shows the button again.
  close_btn->visible = false;
  bg_mc->gotoAndPlay(2);
}

void BlackLayer::showText() {
  // Taps are heard only from the first step on, so one made during the first fade-in cannot skip a
  // line; later steps find the listener active.
  if (!tap_.active()) {
    std::weak_ptr<BlackLayer> weak = std::static_pointer_cast<BlackLayer>(shared_from_this());
    tap_ = addEventListener(rt::MouseEvent::CLICK, [weak](rt::Event& e) {
      if (auto self = weak.lock()) self->onTalkClick(e);
    });
  }
  if (!strArr) return;
  const auto& pages = *strArr;
  // Loops so that a page break is passed in the same step as the line after it. With the entries
  // a, b, break, c the steps show a, then a and b, then c alone, and the fourth step ends the
  // narration.
  while (true) {
    if (strIndex >= static_cast<int>(pages.size())) {
      if (cb_textOver) {
        auto cb = cb_textOver;
        cb();
      }
      cb_textOver = nullptr;
      bg_mc->gotoAndPlay("over");
      tap_.reset();
      return;
    }
    const auto& entry = pages[strIndex];
    ++strIndex;
    if (!entry) {
      bodyText_txt->setText("");  // a page break costs no tap
      continue;
    }
    bodyText_txt->setText(bodyText_txt->text() + "\n" + *entry);
    return;
  }
}

void BlackLayer::onTalkClick(rt::Event&) { showText(); }

void BlackLayer::onOver() { setText(nullptr); }

void BlackLayer::setBody(std::shared_ptr<rt::DisplayObject> mc) {
  close_btn->visible = true;
  bodyText_txt->visible = false;
  body = mc;
  // Emptying the holder first keeps at most one close-up in it, and with a null mc it also removes
  // the old one.
  tools::clearChildren(*body_mc);
  if (mc) {
    body_mc->addChild(std::move(mc));
    visible = true;
  } else {
    visible = false;
  }
}

void BlackLayer::onClose(rt::Event&) { setBody(nullptr); }
