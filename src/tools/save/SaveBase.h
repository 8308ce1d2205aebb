#pragma once
// The base of save records: fields only. Subclasses use _isSaving as a guard against a second
// save starting while one runs.
#include <cstdint>
#include <optional>
#include <string>

#include "runtime/amf3/ClassRegistry.h"
#include "runtime/amf3/Value.h"

namespace tools {

class SaveBase {
 public:
  virtual ~SaveBase() = default;

  std::string version;
  std::optional<std::string> gameID;
  std::int32_t score = 0;
  std::int32_t level = 1;
  rt::amf3::Value items = nullptr;        // an array or null
  rt::amf3::Value achievement = nullptr;  // an object or null

  // The written members, in declared order; a subclass's list starts from this one.
  static rt::amf3::Fields<SaveBase> fields();

 protected:
  bool _isSaving = false;
};

// Registers the class alias "SaveBase".
void initSaveAMF3();

}  // namespace tools
