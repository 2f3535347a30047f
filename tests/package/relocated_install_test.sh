#!/usr/bin/env bash
# `cmake --install` into a folder, the folder moved elsewhere, and the moved game still finds its
# content and font: a menu screenshot and the content checker run from there.
#   tests/package/relocated_install_test.sh BUILD_DIR WORK_DIR
set -euo pipefail
build="$1"
work="$2"
rm -rf "$work"
cmake --install "$build" --prefix "$work/first" >/dev/null
mv "$work/first" "$work/moved"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
bin="$work/moved/bin"
for f in doors doors-driver doors-check share/applications share/metainfo share/icons/hicolor/256x256; do
  [ -e "$bin/$f" ] || [ -e "$work/moved/$f" ] || { echo "FAIL: $f is not installed"; exit 1; }
done
"$bin/doors" --screenshot "$work/menu.png" --data "$work/data"
[ "$(stat -c %s "$work/menu.png")" -gt 20000 ] || { echo "FAIL: the menu screenshot is blank"; exit 1; }
"$bin/doors-check" --pending "$(dirname "$0")/../content/layout_pending.txt" >/dev/null
echo 'press Play' | "$bin/doors-driver" | grep -qx ok || { echo "FAIL: the driver cannot play"; exit 1; }
echo "ok: the installed tree, moved, runs from $work/moved"
