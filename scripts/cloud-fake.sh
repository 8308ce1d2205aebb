#!/usr/bin/env bash
# The loopback fake of the cloud service.
#   scripts/cloud-fake.sh             runs the cloud tests against it (HTTP, login, both flows,
#                                     the browser login through headless Chromium)
#   scripts/cloud-fake.sh --by-hand [fake options]
#                                     starts it for trying the game by hand: prints the --set
#                                     options that point the game at it, serves until Ctrl-C.
#                                     Fake options: --login page|grant|deny, --fail CALL=MODE
#                                     (CALL: token usercheck meta download upload delete;
#                                     MODE: 500 notjson notoken big garbage), --port N.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh --tests
cmake --preset default >/dev/null
if [ "${1:-}" != "--by-hand" ]; then
  cmake --build --preset default
  exec ctest --preset default -R 'Curl|Loopback|HttpPolicy|CloudFlowsE2E|GameCloudE2E|ChromiumLogin'
fi
shift
cmake --build --preset default --target nimbrel-fake emberlorn
folder="$(mktemp -d /tmp/nimbrel-fake-XXXXXX)"
secret="$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')"
echo "client secret for this run: given to the fake and, below, to the game only"
echo "game: build/default/app/emberlorn --set nimbrel-client-secret=$secret <the --set options printed next>"
exec build/default/tests/cloud/nimbrel-fake --folder "$folder" --client-secret "$secret" "$@"
