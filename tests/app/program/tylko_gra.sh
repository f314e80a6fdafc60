#!/usr/bin/env bash
# What ships is the game: the distribution's program (control.bk_) holds none of the
# developers' drivers (the environment variables that once started them, the lines they
# print), and its archive (qv.cab) packs no driver program.
#   tylko_gra.sh DISTRIBUTION_FOLDER
set -uo pipefail
dist=$1
game=$dist/control.bk_
[ -s "$game" ] || { echo "FAIL: no game in $dist"; exit 1; }
fail=0
for trace in QUORVANE_ZRZUT QUORVANE_POMIAR QUORVANE_TEST_SIECI "screenshot: expected" idle_cpu_permille "SIEC: "; do
  if grep -qaF -- "$trace" "$game"; then
    echo "FAIL: the shipped game contains \"$trace\""
    fail=1
  fi
done
archive=$(python3 -m zipfile -l "$dist/qv.cab") || { echo "FAIL: qv.cab cannot be listed"; exit 1; }
grep -qF "help/index.html" <<<"$archive" || { echo "FAIL: qv.cab does not list the help pages"; fail=1; }
for driver in quorvane-zrzut quorvane-pomiar quorvane-siec-test quorvane_sterowniki; do
  if grep -qF -- "$driver" <<<"$archive"; then
    echo "FAIL: qv.cab packs $driver"
    fail=1
  fi
done
exit $fail
