#pragma once
// A wait panel for the storage client's tests: it keeps every text it was given and whether
// it is shown.
#include <string>
#include <vector>

#include "src/nimbrel/NimbrelWaitUI.h"

namespace testsupport {

struct RecordingWaitPanel : nimbrel::NimbrelWaitUI {
  std::vector<std::string> texts;
  bool shown = false;
  void setTips(const std::string& t) override {
    shown = true;
    texts.push_back(t);
  }
  void hide() override { shown = false; }
  bool isShown() const override { return shown; }
  std::string last() const { return texts.empty() ? "" : texts.back(); }
};

}  // namespace testsupport
