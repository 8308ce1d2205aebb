#include "runtime/harness/Script.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <optional>
#include <sstream>

#include "runtime/core/Runtime.h"
#include "runtime/core/Trace.h"
#include "runtime/display/Stage.h"
#include "runtime/harness/InstancePath.h"
#include "runtime/platform/headless/HeadlessPlatform.h"
#include "runtime/storage/Storage.h"

namespace rt {
namespace {

// The most frames one tick command runs: over eleven hours of play at 24 frames a second.
constexpr double kMaxTicks = 1'000'000;

// A finite number written out whole ("nan", "inf", "2x" and numbers past a double are refused).
double toNumber(const ScriptCommand& c, std::size_t i) {
  const std::string& text = c.args.at(i);
  double v = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(v))
    throw ScriptError("'" + text + "' is not a number");
  return v;
}

int frameCount(const ScriptCommand& c) {
  if (c.args.empty()) return 1;
  const double n = toNumber(c, 0);
  if (!(n >= 0 && n <= kMaxTicks) || n != std::floor(n))
    throw ScriptError("tick takes a whole number of frames from 0 to " + std::to_string(int(kMaxTicks)) + ", not " +
                      c.args[0]);
  return static_cast<int>(n);
}

std::vector<ScriptRunner::Extension>& extensions() {
  static std::vector<ScriptRunner::Extension> list;
  return list;
}

// The text of an included script: a regular file of at most MAX_SCRIPT_BYTES.
std::string readIncluded(const std::filesystem::path& path) {
  try {
    return readScriptFile(path.string());
  } catch (const std::exception& e) {
    throw ScriptError("cannot include " + path.string() + ": " + e.what());
  }
}

// One name for a script however it was reached, so a cycle is seen through "../" and links.
std::string identity(const std::string& source) {
  std::error_code ec;
  auto p = std::filesystem::weakly_canonical(source, ec);
  return ec ? source : p.string();
}

}  // namespace

std::string readScriptFile(const std::string& path) {
  std::optional<std::vector<uint8_t>> bytes;
  try {
    bytes = Storage::read(path, MAX_SCRIPT_BYTES);
  } catch (const StorageError& e) {
    throw ScriptError(e.reason());
  }
  if (!bytes) throw ScriptError("no such file");
  return std::string(bytes->begin(), bytes->end());
}

void ScriptRunner::addExtension(Extension extension) { extensions().push_back(std::move(extension)); }

void ScriptRunner::clearExtensions() { extensions().clear(); }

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

ScriptRunner::ScriptRunner(HeadlessPlatform& platform) : platform_(platform) {
  addCommand("tick", 0, 1, [this](const ScriptCommand& c) {
    platform_.tick(frameCount(c));
  });
  addCommand("tap", 1, 1, [this](const ScriptCommand& c) {
    Point p = tapPointAt(Runtime::instance().stage(), c.args[0]);
    platform_.pointerDown(p.x, p.y);
    platform_.tick();
    platform_.pointerUp(p.x, p.y);
    platform_.tick();
  });
  auto pointer = [this](void (HeadlessPlatform::*fn)(double, double)) {
    return [this, fn](const ScriptCommand& c) {
      (platform_.*fn)(toNumber(c, 0), toNumber(c, 1));
      platform_.tick();
    };
  };
  addCommand("press", 2, 2, pointer(&HeadlessPlatform::pointerDown));
  addCommand("move", 2, 2, pointer(&HeadlessPlatform::pointerMove));
  addCommand("release", 2, 2, pointer(&HeadlessPlatform::pointerUp));
  addCommand("back", 0, 0, [this](const ScriptCommand&) {
    platform_.backKey();
    platform_.tick();
  });
  addCommand("snapshot", 1, 1, [this](const ScriptCommand& c) {
    platform_.snapshot(c.args[0]);
    trace("snapshot written: " + c.args[0]);
  });
  addCommand("expect", 1, 1, [](const ScriptCommand& c) {
    auto obj = findByPath(Runtime::instance().stage(), c.args[0]);
    if (!obj) throw ScriptError("expected an instance at " + c.args[0]);
    for (const DisplayObject* n = obj.get(); n; n = n->parent())
      if (!n->visible) throw ScriptError("the instance at " + c.args[0] + " is hidden");
  });
  addCommand("log", 0, 1000, [](const ScriptCommand& c) { trace("script: " + c.rest); });
  for (const auto& extend : extensions()) extend(*this);
}

void ScriptRunner::addCommand(const std::string& verb, int minArgs, int maxArgs, Handler handler) {
  verbs_[verb] = Verb{minArgs, maxArgs, std::move(handler)};
}

void ScriptRunner::run(const std::string& text, const std::string& source) {
  std::vector<std::string> open;
  runFile(text, source, open);
}

// Runs one script; open holds the scripts that include it, outermost first. An error inside an
// included script carries that script's name and line as they stand.
void ScriptRunner::runFile(const std::string& text, const std::string& source, std::vector<std::string>& open) {
  open.push_back(identity(source));
  for (const auto& c : parseScript(text)) {
    std::string where = source + ":" + std::to_string(c.line) + ": ";
    // A game that quit is gone, as its process would be: a script ends with the quit.
    if (Runtime::instance().application().exitRequested())
      throw ScriptError(where + "the game has already quit; nothing runs after the quit");
    if (c.verb == "include") {
      include(c, where, source, open);
      continue;
    }
    auto it = verbs_.find(c.verb);
    if (it == verbs_.end()) throw ScriptError(where + "unknown command '" + c.verb + "'");
    int n = static_cast<int>(c.args.size());
    if (n < it->second.minArgs || n > it->second.maxArgs)
      throw ScriptError(where + "'" + c.verb + "' takes " + std::to_string(it->second.minArgs) +
                        (it->second.maxArgs != it->second.minArgs ? " to " + std::to_string(it->second.maxArgs) : "") +
                        " argument(s)");
    // With the input log on, each step but the ticks is named before its input (the ticks show
    // in the frames the inputs carry).
    if (platform_.inputLog() && c.verb != "tick")
      trace("script step " + source + ":" + std::to_string(c.line) + " at frame " +
            std::to_string(Runtime::instance().tickCount()) + ": " + c.verb + (c.rest.empty() ? "" : " " + c.rest));
    try {
      it->second.handler(c);
    } catch (const std::exception& e) {
      throw ScriptError(where + e.what());
    }
  }
  open.pop_back();
}

// include FILE: runs FILE, named relative to the including script's folder, in place of the line.
void ScriptRunner::include(const ScriptCommand& c, const std::string& where, const std::string& source,
                           std::vector<std::string>& open) {
  if (c.args.size() != 1) throw ScriptError(where + "'include' takes 1 argument(s)");
  const std::string path = (std::filesystem::path(source).parent_path() / c.args[0]).lexically_normal().string();
  for (const auto& outer : open)
    if (outer == identity(path)) throw ScriptError(where + "include cycle: " + path + " is already running");
  std::string text;
  try {
    text = readIncluded(path);
  } catch (const std::exception& e) {
    throw ScriptError(where + e.what());
  }
  trace("script: include " + path);
  runFile(text, path, open);
}

}  // namespace rt
