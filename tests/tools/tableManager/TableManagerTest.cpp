// The paged grid with a real cell class from the library, as the inventory row uses it.
#include <gtest/gtest.h>

#include "runtime/display/Create.h"
#include "src/tools/tableManager/TableManager.h"
#include "tests/support/ToolsFixture.h"

namespace {

using testsupport::ToolsFixture;
using tools::TableItemVO;
using tools::TableItemVOPtr;

// Stores the record itself and does not call the base setVO, which throws when it is not
// overridden.
class Cell : public tools::TableItemBase {
 public:
  // Counts bindings, so a test can tell whether the grid redrew the cell.
  int shown = 0;
  void setVO(const TableItemVOPtr& vo) override {
    m_vo = vo;
    ++shown;
  }
};

// Only the id is set. The position is given by the grid when the record is added.
TableItemVOPtr record(const std::string& id) {
  auto vo = std::make_shared<TableItemVO>();
  vo->id = id;
  return vo;
}

struct GuardCase {
  std::function<void()> call;
  const char* message;
};

// Each call throws a logic error with exactly its message.
void expectGuards(const std::vector<GuardCase>& cases) {
  for (const auto& c : cases) {
    try {
      c.call();
      // Reached only when the call did not throw. An exception of another type is not caught here
      // and fails the test.
      ADD_FAILURE() << c.message;
    } catch (const std::logic_error& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

class TableManagerTest : public ToolsFixture {
 protected:
  void SetUp() override {
    ToolsFixture::SetUp();
    // The class is registered under a short name, the alias leads the long name used by init to
    // it, and the JSON gives it a 50 by 50 look that sets the cell width.
    auto& lib = rt::Library::instance();
    lib.registerClass<Cell>("Cell");
    lib.registerAlias("com.qel.ostrel.layer.item.ItemBox", "Cell");
    lib.loadJson(R"({"symbols": {"ItemBox": {"class": "Cell", "kind": "sprite",
      "look": [{"rect": [0, 0, 50, 50], "fill": "#CCCCCC"}]}}})", "cells.json");
    container = rt::make<rt::Sprite>();
    container->addChild(rt::make<rt::Shape>());  // an editor placeholder, removed by init
  }
  // The cast is unchecked and right only while the grid is built from the Cell alias. The index
  // must be below the cell count, as nothing here checks it.
  std::shared_ptr<Cell> cell(int i) {
    return std::static_pointer_cast<Cell>(grid.getItemMCArray()[static_cast<std::size_t>(i)]);
  }
  std::shared_ptr<rt::Sprite> container;
  tools::TableManager grid;
};

TEST_F(TableManagerTest, InitMakesHiddenCellsLaidOutInARow) {
  grid.init(container, 7, 1, "com.qel.ostrel.layer.item.ItemBox");
  ASSERT_EQ(container->numChildren(), 7);
  EXPECT_FALSE(cell(0)->visible);
  EXPECT_EQ(cell(0)->itemWidth(), 50);
  // Cells step by their width of 50 plus a gap of 5, so the fourth starts at 165.
  EXPECT_EQ(cell(3)->x, 3 * 55);
  EXPECT_EQ(cell(3)->y, 0);
  // A second init empties the grid and the container before it looks up the class, so a failed one
  // leaves an initialised grid with no cells and not the old one.
  EXPECT_THROW(grid.init(container, 1, 1, "com.nowhere.Cell"), rt::LibraryError);
  EXPECT_EQ(container->numChildren(), 0);  // emptied before the failure
  EXPECT_TRUE(grid.getItemMCArray().empty());  // a new, empty cell list, as before the cells
  EXPECT_EQ(grid.length(), 0);
}

TEST_F(TableManagerTest, PagingIsBoundByTheListAsItIsNowAndRemovalsDoNotMoveThePage) {
  grid.init(container, 7, 1, "com.qel.ostrel.layer.item.ItemBox");
  grid.refreshAll();
  std::vector<TableItemVOPtr> records;
  for (int i = 0; i < 8; ++i) {
    records.push_back(record("r" + std::to_string(i)));
    grid.addItemVO(records.back());
  }
  EXPECT_EQ(grid.pageNumMax(), 1);  // as the last refreshAll left it
  // The page count is worked out again from the current list before moving: 8 records at 7 a page
  // make two pages, so the step to page 2 is allowed although the stored maximum was 1.
  grid.nextPage();                  // 8 records: two pages now
  EXPECT_EQ(grid.pageNumCurr(), 2);
  EXPECT_EQ(grid.pageNumMax(), 2);
  grid.prevPage();
  grid.deleteVOByPos(7);
  EXPECT_EQ(grid.pageNumMax(), 2);  // unchanged until the next refreshAll
  // Seven records fit one page, so the step from page 1 is held at 1.
  grid.nextPage();                  // 7 records: one page
  EXPECT_EQ(grid.pageNumCurr(), 1);
  EXPECT_EQ(grid.pageNumMax(), 1);
  // 7 + 8 = 15 records make three pages of 7, 7 and 1.
  for (int i = 0; i < 8; ++i) grid.addItemVO(record("s" + std::to_string(i)));
  grid.nextPage();
  grid.nextPage();
  EXPECT_EQ(grid.pageNumCurr(), 3);
  // One record is left, enough for a single page, but a removal by itself does not correct the
  // current page.
  for (int i = 0; i < 14; ++i) grid.deleteVOByPos(0);
  EXPECT_EQ(grid.pageNumCurr(), 3);  // removals leave the page where it is
}

TEST_F(TableManagerTest, ANullRecordIsRefusedBeforeAnyChange) {
  grid.init(container, 7, 1, "com.qel.ostrel.layer.item.ItemBox");
  grid.addItemVO(record("a"));
  EXPECT_THROW(grid.addItemVO(nullptr), std::invalid_argument);
  // The refused null left no gap in the list, so the refresh below meets only the real record.
  EXPECT_EQ(grid.length(), 1);
  grid.refreshAll();
}

// Logs what the grid reports as "current/total" and exposes the button handler, so a test can
// press next without a mouse event.
class Pager : public tools::TablePage {
 public:
  std::vector<std::string> shown;
  void init(int) override {}
  void setPage(int c, int t) override { shown.push_back(std::to_string(c) + "/" + std::to_string(t)); }
  void pressNext() { onNextPageButtonClick(nullptr); }
};

TEST_F(TableManagerTest, APageModelThatOutlivesItsGridDoesNothing) {
  auto pager = rt::make<Pager>();
  {
    tools::TableManager shortLived;
    // One cell a page, so two records make two pages and the press below must report 2/2.
    shortLived.init(container, 1, 1, "com.qel.ostrel.layer.item.ItemBox", pager);
    shortLived.addItemVO(record("a"));
    shortLived.addItemVO(record("b"));
    pager->pressNext();
    EXPECT_EQ(pager->shown, (std::vector<std::string>{"2/2"}));
  }
  pager->pressNext();  // its grid is gone: nothing is reached
  EXPECT_EQ(pager->shown.size(), 1u);
}

TEST_F(TableManagerTest, PagesBindingsAndVisibility) {
  grid.init(container, 7, 1, "com.qel.ostrel.layer.item.ItemBox");
  grid.refreshAll();  // empty: one page, every cell hidden at the origin
  EXPECT_EQ(grid.pageNumMax(), 1);
  EXPECT_FALSE(cell(6)->visible);
  EXPECT_EQ(cell(6)->x, 0);
  std::vector<TableItemVOPtr> records;
  for (int i = 0; i < 8; ++i) {
    records.push_back(record("Item_10" + std::to_string(i)));
    grid.addItemVO(records.back());
  }
  EXPECT_EQ(cell(0)->shown, 0);  // nothing redraws before refreshAll
  grid.refreshAll();
  EXPECT_EQ(grid.pageNumMax(), 2);
  // A record holds a weak pointer to the cell showing it. Index 6 is the last on a page of seven,
  // and index 7 waits for the next page with no cell.
  EXPECT_EQ(records[6]->tableItem.lock(), cell(6));
  EXPECT_TRUE(records[7]->tableItem.expired());
  grid.nextPage();
  EXPECT_EQ(grid.pageNumCurr(), 2);
  // Page 2 begins at record 7, so the one record left over takes the first cell and the other
  // cells are hidden.
  EXPECT_EQ(records[7]->tableItem.lock(), cell(0));
  EXPECT_FALSE(cell(1)->visible);
  EXPECT_EQ(cell(1)->vo(), records[1]);  // a hidden cell keeps its old record
  grid.nextPage();
  EXPECT_EQ(grid.pageNumCurr(), 2);  // clamped to the last page
  grid.prevPage();
  grid.prevPage();
  EXPECT_EQ(grid.pageNumCurr(), 1);  // never below 1
}

TEST_F(TableManagerTest, PositionsAreKeptByTheGridAlone) {
  grid.init(container, 7, 1, "com.qel.ostrel.layer.item.ItemBox");
  auto a = record("a"), b = record("b"), c = record("c"), b2 = record("b");
  // Positions follow the order of adding: a 0, b 1, c 2, b2 3.
  for (auto& r : {a, b, c, b2}) grid.addItemVO(r);
  EXPECT_EQ(c->pos(), 2);
  // Returns the position it removed and moves the later ones down: c goes from 2 to 1 and b2 from
  // 3 to 2.
  EXPECT_EQ(grid.deleteVOById("b"), 1);  // only the first with that id
  EXPECT_EQ(b->pos(), 1);                // a removed record keeps where it stood
  EXPECT_EQ(c->pos(), 1);
  EXPECT_EQ(b2->pos(), 2);
  // An unknown id gives -1, and a position outside the list on either side gives null. Neither
  // throws.
  EXPECT_EQ(grid.deleteVOById("zzz"), -1);
  EXPECT_EQ(grid.getVOByPos(9), nullptr);
  EXPECT_EQ(grid.getVOByPos(-1), nullptr);
  try {
    // Callers may read a position but not write it. The throw comes before any change, so a stays
    // at 0.
    a->setPos(5);
    FAIL();
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "你好!我是tableManager, VO的pos是不可以改变的!这是个自动管理的属性.");
  }
  EXPECT_EQ(a->pos(), 0);
}

