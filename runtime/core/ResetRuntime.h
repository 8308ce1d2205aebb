#pragma once
// The one place that puts every process-wide object of the runtime back to its start: the
// frame loop, the symbol library, the sound library, the settings, the audio device, the URL
// opener and the AMF 3 class registry. A test fixture calls it before and after each test; a
// new singleton of the runtime is added here. The storage folder is left alone: whoever sets
// it restores it (a test's temporary folder is set before its fixture starts, and a fall back
// to the default would put a test's files among the player's saves).
namespace rt {

void resetRuntimeState();

}  // namespace rt
