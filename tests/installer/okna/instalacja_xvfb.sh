#!/usr/bin/env bash
# Installs the game from the assembled distribution as a person would: the installer runs
# under Xvfb in a temporary HOME and xdotool clicks through its screens; then the game is
# started from the desktop entry the installer wrote and must reach its start menu.
#   instalacja_xvfb.sh DISTRIBUTION_FOLDER [SCREENSHOT_FOLDER]
# Called by CTest; it starts its own Xvfb through scripts/with-xvfb.
set -euo pipefail
# Under set -e a step that fails ends the run; say which.
trap 'echo "instalacja_xvfb: failed at line $LINENO: $BASH_COMMAND" >&2' ERR
dist=$(realpath "$1")
zrzuty=${2:-}
[ -x "$dist/VD_Quorvane_instaluj" ] || { echo "no installer in $dist" >&2; exit 1; }
command -v xdotool >/dev/null || { echo "xdotool is missing (scripts/install-deps)" >&2; exit 1; }

if [ -z "${INSTALACJA_NA_EKRANIE:-}" ]; then
  tmp=$(mktemp -d)
  trap 'rm -rf "$tmp"' EXIT
  mkdir -p "$tmp/home/.config" "$tmp/home/Pulpit" "$tmp/run"
  chmod 700 "$tmp/run"
  echo 'XDG_DESKTOP_DIR="$HOME/Pulpit"' > "$tmp/home/.config/user-dirs.dirs"
  # Root's menu entry goes to the first of XDG_DATA_DIRS: here, never the machine's menu.
  export HOME="$tmp/home" XDG_DATA_HOME="$tmp/home/.local/share" XDG_CONFIG_HOME="$tmp/home/.config" \
    XDG_DATA_DIRS="$tmp/system/share:/usr/share" XDG_RUNTIME_DIR="$tmp/run" INSTALACJA_NA_EKRANIE=1
  unset QT_QPA_PLATFORM
  exec timeout 900 bash "$(dirname "$0")/../../../scripts/with-xvfb" "$0" "$@"
fi

# A "%" is escaped in the menu entry's command as "%%", which the desktop turns back.
cel="$HOME/Moje gry 100%"
zrzut() {
  if [ -n "$zrzuty" ] && command -v import >/dev/null; then
    mkdir -p "$zrzuty"
    import -window root "$zrzuty/$1.png"
  fi
}
# The window's top-left corner and a click at a point of the window.
okno() {  # NAME: the first visible window of that name, at most 60 s; fails early when the installer ended
  local w
  for _ in $(seq 1 240); do
    w=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 || true)
    [ -n "$w" ] && { echo "$w"; return 0; }
    [ -z "${instalator:-}" ] || kill -0 "$instalator" 2>/dev/null || { echo "the installer ended" >&2; return 1; }
    sleep 0.25
  done
  echo "no window named $1" >&2
  return 1
}
polozenie() {
  eval "$(xdotool getwindowgeometry --shell "$1")"
  echo "$X $Y"
}
kliknij() {  # WINDOW X Y
  read -r ox oy < <(polozenie "$1")
  xdotool mousemove $((ox + $2)) $((oy + $3)) click 1
  sleep 0.6
}
czekaj_na() {  # FILE: until it exists, at most 5 minutes (only a hang takes that long)
  for _ in $(seq 1 600); do [ -e "$1" ] && return 0; sleep 0.5; done
  echo "waited in vain for $1" >&2
  return 1
}

"$dist/VD_Quorvane_instaluj" &
instalator=$!
kreator=$(okno "Vendrasi - Quorvane")
sleep 1
# A second copy from the same folder ends at once, without a window.
timeout 300 "$dist/VD_Quorvane_instaluj"
[ "$(xdotool search --onlyvisible --name "Vendrasi - Quorvane" | wc -l)" -eq 1 ] || { echo "two wizards" >&2; exit 1; }

dalej() { kliknij "$kreator" 788 648; }
zrzut ekran1
dalej
zrzut ekran2
dalej  # the licence is not accepted yet: a notice, and the screen stays
komunikat=$(okno "Instalator")
zrzut komunikat_licencja
eval "$(xdotool getwindowgeometry --shell "$komunikat")"
xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT - 17)) click 1  # its one button, centred in the bar
sleep 0.6
kliknij "$kreator" 500 547  # the licence box
zrzut ekran2_zgoda
dalej
zrzut ekran3

# The target folder: typed into the folder dialog.
kliknij "$kreator" $((490 + 6 + 227 + 40)) $((375 + 153 + 17 + 12))
dialog=$(okno "Wybierz folder docelowy")
sleep 0.5
zrzut folder
kliknij "$dialog" 230 18
xdotool key ctrl+a
xdotool type --delay 5 "$cel"
kliknij "$dialog" $((271 + 40)) $((276 + 20))
zrzut ekran3_folder
dalej
zrzut ekran5
dalej  # screen 6 installs and passes to 7 by itself
czekaj_na "$cel/Quorvane/bk.dat"
sleep 1.5
zrzut ekran7
if [ "$(id -u)" -ne 0 ]; then
  kliknij "$kreator" $((490 + 38 + 6)) $((375 + 80 + 8))  # do not start the game from here
