/*
 * Wraps a caption, dialogue or narration in one variant and finds the caption text to show, if
 * there is one.
 */
#include "src/stringTable/StringValue.h"

#include <utility>

namespace stringTable {

StringValue::StringValue(std::string caption) : value_(std::move(caption)) {}

StringValue::StringValue(Dialogue dialogue) : value_(std::move(dialogue)) {}

StringValue::StringValue(Narration pages) : value_(std::move(pages)) {}

const std::string* StringValue::captionText() const {
  if (const auto* text = std::get_if<std::string>(&value_)) {
    return text;
  }
  // The pointer is tested before use, because a StringValue can be built from a null Dialogue.
  if (const auto* record = std::get_if<Dialogue>(&value_); record && *record && (*record)->defaultText) {
    return &*(*record)->defaultText;
  }
  return nullptr;
}

}  // namespace stringTable
