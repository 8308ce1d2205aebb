#pragma once
// What the storage client needs of the wait panel (the panel `GameNimbrelWait` implements it):
// show a text (making the panel visible), hide, and tell whether it is shown.
#include <string>

namespace nimbrel {

class NimbrelWaitUI {
 public:
  virtual ~NimbrelWaitUI() = default;
  // Makes the panel visible if it is hidden, then shows the text.
  virtual void setTips(const std::string& text) = 0;
  virtual void hide() = 0;
  virtual bool isShown() const = 0;
};

}  // namespace nimbrel
