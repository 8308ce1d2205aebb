/*
 * Builds the process-wide runtime and services around one test and takes them down again. The
 * constructor clears old state, seeds the random source, hooks the trace, then installs storage,
 * platform, sound and URL opener. Each input method queues a platform event and runs a frame, so
 * its effect can be checked as soon as it returns.
 */
#include "tests/support/Harness.h"

#include "runtime/core/ResetRuntime.h"
#include "runtime/core/Runtime.h"
#include "runtime/core/Trace.h"
#include "runtime/harness/InstancePath.h"
#include "runtime/harness/Script.h"
#include "runtime/library/Library.h"
#include "src/stringTable/StringTable.h"
#include "src/tools/resetTools.h"

namespace testsupport {

Harness::Harness(std::uint64_t seed) {
  resetAll();
  rt::Runtime::instance().random().seed(seed);
  rt::setTraceSink([this](std::string_view line) { log_.emplace_back(line); });
  storage_ = std::make_unique<TempStorage>();
  platform_ = std::make_unique<rt::HeadlessPlatform>();
  sound_ = std::make_shared<rt::RecordingAudioDevice>();
  rt::AudioDevice::setCurrent(sound_);
  auto urls = std::make_unique<rt::RecordingUrlOpener>();
  // Keeps a plain pointer before ownership moves to the opener slot, so the recorded calls stay
  // readable through the harness.
  urls_ = urls.get();
  rt::UrlOpener::setCurrent(std::move(urls));
}

Harness::~Harness() {
  platform_.reset();
  resetAll();
  // The sink captures this harness, so it must be gone before log_ is destroyed; lines traced
  // during the reset above still have a live log.
  rt::setTraceSink(nullptr);
}

void Harness::resetAll() {
  tools::resetToolsState();
  stringTable::StringTable::reset();
  rt::resetRuntimeState();
}

void Harness::tick(int n) { platform_->tick(n); }

void Harness::tap(const std::string& path) {
  // The point is worked out once, so the release lands where the press did even if the instance
  // moves in the frame between. A tap thus costs two frames.
  rt::Point p = rt::tapPointAt(rt::Runtime::instance().stage(), path);
  press(p.x, p.y);
  release(p.x, p.y);
}

void Harness::press(double x, double y) {
  platform_->pointerDown(x, y);
  tick();
}

void Harness::move(double x, double y) {
  platform_->pointerMove(x, y);
  tick();
}

void Harness::release(double x, double y) {
  platform_->pointerUp(x, y);
  tick();
}

void Harness::back() {
  platform_->backKey();
  tick();
}

void Harness::snapshot(const std::string& path) { platform_->snapshot(path); }

void Harness::runScript(const std::string& script) {
  rt::ScriptRunner runner(*platform_);
  runner.run(script, "script");
}

std::shared_ptr<rt::DisplayObject> Harness::find(const std::string& path) const {
  return rt::findByPath(rt::Runtime::instance().stage(), path);
}

bool Harness::logged(const std::string& text) const { return containsText(log_, text); }

}  // namespace testsupport
