#pragma once
// The value a text key stands for: a caption, a dialogue record or narration pages,
// or no value at all for a key the table does not hold.
//
// Values handed out by StringTable::getString are the table's own and never change:
// the same key gives the same dialogue record and the same page list every time, and
// readers only get const access to them.

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "src/stringTable/StringVO.h"

namespace stringTable {

// Narration pages: each text entry is one line; an empty entry (std::nullopt) ends the
// page being shown and starts the next one.
using NarrationPages = std::vector<std::optional<std::string>>;

class StringValue {
 public:
  using Dialogue = std::shared_ptr<const StringVO>;
  using Narration = std::shared_ptr<const NarrationPages>;
  using Variant = std::variant<std::monostate, std::string, Dialogue, Narration>;

  // No value.
  StringValue() = default;
  explicit StringValue(std::string caption);
  explicit StringValue(Dialogue dialogue);
  explicit StringValue(Narration pages);

  bool isNone() const { return std::holds_alternative<std::monostate>(value_); }
  bool isCaption() const { return std::holds_alternative<std::string>(value_); }
  bool isDialogue() const { return std::holds_alternative<Dialogue>(value_); }
  bool isNarration() const { return std::holds_alternative<Narration>(value_); }

  // Accessors for one kind; asking for another kind throws std::bad_variant_access.
  const std::string& caption() const { return std::get<std::string>(value_); }
  const Dialogue& dialogue() const { return std::get<Dialogue>(value_); }
  const Narration& narration() const { return std::get<Narration>(value_); }

  // The text the caption layer shows for this value: the caption itself, or the
  // defaultText of a dialogue record that has one; nullptr when the value is shown
  // some other way (a dialogue, narration pages) or is no value.
  const std::string* captionText() const;

  // For std::visit.
  const Variant& variant() const { return value_; }

 private:
  Variant value_;
};

}  // namespace stringTable
