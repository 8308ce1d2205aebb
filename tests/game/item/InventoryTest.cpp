// The inventory panel as the player uses it: picking up, selecting, deleting, combining, the
// amulet bag, and the item table behind it.
#include <algorithm>
#include <string>
#include <vector>

#include "src/shell/Quenfold.h"
#include "src/layer/AlertLayer.h"
#include "src/layer/item/ItemBox.h"
#include "src/nimbrel/NimbrelCloudStorage.h"
#include "runtime/storage/Storage.h"
#include "src/tools/save/SaveBin.h"
#include "tests/game/controller/PlayFixture.h"
#include "app/harness/GameDriver.h"

namespace itemtest {
namespace {

// Drives the inventory panel of a live play with presses and releases on its buttons and cells,
// then reads back the panel, the HUD, the caption and the save. Items go in through give, cellOf
// ties an item id to the cell that shows it, and listed and slot tell a listed record from one
// lying in a combining slot. Cases that loop over variants call fresh again, so each round starts
// with an empty list. The item table, the save and the cloud pointers are reached through statics
// and do not belong to one play.
class Inventory : public controllertest::PlayFixture {
 protected:
  void SetUp() override {
    PlayFixture::SetUp();
    fresh();
  }
  // A new play with its opening dialogue closed and the inventory open.
  void fresh() {
    g = startPlay(true);
    // An open dialogue covers the stage and would take the taps meant for the panel, so it is
    // hidden before the panel is used.
    g->talkLayer->setVO(nullptr);
    panel().visible = true;
  }
  // Looked up through g on each call, because fresh replaces g; a reference kept from before would
  // still mean the earlier play's panel.
  ItemLayer& panel() { return *g->itemsLayer; }
  // Each pick-up becomes the current item, so after give({101, 102, 103}) Item_103 is selected
  // until setCurrentItem picks another.
  void give(std::initializer_list<int> numbers) {
    for (int n : numbers) g->addItemById("Item_" + std::to_string(n));
  }
  // Reads the list alone, in order. A record moved into a combining slot is missing here until it
  // is given back.
  std::vector<std::string> listed() {
    std::vector<std::string> ids;
    for (const auto& vo : panel().listedItems()) ids.push_back(vo->itemId());
    return ids;
  }
  static std::vector<std::string> ids(std::initializer_list<int> numbers) {
    std::vector<std::string> out;
    for (int n : numbers) out.push_back("Item_" + std::to_string(n));
    return out;
  }
  // Counts the flags on the records rather than trusting the current position, so a flag left on a
  // formerly selected record shows up as a count of 2.
  int selectedCount() {
    int n = 0;
    for (const auto& vo : panel().listedItems()) n += vo->isSelected;
    return n;
  }
  // Null when no visible cell shows the id, which is also the answer for a record the list holds
  // beyond its last cell.
  std::shared_ptr<ItemBox> cellOf(const std::string& id) {
    for (const auto& cell : panel().tableManager.getItemMCArray())
      if (cell->visible && cell->vo() && cell->vo()->id == id) return std::static_pointer_cast<ItemBox>(cell);
    return nullptr;
  }
  void tapCentreOf(const rt::DisplayObject& obj) {
    auto p = gamesupport::centreOf(obj);
    harness->press(p.x, p.y);
    harness->release(p.x, p.y);
  }
  // A failed ASSERT leaves only this helper; the calling test goes on without the tap.
  void tapCell(int n) {
    auto cell = cellOf("Item_" + std::to_string(n));
    ASSERT_TRUE(cell) << n;
    tapCentreOf(*cell);
  }
  static bool fileBytesExist() { return rt::Storage::exists(tools::SaveBin::pathOf(OstrelSave::ID)); }
  // An empty optional means the slot is free. Any argument other than 1 reads the second slot.
  std::optional<std::string> slot(int i) { return i == 1 ? panel().synthesis_1 : panel().synthesis_2; }
  std::shared_ptr<Game> g;
};

// The same pick-up runs plain and with isHecheng set. The flag silences addItemS; the caption, the
// selection and the cell's highlighted frame must be the same both times.
TEST_F(Inventory, APickUpPlaysItsSoundShowsItsCaptionAndSelectsIt) {
  for (bool isHecheng : {false, true}) {
    fresh();
    harness->sound().clear();
    g->addItemById("Item_101", isHecheng);
    const auto names = played();
    EXPECT_EQ(std::count(names.begin(), names.end(), "addItemS"), isHecheng ? 0 : 1);
    EXPECT_EQ(caption(*g), text("common_addItem") + "<font color = '#00AA00'>" + text("item_name_101") + "</font>.");
    EXPECT_EQ(g->currItemPos, 0);
    auto cell = cellOf("Item_101");
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->bg_mc->currentFrame(), 2);
  }
}

// The HUD draws into its own bitmap, currItemBitmap, while itemPic must remain a child of its
// cell. The last two checks would catch a change that moved the picture itself into the HUD.
TEST_F(Inventory, TheHudShowsA50By50CopyWhileThePictureStaysInItsCell) {
  give({104});
  auto vo = ItemLibrary::getItem("Item_104");
  auto& bmp = *g->uiLayer->currItemBitmap;
  ASSERT_TRUE(bmp.bitmapData);
  EXPECT_EQ(bmp.bitmapData->width(), 50);
  EXPECT_EQ(bmp.bitmapData->height(), 50);
  EXPECT_TRUE(bmp.bitmapData->transparent());
  // The top byte of a 32-bit pixel is its alpha, so the shift compares opacity only and ignores
  // colour.
  EXPECT_EQ(bmp.bitmapData->getPixel32(1, 1) >> 24, 0u);    // empty corner stays clear
  EXPECT_NE(bmp.bitmapData->getPixel32(25, 30) >> 24, 0u);  // the box's body is drawn
  EXPECT_TRUE(cellOf("Item_104")->pic_mc->contains(vo->itemPic.get()));
  EXPECT_TRUE(g->uiLayer->currItem_mc->pic_mc->contains(&bmp));
}

TEST_F(Inventory, DeletingMovesTheSelectionToTheRecordThatTookItsPlace) {
  struct Row {
    std::vector<int> list;
    int selected;
    const char* del;
    bool isHecheng;
    std::optional<std::string> after;
  };
  // The selection goes to the deleted record's position, not back to the item that was selected.
  // Deleting Item_102 from index 0 leaves 101, 103 and selects index 1, Item_103. Deleting the
  // last record wraps to the first, Item_101, but with isHecheng set it leaves nothing selected.
  // An id that is not listed changes nothing.
  const Row rows[] = {
      {{101, 102, 103}, 1, "Item_102", false, "Item_103"},
      {{101, 102, 103}, 0, "Item_102", false, "Item_103"},
      {{101, 102, 103}, 2, "Item_101", false, "Item_102"},
      {{101, 102, 103}, 1, "Item_103", false, "Item_101"},
      {{101, 102, 103}, 1, "Item_103", true, std::nullopt},
      {{101}, 0, "Item_101", false, std::nullopt},
      {{101, 102, 103}, 0, "Item_999", false, "Item_101"},
  };
  for (const auto& r : rows) {
    fresh();
    for (int n : r.list) g->addItemById("Item_" + std::to_string(n));
    panel().setCurrentItem(r.selected);
    g->deleteItem(r.del, r.isHecheng);
    EXPECT_EQ(g->getCurrItemID(), r.after) << r.del << " from " << r.selected;
    EXPECT_EQ(selectedCount(), r.after ? 1 : 0) << r.del;
    // With no current item the HUD box must be emptied too, or it would go on showing the deleted
    // item.
    if (!r.after) {
      EXPECT_EQ(g->uiLayer->currItem_mc->pic_mc->numChildren(), 0) << r.del;
    }
  }
}

// The one button has two roles: the first press moves the current item into slot one, and the
// press with both slots filled combines them. With index 1 selected, Item_102 leaves 101, 102,
// 104, 105 and index 1 becomes Item_104; reversed, Item_104 leaves from index 2 and Item_105 moves
// up. Both orders must give Item_106 at the end of the list, with combining still open.
TEST_F(Inventory, EnteringCombiningAndCombiningBothWays) {
  for (bool reversed : {false, true}) {
    fresh();
    give({101, 102, 104, 105});
    panel().setCurrentItem(reversed ? 2 : 1);
    tapCentreOf(*panel().hecheng_btn);
    EXPECT_EQ(slot(1), reversed ? "Item_104" : "Item_102");
    EXPECT_EQ(listed(), reversed ? ids({101, 102, 105}) : ids({101, 104, 105}));
    EXPECT_EQ(g->getCurrItemID(), reversed ? "Item_105" : "Item_104");  // the successor stays selected
    // A record is selected at this point, yet the name and the large picture are blank on entering
    // combining.
    EXPECT_EQ(panel().itemName_txt->text(), "");
    EXPECT_FALSE(panel().picBitmap->bitmapData);
    tapCell(reversed ? 102 : 104);
    EXPECT_EQ(slot(2), reversed ? "Item_102" : "Item_104");
    EXPECT_EQ(g->getCurrItemID(), std::nullopt);
    // Cleared right before the combining press, so the single addItemS counted below belongs to
    // the new item and not to the four pick-ups.
    harness->sound().clear();
    tapCentreOf(*panel().hecheng_btn);
    EXPECT_FALSE(slot(1));
    EXPECT_FALSE(slot(2));
    EXPECT_EQ(listed(), ids({101, 105, 106}));
    EXPECT_EQ(g->getCurrItemID(), "Item_106");
    EXPECT_TRUE(panel().isSynthesis());
    const auto names = played();
    EXPECT_EQ(std::count(names.begin(), names.end(), "addItemS"), 1);
  }
}

// Tapping Item_105 with both slots full sends Item_104 back to the end of the list, giving 101,
// 104, and leaves slot one alone.
TEST_F(Inventory, AThirdItemReplacesSlotTwoAndASaveListsEveryItemOnce) {
  give({101, 102, 104, 105});
  panel().setCurrentItem(1);
  tapCentreOf(*panel().hecheng_btn);
  tapCell(104);
  tapCell(105);
  EXPECT_EQ(listed(), ids({101, 104}));
  EXPECT_EQ(slot(1), "Item_102");
  EXPECT_EQ(slot(2), "Item_105");
  tapCentreOf(*panel().save_btn);
  // The save takes the list first, then slot one, then slot two. Without the slots, saving in the
  // middle of combining would lose 102 and 105.
  EXPECT_EQ(*OstrelSave::instance()->itemArray, ids({101, 104, 102, 105}));
}

TEST_F(Inventory, BackStepsOutOfCombiningAndTheSlotsGiveTheirRecordsBack) {
  // Leaves Item_101 listed, Item_102 in slot one and Item_104 in slot two, the starting point of
  // both halves of the test.
  auto fill = [&] {
    fresh();
    give({101, 102, 104});
    panel().setCurrentItem(1);
    tapCentreOf(*panel().hecheng_btn);
    tapCell(104);
  };
  fill();
  // Back undoes one step per tap: slot two is emptied first, then slot one together with combining
  // itself, and only the third tap closes the panel. Each returned record joins the end of the
  // list.
  tapCentreOf(*panel().back_btn);
  EXPECT_EQ(listed(), ids({101, 104}));
  EXPECT_TRUE(panel().isSynthesis());
  tapCentreOf(*panel().back_btn);
  EXPECT_EQ(listed(), ids({101, 104, 102}));
  EXPECT_FALSE(panel().isSynthesis());
  EXPECT_FALSE(panel().synthesis_mc->visible);
  EXPECT_TRUE(panel().visible);
  tapCentreOf(*panel().back_btn);
  EXPECT_FALSE(panel().visible);

  fill();
  // Emptying slot one while slot two is full moves Item_104 down into slot one, so a lone record
  // is in the first slot. A second tap returns it as well, and combining stays open with both
  // slots empty, unlike with the back button.
  tapCentreOf(*panel().item1_mc);
  EXPECT_EQ(listed(), ids({101, 102}));
  EXPECT_EQ(slot(1), "Item_104");
  EXPECT_FALSE(slot(2));
  EXPECT_TRUE(panel().isSynthesis());
  tapCentreOf(*panel().item1_mc);
  EXPECT_EQ(listed(), ids({101, 102, 104}));
  EXPECT_TRUE(panel().isSynthesis());
}

TEST_F(Inventory, MissesAndInspectingShowTheirTexts) {
  give({101, 105, 403});
  panel().setCurrentItem(0);
  tapCentreOf(*panel().hecheng_btn);
  tapCell(105);
  // A pair that makes nothing shows the caption and keeps both slots filled, so no record is lost
  // by a wrong guess.
  tapCentreOf(*panel().hecheng_btn);
  EXPECT_EQ(caption(*g), text("common_noSynthesis"));
  EXPECT_EQ(slot(1), "Item_101");
  EXPECT_EQ(slot(2), "Item_105");
  tapCentreOf(*panel().see_btn);
  EXPECT_EQ(caption(*g), text("common_noSee"));
  // Two steps back leave combining. They append Item_105 and then Item_101 behind Item_403, which
  // is why index 0 means Item_403 further down.
  tapCentreOf(*panel().back_btn);
  tapCentreOf(*panel().back_btn);
  // An index of -1 is the accepted way to select nothing; it does not count as out of range.
  panel().setCurrentItem(-1);
  tapCentreOf(*panel().see_btn);
  EXPECT_EQ(caption(*g), text("common_noCurrItem"));

  panel().setCurrentItem(0);  // puzzle piece C plays the set's description
  ASSERT_EQ(g->getCurrItemID(), "Item_403");
  tapCentreOf(*panel().see_btn);
  EXPECT_TRUE(g->talkLayer->visible);
  EXPECT_EQ(g->talkLayer->currVO, stringTable::StringTable::getString("item_401").dialogue());
  g->talkLayer->setVO(nullptr);

  // The panel sees this change because getItem hands out the record that the list holds, not a
  // copy.
  ItemLibrary::getItem("Item_403")->defaultInfo = stringTable::StringValue();  // no description: ignored
  tapCentreOf(*panel().see_btn);
  EXPECT_FALSE(g->talkLayer->visible);
  EXPECT_TRUE(logged("has no description"));
}

// With three records, 3 is the first index past the end. The range check has to come before
// anything is written, since position 1 and its single flag must survive the throw.
TEST_F(Inventory, AnIndexPastTheEndThrowsAndChangesNothing) {
  give({101, 102, 103});
  panel().setCurrentItem(1);
  try {
    panel().setCurrentItem(3);
    // Reached only when nothing was thrown.
    FAIL();
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "报错了,,,...道具索引超出了范围.");
  }
  EXPECT_EQ(g->currItemPos, 1);
  EXPECT_EQ(selectedCount(), 1);
}

