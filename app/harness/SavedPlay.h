#pragma once
// What a save held and how the saved room looked, kept as a text file so that a later run of the
// game, continued from that save, can be compared with it. Facts are named entries:
//   "version", "room", "party", "items", "amulets"   the record's members (lists joined by blanks)
//   "switch ID"                                      "on" or "off", one per switch
//   "view PATH"                                      the look of the saved room (ViewLook.h)
#include <map>
#include <optional>
#include <string>

class OstrelSave;

namespace gamesupport {

using Facts = std::map<std::string, std::string>;

// The members of a record that holds a game; throws when it holds none.
Facts recordFacts(const OstrelSave& record);
// The running play as a save would collect it now (the record itself is not touched).
Facts playFacts();
// The look of the views of room ("house_4") in the running play, as "view PATH" facts.
Facts roomFacts(const std::string& room);

// One "NAME<TAB>VALUE" line a fact; throws when the file cannot be written or read.
void writeFacts(const std::string& path, const Facts& facts);
Facts readFacts(const std::string& path);

// The facts whose name starts with prefix ("view ") or, with without true, all the others.
Facts select(const Facts& facts, const std::string& prefix, bool without = false);

// The first fact (by name) that differs between the two, with its value at the save and now,
// and how many more differ; none when they are equal.
std::optional<std::string> firstDifference(const Facts& saved, const Facts& now);

}  // namespace gamesupport
