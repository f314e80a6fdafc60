#!/usr/bin/env bash
# uruchom.sh PROGRAM: runs the test program in a network and mount namespace of its own, with
# only the loopback interface, where /etc/resolv.conf names one name server: a loopback port
# that notes every question in a file and never answers.
set -euo pipefail
program=${1:?test program}
if ! unshare --net --mount true 2>/dev/null; then
  echo "no network namespace can be made here: skipped"
  exit 77
fi
folder=$(mktemp -d /tmp/quorvane-nazwy.XXXXXX)
trap 'rm -rf "$folder"' EXIT
export QUORVANE_DNS_ZAPIS="$folder/pytania"
unshare --net --mount bash -s "$program" "$folder" <<'NS'
set -euo pipefail
program=$1
folder=$2
ip link set lo up
printf 'nameserver 127.0.0.1\noptions timeout:5 attempts:2\n' >"$folder/resolv.conf"
mount --bind "$folder/resolv.conf" /etc/resolv.conf
python3 - "$QUORVANE_DNS_ZAPIS" "$folder/gotowy" <<'PY' &
import socket, sys
s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
s.bind(("127.0.0.1", 53))
open(sys.argv[2], "w").close()
while True:
    s.recvfrom(4096)
    with open(sys.argv[1], "a") as f:
        f.write("pytanie\n")
PY
milczek=$!
for _ in $(seq 1 300); do [ -f "$folder/gotowy" ] && break; sleep 0.1; done
set +e
"$program"
wynik=$?
kill "$milczek"
exit $wynik
NS
