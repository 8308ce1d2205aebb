#pragma once
// The inventory panel: one row of seven cells, the selected item's name and big picture, the
// combining mode with its two slots, the amulet bag, and the inspect, save, combine, back,
// music, sound and cloud buttons. Records past the seventh are held and saved but shown in no
// cell; the HUD's current-item box cycles through all of them.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/display/Bitmap.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/text/TextField.h"
#include "src/layer/item/ItemVO.h"
#include "src/tools/tableManager/TableManager.h"

class ItemBox;
class Play;

class ItemLayer : public rt::Sprite {
 public:
  static const std::vector<std::string>& requiredNames();
  static constexpr const char* INDEX_ERROR = "报错了,,,...道具索引超出了范围.";
  // Shown in the panel's tip when a save could not be written.
  static constexpr const char* SAVE_FAILED_TEXT = "保存失敗，請稍後再試.";
  void construct() override;
  // The play this panel belongs to; the play hands itself over when it builds the panel.
  void setPlay(std::weak_ptr<Play> play) { play_ = std::move(play); }

  void addItem(const ItemVOPtr& vo, bool isHecheng = false);
  void deleteItem(const std::string& id, bool isHecheng = false);
  void setCurrentItem(int index, bool isHecheng = false) { setCurrItem(index, isHecheng); }
  void setCurrItem(int index, bool isHecheng = false);
  void showBigPic(const ItemVOPtr& vo);
  void clearAll();

  bool isSynthesis() const { return _isSynthesis; }
  void setIsSynthesis(bool b);

  void addAmulet(int index);
  void setAmulet(int index);
  void refreshAmuletSight();
  void refreshMusicBtn();
  // Null hides the tip; a text shows as plain text, the clip plays from frame 2.
  void showCenterTips(const std::optional<std::string>& str);

  void nimbrelSaveClick(rt::Event& e);
  void onItemBackClick(rt::Event& e);
  void onSeeClick(rt::Event& e);
  void onHechengClick(rt::Event& e);
  void onSaveClick(rt::Event& e);
  void onItemClick(rt::Event& e);
  void onItemSynthesis1Click(rt::Event& e);
  void onItemSynthesis2Click(rt::Event& e);

  // The listed records (not those in the combine slots).
  std::vector<ItemVOPtr> listedItems();

  // Editor children.
  std::shared_ptr<rt::DisplayObjectContainer> pic_mc;
  std::shared_ptr<rt::DisplayObjectContainer> itemBox_mc;
  std::shared_ptr<rt::SimpleButton> back_btn, see_btn, save_btn, hecheng_btn, nimbrel_btn;
  std::shared_ptr<rt::MovieClip> synthesis_mc;
  std::shared_ptr<ItemBox> item1_mc, item2_mc;
  std::shared_ptr<rt::TextField> itemName_txt;
  std::shared_ptr<rt::MovieClip> centerTips_mc;
  std::shared_ptr<rt::DisplayObjectContainer> yy_btn, yx_btn;
  std::shared_ptr<rt::DisplayObject> yyx_mc, yxx_mc;

  // Fields.
  tools::TableManager tableManager;
  std::vector<int> amuletBag;
  int amuletIndex = -1;
  int crrAmuletPos = -1;
  std::optional<std::string> synthesis_1;
  std::optional<std::string> synthesis_2;
  std::map<std::string, std::string> synthesisMap;
  std::shared_ptr<rt::DisplayObject> amuletPic1, amuletPic2, amuletPic3;
  std::shared_ptr<rt::Bitmap> picBitmap;

 private:
  void onMusicClick(rt::Event& e);
  void onSoundClick(rt::Event& e);
  void enterSynthesis();
  void tryCombine();
  void stepBack();
  void returnToList(const ItemVOPtr& vo);
  void putInSlot(ItemBox& slot, std::optional<std::string>& slotId, const ItemVOPtr& vo);
  void emptySlot(ItemBox& slot, std::optional<std::string>& slotId);
  void showSelectedLook(ItemVO& vo);
  void clearSelectedLook();
  static std::shared_ptr<rt::BitmapData> smallPictureCopy(const ItemVO& vo);

  // A caption in the play's caption layer.
  void caption(const std::string& text) const;

  bool _isSynthesis = false;
  rt::Subscriptions subs_;
  std::weak_ptr<Play> play_;
};
