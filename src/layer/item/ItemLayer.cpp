/*
 * Runs the inventory panel: a table of item records, the selected item's name and big picture, the
 * combine slots and the amulet bag. construct binds the editor children and wires the buttons;
 * after that, taps and calls from outside drive it. The selected position is stored in the play,
 * not here, so selecting, adding and deleting must keep it in step with the table and with the
 * isSelected flag on the records. The play is held weakly, and the methods that need it lock it
 * first and skip that work when it is gone.
 */
#include "src/layer/item/ItemLayer.h"

#include <stdexcept>

#include "runtime/library/Library.h"
#include "src/layer/AlertLayer.h"
#include "src/layer/RunServices.h"
#include "src/layer/SightLayer.h"
#include "src/layer/UILayer.h"
#include "src/layer/appLog.h"
#include "src/layer/childOf.h"
#include "src/layer/disablePointer.h"
#include "src/layer/item/ItemBox.h"
#include "src/layer/item/showItemCaption.h"
#include "src/nimbrel/NimbrelCloudStorage.h"
#include "src/play/Play.h"
#include "src/stringTable/StringTable.h"
#include "src/tools/sound/SoundManager.h"
#include "src/tools/utils/myTrace.h"

namespace {

// Asks whether to upload the current save to the cloud; the bracket adds that the local save is
// not modified.
constexpr const char* kUploadPrompt = "您要將現在的遊戲存檔上傳到Nimbrel雲嘛？（不會修改本地存檔）";
constexpr int kPictureCopySize = 50;

}  // namespace

const std::vector<std::string>& ItemLayer::requiredNames() {
  static const std::vector<std::string> names = {
      "pic_mc",       "itemBox_mc",    "back_btn", "see_btn", "save_btn", "hecheng_btn", "synthesis_mc",
      "itemName_txt", "centerTips_mc", "yy_btn",   "yx_btn",  "yyx_mc",   "yxx_mc",      "nimbrel_btn"};
  return names;
}

