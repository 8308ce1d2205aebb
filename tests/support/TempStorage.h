/*
 * Points the process-wide storage setting at a fresh directory while the object lives, so two of
 * them must not overlap.
 */
#pragma once
// A temporary storage folder for one test: "<tmp>/data", removed afterwards.
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "runtime/storage/Storage.h"

namespace testsupport {

class TempStorage {
 public:
  TempStorage() {
    // mkdtemp writes the chosen name over the X's, so this must be a writable array.
    char pattern[] = "/tmp/emberlorn-test-XXXXXX";
    if (!::mkdtemp(pattern)) throw std::runtime_error("cannot make a temporary folder");
    root = pattern;
    rt::Storage::setFolder(root + "/data");
  }
  ~TempStorage() {
    rt::Storage::setFolder("");
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
  }
  TempStorage(const TempStorage&) = delete;
  TempStorage& operator=(const TempStorage&) = delete;

  std::string root;
};

}  // namespace testsupport
