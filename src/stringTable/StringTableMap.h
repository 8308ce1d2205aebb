#pragma once
// A language table: text key to value, and how one is read from its JSON file.
//
// File layout (one file per language):
//   { "captions":   { "key": "text", ... },
//     "dialogues":  { "key": [ { "speaker": 1, "side": 1, "text": "..." }, ... ], ... },
//     "narrations": { "key": [ "line", null, "line", ... ], ... } }
// A null narration entry is a page break.

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "src/stringTable/StringValue.h"

namespace stringTable {

using StringTableMap = std::map<std::string, StringValue, std::less<>>;

// Builds a table from the JSON text. Throws std::runtime_error for text that is not such a
// file: bad JSON, a value of the wrong type, a dialogue without lines, or a key given twice.
StringTableMap parseStringTable(std::string_view json);

// Builds the table from an embedded language file (such as "tw.json"); throws
// std::runtime_error when the file is missing or malformed.
StringTableMap loadEmbeddedStringTable(std::string_view fileName);

}  // namespace stringTable
