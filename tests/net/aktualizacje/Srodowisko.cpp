/*
 * Provides the shared environment of the web-service tests. KSerwerTestowy reads the running
 * server's port and request log from its folder and writes answers as files under its www
 * subfolder. TestUslug makes a fresh temporary root for each test, with a player folder and a
 * program folder, and points the run's paths at them. KParaKluczy makes an Ed25519 key pair with
 * libsodium and signs release lines built by LiniaWydania. Tests share one server, so each keeps
 * its answers under the prefix from Przedrostek.
 */
#include "tests/net/aktualizacje/Srodowisko.h"

#include <sodium.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "common/IniFile.h"
#include "common/Sciezki.h"

namespace {

// Lowercase hex, high nibble first, two characters per byte: 0xA5 becomes "a5", and a 64-byte
// signature becomes 128 characters.
std::string Hex(const std::uint8_t* dane, std::size_t ile) {
    static const char cyfry[] = "0123456789abcdef";
    std::string tekst;
    for (std::size_t i = 0; i < ile; ++i) {
        tekst += cyfry[dane[i] >> 4];
        tekst += cyfry[dane[i] & 15];
    }
    return tekst;
}

void ZapiszPlik(const fs::path& plik, const std::string& tresc) {
    // Parent folders are created first so that nested answer paths such as
    // "prefix/usage/.../odpowiedz" can be written; a failed write is not reported.
    fs::create_directories(plik.parent_path());
    std::ofstream(plik, std::ios::binary) << tresc;
}

}  // namespace

fs::path KSerwerTestowy::Folder() {
    // A run as another user has a server of its own, in a folder that user may write.
    if (const char* folder = std::getenv("QUORVANE_SERWER_TESTOWY")) return folder;
    return QUORVANE_SERWER_TESTOWY;
}

int KSerwerTestowy::Port() {
    std::ifstream plik(Folder() / "port");
    // The port stays 0 when the file is missing or unreadable, and SetUp treats 0 as the server
    // not running.
    int port = 0;
    plik >> port;
    return port;
}

QString KSerwerTestowy::Adres(const std::string& przedrostek) {
    return QString("http://127.0.0.1:%1/%2").arg(Port()).arg(QString::fromStdString(przedrostek));
}

void KSerwerTestowy::Odpowiedz(const std::string& sciezka, const std::string& tresc) {
    fs::path plik = Folder() / "www" / sciezka;
    // A path ending in "/" is stored as the file "odpowiedz" inside that folder, so
    // "p/usage/komunikacja/bk-online/" maps to www/p/usage/komunikacja/bk-online/odpowiedz.
    if (sciezka.ends_with('/')) plik = Folder() / "www" / sciezka / "odpowiedz";
    ZapiszPlik(plik, tresc);
}

void KSerwerTestowy::Dodatek(const std::string& sciezka, const std::string& rozszerzenie, const std::string& tresc) {
    fs::path plik = Folder() / "www" / sciezka;
    if (sciezka.ends_with('/')) plik = Folder() / "www" / sciezka / "odpowiedz";
    // The extension is appended to the answer's own file name, so "p/qvr.zip" with ".status"
    // becomes www/p/qvr.zip.status.
    plik += rozszerzenie;
    ZapiszPlik(plik, tresc);
}

std::vector<std::string> KSerwerTestowy::Zapytania(const std::string& przedrostek) {
    std::vector<std::string> zapytania;
    std::ifstream dziennik(Folder() / "dziennik");
    for (std::string linia; std::getline(dziennik, linia);)
        if (linia.starts_with("/" + przedrostek + "/")) zapytania.push_back(linia);
    return zapytania;
}

void TestUslug::SetUp() {
    ASSERT_GT(KSerwerTestowy::Port(), 0) << "the test web server is not running";
    // The pid and the test name keep parallel runs and successive tests apart; remove_all first
    // clears leftovers from an earlier run of the same name.
    korzen_ = fs::temp_directory_path() / ("quorvane-uslugi-" + std::to_string(getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(korzen_);
    folderUzytkownika_ = korzen_ / "dom" / "Quorvane";
    folderProgramu_ = korzen_ / "program";
    fs::create_directories(folderUzytkownika_ / "dane");
    fs::create_directories(folderProgramu_);
    // The player's home is korzen_/dom, so the settings file written by UstawUsluge lies at
    // dom/Quorvane/settings.ini.
    sciezki = UstalSciezki((korzen_ / "dom").string(), folderProgramu_);
}

void TestUslug::TearDown() {
    sciezki = KSciezki{};
    std::error_code kod;
    // Owner rights are added back first, since remove_all cannot empty a folder it may not write;
    // the error_code overloads keep TearDown from throwing.
    fs::permissions(korzen_, fs::perms::owner_all, fs::perm_options::add, kod);
    fs::remove_all(korzen_, kod);
}

void TestUslug::UstawUsluge(const std::string& klucz, const QString& adres) {
    IniFile ini(folderUzytkownika_ / "settings.ini");
    ini.WriteString("Uslugi", klucz, adres.toStdString());
    ASSERT_TRUE(ini.UpdateFile());
}

std::string TestUslug::Przedrostek() const {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // The result has the form "<suite>_<test>_<pid>", unique within and across concurrent runs.
    return std::string(test->test_suite_name()) + "_" + test->name() + "_" + std::to_string(getpid());
}

KParaKluczy::KParaKluczy() {
    // sodium_init returns a negative value only on failure; a repeated call returns 1, so several
    // key pairs per process are fine.
    if (sodium_init() < 0) throw std::runtime_error("libsodium");
    crypto_sign_keypair(publiczny.data(), prywatny.data());
}

std::string KParaKluczy::Podpisz(const std::string& dane) const {
    std::array<std::uint8_t, 64> podpis{};
    // This is a detached 64-byte signature over the raw bytes of the data; the length output is
    // not needed.
    crypto_sign_detached(podpis.data(), nullptr, reinterpret_cast<const unsigned char*>(dane.data()), dane.size(),
                         prywatny.data());
    return Hex(podpis.data(), podpis.size());
}

std::string KParaKluczy::PublicznyHex() const { return Hex(publiczny.data(), publiczny.size()); }

std::string LiniaWydania(const std::string& wersja, const std::string& dane, std::size_t bajty) {
    std::array<std::uint8_t, crypto_hash_sha256_BYTES> skrot{};
    crypto_hash_sha256(skrot.data(), reinterpret_cast<const unsigned char*>(dane.data()), dane.size());
    return wersja + ";" + std::to_string(bajty) + ";" + Hex(skrot.data(), skrot.size());
}

std::string KParaKluczy::Wydanie(const std::string& wersja, const std::string& archiwum) const {
    return Wydanie(wersja, archiwum, archiwum.size());
}

std::string KParaKluczy::Wydanie(const std::string& wersja, const std::string& archiwum, std::size_t bajty) const {
    const std::string linia = LiniaWydania(wersja, archiwum, bajty);
    return "wydanie=" + linia + "&podpis=" + Podpisz(linia);
}
