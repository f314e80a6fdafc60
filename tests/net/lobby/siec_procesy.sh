#!/usr/bin/env bash
# Real copies of the game on loopback, each with its own data folder and its own loopback
# address, each started by the network-game driver (quorvane-siec-test PART). Runs under
# one X server (scripts/with-xvfb around this script), on a game port that no other test,
# nor another run of the suite on this machine, can take meanwhile (tests/fixtures/
# wolny_port.py holds it).
#   siec_procesy.sh DRIVER SCENARIO
# Scenarios: pelna (a host, three clients found by the search, a hand to its end),
# odejscie (a client crashes mid-hand: a bot takes its seat, everyone is told, the hand
# ends), haslo (a wrong table password is refused, the right one joins), host_utracony
# (the host crashes mid-hand: each client is told and leaves the game), dwa_stoly (two
# tables with their own passwords listed; a client joins the second), obserwator (a client
# that never presses START takes no part: it is let go at START, the table starts without
# it), powrot_hosta (the host leaves its table before START: the seated client is told and
# is back in the lobby), miejsca_powrot (two players sit down, the first goes back to the
# lobby, the host starts: the second plays its own seat), miejsca_bezczynny (an idle
# connection made before the player closes after the player sat down), miejsca_transfer (a
# player crashes as it enters play: a bot takes its seat on every table before play).
set -uo pipefail
driver=$1; scenario=$2
work=$(mktemp -d)
pids=()
holder=
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
  [ -n "$holder" ] && kill "$holder" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# The hosts listen on 127.0.0.1 and 127.0.0.5.
python3 "$(dirname "$0")/../../fixtures/wolny_port.py" "$work/port" 127.0.0.1 127.0.0.5 &
holder=$!
for _ in $(seq 1 600); do [ -s "$work/port" ] && break; sleep 0.1; done
port=$(cat "$work/port" 2>/dev/null) || { echo "FAIL: no free port"; exit 1; }

# start NAME OWN_ADDRESS PART ENV... : one copy in the background
start() {
  local name=$1 ip=$2 part=$3; shift 3
  local d=$work/$name
  mkdir -p "$d/xdg/Quorvane/dane" "$d/home" "$d/run"
  chmod 700 "$d/run"
  # the peers' time limits out of the way: a busy machine must not end these games
  printf '[siec]\r\nport=%s\r\nlimitGotowosci=600\r\nlimitPotwierdzenia=600\r\n' "$port" > "$d/xdg/Quorvane/dane/settings.ini"
  env XDG_DATA_HOME="$d/xdg" HOME="$d/home" XDG_RUNTIME_DIR="$d/run" QUORVANE_TYLKO_LOOPBACK=1 \
    QUORVANE_WLASNE_IP="$ip" "$@" timeout 600 "$driver" "$part" > "$work/$name.out" 2> "$work/$name.err" &
  pids+=($!)
  eval "pid_$name=$!"
}

# wait_for NAME : its exit code
wait_for() {
  local p; eval "p=\$pid_$1"
  wait "$p"
}

fail=0
expect_rc() {  # NAME RC
  local rc; wait_for "$1"; rc=$?
  if [ "$rc" != "$2" ]; then
    echo "FAIL: $1 ended with $rc, expected $2"; fail=1
  fi
  sed "s/^/$1: /" "$work/$1.out"
}
expect_line() {  # NAME TEXT
  grep -qF -- "$2" "$work/$1.out" || { echo "FAIL: $1 did not print: $2"; fail=1; }
}
expect_same_end() {  # NAME PLAYER : NAME's hand ended as the host's, with PLAYER at the table
  local final; final=$(grep "KONIEC" "$work/h.out")
  [ "$(grep KONIEC "$work/$1.out")" = "$final" ] || { echo "FAIL: $1 ended differently from the host"; fail=1; }
  echo "$final" | grep -q "$2=" || { echo "FAIL: $2 was not at the table"; fail=1; }
}
host() { start "$1" "$2" "$3" QUORVANE_ADRES_NASLUCHU="$2"; }
client() { start "$1" "$2" "$4" QUORVANE_SIEC_ADRESY="$3"; }

case "$scenario" in
pelna)
  host h 127.0.0.1 "host;3;tajne;Hania"
  sleep 1
  client k1 127.0.0.2 127.0.0.1 "klient;tajne;Kuba"
  client k2 127.0.0.3 127.0.0.1 "klient;tajne;Zosia"
  client k3 127.0.0.4 127.0.0.1 "klient;tajne;Ola"
  for n in h k1 k2 k3; do expect_rc $n 0; done
  expect_line h "GRACZE 3"
  for n in k1 k2 k3; do expect_line $n "STOLY 1 DOLACZAM Hania"; expect_line $n "Dołączono do rozgrywki sieciowej."; done
  # every table ends the same hand with the same names and points
  final=$(grep "KONIEC" "$work/h.out")
  for n in k1 k2 k3; do
    [ "$(grep KONIEC "$work/$n.out")" = "$final" ] || { echo "FAIL: $n ended differently from the host"; fail=1; }
  done
  for n in Kuba Zosia Ola Hania; do echo "$final" | grep -q "$n=" || { echo "FAIL: $n not at the table"; fail=1; }; done
  ;;
