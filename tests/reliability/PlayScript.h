#pragma once
// A play-through script of assets/scripts/ as a list of single commands (includes expanded,
// comments and snapshots left out), played one command at a time so a test can act between
// two commands as a player would between two taps.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/game/GameHarness.h"

namespace reliability {

using Bytes = std::vector<std::uint8_t>;

std::filesystem::path sourceDir();
// The commands of assets/scripts/NAME, in the order they run.
std::vector<std::string> scriptCommands(const std::string& name);
// Plays the commands; after each one `between` runs (when given). A failing command throws
// an error naming it and its place in the list.
void play(gamesupport::GameHarness& h, const std::vector<std::string>& commands,
          const std::function<void(std::size_t done)>& between = {});

// The game's save path (what the inventory's save button calls), while a play is on.
void saveThePlay(gamesupport::GameHarness& h);
// The save file's bytes, if there is one; writeSaveFile places one (without the game's care).
std::optional<Bytes> saveFile();
void writeSaveFile(const Bytes& bytes);

// A new start of the game on the same runtime and storage folder: the running document class
// is taken off the stage and released with its play, and a new one starts and reads the files.
void restart(gamesupport::GameHarness& h);
// On the title: taps Continue and lets the play open. Throws when Continue is not shown.
void continueThePlay(gamesupport::GameHarness& h);

// The save file after the good ending's play-through, saved after every command that changed
// the record: the last save a player could make before the ending.
Bytes finishedPlaySave();

}  // namespace reliability
