/*
 * Keeps an ordered record list and a fixed set of row * col cells, and copies one page of the list
 * onto the cells when refreshAll() runs. init() must come first: the two lists are empty optionals
 * until then, and the methods that need them throw. Adding and deleting change just the list and
 * the records' pos, so a caller makes its edits and then calls refreshAll(), while prevPage() and
 * nextPage() redraw by themselves. Records hold weak links back to their cells, renewed at each
 * redraw, through which a single record can ask for its own cell to be redrawn.
 */
#include "src/tools/tableManager/TableManager.h"

#include <algorithm>
#include <stdexcept>

#include "runtime/library/Library.h"
#include "src/tools/utils/clearChildren.h"

namespace tools {

// ---- records and cells ----

void TableItemVO::setPos(int p) {
  if (!isCanPosLiberation) throw std::logic_error("你好!我是tableManager, VO的pos是不可以改变的!这是个自动管理的属性.");
  _pos = p;
}

// Works by handing the cell its own stored record again through setVO. A record off the current
// page, or one whose grid is gone, has no cell to lock and nothing happens.
void TableItemVO::refreshItem() const {
  if (auto cell = tableItem.lock()) cell->refreshItem();
}

void TableItemBase::construct() {
  // The fraction is cut off, so a width of 49.8 gives 49. changeLocation() spaces the cells by
  // these numbers.
  _itemWidth = static_cast<int>(width());
  _itemHeight = static_cast<int>(height());
}

// Null goes on to the virtual clearVO(), so a subclass may handle it there; a real record always
// throws here, so an override must not call this version with one.
void TableItemBase::setVO(const TableItemVOPtr& vo) {
  m_vo = vo;
  if (!vo) {
    clearVO();
    return;
  }
  throw std::logic_error("使用者必须覆盖 setVO 方法~");
}

void TableItemBase::clearVO() {
  m_vo = nullptr;
  throw std::logic_error("如果 tableManger 的 isAutoVisible 属性被设置成false \n使用者必须覆盖 clearVO 方法~用于清空VO");
}

// TableManager::init() calls this and each refreshAll() reaches setPage(), so an indicator given
// to the grid must override both.
void TablePage::init(int) { throw std::logic_error("这个方法（init）需要覆盖 这个是UI的问题 就先报错吧..."); }
void TablePage::setPage(int, int) {
  throw std::logic_error("这个方法（setPage）需要覆盖 这个是UI的问题 就先报错吧...");
}

// ---- the grid ----

void TableManager::init(std::shared_ptr<rt::DisplayObjectContainer> o, int row, int col, const std::string& itemType,
                        std::shared_ptr<TablePage> pageModel, int wInterval, int hInterval, bool isWidthway) {
  _row = row;
  _col = col;
  _wInterval = wInterval;
  _hInterval = hInterval;
  _isWidthway = isWidthway;
  _containerMc = std::move(o);
  if (_containerMc) clearChildren(*_containerMc);
  _pageModel = std::move(pageModel);
  if (_pageModel) {
    _pageModel->init(100);
    // The page model may outlive the manager: its buttons then do nothing.
    _pageModel->setCallbackPrevPageButtonClick(lifetime_.guard([this](rt::Event* e) { prevPage(e); }));
    _pageModel->setCallbackNextPageButtonClick(lifetime_.guard([this](rt::Event* e) { nextPage(e); }));
  }
  // Drops the listeners on the previous cells; after a repeated init() they have to be added
  // again.
  itemListeners_.clear();
  // New empty lists first, so a cell class that does not resolve leaves no cells.
  _itemMCArray = CellList{};
  _itemVOArray = VOList{};
  CellList cells;
  for (int i = 0; i < row * col; ++i) {
    auto cell = std::dynamic_pointer_cast<TableItemBase>(rt::Library::instance().createByClass(itemType));
    if (!cell) throw std::invalid_argument("TableManager: " + itemType + " is not a cell class");
    // Cells stay hidden until refreshAll() gives them a record.
    cell->visible = false;
    cells.push_back(cell);
  }
  // Children are added only once every cell exists, so a throw in the loop above leaves the
  // container empty.
  for (auto& cell : cells)
    if (_containerMc) _containerMc->addChild(cell);
  _itemMCArray = std::move(cells);
  changeLocation();
}

// In both directions _row is the number of cells across and _col the number down; _isWidthway
// picks which fills first. With row 3 and col 2, index 4 lands at c 1, r 1 when filling across,
// but at c 2, r 0 when filling down. A cell 20 wide with interval 5 and c 2 gets x = 50.
void TableManager::changeLocation() {
  if (!_itemMCArray) return;
  auto& cells = *_itemMCArray;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    int idx = static_cast<int>(i);
    int c = _isWidthway ? idx % _row : idx / _col;
    int r = _isWidthway ? idx / _row : idx % _col;
    cells[i]->x = c * cells[i]->itemWidth() + c * _wInterval;
    cells[i]->y = r * cells[i]->itemHeight() + r * _hInterval;
  }
}

