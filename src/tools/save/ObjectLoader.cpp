/*
 * Turns AMF 3 bytes into values through the runtime codec; browsing asks the process-wide picker
 * for a path and passes it to the same size-limited file read.
 */
#include "src/tools/save/ObjectLoader.h"

#include "runtime/amf3/Codec.h"
#include "runtime/storage/Storage.h"
#include "src/tools/utils/myTrace.h"

namespace tools {
namespace {
// Built on first use, so a setter called during another file's static initialisation still finds
// it constructed.
ObjectLoader::Picker& picker() {
  static ObjectLoader::Picker p;
  return p;
}
std::string& installationFolder() {
  static std::string folder = ".";
  return folder;
}
}  // namespace

rt::amf3::Value ObjectLoader::readObject(const std::string& url) {
  auto bytes = rt::Storage::read(url, MAX_FILE_BYTES);
  if (!bytes) return nullptr;
  return rt::amf3::decodeWhole(*bytes);
}

rt::amf3::Value ObjectLoader::readObjectByByteArray(std::span<const std::uint8_t> bytes, std::size_t& position) {
  return rt::amf3::decode(bytes, position);
}

rt::amf3::Value ObjectLoader::readObjectByURLLoader(std::span<const std::uint8_t> data) {
  return rt::amf3::decode(data);
}

void ObjectLoader::setPicker(Picker p) { picker() = std::move(p); }
void ObjectLoader::setInstallationFolder(std::string folder) { installationFolder() = std::move(folder); }

void ObjectLoader::browseOneFile(const std::string& url, Selected selectedFunction, const std::string& title,
                                 const std::vector<std::string>& typeFilter) {
  _selectedFunction = std::move(selectedFunction);
  if (!picker()) {
    myTrace("ObjectLoader: no file picker on this platform");
    return;
  }
  // With the initial folder ".", a url of "a.sav" starts the picker at "./a.sav".
  auto picked = picker()(installationFolder() + "/" + url, title, typeFilter);
  if (!picked) return;
  // The picked path is read as given, without the folder prefix. A read or decode exception skips
  // the callback, while a file that no longer exists reaches it as null.
  auto value = readObject(*picked);
  if (_selectedFunction) _selectedFunction(value);
}

}  // namespace tools
