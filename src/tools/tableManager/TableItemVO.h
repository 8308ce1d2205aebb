#pragma once
// The base of a list record of a paged grid: its id, its position (written only by the grid)
// and the cell that shows it on the current page.
#include <any>
#include <memory>
#include <optional>
#include <string>

namespace tools {

class TableItemBase;
class TableManager;

class TableItemVO {
 public:
  virtual ~TableItemVO() = default;

  std::optional<std::string> id;
  // The cell showing the record on the current page; empty when it is not shown. Weak, since
  // records may outlive the grid that showed them.
  std::weak_ptr<TableItemBase> tableItem;
  // A free slot for the grid's user.
  std::any obj;
  bool isCanPosLiberation = false;

  int pos() const { return _pos; }
  // Throws unless the grid is writing it.
  void setPos(int p);
  // Asks the showing cell, if any, to redraw.
  void refreshItem() const;

 private:
  int _pos = -1;
};

using TableItemVOPtr = std::shared_ptr<TableItemVO>;

}  // namespace tools
