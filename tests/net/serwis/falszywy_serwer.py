#!/usr/bin/env python3
"""A fake MariaDB server on loopback that records every byte a client sends it.

    falszywy_serwer.py bez-tls RECORD              offers no TLS
    falszywy_serwer.py tls RECORD CERT KEY         offers TLS with this certificate

Binds 127.0.0.1 on a free port, prints the port on a line of its own, and serves clients
one after another until it is killed. It greets as a server whose login method is
mysql_native_password; after the client's login (inside TLS when the client started it) it
asks for mysql_clear_password, which would make the client send the password itself. What
the client sends is appended to RECORD: in clear as it crossed the network, and inside TLS
as the server decrypted it. Nothing is ever answered as a success.
"""
import os
import socket
import ssl
import struct
import sys

CLIENT_SSL = 0x800
ZDOLNOSCI = (0x1 | 0x4 | 0x8 | 0x200 | 0x2000 | 0x8000 | 0x20000 | 0x80000 | 0x200000)
SOL = b"abcdefghijklmnopqrst"


def pakiet(numer, tresc):
    return len(tresc).to_bytes(3, "little") + bytes([numer & 0xFF]) + tresc


def powitanie(tls):
    zdolnosci = ZDOLNOSCI | (CLIENT_SSL if tls else 0)
    tresc = (b"\x0a" + b"10.11.0-falszywy\x00" + struct.pack("<I", 7) + SOL[:8] + b"\x00" +
             struct.pack("<H", zdolnosci & 0xFFFF) + bytes([45]) + struct.pack("<H", 2) +
             struct.pack("<H", zdolnosci >> 16) + bytes([21]) + b"\x00" * 10 + SOL[8:] + b"\x00" +
             b"mysql_native_password\x00")
    return pakiet(0, tresc)


class Zapis:
    def __init__(self, plik):
        self.plik = plik

    def __call__(self, dane):
        with open(self.plik, "ab") as f:
            f.write(dane)


def czytaj_pakiet(gniazdo, zapisz):
    naglowek = b""
    while len(naglowek) < 4:
        kawalek = gniazdo.recv(4 - len(naglowek))
        if not kawalek:
            return None, None
        zapisz(kawalek)
        naglowek += kawalek
    dlugosc = int.from_bytes(naglowek[:3], "little")
    tresc = b""
    while len(tresc) < dlugosc:
        kawalek = gniazdo.recv(dlugosc - len(tresc))
        if not kawalek:
            return None, None
        zapisz(kawalek)
        tresc += kawalek
    return naglowek[3], tresc


def reszta(gniazdo, zapisz):
    try:
        while True:
            kawalek = gniazdo.recv(65536)
            if not kawalek:
                return
            zapisz(kawalek)
    except (OSError, ssl.SSLError):
        return


def obsluz(klient, tryb, zapisz, kontekst):
    klient.settimeout(20)
    klient.sendall(powitanie(tryb == "tls"))
    numer, tresc = czytaj_pakiet(klient, zapisz)
    if tresc is None:
        return
    # A packet of 32 bytes is the client's request to start TLS before its login.
    if tryb == "tls" and len(tresc) == 32:
        try:
            klient = kontekst.wrap_socket(klient, server_side=True)
        except (OSError, ssl.SSLError):
            return
        numer, tresc = czytaj_pakiet(klient, zapisz)
        if tresc is None:
            return
    try:
        klient.sendall(pakiet(numer + 1, b"\xfe" + b"mysql_clear_password\x00" + SOL + b"\x00"))
    except (OSError, ssl.SSLError):
        return
    reszta(klient, zapisz)


def main():
    tryb, plik = sys.argv[1], sys.argv[2]
    kontekst = None
    if tryb == "tls":
        kontekst = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        kontekst.load_cert_chain(sys.argv[3], sys.argv[4])
    zapisz = Zapis(plik)
    open(plik, "wb").close()
    serwer = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    serwer.bind(("127.0.0.1", 0))
    serwer.listen(8)
    print(serwer.getsockname()[1], flush=True)
    while True:
        klient, _ = serwer.accept()
        try:
            obsluz(klient, tryb, zapisz, kontekst)
        finally:
            klient.close()


if __name__ == "__main__":
    main()
