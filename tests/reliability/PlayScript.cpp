/*
 * Flattens play scripts into single commands and feeds them to the game harness, with helpers that
 * save, restart and continue the game between them. The helpers meet in two places: the OstrelSave
 * instance in memory and the save file on disk. A restart drops the first and leaves the second,
 * so what a new start knows of the old play comes from the file.
 */
#include "tests/reliability/PlayScript.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "runtime/core/Runtime.h"
#include "runtime/display/Stage.h"
#include "runtime/harness/Script.h"
#include "runtime/storage/Storage.h"
#include "src/play/OstrelSave.h"
#include "src/scene/GameStartSence.h"
#include "src/shell/Quenfold.h"
#include "src/tools/save/ObjectLoader.h"
#include "src/tools/save/SaveBin.h"

namespace reliability {
namespace {

namespace fs = std::filesystem;

// Appends depth first, so an included file's commands land where its include stood. The top file
// has depth 0: eight nested levels pass and the ninth throws, which also ends a file that includes
// itself.
void expand(const fs::path& file, std::vector<std::string>& out, int depth) {
  if (depth > 8) throw std::runtime_error("includes nested too deep at " + file.string());
  std::ifstream in(file);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  std::stringstream text;
  text << in.rdbuf();
  for (const auto& c : rt::parseScript(text.str())) {
    if (c.verb == "snapshot") continue;
    if (c.verb == "include" && c.args.size() == 1) {
      // The path is taken from the including file's folder, not from the top script's.
      expand(file.parent_path() / c.args[0], out, depth + 1);
      continue;
    }
    out.push_back(c.rest.empty() ? c.verb : c.verb + " " + c.rest);
  }
}

}  // namespace

fs::path sourceDir() {
  if (const char* dir = std::getenv("EMBERLORN_SOURCE_DIR")) return dir;
  // Three steps up from tests/reliability/PlayScript.cpp drop the file name, reliability and
  // tests.
  return fs::path(__FILE__).parent_path().parent_path().parent_path();
}

std::vector<std::string> scriptCommands(const std::string& name) {
  std::vector<std::string> out;
  expand(sourceDir() / "assets/scripts" / name, out, 0);
  return out;
}

void play(gamesupport::GameHarness& h, const std::vector<std::string>& commands,
          const std::function<void(std::size_t)>& between) {
  for (std::size_t i = 0; i < commands.size(); ++i) {
    try {
      h.runScript(commands[i]);
    } catch (const std::exception& e) {
      throw std::runtime_error("command " + std::to_string(i) + " \"" + commands[i] + "\": " + e.what() + " (" +
                               h.driver().describe() + ")");
    }
    // Outside the try, so an error thrown by the callback goes up without a command's name. It
    // gets the number done, 1 after the first command, while the error text above counts from 0.
    if (between) between(i + 1);
  }
}

void saveThePlay(gamesupport::GameHarness& h) {
  if (h.driver().scene() == "play") OstrelSave::instance()->saveGame();
}

std::optional<Bytes> saveFile() {
  return rt::Storage::read(tools::SaveBin::pathOf(OstrelSave::ID), tools::ObjectLoader::MAX_FILE_BYTES);
}

void writeSaveFile(const Bytes& bytes) {
  // A plain write: the test places the file, nothing needs it to outlast a crash.
  const fs::path path = tools::SaveBin::pathOf(OstrelSave::ID);
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Flushing here brings a failed write to light; the destructor would swallow it.
  if (!out.flush()) throw std::runtime_error("cannot write " + path.string());
}

void restart(gamesupport::GameHarness& h) {
  {
    auto& stage = rt::Runtime::instance().stage();
    Quenfold& old = h.shell();
    stage.removeChild(&old);
  }
  // Cleared before the boot, so the new start cannot pick up the old play's record from memory.
  OstrelSave::clearInstance();
  h.boot();
  h.tick();
}

void continueThePlay(gamesupport::GameHarness& h) {
  auto& start = *h.shell().startScene();
  if (!gamesupport::shown(*start.start2_btn)) throw std::runtime_error("the title shows no Continue");
  h.driver().tapObject(*start.start2_btn, "continue");
  h.tick(24);
  if (h.driver().scene() != "play")
    throw std::runtime_error("Continue did not open the play: " + h.driver().describe());
}

Bytes finishedPlaySave() {
  gamesupport::GameHarness h;
  Bytes last;
  play(h, scriptCommands("rooms1to8_good.txt"), [&](std::size_t) {
    if (h.driver().scene() != "play") return;
    // Skips commands that left the record as last saved. This compares the record in memory with
    // bytes read back from the file.
    if (OstrelSave::instance()->getGameSaveByteArray() == last) return;
    saveThePlay(h);
    last = *saveFile();
  });
  if (h.driver().scene() != "start") throw std::runtime_error("the play did not end on the title");
  auto file = saveFile();
  if (!file || *file != last) throw std::runtime_error("the save file is not the last save of the play");
  return *file;
}

}  // namespace reliability
