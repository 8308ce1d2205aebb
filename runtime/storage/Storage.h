#pragma once
// The application's storage folder and synchronous file access.
//
// The storage folder defaults to `$XDG_DATA_HOME/<name>/data`, or `$HOME/.local/share/<name>/data`
// when XDG_DATA_HOME is unset or not absolute, where <name> is the folder name the application
// gives its platform; tests and the headless harness set their own with `setFolder`. Paths
// given to read/exists/write are full native paths (callers build them from `folder()`).
//
// `write` replaces a file atomically: the bytes go to a temporary file in the same folder
// (".<name>.tmp-<random>", see TemporaryFile.h), which is flushed and fsync'd, then renamed over the target, then the
// folder is fsync'd. A reader sees the old content or the new, never a part: a write cut short
// by a crash leaves the old file as it was (and possibly a stray temporary beside it, which no
// read takes for the target). Missing folders on the path are created (and made durable).
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "runtime/storage/StorageError.h"

namespace rt {

class Storage {
 public:
  // Sets the storage folder (a trailing separator is dropped). An empty path restores the default.
  static void setFolder(const std::string& path);
  // The storage folder's native path, without a trailing separator.
  static std::string folder();
  // The name of the default folder's own folder under the user's data folder. The platform sets
  // it from the names the application gives.
  static void setApplicationName(const std::string& name);
  // The default folder from the environment. Throws StorageError when no name was given.
  static std::string defaultFolder();
  // Makes the folder (and those above it) when missing; throws StorageError when it cannot be
  // made, is not a folder, or cannot be written in.
  static void prepareFolder(const std::string& folder);
  // Removes the temporaries that writes cut short left directly in `folder`, when unchanged for
  // over a minute (a younger one may be another running copy's write). Gives how many went.
  static std::size_t removeStaleTemporaries(const std::string& folder);

  // The bytes of the regular file at the path (a link to one is followed), or nullopt when
  // nothing is there. The file is opened without blocking and checked once open, so a FIFO, a
  // device, a socket or a folder, named directly or through a link, is refused at once, and
  // no more than maxBytes are ever read. Throws StorageError: "it is a folder", "it is not a
  // regular file (a FIFO)", "it is larger than 64 KiB", or what the system said.
  static std::optional<std::vector<uint8_t>> read(const std::string& path, std::size_t maxBytes);
  // Whether anything exists at the path.
  static bool exists(const std::string& path);
  // Replaces the file's content by `bytes` atomically. Throws StorageError, also when something
  // other than a regular file (a FIFO, a device, a folder, or a link to one) is in its place,
  // which is left as it is.
  static void write(const std::string& path, std::span<const uint8_t> bytes);
};

}  // namespace rt
