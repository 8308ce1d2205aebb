#!/usr/bin/env bash
# The loopback fake of the cloud service.
#   scripts/cloud-fake.sh             runs the cloud tests against it (HTTP, login, both flows,
#                                     the browser login through headless Chromium)
#   scripts/cloud-fake.sh --by-hand [fake options]
#                                     starts it for trying the game by hand: writes the client
#                                     secret into a settings file readable only by you, prints
#                                     that file and the --set options that point the game at it,
#                                     serves until Ctrl-C.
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
# The secret goes to the game in a file only its owner reads: an option on the command line is
# in the process list, which every local user can read.
settings="$folder/settings.conf"
(umask 077 && printf 'nimbrel-client-secret = %s\n' "$secret" > "$settings")
chmod 600 "$settings"
echo "client secret for this run: in $settings (mode 600), for the game only"
echo "game: build/default/app/emberlorn --settings $settings <the --set options printed next>"
exec build/default/tests/cloud/nimbrel-fake --folder "$folder" --client-secret "$secret" "$@"
