#pragma once
// What the document class keeps for the whole run and lends to the title and the inventory: the
// exit dialog (which also asks before a cloud copy), the cloud client and the cloud edition's
// build constants. The document class names them as its own (Quenfold::exitDialog,
// Quenfold::nimbrelCloud, Quenfold::NIMBREL_EXCLUSIVE_BOOLEAN) and fills them at start; scenes and
// layers read them here, so they need not include the document class.
#include <memory>

class AlertLayer;
namespace nimbrel {
class NimbrelCloudStorage;
}  // namespace nimbrel

struct RunServices {
  static constexpr bool NIMBREL_EXCLUSIVE_BOOLEAN = true;
  static constexpr bool NIMBREL_WEB = false;
  static inline std::shared_ptr<nimbrel::NimbrelCloudStorage> nimbrelCloud;
  static inline std::shared_ptr<AlertLayer> exitDialog;
  // Closes the exit dialog and does nothing else (its cancel on a cloud question).
  static void onQuitCancelOnlyClose();
};
