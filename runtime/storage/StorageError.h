#pragma once
// A failure of the storage layer; the message names the path.
#include <stdexcept>
#include <string>

namespace rt {

class StorageError : public std::runtime_error {
 public:
  StorageError(const std::string& what, std::string path)
      : std::runtime_error("storage: " + what + ": " + path), path_(std::move(path)) {}
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace rt
