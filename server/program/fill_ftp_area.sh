#!/usr/bin/env bash
# Puts the builds the desktop companion updates from into the FTP area:
# "TallyoPC.exe" and the handheld library for each processor. A file is
# copied only when the build's is newer, with its time kept, so an unchanged
# build never looks like an update.
set -euo pipefail
build=$1 area=$2
mkdir -p "$area/ARM" "$area/MIPS" "$area/SH3"
lib=$build/scorelib/libTallyoCE.so
if [ -f "$lib" ]; then
  for cpu in ARM MIPS SH3; do cp -pu "$lib" "$area/$cpu/TallyoCE.dll"; done
fi
pc=$(find "$build/desktop" -type f -perm -u+x -name TallyoPC 2>/dev/null | head -1 || true)
if [ -n "$pc" ]; then cp -pu "$pc" "$area/TallyoPC.exe"; fi
