#!/usr/bin/env bash
# Prints the path of a tar of a clean Debian 12 root file system: the required base, what
# every desktop has (the GL driver, the X11 client libraries, fontconfig and a font) and the
# test's own tools (Xvfb, xauth, xdotool), nothing of the game's build. It is made once by
# mmdebstrap from the packages of this machine's own apt sources and kept in a cache folder
# ($QUORVANE_CACHE, default /var/cache/quorvane) named after its package list, so later runs
# only unpack it.
#   system_bazowy.sh
set -euo pipefail

pakiety=(
  # the GL driver and the X11 client libraries
  libgl1 libgl1-mesa-dri libegl1 libx11-6 libx11-xcb1 libxcb1 libxext6 libxrender1
  # fontconfig and one font
  libfontconfig1 fonts-dejavu-core
  # the test's display and its clicks
  xvfb xauth xdotool
)
wersja=1  # raised when the way the system is made changes
skrot=$(printf '%s\n' "$wersja" "${pakiety[@]}" | sha256sum | cut -c1-16)
cache=${QUORVANE_CACHE:-/var/cache/quorvane}
tar="$cache/rootfs-$skrot.tar"
if [ -s "$tar" ]; then
  echo "$tar"
  exit 0
fi

command -v mmdebstrap >/dev/null || { echo "mmdebstrap is missing (scripts/install-deps)" >&2; exit 1; }
[ "$(id -u)" -eq 0 ] || { echo "making the clean system needs root" >&2; exit 1; }
# The package sources are this machine's own, as apt has them.
zrodla=()
for plik in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
  [ -s "$plik" ] && grep -qv '^\s*\(#\|$\)' "$plik" && zrodla+=("$plik")
done
[ ${#zrodla[@]} -gt 0 ] || { echo "no apt sources on this machine" >&2; exit 1; }

mkdir -p "$cache"
nowy=$(mktemp "$cache/rootfs-$skrot.XXXXXX.tar")
trap 'rm -f "$nowy"' EXIT
mmdebstrap --quiet --variant=required --include="$(IFS=,; echo "${pakiety[*]}")" \
  bookworm "$nowy" "${zrodla[@]}" >&2
mv "$nowy" "$tar"
trap - EXIT
echo "$tar"
