/*
 * Resolves the application's storage folder and reads or replaces whole files through POSIX calls.
 * Reading opens the file first and then checks the descriptor, so the type and size tests apply to
 * the very file being read. Writing goes through temporary, fsync, close, rename and folder fsync,
 * and that order makes the replacement atomic and durable. The folder override and the application
 * name are process-wide; folder() throws while neither is set.
 */
#include "runtime/storage/Storage.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <utility>

#include "runtime/storage/TemporaryFile.h"

namespace rt {
namespace {

namespace fs = std::filesystem;

std::string& folderOverride() {
  static std::string folder;
  return folder;
}

std::string& applicationName() {
  static std::string name;
  return name;
}

std::string withoutTrailingSeparator(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

// The default argument is evaluated at each call, so it takes errno from the system call that just
// failed; nothing that may change errno should come between.
[[noreturn]] void fail(const std::string& what, const std::string& path, int error = errno) {
  throw StorageError(what + " (" + std::strerror(error) + ")", path);
}

// Closes a descriptor when it goes out of scope.
class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }
  int release() { return std::exchange(fd_, -1); }

 private:
  int fd_;
};

constexpr std::size_t kChunk = 64 * 1024;

// What a file that is not regular is, for the message.
std::string notRegular(mode_t mode) {
  if (S_ISDIR(mode)) return "it is a folder";
  if (S_ISFIFO(mode)) return "it is not a regular file (a FIFO)";
  if (S_ISSOCK(mode)) return "it is not a regular file (a socket)";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "it is not a regular file (a device)";
  return "it is not a regular file";
}

// "64 KiB", "1 MiB", or the bytes.
std::string sizeText(std::size_t bytes) {
  // Only exact multiples get a unit: 65536 gives "64 KiB", 1572864 gives "1536 KiB", 1500 gives
  // "1500 bytes".
  if (bytes >= (1u << 20) && bytes % (1u << 20) == 0) return std::to_string(bytes >> 20) + " MiB";
  if (bytes >= 1024 && bytes % 1024 == 0) return std::to_string(bytes >> 10) + " KiB";
  return std::to_string(bytes) + " bytes";
}

void syncFolder(const fs::path& folder) {
  Fd fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.get() < 0 || ::fsync(fd.get()) != 0) fail("cannot sync folder", folder.string());
}

// Creates every missing folder down to `folder`; each new folder is made durable in its parent.
void createFolders(const fs::path& folder) {
  if (folder.empty()) return;
  struct stat st {};
  if (::stat(folder.c_str(), &st) == 0) {
    if (!S_ISDIR(st.st_mode)) throw StorageError("not a folder", folder.string());
    return;
  }
  // Parents come first: for /a/b/c with only /a present, b is made and synced into /a, then c into
  // /a/b. The root is its own parent, so the empty path ends the recursion there.
  createFolders(folder.parent_path() == folder ? fs::path() : folder.parent_path());
  // EEXIST is accepted because another process may make the folder between the stat and this call.
  if (::mkdir(folder.c_str(), 0755) != 0 && errno != EEXIST) fail("cannot create folder", folder.string());
  if (folder.has_parent_path()) syncFolder(folder.parent_path());
}

void writeAll(int fd, std::span<const uint8_t> bytes, const std::string& path) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    // One call may take fewer bytes than asked, so the loop goes on from done; a call interrupted
    // by a signal is repeated.
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      fail("cannot write", path);
    }
    done += static_cast<std::size_t>(n);
  }
}

}  // namespace

void Storage::setFolder(const std::string& path) { folderOverride() = withoutTrailingSeparator(path); }

std::string Storage::folder() {
  return folderOverride().empty() ? defaultFolder() : folderOverride();
}

void Storage::setApplicationName(const std::string& name) { applicationName() = name; }

std::string Storage::defaultFolder() {
  const std::string& name = applicationName();
  if (name.empty()) throw StorageError("no storage folder", "the application has not named it");
  const std::string below = "/" + name + "/data";
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // A relative XDG_DATA_HOME is ignored. With the name "game", "/x/" gives /x/game/data, and
  // otherwise a HOME of /h gives /h/.local/share/game/data.
  if (xdg && xdg[0] == '/') return withoutTrailingSeparator(std::string(xdg)) + below;
  std::string home;
  if (const char* h = std::getenv("HOME"); h && h[0]) {
    home = h;
  } else if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) {
    home = pw->pw_dir;
  }
  return withoutTrailingSeparator(home) + "/.local/share" + below;
}

