/*
 * Makes, recognises and clears away the temporary files of atomic writes. randomTemporaryName()
 * builds names around kMark and isTemporaryName() looks for the same mark, so the two must change
 * together. createTemporary() hands an open descriptor to its caller, and leftovers are later
 * removed by age.
 */
#include "runtime/storage/TemporaryFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>

#include "runtime/storage/StorageError.h"

namespace rt::storage {
namespace {

constexpr std::string_view kMark = ".tmp-";
// Random names collide only when something else made the file; give up after this many.
constexpr int kAttempts = 16;

}  // namespace

std::string randomTemporaryName(const std::string& targetName) {
  static std::random_device device;
  // Two 32-bit draws fill 64 bits, printed as 16 zero-padded hex digits; the buffer's 17th byte is
  // the terminator.
  const auto bits = (static_cast<unsigned long long>(device()) << 32) | device();
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", bits);
  return "." + targetName + std::string(kMark) + hex;
}

bool isTemporaryName(std::string_view fileName) {
  // The search starts after the leading dot: ".a.json.tmp-00ff" matches, ".tmp-00ff" does not. The
  // digits are not checked.
  return fileName.size() > 1 && fileName[0] == '.' && fileName.find(kMark, 1) != std::string_view::npos;
}

Temporary createTemporary(const std::filesystem::path& folder, const std::string& targetName,
                          const std::string& target, const TemporaryNames& names) {
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    std::filesystem::path path = folder / names(targetName);
    // O_EXCL makes the open fail rather than reuse an existing file or follow a link.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd >= 0) return {fd, std::move(path)};
    // Only a taken name is worth another try; other errors, such as a missing folder, would recur
    // under a fresh one.
    if (errno != EEXIST) {
      throw StorageError(std::string("cannot create temporary file for (") + std::strerror(errno) + ")", target);
    }
  }
  throw StorageError("cannot create temporary file for (" + std::to_string(kAttempts) + " names taken)", target);
}

std::size_t removeTemporariesOlderThan(const std::filesystem::path& folder, std::chrono::seconds age) {
  std::error_code ec;
  std::filesystem::directory_iterator it(folder, ec);
  if (ec) return 0;
  const auto now = std::chrono::system_clock::now();
  std::size_t removed = 0;
  for (const auto& entry : it) {
    if (!isTemporaryName(entry.path().filename().native())) continue;
    struct stat st {};
    // lstat() looks at a link itself, so a link named like a temporary fails the regular file test
    // and stays.
    if (::lstat(entry.path().c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    const auto changed = std::chrono::system_clock::from_time_t(st.st_mtim.tv_sec);
    // A modification time in the future gives a negative difference, so that file stays as well.
    if (now - changed <= age) continue;
    if (::unlink(entry.path().c_str()) == 0) ++removed;
  }
  return removed;
}

}  // namespace rt::storage