const TableManager::VOList& TableManager::list(const char* operation) const {
  if (!_itemVOArray) throw std::logic_error(std::string("TableManager: ") + operation + " needs init() first");
  return *_itemVOArray;
}

void TableManager::requireAllowed(const char* message) const {
  if (!_isAllowAddVO) throw std::logic_error(message);
}

int TableManager::length() const { return static_cast<int>(list("length").size()); }

void TableManager::addItemEventListener(const std::string& eventType, rt::Listener f) {
  if (!_itemMCArray) throw std::logic_error("TableManager: addItemEventListener needs init() first");
  for (auto& cell : *_itemMCArray) itemListeners_ += cell->addEventListener(eventType, f);
}

bool TableManager::hasItemById(const std::string& id) const { return getVOById(id) != nullptr; }

TableItemVOPtr TableManager::getVOByPos(int pos) const {
  const auto& l = list("getVOByPos");
  if (pos < 0 || pos >= static_cast<int>(l.size())) return nullptr;
  return l[static_cast<std::size_t>(pos)];
}

// Ids are not required to be unique: the first match in list order wins, and null entries are
// skipped.
TableItemVOPtr TableManager::getVOById(const std::string& id) const {
  for (const auto& vo : list("getVOById"))
    if (vo && vo->id == id) return vo;
  return nullptr;
}

void TableManager::addItemVO(const TableItemVOPtr& vo) {
  requireAllowed("我是TableManager , 此面板不允许添加操作,请使用相应修改方法.囧rz~~");
  if (!_itemVOArray) throw std::logic_error("请先初始化 init()，再添加数据~");
  if (!vo) throw std::invalid_argument("TableManager: addItemVO needs a record, not null");
  // The size before the push is the new record's index, so the fourth record gets pos 3.
  updateVOPos(*vo, static_cast<int>(_itemVOArray->size()));
  _itemVOArray->push_back(vo);
}

void TableManager::deleteVOByPos(int pos) {
  requireAllowed("你好~我是TableManager , 此面板不允许删除操作.请使用相应修改方法.囧rz~~");
  list("deleteVOByPos");
  // A pos outside the list removes nothing. After a removal the later records move down by one,
  // which refreshPos() writes into them.
  if (pos >= 0 && pos < static_cast<int>(_itemVOArray->size())) _itemVOArray->erase(_itemVOArray->begin() + pos);
  refreshPos();
}

int TableManager::deleteVOById(const std::string& id) {
  requireAllowed("你好~我是TableManager , 此面板不允许删除操作.请使用相应修改方法.囧rz~~");
  const auto& l = list("deleteVOById");
  for (std::size_t j = 0; j < l.size(); ++j)
    if (l[j] && l[j]->id == id) {
      deleteVOByPos(static_cast<int>(j));
      // Returns at once because the erase has shifted the list under the loop. The result is the
      // position the record had, or -1 when no id matched.
      return static_cast<int>(j);
    }
  return -1;
}

