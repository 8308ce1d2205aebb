#pragma once
// Named save files. The file of record N is the storage folder's path followed directly, with
// no separator, by "Kavenhall/save/", N and ".sav"; it holds exactly the AMF 3 encoding of one
// value. Writes replace the file atomically, so a write cut short never loses the old save.
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "runtime/amf3/Codec.h"

namespace tools {

class SaveBin {
 public:
  static constexpr const char* link = "Kavenhall/save/";

  static std::string pathOf(const std::string& name);
  // Writes info as one AMF 3 value. The callback is accepted and never called.
  static void save(const std::string& name, const rt::amf3::Value& info,
                   const std::function<void()>& completeCallback = nullptr);
  template <class T>
  static void save(const std::string& name, const std::shared_ptr<T>& record,
                   const std::function<void()>& completeCallback = nullptr) {
    save(name, rt::amf3::ClassRegistry::shared().wrap(record), completeCallback);
  }
  // Writes the bytes unchanged as the file of the record.
  static void saveByByteArray(const std::string& name, std::span<const std::uint8_t> bytes,
                              const std::function<void()>& completeCallback = nullptr);
  // The value read from the file (typed by its alias), or null when there is no file. A file
  // that does not decode throws rt::amf3::DecodeError.
  static rt::amf3::Value load(const std::string& name);
  // The folder the save files lie in (the storage folder's path followed by `link`).
  static std::string folder();
  // Removes what saves cut short left in the save folder (see rt::Storage::removeStaleTemporaries).
  static std::size_t removeStaleTemporaries();
  // Raises "save error!".
  [[noreturn]] static void writeIOErrorHandler();
};

}  // namespace tools