TEST_F(Inventory, RecordsPastTheSeventhAreHeldAndReachedOnlyByTheHudBox) {
  give({101, 102, 103, 104, 105, 106, 201, 202});
  EXPECT_EQ(panel().tableManager.length(), 8);
  EXPECT_FALSE(cellOf("Item_202"));  // no cell shows the eighth
  int visibleCells = 0;
  for (const auto& cell : panel().tableManager.getItemMCArray()) visibleCells += cell->visible;
  EXPECT_EQ(visibleCells, 7);
  EXPECT_EQ(g->getCurrItemID(), "Item_202");
  // The HUD box steps to the next record and wraps, here from index 7 to index 0. It walks the
  // whole list, not just the seven cells, so it also reaches the eighth record.
  g->onCurrItemClick();
  EXPECT_EQ(g->getCurrItemID(), "Item_101");
  tapCentreOf(*panel().save_btn);
  EXPECT_EQ(OstrelSave::instance()->itemArray->back(), "Item_202");
}

TEST_F(Inventory, TheAmuletBagTakesOnlyTheThreeAmulets) {
  g->addAmulet(1);
  g->addAmulet(2);
  // amuletIndex holds the amulet's number, while crrAmuletPos is its zero-based place in the bag:
  // amulet 2 lies at place 1.
  EXPECT_EQ(panel().amuletIndex, 2);
  EXPECT_EQ(panel().crrAmuletPos, 1);
  // 0 and 4 lie just outside the accepted numbers 1 to 3 and must leave the bag as it is.
  panel().addAmulet(0);
  panel().addAmulet(4);
  EXPECT_EQ(panel().amuletBag, (std::vector<int>{1, 2}));
  EXPECT_TRUE(g->uiLayer->amuletList_mc->pic_mc->contains(panel().amuletPic2.get()));
  // The click moves on from the last place and wraps to the first, which holds amulet 1.
  g->onCurrAmuletClick();
  EXPECT_EQ(panel().amuletIndex, 1);
}