void ItemLayer::construct() {
  pic_mc = childOf<rt::DisplayObjectContainer>(*this, "pic_mc");
  itemBox_mc = childOf<rt::DisplayObjectContainer>(*this, "itemBox_mc");
  back_btn = childOf<rt::SimpleButton>(*this, "back_btn");
  see_btn = childOf<rt::SimpleButton>(*this, "see_btn");
  save_btn = childOf<rt::SimpleButton>(*this, "save_btn");
  hecheng_btn = childOf<rt::SimpleButton>(*this, "hecheng_btn");
  nimbrel_btn = childOf<rt::SimpleButton>(*this, "nimbrel_btn");
  synthesis_mc = childOf<rt::MovieClip>(*this, "synthesis_mc");
  item1_mc = childOf<ItemBox>(*synthesis_mc, "item1_mc");
  item2_mc = childOf<ItemBox>(*synthesis_mc, "item2_mc");
  itemName_txt = childOf<rt::TextField>(*this, "itemName_txt");
  centerTips_mc = childOf<rt::MovieClip>(*this, "centerTips_mc");
  yy_btn = childOf<rt::DisplayObjectContainer>(*this, "yy_btn");
  yx_btn = childOf<rt::DisplayObjectContainer>(*this, "yx_btn");
  yyx_mc = childOf<rt::DisplayObject>(*this, "yyx_mc");
  yxx_mc = childOf<rt::DisplayObject>(*this, "yxx_mc");

  // The handlers hold the layer weakly, so a listener cannot keep it alive. shared_from_this needs
  // a shared_ptr that already owns the layer, so construct must not be called from a constructor.
  std::weak_ptr<ItemLayer> weak = std::static_pointer_cast<ItemLayer>(shared_from_this());
  auto handler = [weak](void (ItemLayer::*method)(rt::Event&)) {
    return [weak, method](rt::Event& e) {
      if (auto self = weak.lock()) ((*self).*method)(e);
    };
  };
  auto wire = [&](rt::DisplayObject& target, void (ItemLayer::*method)(rt::Event&)) {
    subs_ += target.addEventListener(rt::MouseEvent::CLICK, handler(method));
  };

  // 1. music and sound switches
  wire(*yy_btn, &ItemLayer::onMusicClick);
  wire(*yx_btn, &ItemLayer::onSoundClick);
  disablePointer(*yyx_mc);
  disablePointer(*yxx_mc);
  // 2. amulet icons
  auto& lib = rt::Library::instance();
  amuletPic1 = lib.create("amulet_001");
  amuletPic2 = lib.create("amulet_002");
  amuletPic3 = lib.create("amulet_003");
  // 3. name and big picture
  disablePointer(*itemName_txt);
  picBitmap = std::make_shared<rt::Bitmap>();
  pic_mc->addChild(picBitmap);
  // 4. one row of seven cells, no page indicator
  tableManager.init(itemBox_mc, 7, 1, ItemBox::QUALIFIED_NAME, nullptr, 5, 5, true);
  tableManager.setIsAutoVisible(true);
  tableManager.refreshAll();
  tableManager.addItemEventListener(rt::MouseEvent::CLICK, handler(&ItemLayer::onItemClick));
  // 5. amulet bag and combinations
  amuletBag.clear();
  // Each key is two item ids joined without a separator, and the value is a third id: Item_102 and
  // Item_104 give Item_106.
  synthesisMap = {{"Item_102Item_104", "Item_106"}, {"Item_206Item_207", "Item_209"}, {"Item_805Item_806", "Item_807"}};
  // 6. combine slots
  wire(*item1_mc, &ItemLayer::onItemSynthesis1Click);
  wire(*item2_mc, &ItemLayer::onItemSynthesis2Click);
  synthesis_mc->visible = false;
  // 7. buttons
  wire(*back_btn, &ItemLayer::onItemBackClick);
  wire(*see_btn, &ItemLayer::onSeeClick);
  wire(*hecheng_btn, &ItemLayer::onHechengClick);
  wire(*save_btn, &ItemLayer::onSaveClick);
  // 8. the panel's own tip ends itself on its last frame
  disablePointer(*centerTips_mc);
  // The script belongs to the clip itself, so it captures a raw pointer; a shared one would make
  // the clip own itself and never be freed.
  centerTips_mc->addFrameScript(centerTips_mc->totalFrames(), [tips = centerTips_mc.get()] {
    tips->visible = false;
    tips->gotoAndStop(1);
  });
  showCenterTips(std::nullopt);
  // 9. the cloud button exists in the cloud edition only
  if (RunServices::NIMBREL_EXCLUSIVE_BOOLEAN) wire(*nimbrel_btn, &ItemLayer::nimbrelSaveClick);
  nimbrel_btn->visible = RunServices::NIMBREL_EXCLUSIVE_BOOLEAN;
}

// Keeps the table's order and leaves out entries that asItemVO does not turn into an item.
std::vector<ItemVOPtr> ItemLayer::listedItems() {
  std::vector<ItemVOPtr> out;
  for (const auto& vo : tableManager.getItemVOArray())
    if (auto item = asItemVO(vo)) out.push_back(item);
  return out;
}

// ---- selection ----

std::shared_ptr<rt::BitmapData> ItemLayer::smallPictureCopy(const ItemVO& vo) {
  // The copy starts fully transparent, so a record without a small picture gives an empty square
  // instead of a null bitmap.
  auto bmd = std::make_shared<rt::BitmapData>(kPictureCopySize, kPictureCopySize, true, 0x00000000);
  if (vo.itemPic) bmd->draw(*vo.itemPic);
  return bmd;
}

void ItemLayer::showSelectedLook(ItemVO& vo) {
  itemName_txt->setText(vo.name);
  const auto& picture = vo.bigPic();
  picBitmap->bitmapData = picture;
  const double w = picture ? picture->width() : 0;
  const double h = picture ? picture->height() : 0;
  // Puts the picture's centre on the origin of pic_mc: a 300 x 200 picture goes to (-150, -100).
  // Without a picture both offsets are zero.
  picBitmap->x = -w / 2;
  picBitmap->y = -h / 2;
}

void ItemLayer::clearSelectedLook() {
  itemName_txt->setText("");
  picBitmap->bitmapData = nullptr;
}

