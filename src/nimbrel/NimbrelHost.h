#pragma once
// What the storage client needs of the application (the document class and the save record
// implement it): close the application-wide dialog when a flow starts, and give the bytes of the
// save record to upload (the record first copies the running play into itself).
#include <cstdint>
#include <vector>

namespace nimbrel {

class NimbrelHost {
 public:
  virtual ~NimbrelHost() = default;
  // Closes the application-wide two-button dialog.
  virtual void onQuitCancelOnlyClose() = 0;
  // The save record's bytes, refreshed from the running play.
  virtual std::vector<std::uint8_t> getGameSaveByteArray() = 0;
};

}  // namespace nimbrel
