#!/usr/bin/env bash
# Installs the game's Debian package into a fresh Debian root, as a player's machine would get
# it (apt-get install ./file.deb pulls in the runtime libraries), then runs the installed game:
# a screenshot of the main menu, the content checker, and both again from a copy of the
# installed tree moved to another folder.
#   tests/package/install_test.sh PACKAGE.deb WORK_DIR      (as root)
# The fresh root is made with debootstrap from the mirror this machine's apt already uses.
set -euo pipefail
deb="$(realpath "$1")"
work="$2"
# Rooms whose layout is still being finished are left out of the layout rules, as in the tests.
pending="$(dirname "$0")/../content/layout_pending.txt"
suite="$(. /etc/os-release && echo "$VERSION_CODENAME")"

mirror() {
  local uri
  uri="$(grep -h -m1 '^URIs:' /etc/apt/sources.list.d/*.sources 2>/dev/null | awk '{print $2}')"
  [ -n "$uri" ] || uri="$(grep -h -m1 '^deb ' /etc/apt/sources.list 2>/dev/null | awk '{print $2}')"
  echo "$uri"
}

fresh="$work/root"
rm -rf "$fresh"
mkdir -p "$work"
echo "install test: a fresh $suite root in $fresh"
debootstrap --variant=minbase "$suite" "$fresh" "$(mirror)" >"$work/debootstrap.log" 2>&1 ||
  { tail -20 "$work/debootstrap.log"; exit 1; }
mount -t proc proc "$fresh/proc"
trap 'umount "$fresh/proc" 2>/dev/null || true' EXIT
cp "$deb" "$pending" "$fresh/tmp/"
in_root() { chroot "$fresh" env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy HOME=/root "$@"; }
in_root apt-get update -q >"$work/apt.log" 2>&1
in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "/tmp/$(basename "$deb")" \
  >>"$work/apt.log" 2>&1 || { tail -20 "$work/apt.log"; exit 1; }

# The sound library, which the game opens at run time, came in with the package.
in_root dpkg -s libsdl2-mixer-2.0-0 >/dev/null || { echo "FAIL: no sound library installed"; exit 1; }

check_run() {  # check_run BIN_DIR LABEL
  local bin="$1" label="$2"
  in_root "$bin/doors" --screenshot "/tmp/menu-$label.png"
  local size
  size="$(stat -c %s "$fresh/tmp/menu-$label.png")"
  [ "$size" -gt 20000 ] || { echo "FAIL: the $label menu screenshot is only $size bytes"; exit 1; }
  cp "$fresh/tmp/menu-$label.png" "$work/"
  in_root "$bin/doors-check" --pending /tmp/layout_pending.txt >/dev/null
  echo "ok: $label: doors --screenshot ($size bytes) and doors-check"
}

check_run /usr/bin installed
# The installed tree moved elsewhere still finds its content and font.
in_root sh -c 'mkdir -p /opt/moved/bin /opt/moved/share &&
  cp /usr/bin/doors /usr/bin/doors-driver /usr/bin/doors-check /opt/moved/bin/ &&
  cp -r /usr/share/forty-two-doors /opt/moved/share/'
check_run /opt/moved/bin moved
# Without its font the game refuses to start, with a reason.
in_root rm /opt/moved/share/forty-two-doors/fonts/DejaVuSans.ttf
if in_root /opt/moved/bin/doors --screenshot /tmp/nofont.png 2>"$work/nofont.txt"; then
  echo "FAIL: the game started without its font"
  exit 1
fi
grep -q "font" "$work/nofont.txt" || { echo "FAIL: no word about the font"; exit 1; }
echo "ok: without its font the game stops: $(cat "$work/nofont.txt")"

