-- The online service's database as the game needs it: the two tables it touches and the
-- game's account with the narrowest grants its four statements work with. Runs under any SQL
-- mode, strict ones included. The forum (which owns mybb_users) may have more columns; the
-- game reads only the four granted here.
--
-- After loading this file give the account its password (every copy of the game holds it,
-- in serwis.ini):
--   ALTER USER 'helvarix'@'%' IDENTIFIED BY '...';
-- and, for connections over TCP, require TLS:
--   ALTER USER 'helvarix'@'%' REQUIRE SSL;

CREATE DATABASE IF NOT EXISTS helvarix CHARACTER SET utf8mb4 COLLATE utf8mb4_general_ci;

CREATE TABLE IF NOT EXISTS helvarix.mybb_users (
  uid      INT UNSIGNED NOT NULL AUTO_INCREMENT PRIMARY KEY,
  username VARCHAR(120) NOT NULL DEFAULT '',
  password VARCHAR(120) NOT NULL DEFAULT '',
  salt     VARCHAR(10)  NOT NULL DEFAULT '',
  email    VARCHAR(220) NOT NULL DEFAULT '',
  UNIQUE KEY (username));

-- koniec is NULL while a table is open (older services wrote the zero date, which strict
-- SQL modes refuse; the game takes either as open).
CREATE TABLE IF NOT EXISTS helvarix.mj_rooms (
  id             INT UNSIGNED NOT NULL AUTO_INCREMENT PRIMARY KEY,
  hash_stolu     VARCHAR(64)  NOT NULL DEFAULT '',
  haslo          CHAR(32)     NOT NULL DEFAULT '',
  username       VARCHAR(120) NOT NULL DEFAULT '',
  player_1       VARCHAR(120) NOT NULL DEFAULT '',
  player_2       VARCHAR(120) NOT NULL DEFAULT '',
  player_3       VARCHAR(120) NOT NULL DEFAULT '',
  player_4       VARCHAR(120) NOT NULL DEFAULT '',
  start          DATETIME NULL DEFAULT NULL,
  koniec         DATETIME NULL DEFAULT NULL,
  ostatni_update DATETIME NULL DEFAULT NULL,
  KEY (hash_stolu), KEY (username));

CREATE USER IF NOT EXISTS 'helvarix'@'%';
-- The login: an account's id, name, salted digest and salt.
GRANT SELECT (uid, username, password, salt) ON helvarix.mybb_users TO 'helvarix'@'%';
-- The join: the table password of an open table by its hash, and the delete of the
-- player's own open tables (DELETE cannot be granted by column).
GRANT SELECT (hash_stolu, haslo, username, koniec), DELETE ON helvarix.mj_rooms TO 'helvarix'@'%';
-- The host's start report: the start time and the four players.
GRANT UPDATE (start, ostatni_update, player_1, player_2, player_3, player_4) ON helvarix.mj_rooms
  TO 'helvarix'@'%';
