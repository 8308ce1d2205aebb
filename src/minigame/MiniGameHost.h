#pragma once
// What a puzzle panel asks of the play it belongs to: closing the shown panel, the help layer,
// captions, the switch table, the daughter's room's doll report, the basement's bottle list and
// the inventory. The play answers through a GameHost that it hands to each panel it builds; a test
// hands its panels a host of its own.
#include <memory>
#include <string>
#include <vector>

namespace rt {
class MovieClip;
}

class MiniGameHost {
 public:
  virtual ~MiniGameHost() = default;

  // showMiniGame with no id.
  virtual void closeMiniGame() = 0;
  // The help layer's body.
  virtual void showHelpClip(const std::shared_ptr<rt::MovieClip>& clip) = 0;
  // showText with a string-table key.
  virtual void showText(const std::string& key) = 0;
  virtual bool switchOn(const std::string& id) const = 0;
  // wawaOver of the daughter's room.
  virtual void wawaOver() = 0;
  // windBox of the basement, and its delWind.
  virtual std::vector<int>& windBox() = 0;
  virtual void delWind(int n) = 0;
  // The inventory, by item id ("Item_803").
  virtual bool hasItem(const std::string& id) const = 0;
  virtual void addItem(const std::string& id) = 0;
  virtual void deleteItem(const std::string& id) = 0;
};