fi
# "Zakończ": pressed again while the wizard may still be finishing screen 6.
for _ in $(seq 1 10); do
  kill -0 "$instalator" 2>/dev/null || break
  dalej
  for _ in $(seq 1 40); do kill -0 "$instalator" 2>/dev/null || break; sleep 0.25; done
done
if kill -0 "$instalator" 2>/dev/null; then echo "the installer did not end" >&2; kill "$instalator"; exit 1; fi
wait "$instalator"

gra="$cel/Quorvane"
# The self-update's release key and services' addresses lie beside the program, where the
# game looks for them.
for plik in Quorvane help/index.html dates.dat bk.dat aktualizacja.pub uslugi.ini; do
  [ -f "$gra/$plik" ] || { echo "missing $gra/$plik" >&2; exit 1; }
done
grep -Eq '^[0-9a-fA-F]{64}$' "$gra/aktualizacja.pub" || { echo "aktualizacja.pub holds no key" >&2; exit 1; }
grep -q '^\[Uslugi\]' "$gra/uslugi.ini" || { echo "uslugi.ini has no section Uslugi" >&2; exit 1; }
[ -x "$gra/Quorvane" ] || { echo "the game is not executable" >&2; exit 1; }
menu="$XDG_DATA_HOME/applications"
[ "$(id -u)" -ne 0 ] || menu="${XDG_DATA_DIRS%%:*}/applications"
wpis="$menu/Quorvane.desktop"
[ -f "$wpis" ] && [ -f "$HOME/Pulpit/Quorvane.desktop" ] || { echo "a shortcut is missing" >&2; exit 1; }
[ "$(find "$menu" -name 'Quorvane*.desktop' | wc -l)" -eq 1 ] || { echo "the game is in the menu twice" >&2; exit 1; }
ikona=$(sed -n 's/^Icon=//p' "$wpis")
[ "$ikona" = "$gra/quorvane.png" ] && [ -s "$ikona" ] || { echo "the menu entry has no icon: $ikona" >&2; exit 1; }
grep -q '^skasuj='"$gra"$'\r''$' "$gra/bk.dat" || { echo "bk.dat does not name the game's folder" >&2; exit 1; }

# The game from its menu entry: Exec holds the one quoted program, Path the folder.
komenda() { sed -n 's/^Exec="\(.*\)"$/\1/p' "$1" | sed 's/\\\\/\\/g; s/%%/%/g'; }
program=$(komenda "$wpis")
folder=$(sed -n 's/^Path=//p' "$wpis")
[ "$program" = "$gra/Quorvane" ] || { echo "Exec is $program" >&2; exit 1; }
# The start menu is drawn in the main window during the same start that shows it: the game
# is up at its start menu once its window shows and it is still running a moment later.
(cd "$folder" && exec timeout 300 "$program") &
gra_pid=$!
okno_gry=
for _ in $(seq 1 1200); do
  okno_gry=$(xdotool search --onlyvisible --name '^Quorvane$' 2>/dev/null | head -n 1 || true)
  [ -n "$okno_gry" ] && break
  kill -0 "$gra_pid" 2>/dev/null || break
  sleep 0.25
done
[ -n "$okno_gry" ] || { echo "the game did not open its window" >&2; exit 1; }
sleep 3
kill -0 "$gra_pid" 2>/dev/null || { echo "the game ended instead of staying at its start menu" >&2; exit 1; }
zrzut gra_menu
kill "$gra_pid"
wait "$gra_pid" || true
echo "installed into $gra; the game reached its start menu"

# The uninstaller from its menu entry: it asks first (Enter answers "Tak"), takes away what
# the installation wrote, and leaves the player's data folder as the game left it.
odinstaluj="$menu/Odinstaluj Quorvane.desktop"
[ -f "$odinstaluj" ] || { echo "no uninstall entry in the menu" >&2; exit 1; }
program=$(komenda "$odinstaluj")
dane_gracza() { (cd "$XDG_DATA_HOME/Quorvane" && find . -type f -print0 | sort -z | xargs -0 sha256sum); }
przed=$(dane_gracza)
[ -n "$przed" ] || { echo "the game made no data folder" >&2; exit 1; }
"$program" &
instalator=$!
for odpowiedz in pytanie informacja; do
  w=$(okno "Instalator")
  [ -z "$zrzuty" ] || zrzut "odinstaluj_$odpowiedz"
  xdotool windowfocus --sync "$w" key Return
  sleep 0.6
done
wait "$instalator"
[ ! -e "$gra" ] || { echo "the game's folder is still there: $(ls -A "$gra")" >&2; exit 1; }
[ ! -e "$wpis" ] && [ ! -e "$odinstaluj" ] && [ ! -e "$HOME/Pulpit/Quorvane.desktop" ] \
  || { echo "a shortcut is still there" >&2; exit 1; }
[ "$(dane_gracza)" = "$przed" ] || { echo "the player's data changed" >&2; exit 1; }
echo "uninstalled; the player's data folder kept"
