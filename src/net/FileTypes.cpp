#include "src/net/FileTypes.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace net {
namespace {
// "_" + first byte in decimal + second byte in decimal: 7,173 and 71,73 share a key.
const std::map<std::string, std::string>& byKey() {
  static const std::map<std::string, std::string> m = {
      {"_255216", FileTypes::JPG}, {"_13780", FileTypes::PNG}, {"_7173", FileTypes::GIF},
      {"_6677", FileTypes::BMP},   {"_6787", FileTypes::SWF},  {"_7087", FileTypes::SWF},
      {"_7368", FileTypes::MP3},   {"_255250", FileTypes::MP3}, {"_7076", FileTypes::FLV},
      {"_8273", FileTypes::WAV},   {"_7784", FileTypes::MID},  {"_8297", FileTypes::RAR},
      {"_7790", FileTypes::EXE}};
  return m;
}

const std::map<std::string, std::string>& contentTypes() {
  static const std::map<std::string, std::string> m = {
      {FileTypes::JPG, "image/jpeg"}, {FileTypes::PNG, "image/png"},
      {FileTypes::GIF, "image/gif"},  {FileTypes::BMP, "image/bmp"},
      {FileTypes::SWF, "application/x-shockwave-flash"}, {FileTypes::MP3, "audio/mpeg"},
      {FileTypes::FLV, "video/x-flv"}, {FileTypes::WAV, "audio/wav"},
      {FileTypes::MID, "audio/mid"},  {FileTypes::RAR, ""}, {FileTypes::EXE, ""}};
  return m;
}
}  // namespace

std::optional<std::string> FileTypes::getType(std::span<const std::uint8_t> fileData,
                                              const std::optional<std::string>& fileName, std::size_t offset) {
  if (offset < fileData.size() && fileData.size() - offset >= 2) {
    auto key = "_" + std::to_string(fileData[offset]) + std::to_string(fileData[offset + 1]);
    auto it = byKey().find(key);
    if (it != byKey().end()) return it->second;
  }
  if (fileName) {
    auto dot = fileName->find('.');
    if (dot != std::string::npos) {
      std::string ext = fileName->substr(dot + 1);
      std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
      return ext;
    }
  }
  return std::nullopt;
}

std::string FileTypes::getContentType(std::span<const std::uint8_t> fileData,
                                      const std::optional<std::string>& fileName, std::size_t offset) {
  auto type = getType(fileData, fileName, offset);
  if (!type) return DEFAULT_CONTENT_TYPE;
  auto it = contentTypes().find(*type);
  if (it == contentTypes().end() || it->second.empty()) return DEFAULT_CONTENT_TYPE;
  return it->second;
}

}  // namespace net
