#include "src/tools/save/SaveBin.h"

#include <stdexcept>

#include "runtime/storage/Storage.h"
#include "src/tools/save/ObjectLoader.h"
#include "src/tools/utils/myTrace.h"

namespace tools {

std::string SaveBin::pathOf(const std::string& name) { return rt::Storage::folder() + link + name + ".sav"; }

void SaveBin::save(const std::string& name, const rt::amf3::Value& info, const std::function<void()>&) {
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

void SaveBin::writeIOErrorHandler() { throw std::runtime_error("save error!"); }

}  // namespace tools
