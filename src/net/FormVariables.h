#pragma once
// The body of a multipart/form-data request built from named parts, each text or bytes (a file
// part). The boundary is drawn once, when the object is made, from the runtime's random source.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace net {

using Bytes = std::vector<std::uint8_t>;
using FormValue = std::variant<std::string, Bytes>;

class FormVariables {
 public:
  // Part names in the order they were first set.
  using Values = std::vector<std::pair<std::string, FormValue>>;
  using Filenames = std::map<std::string, std::string>;

  explicit FormVariables(Values values = {}, Filenames filenames = {}, std::string charSet = "utf-8");

  // Sets the part's value to the text. Throws std::invalid_argument for a name holding '"',
  // CR or LF.
  void addString(const std::string& name, const std::string& text);
  // Sets the part's value to the bytes; a non-empty file name is recorded for the part.
  void addFile(const std::string& name, Bytes fileData, const std::string& filename = "");
  // A text value is stored as its UTF-8 bytes.
  void addFile(const std::string& name, const std::string& text, const std::string& filename = "");

  // A new body on every reading; a made-up file name is drawn anew each time.
  Bytes data() const;

  const Values& values() const { return values_; }
  const Filenames& filenames() const { return filenames_; }
  const std::string& charSet() const { return charSet_; }
  const std::string& boundary() const { return boundary_; }
  const std::string& contentType() const { return contentType_; }

 private:
  void set(const std::string& name, FormValue value);

  Values values_;
  Filenames filenames_;
  std::string charSet_;
  std::string boundary_;
  std::string contentType_;
};

}  // namespace net