odejscie)
  host h 127.0.0.1 "host;3;;Hania"
  sleep 1
  client k1 127.0.0.2 127.0.0.1 "klient;;Kuba"
  client k2 127.0.0.3 127.0.0.1 "klient;;Zosia"
  client k3 127.0.0.4 127.0.0.1 "klient;;Ola;;2"
  expect_rc k3 6
  for n in h k1 k2; do expect_rc $n 0; expect_line $n "Gracz Ola opuścił grę. Zastąpił go"; done
  grep KONIEC "$work/h.out" | grep -q "Ola=" && { echo "FAIL: the crashed client still sits at the table"; fail=1; }
  ;;
haslo)
  host h 127.0.0.1 "host;1;dobre;Hania"
  sleep 1
  client zly 127.0.0.2 127.0.0.1 "klient;zle;Kuba"
  expect_rc zly 3
  expect_line zly "Nieprawidłowe hasło stołu. Spróbuj ponownie."
  client dobry 127.0.0.3 127.0.0.1 "klient;dobre;Zosia"
  expect_rc dobry 0
  expect_rc h 0
  grep KONIEC "$work/h.out" | grep -q "Kuba=" && { echo "FAIL: the refused client was seated"; fail=1; }
  ;;
host_utracony)
  host h 127.0.0.1 "host;2;;Hania;2"
  sleep 1
  client k1 127.0.0.2 127.0.0.1 "klient;;Kuba"
  client k2 127.0.0.3 127.0.0.1 "klient;;Zosia"
  expect_rc h 6
  for n in k1 k2; do
    expect_rc $n 4
    expect_line $n "Połączenie z hostem zostało przerwane i gra nie może być kontynuowana."
  done
  ;;
dwa_stoly)
  host a 127.0.0.1 "host;1;pierwsze;Adam"
  host b 127.0.0.5 "host;1;drugie;Beata"
  sleep 1
  client k 127.0.0.2 "127.0.0.1,127.0.0.5" "klient;drugie;Kuba;Beata"
  expect_rc k 0
  expect_rc b 0
  expect_line k "DOLACZAM Beata"
  kill "$pid_a" 2>/dev/null
  ;;
powrot_hosta)
  host h 127.0.0.1 "host;1;;Hania;-1;wroc"
  sleep 1
  client k1 127.0.0.2 127.0.0.1 "klient;;Kuba"
  expect_rc h 0
  expect_line h "Jesteś hostem. Jeśli wyjdziesz, pozostali gracze stracą możliwość gry. Czy chcesz kontynuować?"
  expect_rc k1 4
  expect_line k1 "Połączenie z hostem zostało przerwane i gra nie może być kontynuowana."
  ;;
obserwator)
  host h 127.0.0.1 "host;1;;Hania"
  sleep 1
  client w 127.0.0.3 127.0.0.1 "klient;;Widz;;-1;obserwator"
  # the watcher joins first; a limit only a hang reaches (the copy's own ends it sooner)
  for i in $(seq 1 3000); do
    grep -q OBSERWUJE "$work/w.out" && break
    kill -0 "$pid_w" 2>/dev/null || break
    sleep 0.2
  done
  client k1 127.0.0.2 127.0.0.1 "klient;;Kuba"
  for n in h k1; do expect_rc $n 0; done
  # the one who never pressed START is let go when the game starts, and is told
  expect_rc w 4
  expect_line w "Połączenie z hostem zostało przerwane i gra nie może być kontynuowana."
  final=$(grep "KONIEC" "$work/h.out")
  echo "$final" | grep -q "Widz=" && { echo "FAIL: the watcher was seated"; fail=1; }
  echo "$final" | grep -q "Kuba=" || { echo "FAIL: the player was not seated"; fail=1; }
  ;;
miejsca_powrot)
  host h 127.0.0.1 "host;2;;Hania;-1;po_odejsciu"
  sleep 1
  client k1 127.0.0.2 127.0.0.1 "klient;;Kuba;;-1;wroc"
  client k2 127.0.0.3 127.0.0.1 "klient;;Zosia"
  expect_rc k1 0
  expect_line k1 "WROCIL DO LOBBY"
  for n in h k2; do expect_rc $n 0; done
  expect_same_end k2 Zosia
  ;;
miejsca_bezczynny)
  host h 127.0.0.1 "host;1;;Hania;-1;bez_obcych"
  sleep 1
  # a connection that never says a word, made before the player's
  exec 3<>"/dev/tcp/127.0.0.1/$port"
  sleep 1
  client k1 127.0.0.2 127.0.0.1 "klient;;Kuba"
  for i in $(seq 1 300); do grep -q GOTOWY "$work/k1.out" && break; sleep 0.2; done
  sleep 1
  exec 3<&- 3>&-
  for n in h k1; do expect_rc $n 0; done
  expect_same_end k1 Kuba
  ;;
miejsca_transfer)
  host h 127.0.0.1 "host;2;;Hania"
  sleep 1
  client k1 127.0.0.2 127.0.0.1 "klient;;Kuba;;-2"
  client k2 127.0.0.3 127.0.0.1 "klient;;Zosia"
  expect_rc k1 6
  for n in h k2; do expect_rc $n 0; expect_line $n "Gracz Kuba opuścił grę. Zastąpił go"; done
  grep KONIEC "$work/h.out" | grep -q "Kuba=" && { echo "FAIL: the crashed client still sits at the table"; fail=1; }
  ;;
*)
  echo "unknown scenario $scenario"; exit 2 ;;
esac
exit $fail