// Moves the selection to index, or clears it when index is negative. The old record loses its mark
// before the new one gets it, so choosing the same index again ends with the record selected.
void ItemLayer::setCurrItem(int index, bool) {
  auto game = play_.lock();
  if (!game) return;
  const int n = tableManager.length();
  // Checked before anything changes, so a bad index leaves the old selection whole. With three
  // items, 2 is the last valid index and 3 throws.
  if (index >= n) throw std::out_of_range(INDEX_ERROR);
  // A reference into the play: the assignments below change the stored position itself.
  std::int32_t& currItemPos = game->currItemPosition();
  auto previous = asItemVO(tableManager.getVOByPos(currItemPos));
  if (previous) {
    previous->isSelected = false;
    previous->refreshItem();
  }
  if (index < 0) {
    clearSelectedLook();
    currItemPos = -1;
    game->ui()->clearCurrItem();
  } else {
    auto vo = asItemVO(tableManager.getVOByPos(index));
    currItemPos = index;
    game->ui()->setCurrItemBmp(smallPictureCopy(*vo));
    // In combine mode the big picture is blanked and the name field is left as it is.
    if (!_isSynthesis) showSelectedLook(*vo);
    else picBitmap->bitmapData = nullptr;
    vo->isSelected = true;
    vo->refreshItem();
  }
  tableManager.refreshAll();
}

void ItemLayer::caption(const std::string& text) const {
  if (auto game = play_.lock()) showItemCaption(*game, text);
}

// Changes only the name and big picture; the selected position and the marks on the records stay
// as they are.
void ItemLayer::showBigPic(const ItemVOPtr& vo) {
  if (vo) showSelectedLook(*vo);
}

// ---- adding and deleting ----

void ItemLayer::addItem(const ItemVOPtr& vo, bool isHecheng) {
  if (!vo) {
    tools::myTrace("ItemLayer.addItem: no record given");
    return;
  }
  // An item made by combining arrives without the pick-up sound.
  if (!isHecheng) tools::SoundManager::instance().playSound("addItemS");
  tableManager.addItemVO(vo);
  // The position is read only after the record has joined the table, since it is the place there
  // that gets selected.
  setCurrentItem(vo->pos());
  tableManager.refreshAll();
  caption(tableText("common_addItem") + "<font color = '#00AA00'>" + vo->name + "</font>.");
}

void ItemLayer::deleteItem(const std::string& id, bool isHecheng) {
  auto vo = asItemVO(tableManager.getVOById(id));
  if (!vo) {
    tools::myTrace("ItemLayer.deleteItem: no listed item " + id);
    return;
  }
  // The mark is removed and the selection cleared while the record is still listed; after the
  // deletion its position may belong to another item.
  if (vo->isSelected) {
    vo->isSelected = false;
    vo->refreshItem();
    setCurrentItem(-1);
  }
  const int j = vo->pos();
  const int n = tableManager.length();
  // Deleting the last record moves no other. The first item is then selected, unless the list is
  // now empty or the deletion is part of combining, where nothing stays selected.
  if (j == n - 1) {
    tableManager.deleteVOByPos(j);
    if (n > 1 && !isHecheng) setCurrentItem(0);
    else setCurrentItem(-1);
    tableManager.refreshAll();
    return;
  }
  tableManager.deleteVOByPos(j);
  tableManager.refreshAll();
  // Records behind the deleted one move down by one, and the stored position must follow. With
  // four items, position 3 selected and 1 deleted, it becomes 2, so the next selection change
  // unmarks the right record.
  if (auto game = play_.lock(); game && game->currItemPosition() > j) --game->currItemPosition();
  // j is still a valid index, because the deleted record was not the last; it now names the one
  // that followed.
  setCurrentItem(j);
}

void ItemLayer::clearAll() {
  // The selection goes first, while its record can still be found in the table and unmarked.
  setCurrentItem(-1);
  tableManager.clearAllVO();
  tableManager.refreshAll();
  setAmulet(0);
  amuletBag.clear();
  crrAmuletPos = -1;
}

// ---- amulets ----

void ItemLayer::addAmulet(int index) {
  if (index < 1 || index > 3) {
    tools::myTrace("ItemLayer.addAmulet: no amulet " + std::to_string(index));
    return;
  }
  amuletBag.push_back(index);
  // The newest amulet becomes the current one: adding to a bag of two gives position 2. Nothing
  // here stops the same amulet from being added twice.
  crrAmuletPos = static_cast<int>(amuletBag.size()) - 1;
  setAmulet(index);
}

