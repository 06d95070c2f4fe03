#!/usr/bin/env bash
# check_metadata.sh DESKTOP_FILE METAINFO_FILE: both pass their validators, and the
# AppStream data names the desktop file it launches.
set -euo pipefail
desktop=$1
metainfo=$2
desktop-file-validate "$desktop"
appstreamcli validate --no-net "$metainfo"
launchable=$(sed -n 's:.*<launchable type="desktop-id">\(.*\)</launchable>.*:\1:p' "$metainfo")
if [ "$launchable" != "$(basename "$desktop")" ]; then
  echo "FAIL: the AppStream data launches '$launchable', the desktop file is $(basename "$desktop")" >&2
  exit 1
fi
echo "desktop file and AppStream data valid"