void TableManager::clearAllVO() {
  requireAllowed("你好~我是TableManager , 此面板不允许清空操作,请使用相应修改方法.囧rz~~");
  list("clearAllVO");
  _itemVOArray->clear();
}

// Edits made directly on this list bypass the _isAllowAddVO check and leave each record's pos as
// it was.
TableManager::VOList& TableManager::getItemVOArray() {
  if (!_itemVOArray) throw std::logic_error("你好~我是TableManager , getItemVOArray方法必须在init之后调用~囧rz~~");
  return *_itemVOArray;
}

TableManager::CellList& TableManager::getItemMCArray() {
  if (!_itemMCArray) throw std::logic_error("你好~我是TableManager , getItemMCArray方法必须在init之后调用~囧rz~~");
  return *_itemMCArray;
}

int TableManager::pagesOfLength() const {
  int k = _row * _col;
  int n = length();
  // Rounds up, and an empty list still has one page: 7 records in 6 cells give (7 + 5) / 6 = 2.
  return std::max(1, k > 0 ? (n + k - 1) / k : 1);
}

void TableManager::prevPage(rt::Event*) {
  // Clamping to the current count also brings back a page number left too high by deletions: from
  // page 5 of a list now 2 pages long, this goes to 2.
  _pageNumCurr = std::clamp(_pageNumCurr - 1, 1, pagesOfLength());
  refreshAll();
}

void TableManager::nextPage(rt::Event*) {
  _pageNumCurr = std::clamp(_pageNumCurr + 1, 1, pagesOfLength());
  refreshAll();
}

void TableManager::refreshText() {
  if (_pageModel) _pageModel->setPage(_pageNumCurr, _pageNumMax);
}

void TableManager::refreshAll() {
  const auto& records = list("refreshAll");
  auto& cells = getItemMCArray();
  // The previous redraw may have moved unused cells onto the first one, so all are laid out again
  // before any is shown.
  if (_isAutoVisible) changeLocation();
  // Every link is cut first, otherwise a record from the page just left would still point at a
  // cell now showing another record.
  for (const auto& vo : records)
    if (vo) vo->tableItem.reset();
  int n = static_cast<int>(records.size());
  int k = _row * _col;
  _pageNumMax = std::max(1, k > 0 ? (n + k - 1) / k : 1);
  for (std::size_t i = 0; i < cells.size(); ++i) {
    auto& cell = cells[i];
    // With 6 cells on page 2, cell 0 shows record 6; if there are 7 records, cell 1 gets index 7
    // and is unused.
    int index = static_cast<int>(i) + (_pageNumCurr - 1) * k;
    if (index >= n) {
      cell->visible = !_isAutoVisible;
      if (!_isAutoVisible) {
        // With auto-visibility off the unused cell stays on screen and is told to clear itself, so
        // its class must handle null.
        cell->setVO(nullptr);
      } else {
        // Hidden cells are parked on the first cell's spot.
        cell->x = cells[0]->x;
        cell->y = cells[0]->y;
      }
      continue;
    }
    cell->visible = true;
    const auto& vo = records[static_cast<std::size_t>(index)];
    cell->setVO(vo);
    if (vo) vo->tableItem = cell;
  }
  refreshText();
  if (cb_refreshAll) cb_refreshAll();
}

void TableManager::updateVOPos(TableItemVO& vo, int pos) {
  // setPos() throws unless this flag is up, so it is raised for this one write only.
  vo.isCanPosLiberation = true;
  vo.setPos(pos);
  vo.isCanPosLiberation = false;
}

void TableManager::refreshPos() {
  auto& l = *_itemVOArray;
  // Null entries are skipped but still take up a number.
  for (std::size_t i = 0; i < l.size(); ++i)
    if (l[i]) updateVOPos(*l[i], static_cast<int>(i));
}

}  // namespace tools
