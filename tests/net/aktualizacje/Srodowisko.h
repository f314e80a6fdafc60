#pragma once
// What the tests of the web services share: the local web server (its answers are files the
// tests write), a program folder and a player's folder of their own, and a key pair.
#include <QString>
#include <QUrl>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "net/uslugi/PodpisAktualizacji.h"

namespace fs = std::filesystem;

// The server started by CTest for this test program.
struct KSerwerTestowy {
    static fs::path Folder();
    static int Port();
    // "http://127.0.0.1:<port>/<przedrostek>": an address for a service setting.
    static QString Adres(const std::string& przedrostek);
    // Writes the answer for a path (relative, "a/b/" for a folder's answer).
    static void Odpowiedz(const std::string& sciezka, const std::string& tresc);
    // Writes a side file of an answer (".status", ".czekaj", ".obetnij").
    static void Dodatek(const std::string& sciezka, const std::string& rozszerzenie, const std::string& tresc);
    // The requests made so far whose path starts with "/<przedrostek>".
    static std::vector<std::string> Zapytania(const std::string& przedrostek);
};

// A temporary player's folder and program folder for one test, with the run's paths
// pointed at them; the service addresses come from the player's settings file.
class TestUslug : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Writes "Klucz=wartosc" into the section "Uslugi" of the player's settings file.
    void UstawUsluge(const std::string& klucz, const QString& adres);
    // A prefix of paths on the server no other test uses.
    std::string Przedrostek() const;

    fs::path korzen_;
    fs::path folderUzytkownika_;
    fs::path folderProgramu_;
};

// "<version>;<size>;<sha256 of the data>": the line the release key signs.
std::string LiniaWydania(const std::string& wersja, const std::string& dane, std::size_t bajty);

struct KParaKluczy {
    KluczPubliczny publiczny;
    std::array<std::uint8_t, 64> prywatny;
    KParaKluczy();
    std::string Podpisz(const std::string& dane) const;  // hexadecimal
    // The reply's "wydanie=<version>;<size>;<sha256>&podpis=<signature>" for an archive.
    std::string Wydanie(const std::string& wersja, const std::string& archiwum) const;
    // The same with a size of the publisher's choosing.
    std::string Wydanie(const std::string& wersja, const std::string& archiwum, std::size_t bajty) const;
    std::string PublicznyHex() const;
};
