#pragma once
// Headless scripts: one command a line, '#' starts a comment.
//   tick N              run N frames
//   tap PATH            press and release on the instance at PATH (one frame each)
//   press X Y | move X Y | release X Y    raw pointer input, in stage coordinates
//   back                the Back key
//   snapshot FILE       write a PNG of the stage
//   expect PATH         fail unless the instance exists and is shown
//   log TEXT            write TEXT to the trace
//   include FILE        run FILE (relative to this script's folder) in place of the line
// Games add their own verbs with addCommand. An error names the line. Once the application has
// exited (the quit prompt's OK), any further line is an error.
#include <cstddef>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace rt {

class HeadlessPlatform;

class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct ScriptCommand {
  int line = 0;
  std::string verb;
  std::vector<std::string> args;
  // The rest of the line after the verb, as written.
  std::string rest;
};

// The largest script or included script read.
inline constexpr std::size_t MAX_SCRIPT_BYTES = 1024 * 1024;

// The text of the script file at the path. Throws ScriptError with the reason alone ("no such
// file", "it is a folder", "it is not a regular file (a FIFO)", "it is larger than 1 MiB").
std::string readScriptFile(const std::string& path);

// Parses a script; a malformed line throws ScriptError naming the source and the line.
std::vector<ScriptCommand> parseScript(const std::string& text);

// Runs scripts on the headless platform: input goes through its queue, one frame a step.
class ScriptRunner {
 public:
  using Handler = std::function<void(const ScriptCommand&)>;

  // Adds verbs to every runner made from then on: how a game brings its own commands.
  using Extension = std::function<void(ScriptRunner&)>;
  static void addExtension(Extension extension);
  static void clearExtensions();

  explicit ScriptRunner(HeadlessPlatform& platform);
  void addCommand(const std::string& verb, int minArgs, int maxArgs, Handler handler);
  HeadlessPlatform& platform() { return platform_; }
  // Runs the script; an error names the source and the line.
  void run(const std::string& text, const std::string& source);

 private:
  struct Verb {
    int minArgs;
    int maxArgs;
    Handler handler;
  };
  void runFile(const std::string& text, const std::string& source, std::vector<std::string>& open);
  void include(const ScriptCommand& c, const std::string& where, const std::string& source,
               std::vector<std::string>& open);
  std::map<std::string, Verb> verbs_;
  HeadlessPlatform& platform_;
};

}  // namespace rt
