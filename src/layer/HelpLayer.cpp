/*
 * Shows one help clip inside an opening and closing timeline. setBody swaps the clip in and plays
 * the layer from frame 1 to its stop at frame 4; the close button plays from the label "over", and
 * frame 7 then empties and hides the layer. Turning a page moves the clip's own playhead, so the
 * current page is kept in the clip and not in the layer.
 */
#include "src/layer/HelpLayer.h"

#include "src/layer/childOf.h"
#include "src/layer/disablePointer.h"
#include "src/tools/utils/clearChildren.h"

const std::vector<std::string>& HelpLayer::requiredNames() {
  static const std::vector<std::string> names = {"mc_mc"};
  return names;
}

void HelpLayer::construct() {
  mc_mc = childOf<rt::DisplayObjectContainer>(*this, "mc_mc");
  body_mc = childOf<rt::DisplayObjectContainer>(*mc_mc, "body_mc");
  prev_btn = childOf<rt::SimpleButton>(*mc_mc, "prev_btn");
  next_btn = childOf<rt::SimpleButton>(*mc_mc, "next_btn");
  close_btn = childOf<rt::SimpleButton>(*mc_mc, "close_btn");
  addFrameScript(OPENED_FRAME, [this] { stop(); });
  // The clip is dropped only at this frame, so it stays in place while the closing animation runs.
  addFrameScript(CLOSED_FRAME, [this] {
    gotoAndStop(1);
    setBody(nullptr);
  });
  gotoAndStop(1);
  std::weak_ptr<HelpLayer> weak = std::static_pointer_cast<HelpLayer>(shared_from_this());
  auto wire = [&](const std::shared_ptr<rt::SimpleButton>& btn, void (HelpLayer::*handler)(rt::Event&)) {
    subs_ += btn->addEventListener(rt::MouseEvent::CLICK, [weak, handler](rt::Event& e) {
      if (auto self = weak.lock()) ((*self).*handler)(e);
    });
  };
  wire(prev_btn, &HelpLayer::onPrevClick);
  wire(next_btn, &HelpLayer::onNextClick);
  wire(close_btn, &HelpLayer::onCloseClick);
}

void HelpLayer::setBody(std::shared_ptr<rt::MovieClip> mc) {
  tools::clearChildren(*body_mc);
  body_ = std::move(mc);
  if (!body_) {
    visible = false;
    return;
  }
  visible = true;
  disablePointer(*body_);
  body_mc->addChild(body_);
  playHelp();
  refreshPageButtons();
}

void HelpLayer::playHelp() { gotoAndPlay(1); }

void HelpLayer::overHelp() { gotoAndPlay("over"); }

// Shows both arrows, then hides those that lead nowhere: a clip of three pages has only next on
// page 1, both on page 2 and only prev on page 3, while a single page has neither.
void HelpLayer::refreshPageButtons() {
  prev_btn->visible = true;
  next_btn->visible = true;
  if (!body_) return;
  if (body_->currentFrame() <= 1) prev_btn->visible = false;
  if (body_->currentFrame() >= body_->totalFrames()) next_btn->visible = false;
}

void HelpLayer::onPrevClick(rt::Event&) {
  if (!body_) return;
  if (body_->currentFrame() > 1) body_->gotoAndStop(body_->currentFrame() - 1);
  refreshPageButtons();
}

void HelpLayer::onNextClick(rt::Event&) {
  if (!body_) return;
  if (body_->currentFrame() < body_->totalFrames()) body_->gotoAndStop(body_->currentFrame() + 1);
  refreshPageButtons();
}

void HelpLayer::onCloseClick(rt::Event&) { overHelp(); }