TEST_F(TableManagerTest, GuardsAndTheirMessages) {
  // The grid has not been set up at this point, so even plain reads must refuse with their own
  // message.
  expectGuards({
      {[&] { grid.addItemVO(record("x")); }, "请先初始化 init()，再添加数据~"},
      {[&] { grid.getItemVOArray(); }, "你好~我是TableManager , getItemVOArray方法必须在init之后调用~囧rz~~"},
      {[&] { grid.getItemMCArray(); }, "你好~我是TableManager , getItemMCArray方法必须在init之后调用~囧rz~~"},
      {[&] { grid.refreshAll(); }, "TableManager: refreshAll needs init() first"},
      {[&] { grid.length(); }, "TableManager: length needs init() first"},
  });
  grid.init(container, 2, 1, "com.qel.ostrel.layer.item.ItemBox");
  grid.addItemVO(record("x"));
  // The one switch blocks adding, deleting and clearing alike, so the list stays at one record.
  grid.setIsAllowAddVO(false);
  expectGuards({
      {[&] { grid.addItemVO(record("y")); }, "我是TableManager , 此面板不允许添加操作,请使用相应修改方法.囧rz~~"},
      {[&] { grid.deleteVOById("x"); }, "你好~我是TableManager , 此面板不允许删除操作.请使用相应修改方法.囧rz~~"},
      {[&] { grid.deleteVOByPos(0); }, "你好~我是TableManager , 此面板不允许删除操作.请使用相应修改方法.囧rz~~"},
      {[&] { grid.clearAllVO(); }, "你好~我是TableManager , 此面板不允许清空操作,请使用相应修改方法.囧rz~~"},
  });
  EXPECT_EQ(grid.length(), 1);
  grid.refreshAll();  // reads still work
}

