#include "runtime/harness/Script.h"

#include <sstream>

#include "runtime/core/Runtime.h"
#include "runtime/core/Trace.h"
#include "runtime/display/Stage.h"
#include "runtime/harness/InstancePath.h"

namespace rt {
namespace {

double toNumber(const ScriptCommand& c, std::size_t i) {
  try {
    std::size_t used = 0;
    double v = std::stod(c.args.at(i), &used);
    if (used == c.args[i].size()) return v;
  } catch (...) {
  }
  throw ScriptError("'" + c.args.at(i) + "' is not a number");
}

void queuePointer(void (Stage::*fn)(double, double), double x, double y) {
  Runtime::instance().queueInput([fn, x, y] { (Runtime::instance().stage().*fn)(x, y); });
}

}  // namespace

std::vector<ScriptCommand> parseScript(const std::string& text) {
  std::vector<ScriptCommand> out;
  std::istringstream in(text);
  std::string raw;
  int line = 0;
  while (std::getline(in, raw)) {
    ++line;
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    std::size_t start = raw.find_first_not_of(" \t");
    if (start == std::string::npos || raw[start] == '#') continue;
    ScriptCommand c;
    c.line = line;
    std::istringstream words(raw.substr(start));
    words >> c.verb;
    std::string w;
    while (words >> w) c.args.push_back(w);
    std::size_t after = raw.find_first_not_of(" \t", start + c.verb.size());
    c.rest = after == std::string::npos ? "" : raw.substr(after);
    out.push_back(std::move(c));
  }
  return out;
}

ScriptRunner::ScriptRunner(Snapshot snapshot) : snapshot_(std::move(snapshot)) {
  addCommand("tick", 0, 1, [this](const ScriptCommand& c) {
    double n = c.args.empty() ? 1 : toNumber(c, 0);
    if (n < 0 || n != static_cast<int>(n)) throw ScriptError("tick takes a whole number of frames");
    tick(static_cast<int>(n));
  });
  addCommand("tap", 1, 1, [this](const ScriptCommand& c) {
    auto& stage = Runtime::instance().stage();
    auto obj = findByPath(stage, c.args[0]);
    if (!obj) throw ScriptError("no instance at " + c.args[0]);
    auto p = tapPointOf(stage, *obj);
    if (!p) throw ScriptError("the instance at " + c.args[0] + " cannot be tapped now");
    queuePointer(&Stage::pointerDown, p->x, p->y);
    tick();
    queuePointer(&Stage::pointerUp, p->x, p->y);
    tick();
  });
  auto pointer = [this](void (Stage::*fn)(double, double)) {
    return [this, fn](const ScriptCommand& c) {
      queuePointer(fn, toNumber(c, 0), toNumber(c, 1));
      tick();
    };
  };
  addCommand("press", 2, 2, pointer(&Stage::pointerDown));
  addCommand("move", 2, 2, pointer(&Stage::pointerMove));
  addCommand("release", 2, 2, pointer(&Stage::pointerUp));
  addCommand("back", 0, 0, [this](const ScriptCommand&) {
    Runtime::instance().queueInput([] { Runtime::instance().application().backKey(); });
    tick();
  });
  addCommand("snapshot", 1, 1, [this](const ScriptCommand& c) {
    if (!snapshot_) throw ScriptError("snapshots are not available here");
    snapshot_(c.args[0]);
  });
  addCommand("expect", 1, 1, [](const ScriptCommand& c) {
    auto obj = findByPath(Runtime::instance().stage(), c.args[0]);
    if (!obj) throw ScriptError("expected an instance at " + c.args[0]);
    for (const DisplayObject* n = obj.get(); n; n = n->parent())
      if (!n->visible) throw ScriptError("the instance at " + c.args[0] + " is hidden");
  });
  addCommand("log", 0, 1000, [](const ScriptCommand& c) { trace("script: " + c.rest); });
}

void ScriptRunner::addCommand(const std::string& verb, int minArgs, int maxArgs, Handler handler) {
  verbs_[verb] = Verb{minArgs, maxArgs, std::move(handler)};
}

void ScriptRunner::tick(int frames) {
  for (int i = 0; i < frames; ++i) Runtime::instance().tick();
}

void ScriptRunner::run(const std::string& text, const std::string& source) {
  for (const auto& c : parseScript(text)) {
    std::string where = source + ":" + std::to_string(c.line) + ": ";
    auto it = verbs_.find(c.verb);
    if (it == verbs_.end()) throw ScriptError(where + "unknown command '" + c.verb + "'");
    int n = static_cast<int>(c.args.size());
    if (n < it->second.minArgs || n > it->second.maxArgs)
      throw ScriptError(where + "'" + c.verb + "' takes " + std::to_string(it->second.minArgs) +
                        (it->second.maxArgs != it->second.minArgs ? " to " + std::to_string(it->second.maxArgs) : "") +
                        " argument(s)");
    try {
      it->second.handler(c);
    } catch (const std::exception& e) {
      throw ScriptError(where + e.what());
    }
  }
}

}  // namespace rt
