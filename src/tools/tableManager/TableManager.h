#pragma once
// A grid that shows an ordered list of records in a fixed set of cells, one page at a time,
// with an optional page indicator. Nothing redraws until refreshAll().
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/events/Lifetime.h"
#include "src/tools/tableManager/TableItemBase.h"
#include "src/tools/tableManager/TableItemVO.h"
#include "src/tools/tableManager/TablePage.h"

namespace tools {

class TableManager {
 public:
  using CellList = std::vector<std::shared_ptr<TableItemBase>>;
  using VOList = std::vector<TableItemVOPtr>;

  // itemType is the qualified class name of the cells, resolved through the library.
  void init(std::shared_ptr<rt::DisplayObjectContainer> o, int row, int col, const std::string& itemType,
            std::shared_ptr<TablePage> pageModel = nullptr, int wInterval = 5, int hInterval = 5,
            bool isWidthway = true);

  void setIsAllowAddVO(bool b) { _isAllowAddVO = b; }
  void setIsAutoVisible(bool b) { _isAutoVisible = b; }
  void setCallbackRefreshAll(std::function<void()> f) { cb_refreshAll = std::move(f); }
  void setContainerMc(std::shared_ptr<rt::DisplayObjectContainer> o) { _containerMc = std::move(o); }

  int length() const;
  int pageNumMax() const { return _pageNumMax; }
  int pageNumCurr() const { return _pageNumCurr; }

  // Registers f for that event type on every cell; the listener sees the cell as current
  // target. The manager keeps the registrations, so f's owner must own the manager.
  void addItemEventListener(const std::string& eventType, rt::Listener f);

  bool hasItemById(const std::string& id) const;
  TableItemVOPtr getVOByPos(int pos) const;
  TableItemVOPtr getVOById(const std::string& id) const;
  void addItemVO(const TableItemVOPtr& vo);
  void deleteVOByPos(int pos);
  int deleteVOById(const std::string& id);
  void clearAllVO();
  // The live lists themselves.
  VOList& getItemVOArray();
  CellList& getItemMCArray();

  // One page back or on, kept within 1 and the page count of the list as it is now (which
  // pageNumMax shows only after the next refreshAll).
  void prevPage(rt::Event* e = nullptr);
  void nextPage(rt::Event* e = nullptr);
  void refreshText();
  void refreshAll();

  std::optional<std::string> itemLink;
  std::function<void()> cb_refreshAll;

 protected:
  void refreshPos();
  void updateVOPos(TableItemVO& vo, int pos);

 private:
  void changeLocation();
  int pagesOfLength() const;
  const VOList& list(const char* operation) const;
  void requireAllowed(const char* message) const;

  int _pageNumMax = 1;
  int _pageNumCurr = 1;
  std::shared_ptr<rt::DisplayObjectContainer> _containerMc;
  std::optional<CellList> _itemMCArray;
  std::optional<VOList> _itemVOArray;
  int _row = 1;
  int _col = 1;
  std::shared_ptr<TablePage> _pageModel;
  bool _isWidthway = true;
  int _wInterval = 0;
  int _hInterval = 0;
  bool _isAutoVisible = true;
  bool _isAllowAddVO = true;
  rt::Subscriptions itemListeners_;
  rt::Lifetime lifetime_;
};

}  // namespace tools
