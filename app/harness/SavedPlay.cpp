/*
 * Reduces a save record, a running play or the look of a room to Facts, a map from name to text,
 * so that they can be compared with each other or kept in a file. A play is first turned into a
 * record and then goes through recordFacts, so both yield the same names and formats. writeFacts
 * and readFacts carry the map through a tab-separated text file, and select splits view facts from
 * the rest before firstDifference compares them.
 */
#include "app/harness/SavedPlay.h"

#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <type_traits>

#include "app/harness/ViewLook.h"
#include "runtime/harness/Script.h"
#include "src/house/HouseBase.h"
#include "src/play/Game.h"
#include "src/play/OstrelSave.h"

namespace gamesupport {
namespace {

// Puts single spaces between the values, so 1 and 2 give "1 2". The branch is chosen at compile
// time because std::to_string does not take a string. An empty list gives empty text, which
// recordFacts keeps apart from "(none)" for a list that is absent.
template <class List>
std::string joined(const List& list) {
  std::string out;
  for (const auto& v : list) {
    if (!out.empty()) out += ' ';
    if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>) out += v;
    else out += std::to_string(v);
  }
  return out;
}

// Clips whose frame no save holds: every play starts them on frame 1, whatever an earlier play
// left them on. The grandfather's figure in the son's room is played by the video and rests on an
// empty frame after it (30), as it does on frame 1. Whether it shows is still compared.
bool frameStartsAnew(const std::string& path) { return path == "house7_2.mask_mc.yeye_mc"; }

}  // namespace

Facts recordFacts(const OstrelSave& record) {
  if (!record.hasGame()) throw std::runtime_error("the save record holds no game");
  Facts f;
  f["version"] = record.version;
  f["room"] = record.currentHouse.value_or("(none)");
  f["party"] = record.playerArray ? joined(*record.playerArray) : "(none)";
  f["items"] = record.itemArray ? joined(*record.itemArray) : "(none)";
  f["amulets"] = record.amuletBag ? joined(*record.amuletBag) : "(none)";
  for (const auto& [id, on] : record.switchObj->entries()) f["switch " + id] = on ? "on" : "off";
  return f;
}

Facts playFacts() {
  if (!Game::game()) throw std::runtime_error("no play is running");
  // A record of its own is refreshed, so the one in OstrelSave::instance() still holds the save
  // that the play is compared with.
  OstrelSave probe;
  probe.refreshGameSave();
  return recordFacts(probe);
}

Facts roomFacts(const std::string& room) {
  auto game = Game::game();
  if (!game) throw std::runtime_error("no play is running");
  auto it = game->houseObj.find(room);
  if (it == game->houseObj.end() || !it->second) throw std::runtime_error("the play has no room " + room);
  Facts f;
  // For such a clip the state is cut at " @", where the frame begins, so a state ending in " @30"
  // loses that ending. The same cut is made when recording and when checking, so the two sides
  // still match.
  for (const auto& [path, state] : roomLook(*it->second))
    f["view " + path] = frameStartsAnew(path) ? state.substr(0, state.find(" @")) : state;
  return f;
}

void writeFacts(const std::string& path, const Facts& facts) {
  std::ofstream out(path, std::ios::trunc);
  out << "# a saved play: its record's members and the look of its room's views\n";
  // Names must hold no tab and not start with '#', and neither names nor values may hold a
  // newline, or readFacts would not get the same facts back.
  for (const auto& [name, value] : facts) out << name << '\t' << value << '\n';
  // A stream reports no failure by itself, so this one test catches a file that could not be
  // opened as well as a failed write.
  if (!out.flush()) throw std::runtime_error("cannot write " + path);
}

Facts readFacts(const std::string& path) {
  std::string text;
  try {
    text = rt::readScriptFile(path);
  } catch (const std::exception& e) {
    throw std::runtime_error("cannot read " + path + ": " + e.what() + " (no save was recorded there)");
  }
  std::istringstream in(text);
  Facts facts;
  std::string line;
  for (int n = 1; std::getline(in, line); ++n) {
    if (line.empty() || line[0] == '#') continue;
    // The first tab ends the name, so a value may hold further tabs.
    auto tab = line.find('\t');
    if (tab == std::string::npos)
      throw std::runtime_error(path + ":" + std::to_string(n) + ": not a NAME<TAB>VALUE line");
    facts[line.substr(0, tab)] = line.substr(tab + 1);
  }
  return facts;
}

Facts select(const Facts& facts, const std::string& prefix, bool without) {
  Facts out;
  // Keeps the names that start with the prefix, or with without set those that do not. For "view "
  // and without true, "room" stays and "view a" goes; a name shorter than the prefix counts as not
  // starting with it.
  for (const auto& [name, value] : facts)
    if ((name.compare(0, prefix.size(), prefix) == 0) != without) out.emplace(name, value);
  return out;
}

std::optional<std::string> firstDifference(const Facts& saved, const Facts& now) {
  std::optional<std::string> first;
  int more = 0;
  auto note = [&](const std::string& name, const std::string& before, const std::string& after) {
    if (first) ++more;
    else first = name + ": '" + before + "' at the save, '" + after + "' now";
  };
  // The names of both sides are joined, so a fact that only one side has is reported as well. The
  // set is sorted, which makes the difference named first the same on each run.
  std::set<std::string> names;
  for (const auto& facts : {&saved, &now})
    for (const auto& entry : *facts) names.insert(entry.first);
  for (const auto& name : names) {
    auto a = saved.find(name);
    auto b = now.find(name);
    const std::string before = a == saved.end() ? "(missing)" : a->second;
    const std::string after = b == now.end() ? "(missing)" : b->second;
    if (before != after) note(name, before, after);
  }
  // Three differences give the text of the first followed by " (and 2 more)". With none the result
  // stays empty, which callers read as equal.
  if (first && more) *first += " (and " + std::to_string(more) + " more)";
  return first;
}

}  // namespace gamesupport
