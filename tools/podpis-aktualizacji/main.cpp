// quorvane-podpis: the release key and the signatures of update archives.
//   quorvane-podpis klucze PRIVATE_KEY_FILE
//       makes a key pair, writes the private key (hexadecimal, mode 0600, never replacing a
//       file) and prints the public key: the line for "aktualizacja.pub" beside the game.
//   quorvane-podpis podpisz PRIVATE_KEY_FILE ARCHIVE VERSION
//       prints the part of the version reply that the game checks, one line:
//       "wydanie=VERSION;SIZE;SHA256&podpis=SIGNATURE", the signature over the "wydanie" text.
// The private key stays with whoever publishes updates; it is never part of the game.
#include <sodium.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

std::string Hex(const unsigned char* dane, std::size_t ile) {
    std::string tekst(ile * 2 + 1, '\0');
    sodium_bin2hex(tekst.data(), tekst.size(), dane, ile);
    tekst.pop_back();
    return tekst;
}

int Klucze(const char* plik) {
    unsigned char publiczny[crypto_sign_PUBLICKEYBYTES];
    unsigned char prywatny[crypto_sign_SECRETKEYBYTES];
    crypto_sign_keypair(publiczny, prywatny);
    const int fd = open(plik, O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (fd < 0) {
        std::perror(plik);
        sodium_memzero(prywatny, sizeof prywatny);
        return 1;
    }
    const std::string tekst = Hex(prywatny, sizeof prywatny) + "\n";
    sodium_memzero(prywatny, sizeof prywatny);
    const bool zapisany = write(fd, tekst.data(), tekst.size()) == static_cast<ssize_t>(tekst.size());
    if (close(fd) != 0 || !zapisany) {
        std::perror(plik);
        return 1;
    }
    std::printf("%s\n", Hex(publiczny, sizeof publiczny).c_str());
    return 0;
}

// A version as the game accepts an offer: four whole numbers joined by dots.
bool CzyWersja(const std::string& wersja) {
    int pola = 0;
    std::size_t poczatek = 0;
    for (;;) {
        const std::size_t koniec = wersja.find('.', poczatek);
        const std::string pole = wersja.substr(poczatek, koniec - poczatek);
        if (pole.empty() || pole.size() > 9 || pole.find_first_not_of("0123456789") != std::string::npos) return false;
        ++pola;
        if (koniec == std::string::npos) return pola == 4;
        poczatek = koniec + 1;
    }
}

int Podpisz(const char* plikKlucza, const char* archiwum, const std::string& wersja) {
    if (!CzyWersja(wersja)) {
        std::fprintf(stderr, "%s: not a version of four numbers (1.0.3.0)\n", wersja.c_str());
        return 1;
    }
    std::ifstream klucz(plikKlucza);
    std::string tekst;
    klucz >> tekst;
    unsigned char prywatny[crypto_sign_SECRETKEYBYTES];
    std::size_t dlugosc = 0;
    if (sodium_hex2bin(prywatny, sizeof prywatny, tekst.data(), tekst.size(), nullptr, &dlugosc, nullptr) != 0 ||
        dlugosc != sizeof prywatny) {
        std::fprintf(stderr, "%s: not a private key\n", plikKlucza);
        return 1;
    }
    std::ifstream wejscie(archiwum, std::ios::binary);
    if (!wejscie) {
        std::perror(archiwum);
        sodium_memzero(prywatny, sizeof prywatny);
        return 1;
    }
    crypto_hash_sha256_state stan;
    crypto_hash_sha256_init(&stan);
    std::vector<char> blok(1 << 16);
    unsigned long long bajty = 0;
    while (wejscie.read(blok.data(), static_cast<std::streamsize>(blok.size())) || wejscie.gcount() > 0) {
        const auto ile = static_cast<std::size_t>(wejscie.gcount());
        crypto_hash_sha256_update(&stan, reinterpret_cast<const unsigned char*>(blok.data()), ile);
        bajty += ile;
    }
    unsigned char skrot[crypto_hash_sha256_BYTES];
    crypto_hash_sha256_final(&stan, skrot);
    const std::string wydanie = wersja + ";" + std::to_string(bajty) + ";" + Hex(skrot, sizeof skrot);
    unsigned char podpis[crypto_sign_BYTES];
    crypto_sign_detached(podpis, nullptr, reinterpret_cast<const unsigned char*>(wydanie.data()), wydanie.size(),
                         prywatny);
    sodium_memzero(prywatny, sizeof prywatny);
    std::printf("wydanie=%s&podpis=%s\n", wydanie.c_str(), Hex(podpis, sizeof podpis).c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (sodium_init() < 0) return 1;
    const std::string polecenie = argc > 1 ? argv[1] : "";
    if (polecenie == "klucze" && argc == 3) return Klucze(argv[2]);
    if (polecenie == "podpisz" && argc == 5) return Podpisz(argv[2], argv[3], argv[4]);
    std::fprintf(stderr,
                 "usage: quorvane-podpis klucze PRIVATE_KEY_FILE\n"
                 "       quorvane-podpis podpisz PRIVATE_KEY_FILE ARCHIVE VERSION\n");
    return 2;
}
