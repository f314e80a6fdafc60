#!/usr/bin/env bash
# A throw-away MariaDB server for the online-service tests.
#   serwer_bazy.sh start <state folder>   creates a data folder in /tmp, starts mariadbd on a
#                                          private unix socket (no TCP), loads the service's
#                                          schema, the game's least-privilege account with a
#                                          password made for this run, and the seed accounts;
#                                          writes the client settings into <state>/serwis.ini
#   serwer_bazy.sh stop <state folder>    stops the server and removes its data folder
# The server runs as the current user (root in CI, which mariadbd allows only when told).
set -euo pipefail

komenda=${1:?start or stop}
stan=${2:?state folder}
mkdir -p "$stan"

zatrzymaj() {
  [ -f "$stan/folder" ] || return 0
  local folder pid
  folder=$(cat "$stan/folder")
  if [ -f "$folder/pid" ]; then
    pid=$(cat "$folder/pid")
    if kill -0 "$pid" 2>/dev/null; then
      kill -TERM "$pid"
      for _ in $(seq 1 300); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
      done
      kill -0 "$pid" 2>/dev/null && kill -KILL "$pid"
    fi
  fi
  case "$folder" in /tmp/quorvane-baza.*) rm -rf "$folder" ;; esac
  rm -f "$stan/folder" "$stan/serwis.ini"
}

if [ "$komenda" = stop ]; then
  zatrzymaj
  exit 0
fi
[ "$komenda" = start ] || { echo "usage: $0 start|stop <state folder>" >&2; exit 2; }

poczatek=$(date +%s%N)
zatrzymaj   # a server left over from an interrupted run

for program in mariadbd mariadb-install-db mariadb mariadb-admin; do
  command -v "$program" >/dev/null || [ -x "/usr/sbin/$program" ] ||
    { echo "$program is missing: run scripts/install-deps" >&2; exit 1; }
done
export PATH="$PATH:/usr/sbin"

folder=$(mktemp -d /tmp/quorvane-baza.XXXXXX)
echo "$folder" >"$stan/folder"
uzytkownik=$(id -un)
jako=()
[ "$(id -u)" -eq 0 ] && jako=(--user=root)

if ! mariadb-install-db --no-defaults --datadir="$folder/data" --auth-root-authentication-method=socket \
  --skip-test-db --skip-name-resolve "${jako[@]}" >"$folder/install.log" 2>&1; then
  cat "$folder/install.log" >&2
  exit 1
fi

# A certificate authority of this run and the server's certificate from it, for TLS over
# the socket and through a loopback relay (valid for "localhost" and 127.0.0.1); a
# certificate from the same authority for another name, which the game must refuse; and a
# second authority that signed nothing, for a server the game must not trust.
tls() {
  openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 -subj "/CN=Quorvane test CA" \
    -keyout "$folder/ca.key" -out "$folder/ca.pem" &&
    certyfikat server "/CN=localhost" "subjectAltName=DNS:localhost,IP:127.0.0.1" &&
    certyfikat obcy-nazwa "/CN=attacker.example" "subjectAltName=DNS:attacker.example" &&
    openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 -subj "/CN=Quorvane other CA" \
      -keyout "$folder/obcy.key" -out "$folder/obcy.pem"
}
# certyfikat NAME SUBJECT EXTENSION: NAME.pem and NAME.key signed by the run's authority.
certyfikat() {
  openssl req -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -subj "$2" \
    -keyout "$folder/$1.key" -out "$folder/$1.csr" &&
    openssl x509 -req -days 2 -in "$folder/$1.csr" -CA "$folder/ca.pem" -CAkey "$folder/ca.key" \
      -CAcreateserial -extfile <(echo "$3") -out "$folder/$1.pem"
}
if ! tls >"$folder/tls.log" 2>&1; then
  cat "$folder/tls.log" >&2
  exit 1
fi

# Detached from ctest's pipes (ctest waits for them to close), in a session of its own.
setsid mariadbd --no-defaults "${jako[@]}" --datadir="$folder/data" --socket="$folder/sock" \
  --skip-networking --pid-file="$folder/pid" --log-error="$folder/error.log" \
  --ssl-ca="$folder/ca.pem" --ssl-cert="$folder/server.pem" --ssl-key="$folder/server.key" \
  --sql-mode=TRADITIONAL --character-set-server=utf8mb4 --collation-server=utf8mb4_general_ci \
  --skip-log-bin --innodb-buffer-pool-size=16M --innodb-fast-shutdown=2 --skip-name-resolve --max-connections=200 \
  </dev/null >>"$folder/error.log" 2>&1 &

gotowy=0
for _ in $(seq 1 600); do
  if mariadb-admin --no-defaults --socket="$folder/sock" -u "$uzytkownik" ping >/dev/null 2>&1; then
    gotowy=1
    break
  fi
  sleep 0.1
done
if [ "$gotowy" -ne 1 ]; then
  echo "mariadbd did not start:" >&2
  cat "$folder/error.log" >&2
  exit 1
fi

# The game's account gets a password made for this run; only the tests read it.
haslo=$(head -c 32 /dev/urandom | od -An -tx1 | tr -d ' \n' | head -c 24)

# The schema and the game's grants exactly as the operator's page gives them.
mariadb --no-defaults --socket="$folder/sock" -u "$uzytkownik" <"$(dirname "$0")/../../../docs/serwis.sql"

mariadb --no-defaults --socket="$folder/sock" -u "$uzytkownik" <<SQL
ALTER USER 'helvarix'@'%' IDENTIFIED BY '$haslo';

-- The same account once more with the forum accounts taken back from it: it still logs in,
-- and the login's statement is refused.
CREATE USER 'helvarix_odebrane'@'%' IDENTIFIED BY '$haslo';
GRANT SELECT (hash_stolu, haslo, username, koniec), DELETE ON helvarix.mj_rooms TO 'helvarix_odebrane'@'%';
-- And once more locked by the operator.
CREATE USER 'helvarix_zablokowane'@'%' IDENTIFIED BY '$haslo' ACCOUNT LOCK;
GRANT SELECT (uid, username, password, salt) ON helvarix.mybb_users TO 'helvarix_zablokowane'@'%';

-- The forum stores md5(md5(salt) . md5(password)); the server works it out here, apart
-- from the game's own digest code.
INSERT INTO helvarix.mybb_users (username, salt, password)
  VALUES ('Jan', 'Xy7Qw2Lp', MD5(CONCAT(MD5('Xy7Qw2Lp'), MD5('tajne'))));
SQL

umask 077
cat >"$stan/serwis.ini" <<INI
[Serwis]
Gniazdo=$folder/sock
Baza=helvarix
Uzytkownik=helvarix
Haslo=$haslo

[Test]
Administrator=$uzytkownik
CA=$folder/ca.pem
ObcyCA=$folder/obcy.pem
ObcaNazwaCertyfikat=$folder/obcy-nazwa.pem
ObcaNazwaKlucz=$folder/obcy-nazwa.key
Certyfikat=$folder/server.pem
Klucz=$folder/server.key
INI

koniec=$(date +%s%N)
echo "MariaDB test server ready in $(( (koniec - poczatek) / 1000000 )) ms (socket $folder/sock)"