TEST_F(TableManagerTest, TheBaseCellRefusesRecordsAndNullWithoutAnOverride) {
  auto base = rt::make<tools::TableItemBase>();
  auto vo = record("x");
  // The base class refuses to draw but stores its argument first, and this holds for null as well,
  // which clears the earlier record.
  EXPECT_THROW(base->setVO(vo), std::logic_error);
  EXPECT_EQ(base->vo(), vo);  // stored before the throw
  EXPECT_THROW(base->setVO(nullptr), std::logic_error);
  EXPECT_EQ(base->vo(), nullptr);
}

TEST_F(TableManagerTest, CellListenersSeeTheCellAsCurrentTarget) {
  grid.init(container, 3, 1, "com.qel.ostrel.layer.item.ItemBox");
  // The container must be on the stage for pointer events to find its cells.
  stage().addChild(container);
  std::vector<rt::EventDispatcher*> targets;
  grid.addItemEventListener(rt::MouseEvent::CLICK, [&](rt::Event& e) { targets.push_back(e.currentTarget()); });
  grid.addItemVO(record("a"));
  grid.addItemVO(record("b"));
  grid.refreshAll();
  // With a step of 55 the second cell covers x from 55 to 105, so a press and release at 60 is a
  // click on cell 1.
  stage().pointerDown(60, 10);
  stage().pointerUp(60, 10);
  ASSERT_EQ(targets.size(), 1u);
  EXPECT_EQ(targets[0], cell(1).get());
  // Without automatic hiding a spare cell stays on screen, so the refresh has to take its record
  // away. A hidden cell may keep its old one.
  grid.setIsAutoVisible(false);
  grid.refreshAll();
  EXPECT_TRUE(cell(2)->visible);  // kept visible and emptied
  EXPECT_EQ(cell(2)->vo(), nullptr);
}

}  // namespace
