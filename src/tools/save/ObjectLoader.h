#pragma once
// Reading one AMF 3 value from a file, from bytes, or from a file the player picks.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "runtime/amf3/Value.h"

namespace tools {

class ObjectLoader {
 public:
  using Selected = std::function<void(const rt::amf3::Value&)>;
  // Shows a picker for one file (start folder, title, file-type filters) and gives the picked
  // path, or nothing when the player cancels. The window platform has none: it cancels.
  using Picker = std::function<std::optional<std::string>(const std::string& start, const std::string& title,
                                                          const std::vector<std::string>& typeFilter)>;

  // The largest file read as a value: a save is a few KB, and a cloud download is taken up to
  // the same size.
  static constexpr std::size_t MAX_FILE_BYTES = 1024 * 1024;

  // Null when no file exists at the native path; otherwise the one value the file holds. A file
  // with bytes after its value, or with a string that is not UTF-8, throws rt::amf3::DecodeError;
  // one that is not a regular file or is over MAX_FILE_BYTES throws rt::StorageError.
  static rt::amf3::Value readObject(const std::string& url);
  // Reads one value at position and moves position past it.
  static rt::amf3::Value readObjectByByteArray(std::span<const std::uint8_t> bytes, std::size_t& position);
  // Reads one value from the bytes of a completed load.
  static rt::amf3::Value readObjectByURLLoader(std::span<const std::uint8_t> data);
  // Picks a file starting at url (against the installation folder) and calls selectedFunction
  // with its value; nothing happens on cancel.
  static void browseOneFile(const std::string& url, Selected selectedFunction, const std::string& title = "",
                            const std::vector<std::string>& typeFilter = {});
  static void setPicker(Picker picker);
  static void setInstallationFolder(std::string folder);

 private:
  static inline Selected _selectedFunction;
};

}  // namespace tools
