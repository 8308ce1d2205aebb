#pragma once
// The temporary files of an atomic write: ".<target>.tmp-<16 random hex digits>" in the target's
// folder. A name is random, not derived from the process, so a later run can never meet a name
// a killed run left behind; a name that exists all the same is not reused but replaced by a
// fresh one. Temporaries left by killed writes are removed later by age, never while another
// running copy of the game may still be writing one.
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace rt::storage {

using TemporaryNames = std::function<std::string(const std::string& targetName)>;

// A fresh random temporary name for a target file name.
std::string randomTemporaryName(const std::string& targetName);
// Whether a file name has the form of a temporary (of any target).
bool isTemporaryName(std::string_view fileName);

struct Temporary {
  int fd = -1;  // open for writing; the caller closes it
  std::filesystem::path path;
};
// Creates a new temporary for `targetName` in `folder` (exclusive create); a name that exists is
// replaced by the next one `names` gives. Throws StorageError naming `target`.
Temporary createTemporary(const std::filesystem::path& folder, const std::string& targetName,
                          const std::string& target, const TemporaryNames& names = randomTemporaryName);

// Removes the temporaries directly in `folder` whose last change is more than `age` ago; other
// files, folders and links are left alone. A missing folder has none. Gives how many went.
std::size_t removeTemporariesOlderThan(const std::filesystem::path& folder, std::chrono::seconds age);

}  // namespace rt::storage
