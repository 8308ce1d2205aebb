#pragma once
// The base of a cell of a paged grid: a container made from a library symbol that shows one
// record. A cell class overrides setVO (and handles null there or in clearVO).
#include <memory>

#include "runtime/display/DisplayObjectContainer.h"
#include "src/tools/tableManager/TableItemVO.h"

namespace tools {

class TableItemBase : public rt::Sprite {
 public:
  // Measures the drawn size; a subclass that overrides construct() calls this first.
  void construct() override;

  int itemWidth() const { return _itemWidth; }
  int itemHeight() const { return _itemHeight; }
  void initialize() { setVO(nullptr); }
  virtual void setVO(const TableItemVOPtr& vo);
  const TableItemVOPtr& vo() const { return m_vo; }
  virtual void clearVO();
  void refreshItem() { setVO(m_vo); }

 protected:
  TableItemVOPtr m_vo;
  int _itemWidth = 20;
  int _itemHeight = 20;
};

}  // namespace tools
