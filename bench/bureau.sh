#!/usr/bin/env bash
# Runs a command on a desktop of its own, as a player's windows live: an Xvfb server at
# 1920 x 1080 on a free display, kept for the whole command (-noreset), with the openbox window
# manager, and Qt on it (QT_QPA_PLATFORM=xcb). Offscreen, windows have no frame, no window
# manager places or focuses them and first paints cost several times less than on a server.
#   bench/bureau.sh COMMAND [ARGUMENTS...]
# Needs Xvfb, openbox and wmctrl (packages xvfb, openbox, wmctrl).
set -euo pipefail
for outil in Xvfb openbox wmctrl; do
    command -v "$outil" >/dev/null || { echo "$outil is not installed" >&2; exit 1; }
done
dossier=$(mktemp -d)
serveur= gestionnaire=
finir() {
    [ -n "$gestionnaire" ] && kill "$gestionnaire" 2>/dev/null
    [ -n "$serveur" ] && kill "$serveur" 2>/dev/null
    rm -rf "$dossier"
}
trap finir EXIT
Xvfb -displayfd 3 -noreset -screen 0 1920x1080x24 -nolisten tcp 3>"$dossier/ecran" \
    >/dev/null 2>&1 &
serveur=$!
for _ in $(seq 100); do [ -s "$dossier/ecran" ] && break; sleep 0.05; done
[ -s "$dossier/ecran" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$dossier/ecran")" QT_QPA_PLATFORM=xcb
HOME="$dossier" openbox >/dev/null 2>&1 &
gestionnaire=$!
for _ in $(seq 100); do wmctrl -m >/dev/null 2>&1 && break; sleep 0.05; done
wmctrl -m >/dev/null 2>&1 || { echo "openbox did not start" >&2; exit 1; }
"$@"
