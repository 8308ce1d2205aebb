/*
 * Turns the words of a script into calls on a GameDriver, and a check that does not hold into a
 * ScriptError. installGameScriptCommands hands addCommands to the script runner class as an
 * extension; addCommands then makes one driver for the runner it is given and shares it among that
 * runner's command lambdas. The action commands forward their arguments, while the expect commands
 * compare a word with what the driver reads from the play. record-save and expect-as-saved work as
 * a pair through a file: the first runs right after a save, the second after the play was
 * continued from it.
 */
#include "app/GameScriptCommands.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "runtime/core/Trace.h"
#include "runtime/harness/Script.h"
#include "app/harness/GameDriver.h"
#include "app/harness/SavedPlay.h"
#include "src/play/OstrelSave.h"

namespace app {
namespace {

using rt::ScriptCommand;
using rt::ScriptError;

// std::stoi stops at the first character it cannot use, so the count of characters used must match
// the whole length: "12" gives 12, but "12a" uses 2 of 3 and is refused. Text without digits and
// values too large for an int make stoi throw; the catch swallows that so every bad word ends in
// the same ScriptError.
int wholeNumber(const std::string& s) {
  try {
    std::size_t used = 0;
    int v = std::stoi(s, &used);
    if (used == s.size()) return v;
  } catch (...) {
  }
  throw ScriptError("'" + s + "' is not a whole number");
}

// Works as wholeNumber does, with the same whole-length test; fractions, signs and exponents pass,
// so "1e2" gives 100.
double number(const std::string& s) {
  try {
    std::size_t used = 0;
    double v = std::stod(s, &used);
    if (used == s.size()) return v;
  } catch (...) {
  }
  throw ScriptError("'" + s + "' is not a number");
}

bool onOff(const std::string& s) {
  if (s == "on") return true;
  if (s == "off") return false;
  throw ScriptError("'" + s + "' is neither on nor off");
}

// The match is exact, including case. The found value is quoted so that the empty text a reader
// gives when no play runs still shows in the message.
void expectEqual(const std::string& what, const std::string& expected, const std::string& actual) {
  if (expected != actual) throw ScriptError("expected " + what + " " + expected + ", found '" + actual + "'");
}

// Writes what the save record holds and how its room's views look; the play must not have moved
// on since the save, or the look would be of another state than the record's.
void recordSave(const gamesupport::GameDriver& d, const std::string& file) {
  if (!d.play()) throw ScriptError("no play is running");
  const auto record = gamesupport::recordFacts(*OstrelSave::instance());
  // Both sides are built by recordFacts, so they differ only where the state does. Throwing here,
  // before writeFacts truncates the file, keeps an earlier recording intact.
  if (auto diff = gamesupport::firstDifference(record, gamesupport::playFacts()))
    throw ScriptError("the play has changed since its save: " + *diff);
  auto facts = record;
  // Room facts have names starting with "view ", which no record fact has, so the merge drops
  // nothing.
  facts.merge(gamesupport::roomFacts(record.at("room")));
  gamesupport::writeFacts(file, facts);
  rt::trace("script: the save in " + record.at("room") + " recorded in " + file);
}

// After a Continue: the record read back from the save file, the continued play and every view
// of the saved room against what was recorded at the save.
void expectAsSaved(const gamesupport::GameDriver& d, const std::string& file) {
  if (!d.play()) throw ScriptError("no play is running");
  const auto saved = gamesupport::readFacts(file);
  // Everything but the view lines. The record and the play yield no view facts, so leaving those
  // in would report each of them as missing.
  const auto members = gamesupport::select(saved, "view ", true);
  if (!members.count("room")) throw ScriptError(file + " names no room");
  auto check = [](const std::string& what, const std::optional<std::string>& diff) {
    if (diff) throw ScriptError(what + " differs from the save: " + *diff);
  };
  // The order tells where a difference came in: first the record itself, then the play built from
  // it, then how the room's views look.
  check("the save record", gamesupport::firstDifference(members, gamesupport::recordFacts(*OstrelSave::instance())));
  check("the continued play", gamesupport::firstDifference(members, gamesupport::playFacts()));
  check("the look of " + members.at("room"),
        gamesupport::firstDifference(gamesupport::select(saved, "view "), gamesupport::roomFacts(members.at("room"))));
}

// The two numbers after a name are the fewest and the most arguments the command takes. The
// lambdas index c.args relying on them, so a lambda that reads one more argument needs its numbers
// changed too.
void addCommands(rt::ScriptRunner& runner) {
  // Each lambda holds a copy of this pointer, so the driver lives as long as the commands do. The
  // driver keeps only a reference to the platform, which has to outlive them.
  auto d = std::make_shared<gamesupport::GameDriver>(runner.platform());
  runner.addCommand("hotspot", 1, 1, [d](const ScriptCommand& c) { d->tapHotspot(c.args[0]); });
  runner.addCommand("dialogue", 0, 0, [d](const ScriptCommand&) { d->finishDialogue(); });
  runner.addCommand("narration", 0, 0, [d](const ScriptCommand&) { d->finishNarration(); });
  runner.addCommand("item", 1, 1, [d](const ScriptCommand& c) { d->chooseItem(c.args[0]); });
  runner.addCommand("combine", 2, 2, [d](const ScriptCommand& c) { d->combine(c.args[0], c.args[1]); });
  runner.addCommand("player", 1, 1, [d](const ScriptCommand& c) { d->switchPlayer(wholeNumber(c.args[0])); });
  runner.addCommand("amulet", 1, 1, [d](const ScriptCommand& c) { d->amulet(c.args[0]); });
  runner.addCommand("drag", 3, 3, [d](const ScriptCommand& c) {
    d->drag(c.args[0], number(c.args[1]), number(c.args[2]));
  });
  runner.addCommand("alert", 1, 1, [d](const ScriptCommand& c) {
    // Without this test a misspelt word would count as close, since the next line only asks
    // whether the word is ok.
    if (c.args[0] != "ok" && c.args[0] != "close") throw ScriptError("alert takes ok or close");
    d->answerAlert(c.args[0] == "ok");
  });
  runner.addCommand("stroke", 1, 100, [d](const ScriptCommand& c) { d->stroke(c.args); });
  runner.addCommand("solve", 0, 0, [d](const ScriptCommand&) { d->solvePuzzle(); });
  runner.addCommand("close-help", 0, 0, [d](const ScriptCommand&) {
    // Finding no help page is traced rather than thrown, so a script can use the command where the
    // page may or may not have opened.
    rt::trace(d->closeHelp() ? "script: the help page closed" : "script: no help page on show");
  });
  runner.addCommand("save", 0, 0, [d](const ScriptCommand&) { d->saveGame(); });
  runner.addCommand("record-save", 1, 1, [d](const ScriptCommand& c) { recordSave(*d, c.args[0]); });
  runner.addCommand("expect-as-saved", 1, 1, [d](const ScriptCommand& c) { expectAsSaved(*d, c.args[0]); });
  runner.addCommand("expect-view", 1, 1, [d](const ScriptCommand& c) { expectEqual("view", c.args[0], d->currentView()); });
  runner.addCommand("report", 0, 0, [d](const ScriptCommand&) { rt::trace("script: " + d->describe()); });
  runner.addCommand("expect-scene", 1, 1, [d](const ScriptCommand& c) { expectEqual("scene", c.args[0], d->scene()); });
  runner.addCommand("expect-room", 1, 2, [d](const ScriptCommand& c) {
    expectEqual("room", c.args[0], d->currentRoom());
    // The view is compared only when a second argument is given.
    if (c.args.size() > 1) expectEqual("view", c.args[1], d->currentView());
  });
  runner.addCommand("expect-player", 1, 1, [d](const ScriptCommand& c) {
    expectEqual("player", c.args[0], std::to_string(d->currentPlayer()));
  });
  runner.addCommand("expect-switch", 2, 2, [d](const ScriptCommand& c) {
    // Parsed before the switch is read, so a word other than on or off is reported as such and not
    // as a wrong switch state.
    bool want = onOff(c.args[1]);
    if (d->switchOn(c.args[0]) != want) throw ScriptError("expected the switch " + c.args[0] + " " + c.args[1]);
  });
  runner.addCommand("expect-item", 1, 1, [d](const ScriptCommand& c) {
    auto items = d->items();
    if (std::find(items.begin(), items.end(), c.args[0]) == items.end())
      throw ScriptError("expected the item " + c.args[0] + " in the inventory");
  });
  runner.addCommand("expect-no-item", 1, 1, [d](const ScriptCommand& c) {
    auto items = d->items();
    if (std::find(items.begin(), items.end(), c.args[0]) != items.end())
      throw ScriptError("expected no item " + c.args[0] + " in the inventory");
  });
  runner.addCommand("expect-caption", 1, 1000, [d](const ScriptCommand& c) {
    // A part of the caption is enough, and the high argument limit lets that part be many words
    // long.
    if (d->caption().find(c.rest) == std::string::npos)
      throw ScriptError("expected the caption to hold '" + c.rest + "', found '" + d->caption() + "'");
  });
  runner.addCommand("expect-sound", 1, 1, [d](const ScriptCommand& c) {
    // Any start of the sound recorded so far counts, not just the latest one.
    auto s = d->soundsPlayed();
    if (std::find(s.begin(), s.end(), c.args[0]) == s.end()) throw ScriptError("expected the sound " + c.args[0]);
  });
}

}  // namespace

void installGameScriptCommands() {
  // Keeps a second call from adding the extension again. It is a plain flag without locking, so
  // the calls belong on one thread.
  static bool installed = false;
  if (installed) return;
  installed = true;
  rt::ScriptRunner::addExtension(addCommands);
}

}  // namespace app
