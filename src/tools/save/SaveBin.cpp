/*
 * Maps a record name to a file path and moves encoded values to and from storage. Both save paths
 * end in saveByByteArray, and load hands the same path to ObjectLoader.
 */
#include "src/tools/save/SaveBin.h"

#include <stdexcept>

#include "runtime/storage/Storage.h"
#include "src/tools/save/ObjectLoader.h"
#include "src/tools/utils/myTrace.h"

namespace tools {

// The folder "data/" and the name "great" give "data/Kavenhall/save/great.sav"; the folder must
// bring its own trailing separator.
std::string SaveBin::pathOf(const std::string& name) { return rt::Storage::folder() + link + name + ".sav"; }

void SaveBin::save(const std::string& name, const rt::amf3::Value& info, const std::function<void()>&) {
  // Encoding finishes before storage is touched, so a value that fails to encode leaves the old
  // file in place.
  auto bytes = rt::amf3::encode(info);
  saveByByteArray(name, bytes);
}

void SaveBin::saveByByteArray(const std::string& name, std::span<const std::uint8_t> bytes,
                              const std::function<void()>&) {
  std::string path = pathOf(name);
  rt::Storage::write(path, bytes);
  myTrace("SaveBin: saved " + path);
}

rt::amf3::Value SaveBin::load(const std::string& name) { return ObjectLoader::readObject(pathOf(name)); }

std::string SaveBin::folder() {
  std::string path = rt::Storage::folder() + link;
  path.pop_back();  // link ends in a separator
  return path;
}

std::size_t SaveBin::removeStaleTemporaries() {
  const std::size_t removed = rt::Storage::removeStaleTemporaries(folder());
  if (removed > 0) myTrace("SaveBin: removed " + std::to_string(removed) + " temporaries of saves cut short");
  return removed;
}

void SaveBin::writeIOErrorHandler() { throw std::runtime_error("save error!"); }

}  // namespace tools
