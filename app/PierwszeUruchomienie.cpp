/*
 * Prepares the user's data on first run: copies the program's bundled data into the user's data
 * folder, creates the user folders, writes an empty player list when none exists, and moves aside
 * a player list that fails to parse. Results come back as a bool or as a message for the user,
 * empty when there is nothing to report.
 */
#include "app/PierwszeUruchomienie.h"

#include <QDomDocument>
#include <QFile>

#include "app/PlikProfili.h"

namespace fs = std::filesystem;

namespace {

QString Tekst(const fs::path& sciezka) { return QString::fromStdString(sciezka.string()); }

constexpr auto tylkoWlasciciel = fs::perms::owner_read | fs::perms::owner_write;

}  // namespace

QString KopiujDaneProgramu(const KSciezki& s) {
    std::error_code blad;
    const fs::path zrodlo = s.folderProgramu / "dane";
    // Copies only when the bundle holds profiles.xml and the user has no profile file yet. An
    // existing profile file stops the whole copy, and skip_existing keeps any file already there.
    if (!fs::exists(zrodlo / "profiles.xml", blad) || fs::exists(s.plikProfili, blad)) return {};

    fs::create_directories(s.folderDanych, blad);
    if (!blad) fs::copy(zrodlo, s.folderDanych, fs::copy_options::recursive | fs::copy_options::skip_existing, blad);
    // The profile file is limited to owner read and write. Any failed step returns the message
    // telling the user where to copy by hand.
    if (!blad) fs::permissions(s.plikProfili, tylkoWlasciciel, blad);
    if (!blad) return {};
    return QString::fromUtf8(
               "Nieudana próba skopiowania danych.\n"
               "Aby odzyskać dane użytkownika skopiuj folder: \n") +
           Tekst(s.folderProgramu / "dane") + "/ \n" + QString::fromUtf8("do lokalizacji:\n") +
           Tekst(s.folderUzytkownika);
}

void UtworzFolderyUzytkownika(const KSciezki& s) {
    // With their parents: a new account may have no local data folder yet. Failures
    // surface later, where the files are used.
    std::error_code blad;
    // Each folder is tried even if an earlier one failed, since the error code is never checked.
    for (const auto& folder : {s.folderUzytkownika, s.folderDanych, s.folderZapisanychGier})
        fs::create_directories(folder, blad);
}

bool UtworzPlikProfili(const KSciezki& s) {
    std::error_code blad;
    if (fs::exists(s.plikProfili, blad)) return true;

    QDomDocument dokument;
    dokument.appendChild(dokument.createProcessingInstruction("xml", "version=\"1.0\""));
    dokument.appendChild(dokument.createElement("gracze"));

    QFile plik(Tekst(s.plikProfili));
    // NewOnly makes the open fail if the file appeared in the meantime, so an existing list is
    // never truncated.
    if (!plik.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return false;
    const QByteArray zawartosc = dokument.toByteArray();
    const bool zapisany = plik.write(zawartosc) == zawartosc.size() && plik.flush();
    plik.close();
    // A partly written file is removed, so a later run does not take a truncated list for an
    // existing one.
    if (!zapisany) plik.remove();
    return zapisany;
}

QString OdlozUszkodzonyPlikProfili(const KSciezki& s, const QDateTime& teraz) {
    const QString plik = Tekst(s.plikProfili);
    // A missing or unreadable file gives an empty result; there is nothing to move.
    if (QFile f(plik); !f.exists() || !f.open(QIODevice::ReadOnly)) return {};
    BladProfili blad = BladProfili::BrakPliku;
    // Only a file reported as Uszkodzony is moved; a readable file or any other error leaves it in
    // place.
    if (WczytajDokumentProfili(plik, &blad) || blad != BladProfili::Uszkodzony) return {};
    const QString znacznik = teraz.toString("yyyy-MM-dd-HHmmss");
    fs::path odlozony;
    std::error_code bladFs;
    // The first name has no number. If profiles-uszkodzony-<time>.xml exists, the next try is
    // …-<time>-2.xml, then -3, and so on.
    for (int nr = 1; odlozony.empty() || fs::exists(odlozony, bladFs); ++nr) {
        const QString nazwa = "profiles-uszkodzony-" + znacznik + (nr > 1 ? "-" + QString::number(nr) : "") + ".xml";
        odlozony = s.folderDanych / nazwa.toStdString();
    }
    fs::rename(s.plikProfili, odlozony, bladFs);
    // A failed rename gives an empty result, so no message claims the file was moved.
    if (bladFs) return {};
    return QString::fromUtf8("Lista graczy była uszkodzona. Uszkodzony plik przeniesiono do:\n") + Tekst(odlozony) +
           QString::fromUtf8("\nNowa lista graczy jest w pliku:\n") + plik;
}
