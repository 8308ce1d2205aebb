#pragma once
// The dialogue layer: plays a dialogue record line by line with the speaker's name and portrait.
// A tap anywhere on the stage while it is open (its background covers the stage) moves to the
// next line; the tap after the last line closes it and calls cb_talkOver once.
#include <functional>
#include <memory>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"
#include "src/stringTable/StringVO.h"

class UILayer;

class TalkLayer : public rt::Sprite {
 public:
  using Record = std::shared_ptr<const stringTable::StringVO>;
  // The instance names the symbol must have.
  static const std::vector<std::string>& requiredNames();
  // Speaker 7 has a portrait but no name key: the name field shows nothing for it.
  static constexpr int SPEAKER_NO_NAME = 7;

  void construct() override;

  // Opens the record at its first line; none hides the layer (the callback stays).
  void setVO(Record vo);
  void onTalkClick(rt::Event& e);
  void setAvatar(const stringTable::StringItemVO& line);
  void setUiLayerVisible(bool b);

  std::shared_ptr<rt::TextField> name_txt;
  std::shared_ptr<rt::TextField> text_txt;
  std::shared_ptr<rt::MovieClip> faceL_mc;
  std::shared_ptr<rt::MovieClip> faceR_mc;
  std::shared_ptr<rt::DisplayObject> bg_mc;

  Record currVO;
  int voIndex = 0;
  std::function<void()> cb_talkOver;
  // The HUD hidden while a dialogue is open; the scenes' instances have none.
  std::weak_ptr<UILayer> uiLayer;

 private:
  void endDialogue();
  void showLine(const stringTable::StringItemVO& line);
  rt::Subscription tap_;
};