void ItemLayer::setAmulet(int index) {
  auto game = play_.lock();
  auto ui = game ? game->ui() : nullptr;
  if (!ui) return;
  // Zero means no amulet: the HUD box is emptied and the crosshair is not touched.
  if (index == 0) {
    amuletIndex = 0;
    ui->amuletList_mc->pic(nullptr);
    return;
  }
  amuletIndex = index;
  const std::shared_ptr<rt::DisplayObject>* icons[] = {&amuletPic1, &amuletPic2, &amuletPic3};
  ui->amuletList_mc->pic(index >= 1 && index <= 3 ? *icons[index - 1] : nullptr);
  refreshAmuletSight();
}

void ItemLayer::refreshAmuletSight() {
  auto game = play_.lock();
  auto sight = game ? game->sight() : nullptr;
  auto cross = sight ? sight->zhunxing_mc() : nullptr;
  // The crosshair exists only on the sight's frame 1, so while the daughter's sight is shown this
  // returns and does not switch the sight back.
  if (!cross) return;
  sight->gotoAndStop(1);
  // With no current amulet the crosshair keeps the frame it shows.
  if (amuletIndex < 1) return;
  if (auto mc = cross->getChild<rt::MovieClip>("mc_mc")) mc->gotoAndStop(amuletIndex);
}

// ---- tips and switches ----

void ItemLayer::refreshMusicBtn() {
  auto& sound = tools::SoundManager::instance();
  // The two marks stand for "off", so each shows when its sound is not playing.
  yyx_mc->visible = !sound.isMusicPlay();
  yxx_mc->visible = !sound.isSoundPlay();
}

void ItemLayer::showCenterTips(const std::optional<std::string>& str) {
  if (!str) {
    centerTips_mc->visible = false;
    centerTips_mc->gotoAndStop(1);
    return;
  }
  auto mc = childOf<rt::DisplayObjectContainer>(*centerTips_mc, "mc_mc");
  childOf<rt::TextField>(*mc, "txt_txt")->setText(*str);
  centerTips_mc->visible = true;
  // Play starts at frame 2 because the clip rests on frame 1; the script on its last frame hides
  // it again.
  centerTips_mc->gotoAndPlay(2);
}

void ItemLayer::onMusicClick(rt::Event&) {
  tools::SoundManager::instance().onMusicBtnClick();
  refreshMusicBtn();
}

void ItemLayer::onSoundClick(rt::Event&) {
  tools::SoundManager::instance().onSoundBtnClick();
  refreshMusicBtn();
}

// ---- buttons ----

void ItemLayer::onItemBackClick(rt::Event&) {
  // In combine mode the first tap only leaves that mode; the next one hides the panel.
  if (_isSynthesis) setIsSynthesis(false);
  else visible = false;
}

void ItemLayer::onSeeClick(rt::Event&) {
  auto game = play_.lock();
  if (!game) return;
  // Combine mode is refused before the selection is looked at, so its caption appears even when
  // nothing is selected.
  if (_isSynthesis) {
    caption(tableText("common_noSee"));
    return;
  }
  auto vo = asItemVO(tableManager.getVOByPos(game->currItemPosition()));
  if (!vo) {
    caption(tableText("common_noCurrItem"));
    return;
  }
  if (vo->defaultInfo.isNone()) {
    tools::myTrace("ItemLayer.see: " + vo->itemId() + " has no description");
    return;
  }
  game->showText(vo->defaultInfo);
}

void ItemLayer::onHechengClick(rt::Event&) { setIsSynthesis(true); }

void ItemLayer::onSaveClick(rt::Event&) {
  try {
    if (auto game = play_.lock()) game->saveGame();
  } catch (const std::exception& e) {
    appLog(std::string("save failed: ") + e.what());
    showCenterTips(std::string(SAVE_FAILED_TEXT));
  }
}

void ItemLayer::nimbrelSaveClick(rt::Event&) {
  if (!RunServices::NIMBREL_EXCLUSIVE_BOOLEAN) return;
  auto dialog = RunServices::exitDialog;
  if (!dialog) return;
  dialog->setText(kUploadPrompt);
  // The dialog is shared with the exit question and its callbacks are one-shot, so both are set
  // anew on each tap, before it opens. The upload starts only on OK.
  dialog->cb_ok = [] {
    if (RunServices::nimbrelCloud) RunServices::nimbrelCloud->upload();
  };
  dialog->cb_cancel = [] { RunServices::onQuitCancelOnlyClose(); };
  dialog->show();
}
