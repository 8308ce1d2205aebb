/*
 * Empties the process-wide registries and passes null to the replaceable services, in one run of
 * calls. Runtime::reset() only destroys the runtime; the next Runtime::instance() builds the new
 * one.
 */
#include "runtime/core/ResetRuntime.h"

#include "runtime/amf3/ClassRegistry.h"
#include "runtime/audio/AudioDevice.h"
#include "runtime/audio/SoundLibrary.h"
#include "runtime/core/Runtime.h"
#include "runtime/library/Library.h"
#include "runtime/services/Settings.h"
#include "runtime/services/UrlOpener.h"
#include "runtime/storage/CredentialStore.h"

namespace rt {

void resetRuntimeState() {
  Runtime::reset();
  Library::reset();
  SoundLibrary::instance().clear();
  Settings::instance().clear();
  AudioDevice::setCurrent(nullptr);
  UrlOpener::setCurrent(nullptr);
  amf3::ClassRegistry::shared().clear();
  CredentialStore::setCurrent(nullptr);
}

}  // namespace rt
