#pragma once
// The one place that puts every process-wide object of the tools library back to its start:
// the sound registry, the callback registry, the shared "great" save record, the generated
// callback ids, the trace level and hook, the file picker and installation folder, and the
// running shakes. A test fixture calls it before and after each test; a new singleton of the
// tools library is added here.
namespace tools {

void resetToolsState();

}  // namespace tools
