#!/bin/sh
# Start-up race of the game against a small GTK drill on a virtual display (see race.py).
# Installs what it needs (Debian packages), builds the game unless GAME names a binary, and
# passes its other arguments to race.py: tools/startup/run.sh [--runs N] [--poll-ms MS]
set -eu
cd "$(dirname "$0")/../.."
missing=""
for p in xvfb kanatest python3-xlib; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
    echo "Installing:$missing"
    if [ "$(id -u)" = 0 ]; then SUDO=""; else SUDO=sudo; fi
    $SUDO apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq $missing
fi
if [ -z "${GAME:-}" ]; then
    make build JOBS="${JOBS:-4}" >/dev/null
    GAME=build/kanji-quiz
fi
exec /usr/bin/python3 tools/startup/race.py "$GAME" "$@"