TEST_F(Inventory, TheItemTableHoldsFortyNineRecordsWithTheirPictures) {
  // The count is fixed on purpose: adding or removing an item record means changing this number as
  // well.
  EXPECT_EQ(ItemLibrary::itemLib.size(), 49u);
  for (const auto& id : ItemLibrary::itemIds()) {
    auto vo = ItemLibrary::getItem(id);
    ASSERT_TRUE(vo) << id;
    EXPECT_TRUE(vo->itemPic) << id;
    ASSERT_TRUE(vo->bigPic()) << id;
    EXPECT_GT(vo->bigPic()->width(), 50) << id;
    EXPECT_FALSE(vo->name.empty()) << id;
    EXPECT_TRUE(vo->defaultInfo.isDialogue()) << id;
  }
  // An id outside the table gives null instead of an empty record.
  EXPECT_FALSE(ItemLibrary::getItem("Item_205"));
  EXPECT_NE(ItemLibrary::getItem("Item_804")->itemPic, ItemLibrary::getItem("Item_803")->itemPic);
  EXPECT_EQ(ItemLibrary::getItem("Item_602")->defaultInfo.dialogue(), ItemLibrary::getItem("Item_601")->defaultInfo.dialogue());
}

// The real cloud client behind the button: the prompt's close button starts nothing; its OK
// starts the upload, whose first step closes the prompt and opens the login page.
TEST_F(Inventory, TheCloudButtonAsksBeforeItUploadsAndCancelOnlyCloses) {
  struct Host : nimbrel::NimbrelHost {
    void onQuitCancelOnlyClose() override { Quenfold::onQuitCancelOnlyClose(); }
    // The upload gets an empty save here; the test follows it only as far as the login step.
    std::vector<std::uint8_t> getGameSaveByteArray() override { return {}; }
  } host;
  auto dialog = rt::Library::instance().create<AlertLayer>("AlertLayer");
  stage().addChild(dialog);
  auto cloud = std::make_shared<nimbrel::NimbrelCloudStorage>();
  cloud->init(rt::Runtime::instance().stagePtr());
  cloud->host = &host;
  Quenfold::exitDialog = dialog;
  Quenfold::nimbrelCloud = cloud;
  // Counts every matching page opened so far, so the expected values are running totals over both
  // rounds.
  auto loginPages = [&] {
    int n = 0;
    for (const auto& c : harness->openedUrls()) n += c.url.find("/oauth/2.0/authorize?") != std::string::npos;
    return n;
  };
  ASSERT_TRUE(panel().nimbrel_btn->visible);
  tapCentreOf(*panel().nimbrel_btn);
  EXPECT_TRUE(dialog->visible);
  EXPECT_EQ(dialog->txt_txt->text(), "您要將現在的遊戲存檔上傳到Nimbrel雲嘛？（不會修改本地存檔）");
  // The alert plays its opening frames first and stands on frame 10 after ten ticks; the button is
  // tapped once it is open.
  tick(10);
  tapCentreOf(*dialog->close_btn);
  tick(12);
  EXPECT_FALSE(dialog->visible);
  EXPECT_EQ(cloud->flow(), nimbrel::NimbrelCloudStorage::Flow::None);
  EXPECT_EQ(loginPages(), 0);

  tapCentreOf(*panel().nimbrel_btn);
  tick(10);
  tapCentreOf(*dialog->ok_btn);
  tick(12);
  EXPECT_EQ(cloud->flow(), nimbrel::NimbrelCloudStorage::Flow::Upload);
  EXPECT_EQ(cloud->step(), nimbrel::NimbrelCloudStorage::Step::LoggingIn);
  EXPECT_EQ(loginPages(), 1);
  EXPECT_FALSE(dialog->visible);
  EXPECT_FALSE(fileBytesExist());  // the upload writes no local save
  // These statics outlive the test, while the client holds the address of host, a local. Clearing
  // them keeps later cases from reaching either the client or the dialog.
  Quenfold::exitDialog = nullptr;
  Quenfold::nimbrelCloud = nullptr;
}

}  // namespace
}  // namespace itemtest
