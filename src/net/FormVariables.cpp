/*
 * Collects named parts and serialises them as a multipart/form-data body. The constructor and the
 * add methods put every value through set, which keeps one entry per name, and data() walks that
 * list in order. Names are checked on the way in, because data() pastes them into quoted header
 * fields without escaping. The boundary is drawn once in the constructor, so contentType() fits
 * every body the object returns.
 */
#include "src/net/FormVariables.h"

#include <cmath>
#include <stdexcept>

#include "runtime/core/Runtime.h"
#include "src/net/FileTypes.h"

namespace net {
namespace {
// The ending of a made-up file name when the bytes are of no known type; none of the table's.
constexpr const char* kUnknownEnding = "dat";

void checkName(const std::string& what, const std::string& s) {
  if (s.find_first_of("\"\r\n") != std::string::npos)
    throw std::invalid_argument("FormVariables: a " + what + " may not hold a quote, CR or LF");
}

void put(Bytes& out, const std::string& s) { out.insert(out.end(), s.begin(), s.end()); }

std::string drawBoundary() {
  static const char* hex = "0123456789abcdef";
  std::string b(30, '-');
  b += "7m";
  // next() must stay below 1 for the index to stay within the 16 digits: 0.5 gives 8, 0.99 gives
  // 15.
  for (int i = 0; i < 11; ++i) b += hex[static_cast<int>(rt::Runtime::instance().random().next() * 16)];
  return b;
}

// Only the bytes decide the ending, as no name is passed: a draw of 0.5 on bytes recognised as png
// gives file_1073741823.png.
std::string madeUpName(const Bytes& bytes) {
  auto n = static_cast<long long>(std::floor(rt::Runtime::instance().random().next() * 2147483647.0));
  auto type = FileTypes::getType(bytes);
  return "file_" + std::to_string(n) + "." + (type ? *type : kUnknownEnding);
}
}  // namespace

FormVariables::FormVariables(Values values, Filenames filenames, std::string charSet)
    : filenames_(std::move(filenames)), charSet_(std::move(charSet)) {
  if (charSet_ != "utf-8") throw std::invalid_argument("FormVariables: only utf-8 is supported");
  for (auto& [name, value] : values) set(name, std::move(value));
  for (const auto& [name, file] : filenames_) {
    checkName("part name", name);
    checkName("file name", file);
  }
  boundary_ = drawBoundary();
  contentType_ = "multipart/form-data; boundary=" + boundary_;
}

// A repeated name replaces the value but keeps its first place: a=1, b=2, a=3 is sent as a=3, b=2.
void FormVariables::set(const std::string& name, FormValue value) {
  checkName("part name", name);
  for (auto& [n, v] : values_)
    if (n == name) {
      v = std::move(value);
      return;
    }
  values_.emplace_back(name, std::move(value));
}

void FormVariables::addString(const std::string& name, const std::string& text) { set(name, text); }

void FormVariables::addFile(const std::string& name, Bytes fileData, const std::string& filename) {
  // Checked before set, so a refused file name leaves the part's old value in place.
  checkName("file name", filename);
  set(name, std::move(fileData));
  if (!filename.empty()) filenames_[name] = filename;
}

void FormVariables::addFile(const std::string& name, const std::string& text, const std::string& filename) {
  addFile(name, Bytes(text.begin(), text.end()), filename);
}

Bytes FormVariables::data() const {
  const std::string crlf = "\r\n";
  Bytes out;
  for (const auto& [name, value] : values_) {
    put(out, "--" + boundary_ + crlf);
    if (const auto* bytes = std::get_if<Bytes>(&value)) {
      auto named = filenames_.find(name);
      std::string file = named != filenames_.end() ? named->second : madeUpName(*bytes);
      put(out, "Content-Disposition: form-data; name=\"" + name + "\"; filename=\"" + file + "\"" + crlf);
      // The name goes along so that its extension can decide when the bytes are not recognised.
      put(out, "Content-Type: " + FileTypes::getContentType(*bytes, file) + crlf + crlf);
      out.insert(out.end(), bytes->begin(), bytes->end());
      put(out, crlf);
    } else {
      put(out, "Content-Disposition: form-data; name=\"" + name + "\"" + crlf + crlf);
      put(out, std::get<std::string>(value) + crlf);
    }
  }
  // Written even with no parts, when it is the whole body.
  put(out, "--" + boundary_ + "--" + crlf);
  return out;
}

}  // namespace net
