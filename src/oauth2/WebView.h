#pragma once
// What the login view shows the login page in, and reads the visited address from.
#include <functional>
#include <optional>
#include <string>

namespace oauth2 {

struct Viewport {
  double x = 0, y = 0, width = 550, height = 400;
};

class WebView {
 public:
  virtual ~WebView() = default;
  // Whether an address that reached the return address is this login's return.
  using ReturnCheck = std::function<bool(const std::string& location)>;
  // Makes the view ready. A view that receives the return itself gives the return address it
  // listens at (for returnPath), takes as its address only what isReturn accepts and refuses
  // the rest; otherwise it gives none, and the client's return address stays.
  virtual std::optional<std::string> attach(const std::string& returnPath, ReturnCheck isReturn) = 0;
  virtual void loadURL(const std::string& url) = 0;
  // The address the view is on now ("" before it has one).
  virtual std::string location() const = 0;
  virtual void detach() = 0;
};

}  // namespace oauth2
