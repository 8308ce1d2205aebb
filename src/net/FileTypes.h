#pragma once
// A file's kind from its first two bytes, or else from its name's extension, and the content
// type to send for it.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace net {

class FileTypes {
 public:
  static constexpr const char* JPG = "jpg";
  static constexpr const char* PNG = "png";
  static constexpr const char* GIF = "gif";
  static constexpr const char* BMP = "bmp";
  static constexpr const char* SWF = "swf";
  static constexpr const char* MP3 = "mp3";
  static constexpr const char* FLV = "flv";
  static constexpr const char* F4V = "f4v";
  static constexpr const char* WAV = "wav";
  static constexpr const char* MID = "mid";
  static constexpr const char* RAR = "rar";
  static constexpr const char* EXE = "exe";
  static constexpr const char* DEFAULT_CONTENT_TYPE = "application/octet-stream";

  // The type by the two bytes at offset, else by everything after the name's first dot (lower
  // case), else none.
  static std::optional<std::string> getType(std::span<const std::uint8_t> fileData,
                                            const std::optional<std::string>& fileName = std::nullopt,
                                            std::size_t offset = 0);
  // The content type of that type; the default when it has none (or an empty one).
  static std::string getContentType(std::span<const std::uint8_t> fileData,
                                    const std::optional<std::string>& fileName = std::nullopt,
                                    std::size_t offset = 0);
};

}  // namespace net
