#!/usr/bin/env bash
# The distribution on a machine that never built the game: a clean Debian 12 root file
# system (system_bazowy.sh, without Qt, libzip, libsodium, libjpeg, GLU or Qt WebEngine)
# gets the distribution folder on a stand-in USB stick and the installer's click-through
# test (instalacja_xvfb.sh), which runs there as an ordinary user: it installs the game and
# starts it from its menu entry until it reaches its start menu. The system runs in mount,
# network, IPC and process namespaces of its own, with only the loopback interface.
#   instalacja_czysty_system.sh DISTRIBUTION_FOLDER CLICK_THROUGH_SCRIPT [SCREENSHOT_FOLDER]
# With a screenshot folder, the installed game's start menu is saved there (gra_menu.png).
# Needs root (CI runs as root); otherwise it reports itself skipped (exit code 77).
set -euo pipefail
dist=$(realpath "$1")
klikanie=$(realpath "$2")
zrzuty=${3:-}
tutaj=$(dirname "$(realpath "$0")")
if [ "$(id -u)" -ne 0 ]; then
  echo "the clean-system test needs root (chroot and namespaces)"
  exit 77
fi

start=$(date +%s)
obraz=$("$tutaj/system_bazowy.sh")
root=$(mktemp -d /var/tmp/quorvane-czysty.XXXXXX)
trap 'rm -rf --one-file-system "$root"' EXIT
tar -C "$root" -xf "$obraz"
echo "clean system ready in $(($(date +%s) - start)) s"

# Nothing of the build may be there: the test would prove nothing.
for biblioteka in libQt6Core.so.6 libzip.so.4 libsodium.so.23 libjpeg.so.62 libGLU.so.1; do
  if [ -n "$(find "$root/usr/lib" "$root/lib" -name "$biblioteka" 2>/dev/null)" ]; then
    echo "the clean system has $biblioteka" >&2
    exit 1
  fi
done

pendrive="$root/media/pendrive/Quorvane"
mkdir -p "$pendrive"
cp -a "$dist/." "$pendrive/"
# The click-through test with the repository's Xvfb starter, at the same places relative
# to each other as in the source.
zrodla=$(realpath "$tutaj/../../..")
testy="$root/opt/quorvane-testy"
install -D -m 0755 "$klikanie" "$testy/tests/installer/okna/instalacja_xvfb.sh"
install -D -m 0755 "$zrodla/scripts/with-xvfb" "$testy/scripts/with-xvfb"
echo 'gracz:x:1000:1000:Gracz:/home/gracz:/bin/bash' >>"$root/etc/passwd"
echo 'gracz:x:1000:' >>"$root/etc/group"
mkdir -p "$root/home/gracz"
chown -R 1000:1000 "$root/home/gracz"

unshare --mount --net --ipc --pid --fork --propagation private -- bash -c '
  set -euo pipefail
  root=$1
  ip link set lo up
  mount -t proc proc "$root/proc"
  mount --rbind /dev "$root/dev"
  mount -t tmpfs -o mode=1777 tmpfs "$root/tmp"
  exec chroot "$root" /usr/sbin/runuser -u gracz -- /usr/bin/env -i HOME=/home/gracz \
    PATH=/usr/local/bin:/usr/bin:/bin LANG=C.UTF-8 QUORVANE_TYLKO_LOOPBACK=1 \
    /opt/quorvane-testy/tests/installer/okna/instalacja_xvfb.sh /media/pendrive/Quorvane /home/gracz/zrzuty
' bash "$root"
if [ -n "$zrzuty" ]; then
  mkdir -p "$zrzuty"
  # taken where the system has ImageMagick's import, which a clean one lacks
  [ ! -e "$root/home/gracz/zrzuty/gra_menu.png" ] || cp "$root/home/gracz/zrzuty/gra_menu.png" "$zrzuty/"
fi
echo "clean-system test took $(($(date +%s) - start)) s"
