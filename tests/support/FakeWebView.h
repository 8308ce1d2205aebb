#pragma once
// A login web view for tests: it records the pages it was asked to load, and its address is
// whatever the test sets (an address per frame, as a real view would report).
#include <optional>
#include <string>
#include <vector>

#include "src/oauth2/WebView.h"

namespace testsupport {

struct FakeWebViewState {
  std::vector<std::string> loaded;
  std::string location;
  int attached = 0;
  int detached = 0;
  // What attach() gives: a return address the view listens at, or none.
  std::optional<std::string> returnAddress;
};

class FakeWebView : public oauth2::WebView {
 public:
  explicit FakeWebView(FakeWebViewState& state) : s_(state) {}
  std::optional<std::string> attach(const std::string&, ReturnCheck) override {
    ++s_.attached;
    s_.location.clear();
    return s_.returnAddress;
  }
  void loadURL(const std::string& url) override { s_.loaded.push_back(url); }
  std::string location() const override { return s_.location; }
  void detach() override { ++s_.detached; }

 private:
  FakeWebViewState& s_;
};

}  // namespace testsupport
