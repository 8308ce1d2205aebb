#pragma once
// Sends what is written to standard error to /dev/null for as long as it lives. The sound
// libraries below SDL (ALSA, PulseAudio) print their own diagnostics while SDL probes for a
// device; the game reports the outcome itself in one line.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace rt {

class QuietStderr {
 public:
  QuietStderr() {
    std::fflush(stderr);
    saved_ = ::dup(STDERR_FILENO);
    const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved_ >= 0 && null >= 0) ::dup2(null, STDERR_FILENO);
    if (null >= 0) ::close(null);
  }
  ~QuietStderr() {
    std::fflush(stderr);
    if (saved_ < 0) return;
    ::dup2(saved_, STDERR_FILENO);
    ::close(saved_);
  }
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved_ = -1;
};

}  // namespace rt
