#pragma once
// Opening a page in the external browser. The address is passed to the opener program as one
// argument, never through a shell. Tests install a recorder.
#include <memory>
#include <string>
#include <vector>

namespace rt {

class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  // window is the target window name ("_blank" for a new one).
  virtual void open(const std::string& url, const std::string& window) = 0;

  static UrlOpener& current();
  static void setCurrent(std::unique_ptr<UrlOpener> opener);
};

// Starts the setting "browser-command" (default "xdg-open"; words split at blanks) with the
// address as its last argument, without a shell; only http and https addresses are opened.
class SystemUrlOpener : public UrlOpener {
 public:
  void open(const std::string& url, const std::string& window) override;
};

class RecordingUrlOpener : public UrlOpener {
 public:
  struct Call {
    std::string url;
    std::string window;
  };
  void open(const std::string& url, const std::string& window) override { calls.push_back({url, window}); }
  std::vector<Call> calls;
};

}  // namespace rt
