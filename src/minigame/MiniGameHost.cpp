/*
 * Chooses the host that answers the panels, deciding anew on each current() call, so setCurrent()
 * takes effect from the next call.
 */
#include "src/minigame/MiniGameHost.h"

#include <stdexcept>

namespace {
std::shared_ptr<MiniGameHost>& installed() {
  static std::shared_ptr<MiniGameHost> host;
  return host;
}
}  // namespace

// The play controller's host (GameHost.cpp).
MiniGameHost& gameHost();

MiniGameHost& MiniGameHost::current() {
  if (auto& h = installed()) return *h;
  return gameHost();
}

void MiniGameHost::setCurrent(std::shared_ptr<MiniGameHost> host) { installed() = std::move(host); }

