/*
 * Plays a dialogue record line by line. setVO hides the UI layer and shows the first line; taps
 * then advance voIndex until the lines run out, when endDialogue hides the layer, brings the UI
 * back and runs cb_talkOver. Text, name and portraits change together in showLine, with the
 * speaker's side lit and the other dimmed.
 */
#include "src/layer/TalkLayer.h"

#include <array>

#include "runtime/core/Trace.h"
#include "src/layer/UILayer.h"
#include "src/layer/childOf.h"
#include "src/layer/disablePointer.h"
#include "src/stringTable/StringTable.h"

namespace {

// The name key of each speaker index 1 to 6; 0 (narrator) and 7 have none.
const char* nameKey(int speaker) {
  // Slot 0 is null so that a speaker index can be used directly: 3 gives "call_nver", while 7
  // equals the array's size and fails the bound check.
  static constexpr std::array<const char*, 7> keys = {
      nullptr, "call_baba", "call_mama", "call_nver", "call_erzi", "call_yisheng", "call_waigong"};
  return speaker >= 1 && speaker < static_cast<int>(keys.size()) ? keys[speaker] : nullptr;
}

// No key, or a value that is not a caption, gives an empty name.
std::string speakerName(int speaker) {
  const char* key = nameKey(speaker);
  if (!key) return "";
  const auto& v = stringTable::StringTable::getString(key);
  return v.isCaption() ? v.caption() : "";
}

// Frame 1 of a portrait is its lit state and frame 2 its dimmed one; the face inside takes the
// speaker index as its frame number.
void light(rt::MovieClip& face, int speaker) {
  face.visible = true;
  face.gotoAndStop(1);
  childOf<rt::MovieClip>(face, "face_mc")->gotoAndStop(speaker);
}

// A side that has not spoken yet is still hidden and stays so, which lets the first speaker stand
// alone.
void dim(rt::MovieClip& face) {
  if (face.visible) face.gotoAndStop(2);
}

}  // namespace

const std::vector<std::string>& TalkLayer::requiredNames() {
  static const std::vector<std::string> names = {"name_txt", "text_txt", "faceL_mc", "faceR_mc", "bg_mc"};
  return names;
}

void TalkLayer::construct() {
  name_txt = childOf<rt::TextField>(*this, "name_txt");
  text_txt = childOf<rt::TextField>(*this, "text_txt");
  faceL_mc = childOf<rt::MovieClip>(*this, "faceL_mc");
  faceR_mc = childOf<rt::MovieClip>(*this, "faceR_mc");
  bg_mc = childOf<rt::DisplayObject>(*this, "bg_mc");
  disablePointer(*name_txt);
  disablePointer(*text_txt);
  // The portraits and the background are part of the layer's tap area.
  mouseChildren = false;
  std::weak_ptr<TalkLayer> weak = std::static_pointer_cast<TalkLayer>(shared_from_this());
  tap_ = addEventListener(rt::MouseEvent::CLICK, [weak](rt::Event& e) {
    if (auto self = weak.lock()) self->onTalkClick(e);
  });
}

void TalkLayer::setUiLayerVisible(bool b) {
  if (auto ui = uiLayer.lock()) ui->visible = b;
}

void TalkLayer::setVO(Record vo) {
  voIndex = 0;
  if (!vo) {
    visible = false;
    setUiLayerVisible(true);
    return;
  }
  visible = true;
  setUiLayerVisible(false);
  currVO = std::move(vo);
  // Both portraits start hidden so that none is left from the previous record; setAvatar brings
  // each in when its side first speaks.
  faceL_mc->visible = false;
  faceR_mc->visible = false;
  if (currVO->strArray.empty()) {
    // A record without lines has nothing to show: it ends at once.
    rt::trace("TalkLayer: a dialogue record without lines ends at once");
    endDialogue();
    return;
  }
  showLine(currVO->strArray[0]);
}

void TalkLayer::showLine(const stringTable::StringItemVO& line) {
  text_txt->setText(line.str);
  setAvatar(line);
}

void TalkLayer::setAvatar(const stringTable::StringItemVO& line) {
  if (line.isNarrator()) {
    name_txt->setText("");
    faceL_mc->visible = false;
    faceR_mc->visible = false;
    return;
  }
  name_txt->setText(speakerName(line.avatarIndex));
  if (line.isLeft()) {
    light(*faceL_mc, line.avatarIndex);
    dim(*faceR_mc);
  } else {
    light(*faceR_mc, line.avatarIndex);
    dim(*faceL_mc);
  }
}

void TalkLayer::onTalkClick(rt::Event&) {
  if (!currVO || !visible) return;  // nothing loaded, or closed: the tap does nothing
  // A record marked defaultText closes on the first tap, whatever its number of lines, and does
  // not run cb_talkOver.
  if (currVO->defaultText) {
    visible = false;
    setUiLayerVisible(true);
    return;
  }
  // With two lines, the first tap raises voIndex to 1 and shows the second line; the next raises
  // it to 2, the size, and ends the dialogue.
  ++voIndex;
  if (voIndex >= static_cast<int>(currVO->strArray.size())) {
    endDialogue();
    return;
  }
  showLine(currVO->strArray[voIndex]);
}

// Hiding comes before the callback: if the callback opens another record through setVO, hiding
// afterwards would close that one.
void TalkLayer::endDialogue() {
  visible = false;
  setUiLayerVisible(true);
  if (cb_talkOver) {
    // Called first and cleared after it returns: a callback set meanwhile is lost.
    auto cb = cb_talkOver;
    cb();
  }
  cb_talkOver = nullptr;
}