void Storage::prepareFolder(const std::string& folder) {
  createFolders(folder);
  // Creating a file in a folder takes search permission as well as write permission, hence both
  // flags.
  if (::access(folder.c_str(), W_OK | X_OK) != 0) fail("cannot write in the folder", folder);
}

std::size_t Storage::removeStaleTemporaries(const std::string& folder) {
  return storage::removeTemporariesOlderThan(folder, std::chrono::minutes(1));
}

std::optional<std::vector<uint8_t>> Storage::read(const std::string& path, std::size_t maxBytes) {
  // O_NONBLOCK: opening a FIFO with no writer would otherwise wait for one.
  Fd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (fd.get() < 0) {
    if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
    if (errno == ENXIO) throw StorageError("it is not a regular file (a socket)", path);
    fail("cannot open", path);
  }
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) fail("cannot read", path);
  if (!S_ISREG(st.st_mode)) throw StorageError(notRegular(st.st_mode), path);
  const auto tooLarge = [&] { return StorageError("it is larger than " + sizeText(maxBytes), path); };
  if (static_cast<std::uint64_t>(st.st_size) > maxBytes) throw tooLarge();
  // The size can change while it is read: the cap holds whatever the file does. One byte more
  // than the size shows the end without a second pass.
  std::vector<uint8_t> bytes(static_cast<std::size_t>(st.st_size) + 1);
  std::size_t used = 0;
  for (;;) {
    if (used == bytes.size()) {
      if (used > maxBytes) throw tooLarge();
      // Reached only when the file outgrew the size fstat gave. The buffer at least doubles but
      // stops at maxBytes + 1: with a cap of 65536 it can reach 65537 bytes, and filling that last
      // byte proves the file too large.
      bytes.resize(std::min(std::max(bytes.size() * 2, kChunk), maxBytes + 1));
    }
    const ssize_t n = ::read(fd.get(), bytes.data() + used, bytes.size() - used);
    if (n < 0) {
      if (errno == EINTR) continue;
      fail("cannot read", path);
    }
    if (n == 0) break;
    used += static_cast<std::size_t>(n);
  }
  if (used > maxBytes) throw tooLarge();
  bytes.resize(used);
  return bytes;
}

bool Storage::exists(const std::string& path) {
  struct stat st {};
  // stat follows links, so a link whose target is gone counts as nothing; so does a path that
  // cannot be examined.
  return ::stat(path.c_str(), &st) == 0;
}

void Storage::write(const std::string& path, std::span<const uint8_t> bytes) {
  const fs::path target(path);
  if (target.filename().empty()) throw StorageError("not a file path", path);
  // A FIFO, a device or a folder in the file's place (or a link to one) is not replaced.
  if (struct stat st{}; ::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
    throw StorageError("cannot replace: " + notRegular(st.st_mode), path);
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  createFolders(folder);

  // The temporary sits in the target's own folder because rename cannot move a file across file
  // systems.
  auto [descriptor, temporary] = storage::createTemporary(folder, target.filename().string(), path);
  Fd fd(descriptor);
  // Until the rename succeeds the target is untouched, so removing the temporary is all the
  // cleanup a failure needs.
  try {
    writeAll(fd.get(), bytes, path);
    if (::fsync(fd.get()) != 0) fail("cannot sync", path);
    // close can report a late write error, so its result is checked before the rename; release()
    // keeps the destructor from closing the descriptor again.
    if (::close(fd.release()) != 0) fail("cannot close", path);
    if (::rename(temporary.c_str(), target.c_str()) != 0) fail("cannot replace", path);
  } catch (...) {
    ::unlink(temporary.c_str());
    throw;
  }
  // This stays outside the try because the temporary has become the target by now; if it throws,
  // the new content is already in place.
  syncFolder(folder);
}

}  // namespace rt
