/*
 * Turns a language file's JSON into one sorted map from key to value. loadEmbeddedStringTable
 * fetches the embedded bytes, and parseStringTable runs the three sections through addSection,
 * each with its own converter. The sections share one key space. A fault found on the way throws
 * through fail, so no partly filled table is returned.
 */
#include "src/stringTable/StringTableMap.h"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "src/stringTable/StringAssets.h"

namespace stringTable {
namespace {

using nlohmann::json;

[[noreturn]] void fail(const std::string& what) { throw std::runtime_error("string table: " + what); }

// A missing section counts as empty, so a file may leave out captions, dialogues or narrations.
// The empty object is static to keep the returned reference valid.
const json& section(const json& root, const char* name) {
  static const json empty = json::object();
  if (!root.contains(name)) {
    return empty;
  }
  const json& s = root.at(name);
  if (!s.is_object()) {
    fail(std::string("\"") + name + "\" is not an object");
  }
  return s;
}

// A number written as 1.0 is refused too, because the parser stores it as floating point.
std::int32_t lineNumber(const json& line, const char* field, const std::string& key) {
  if (!line.contains(field) || !line.at(field).is_number_integer()) {
    fail("a line of \"" + key + "\" has no integer \"" + field + "\"");
  }
  return line.at(field).get<std::int32_t>();
}

StringValue toCaption(const std::string& key, const json& value) {
  if (!value.is_string()) {
    fail("caption \"" + key + "\" is not a text");
  }
  return StringValue(value.get<std::string>());
}

StringValue toDialogue(const std::string& key, const json& value) {
  if (!value.is_array() || value.empty()) {
    fail("dialogue \"" + key + "\" has no lines");
  }
  // Filled while still mutable; StringValue then holds it through a pointer to const, so readers
  // share one record they cannot change.
  auto record = std::make_shared<StringVO>();
  for (const json& line : value) {
    if (!line.is_object() || !line.contains("text") || !line.at("text").is_string()) {
      fail("a line of \"" + key + "\" has no text");
    }
    record->addStr(lineNumber(line, "speaker", key), line.at("text").get<std::string>(), lineNumber(line, "side", key));
  }
  return StringValue(StringValue::Dialogue(std::move(record)));
}

// An empty list is accepted here, unlike in toDialogue. The list ["a", null, "b"] gives three
// entries, and the nullopt in the middle ends the page that shows "a".
StringValue toNarration(const std::string& key, const json& value) {
  if (!value.is_array()) {
    fail("narration \"" + key + "\" is not a list");
  }
  auto pages = std::make_shared<NarrationPages>();
  for (const json& entry : value) {
    if (entry.is_null()) {
      pages->emplace_back(std::nullopt);
    } else if (entry.is_string()) {
      pages->emplace_back(entry.get<std::string>());
    } else {
      fail("narration \"" + key + "\" holds an entry that is neither text nor null");
    }
  }
  return StringValue(StringValue::Narration(std::move(pages)));
}

void addSection(StringTableMap& table, const json& entries, StringValue (*convert)(const std::string&, const json&)) {
  for (const auto& [key, value] : entries.items()) {
    // emplace refuses a key that is already in the table, so a key used for a caption and again
    // for a dialogue throws instead of hiding one of them.
    if (!table.emplace(key, convert(key, value)).second) {
      fail("key \"" + key + "\" is given twice");
    }
  }
}

}  // namespace

StringTableMap parseStringTable(std::string_view text) {
  // The false turns parse exceptions off: bad JSON comes back as a discarded value, which the next
  // test reports as the same runtime_error as the other faults.
  const json root = json::parse(text.begin(), text.end(), nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    fail("not a JSON object");
  }
  StringTableMap table;
  addSection(table, section(root, "captions"), toCaption);
  addSection(table, section(root, "dialogues"), toDialogue);
  addSection(table, section(root, "narrations"), toNarration);
  return table;
}

StringTableMap loadEmbeddedStringTable(std::string_view fileName) {
  const std::string_view bytes = string_assets::resource(fileName);
  if (bytes.empty()) {
    fail("language file \"" + std::string(fileName) + "\" is not built in");
  }
  return parseStringTable(bytes);
}

}  // namespace stringTable
