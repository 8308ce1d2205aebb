#pragma once
// A failure of the storage layer; the message names the path.
#include <stdexcept>
#include <string>

namespace rt {

class StorageError : public std::runtime_error {
 public:
  StorageError(const std::string& what, std::string path)
      : std::runtime_error("storage: " + what + ": " + path), reason_(what), path_(std::move(path)) {}
  // What went wrong, without the path ("it is a folder", "cannot open (Permission denied)").
  const std::string& reason() const { return reason_; }
  const std::string& path() const { return path_; }

 private:
  std::string reason_;
  std::string path_;
};

}  // namespace rt
