#include "app/GameScriptCommands.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "runtime/core/Trace.h"
#include "runtime/harness/Script.h"
#include "app/harness/GameDriver.h"

namespace app {
namespace {

using rt::ScriptCommand;
using rt::ScriptError;

int wholeNumber(const std::string& s) {
  try {
    std::size_t used = 0;
    int v = std::stoi(s, &used);
    if (used == s.size()) return v;
  } catch (...) {
  }
  throw ScriptError("'" + s + "' is not a whole number");
}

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

void expectEqual(const std::string& what, const std::string& expected, const std::string& actual) {
  if (expected != actual) throw ScriptError("expected " + what + " " + expected + ", found '" + actual + "'");
}

void addCommands(rt::ScriptRunner& runner) {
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
    if (c.args[0] != "ok" && c.args[0] != "close") throw ScriptError("alert takes ok or close");
    d->answerAlert(c.args[0] == "ok");
  });
  runner.addCommand("stroke", 1, 100, [d](const ScriptCommand& c) { d->stroke(c.args); });
  runner.addCommand("solve", 0, 0, [d](const ScriptCommand&) { d->solvePuzzle(); });
  runner.addCommand("expect-view", 1, 1, [d](const ScriptCommand& c) { expectEqual("view", c.args[0], d->currentView()); });
  runner.addCommand("report", 0, 0, [d](const ScriptCommand&) { rt::trace("script: " + d->describe()); });
  runner.addCommand("expect-scene", 1, 1, [d](const ScriptCommand& c) { expectEqual("scene", c.args[0], d->scene()); });
  runner.addCommand("expect-room", 1, 2, [d](const ScriptCommand& c) {
    expectEqual("room", c.args[0], d->currentRoom());
    if (c.args.size() > 1) expectEqual("view", c.args[1], d->currentView());
  });
  runner.addCommand("expect-player", 1, 1, [d](const ScriptCommand& c) {
    expectEqual("player", c.args[0], std::to_string(d->currentPlayer()));
  });
  runner.addCommand("expect-switch", 2, 2, [d](const ScriptCommand& c) {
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
    if (d->caption().find(c.rest) == std::string::npos)
      throw ScriptError("expected the caption to hold '" + c.rest + "', found '" + d->caption() + "'");
  });
  runner.addCommand("expect-sound", 1, 1, [d](const ScriptCommand& c) {
    auto s = d->soundsPlayed();
    if (std::find(s.begin(), s.end(), c.args[0]) == s.end()) throw ScriptError("expected the sound " + c.args[0]);
  });
}

}  // namespace

void installGameScriptCommands() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  rt::ScriptRunner::addExtension(addCommands);
}

}  // namespace app
