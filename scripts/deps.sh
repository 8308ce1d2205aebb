#!/usr/bin/env bash
# Installs the Debian packages the build needs, only when one is missing. With --tests it also
# installs what only the tests use (the loopback fake of the cloud service, the browser login).
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-mixer-dev libcairo2-dev libpango1.0-dev libglib2.0-dev libpng-dev
  nlohmann-json3-dev libcurl4-openssl-dev libssl-dev libsecret-1-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-wqy-microhei clang libclang-rt-14-dev
  xvfb
)
# Test-only: cpp-httplib (with OpenSSL) for the fake service, openssl for its test CA, chromium
# for the browser login, xdotool and xwd (x11-apps) for the window test.
test_packages=(libcpp-httplib-dev openssl chromium xdotool x11-apps)
[ "${1:-}" = "--tests" ] && packages+=("${test_packages[@]}")
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
# Node and npm run the AMF 3 interoperability peer; a machine may have them from elsewhere.
command -v node >/dev/null 2>&1 || missing+=(nodejs)
command -v npm >/dev/null 2>&1 || missing+=(npm)
if [ ${#missing[@]} -gt 0 ]; then
  echo "deps: installing ${missing[*]}"
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
