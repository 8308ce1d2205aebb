#pragma once
// The HUD: arrows, current item and amulet boxes, switch-player and help buttons, room-name
// banner, centre tips and glow hint. It handles no taps itself: Game wires its controls.
#include <memory>
#include <string>

#include "runtime/display/Bitmap.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/text/TextField.h"

class ItemBox;

class UILayer : public rt::Sprite {
 public:
  static const std::vector<std::string>& requiredNames();
  // The centre tips hide themselves on this frame of their clip.
  static constexpr int CENTER_TIPS_END_FRAME = 70;
  void construct() override;

  // 1 father (items), 2 mother (amulets), 3 daughter (neither); other values change nothing.
  void setType(int num);
  // None hides the tips; a text shows it formatted and plays the clip from frame 2.
  void showCenterTips(const std::optional<std::string>& str);
  void showName(const std::string& txt);
  void switchPlayerView(int num);
  void setCurrItemBmp(std::shared_ptr<rt::BitmapData> bmd);
  // Empties the current-item box (nothing selected).
  void clearCurrItem();
  // 1: (398, 24); 2: (447, 34); other values leave the glow where it is.
  void setLightLocation(int num);
  void setIsFaceLightShow(bool b);
  bool isFaceLightShow() const;

  std::shared_ptr<rt::SimpleButton> right_btn, left_btn, up_btn, down_btn;
  std::shared_ptr<ItemBox> currItem_mc;
  std::shared_ptr<rt::DisplayObjectContainer> itemList_mc;
  std::shared_ptr<ItemBox> amuletList_mc;
  std::shared_ptr<rt::SimpleButton> userAmulet_btn;
  std::shared_ptr<rt::MovieClip> switchPlayer_btn;
  std::shared_ptr<rt::MovieClip> mingzi_mc;
  std::shared_ptr<rt::MovieClip> qiehuan_mc;
  std::shared_ptr<rt::DisplayObjectContainer> help_mc;
  std::shared_ptr<rt::MovieClip> centerTips_mc;  // centerTips_315
  std::shared_ptr<rt::MovieClip> huanrenguang_mc;
  std::shared_ptr<rt::SimpleButton> qiehuan_btn;

  std::shared_ptr<rt::Bitmap> currItemBitmap;
};
