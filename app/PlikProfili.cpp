/*
 * Reads and rewrites the player profiles file as a DOM document, with a table that gives each
 * setting position its element name and default value. Reads go through WczytajDokumentProfili,
 * which tells a missing file from an unusable one. Every change loads the whole document, edits it
 * in memory and hands it to ZapiszDokumentProfili, which drops any declaration, writes its own,
 * parses the bytes again and only then commits them. A profile is found by the text of its first
 * child element, and a setting by its position among the child elements.
 */
#include "app/PlikProfili.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <array>

namespace {

struct KOpisUstawienia {
    const char* nazwa;
    const char* domyslna;
};

// Entry i describes the setting at position i of NrUstawieniaGracza, so the rows must stay in the
// enum's order; names go into newly made elements and defaults fill values that are missing or
// empty.
constexpr std::array<KOpisUstawienia, liczbaUstawienGracza> opisyUstawien{{
    {"nazwa", "nowy"},
    {"ipHosta", ""},
    {"typMahjonga", "chinski"},
    {"czasRuchu", "15"},
    {"ilePartii", "4"},
    {"bot1Poziom", "amator"},
    {"bot2Poziom", "amator"},
    {"bot3Poziom", "amator"},
    {"stylGraficzny", "domyślny"},
    {"stylKamieni", "uproszczony"},
    {"kolorStolu", "zielony"},
    {"kolorKamieni", "czerwony"},
    {"poleGry", "w ramce"},
    {"widok", "3D"},
    {"loginGracza", ""},
    {"hasloGracza", ""},
    {"hasloStolu", ""},
    {"rodzajRozgrywki", "0"},
    {"hasloProfilu", ""},
}};

constexpr qint64 najwiekszyPlikProfili = 8 * 1024 * 1024;

bool CzyNumerUstawienia(int nr) { return nr >= 0 && nr < liczbaUstawienGracza; }

// Settings are counted as child elements, not child nodes, so that a comment or stray text
// in a hand-edited file does not shift every position after it.
std::vector<QDomElement> Ustawienia(const QDomElement& profil) {
    std::vector<QDomElement> wynik;
    for (QDomElement e = profil.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) wynik.push_back(e);
    return wynik;
}

std::vector<QDomElement> Profile(const QDomDocument& dokument) {
    std::vector<QDomElement> wynik;
    const QDomElement korzen = dokument.documentElement();
    // Only children of the root named "gracz" count as profiles; other elements under the root are
    // skipped and left in the file as they are.
    for (QDomElement e = korzen.firstChildElement("gracz"); !e.isNull(); e = e.nextSiblingElement("gracz"))
        wynik.push_back(e);
    return wynik;
}

// The name is whatever the first child element holds, position 0 (usNazwa), regardless of that
// element's tag.
QString NazwaProfilu(const QDomElement& profil) { return profil.firstChildElement().text(); }

// Returns the earliest profile whose name matches exactly, or a null element; a later profile of
// the same name is never reached through this lookup.
QDomElement ZnajdzProfil(const QDomDocument& dokument, const QString& nazwa) {
    for (const QDomElement& profil : Profile(dokument)) {
        if (NazwaProfilu(profil) == nazwa) return profil;
    }
    return {};
}

// The reader drops text made only of blanks, so such a value goes in as a CDATA section,
// which it keeps.
void UstawTekst(QDomDocument& dokument, QDomElement& element, const QString& tekst) {
    while (element.hasChildNodes()) element.removeChild(element.firstChild());
    // Characters XML cannot carry are removed first; an empty result leaves the element with no
    // children, which reads back as an empty value.
    const QString czysty = BezZnakowSpozaXml(tekst);
    if (czysty.isEmpty()) return;
    // Example: two spaces become a CDATA section, "ab" a plain text node.
    if (czysty.trimmed().isEmpty())
        element.appendChild(dokument.createCDATASection(czysty));
    else
        element.appendChild(dokument.createTextNode(czysty));
}

// A declaration, or a processing instruction a parser takes for one: names of "xml" in any
// case are reserved, and one past the file's start no longer parses.
bool CzyDeklaracja(const QDomNode& n) {
    return n.isProcessingInstruction() && n.nodeName().compare(QLatin1String("xml"), Qt::CaseInsensitive) == 0;
}

bool CzyDokumentProfili(const QByteArray& tresc) {
    QDomDocument dokument;
    return dokument.setContent(tresc) && dokument.documentElement().tagName() == "gracze";
}

QDomElement NowyElement(QDomDocument& dokument, int nr, const QString& tekst) {
    QDomElement element = dokument.createElement(NazwaUstawieniaGracza(nr));
    UstawTekst(dokument, element, tekst);
    return element;
}

// A load failure must stop a change before anything is written, or the save would replace
// every profile with an empty document.
std::optional<QDomDocument> WczytajDoZmiany(const QString& plik, WynikZmiany& wynik) {
    // On success wynik keeps the caller's starting value (BrakProfilu in both callers), so that
    // value stands for a later not-found return.
    auto dokument = WczytajDokumentProfili(plik);
    if (!dokument) wynik = WynikZmiany::BladWczytania;
    return dokument;
}

WynikZmiany Zapisz(const QString& plik, const QDomDocument& dokument) {
    return ZapiszDokumentProfili(plik, dokument) ? WynikZmiany::Zapisano : WynikZmiany::BladZapisu;
}

}  // namespace

bool CzyZnakXml(char32_t z) {
    return z == 0x9 || z == 0xA || z == 0xD || (z >= 0x20 && z <= 0xD7FF) || (z >= 0xE000 && z <= 0xFFFD) ||
           (z >= 0x10000 && z <= 0x10FFFF);
}

QString BezZnakowSpozaXml(const QString& tekst) {
    QString wynik;
    wynik.reserve(tekst.size());
    // Walks UTF-16 units: a high surrogate followed by a low one is copied as a pair unchecked,
    // since every code point from U+10000 up passes CzyZnakXml; a lone half is dropped, as is any
    // unit CzyZnakXml rejects. Example: "a", U+D800, "b" gives "ab".
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        const QChar z = tekst[i];
        if (z.isHighSurrogate() && i + 1 < tekst.size() && tekst[i + 1].isLowSurrogate()) {
            wynik += z;
            wynik += tekst[++i];
        } else if (!z.isSurrogate() && CzyZnakXml(z.unicode())) {
            wynik += z;
        }
    }
    return wynik;
}

QString NazwaUstawieniaGracza(int nrUstawienia) {
    return CzyNumerUstawienia(nrUstawienia) ? QString::fromUtf8(opisyUstawien[nrUstawienia].nazwa) : QString();
}

QString DomyslneUstawienieGracza(int nrUstawienia) {
    return CzyNumerUstawienia(nrUstawienia) ? QString::fromUtf8(opisyUstawien[nrUstawienia].domyslna) : QString();
}

std::optional<QDomDocument> WczytajDokumentProfili(const QString& plik, BladProfili* blad) {
    const auto porazka = [blad](BladProfili rodzaj) {
        if (blad) *blad = rodzaj;
        return std::nullopt;
    };
    QFile f(plik);
    // Kept apart from a damaged file so that DodajProfil creates a missing file but refuses to
    // write over an unreadable one.
    if (!f.exists()) return porazka(BladProfili::BrakPliku);
    if (!f.open(QIODevice::ReadOnly) || f.size() > najwiekszyPlikProfili) return porazka(BladProfili::Uszkodzony);
    QDomDocument dokument;
    if (!dokument.setContent(f.readAll()) || dokument.documentElement().tagName() != "gracze")
        return porazka(BladProfili::Uszkodzony);
    return dokument;
}

QDomDocument NowyDokumentProfili() {
    QDomDocument dokument;
    dokument.appendChild(dokument.createProcessingInstruction("xml", "version=\"1.0\""));
    dokument.appendChild(dokument.createElement("gracze"));
    return dokument;
}

bool ZapiszDokumentProfili(const QString& plik, const QDomDocument& dokument) {
    // The declaration is written here, always in the same form: the document object would
    // echo whatever quoting the loaded file had.
    QDomDocument kopia = dokument.cloneNode(true).toDocument();
    // The next sibling is taken before removing n, since removal detaches n from its siblings.
    for (QDomNode n = kopia.firstChild(); !n.isNull();) {
        const QDomNode nastepny = n.nextSibling();
        if (CzyDeklaracja(n)) kopia.removeChild(n);
        n = nastepny;
    }
    QDir().mkpath(QFileInfo(plik).absolutePath());
    // QSaveFile writes to a temporary file and renames it over the target on commit, so the old
    // file stays whole until then.
    QSaveFile f(plik);
    if (!f.open(QIODevice::WriteOnly)) return false;
    const QByteArray tresc = "<?xml version=\"1.0\"?>\n" + kopia.toByteArray(1);
    // Bytes that would not load again must never replace a file that does.
    if (!CzyDokumentProfili(tresc) || f.write(tresc) != tresc.size()) {
        f.cancelWriting();
        return false;
    }
    // Owner read and write only, as the file holds password digests; commit then replaces the old
    // file and returns false when it cannot.
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return f.commit();
}

// Each profile gives the texts of all its child elements in order, as many as it has; defaults are
// not filled in here.
std::optional<KListaProfili> WczytajListeProfili(const QString& plik) {
    const auto dokument = WczytajDokumentProfili(plik);
    if (!dokument) return std::nullopt;
    KListaProfili lista;
    for (const QDomElement& profil : Profile(*dokument)) {
        QStringList teksty;
        for (const QDomElement& ustawienie : Ustawienia(profil)) teksty << ustawienie.text();
        lista.push_back(teksty);
    }
    return lista;
}

bool CzyIstniejeGracz(const KListaProfili& lista, const QString& nazwa) {
    for (const QStringList& profil : lista) {
        if (!profil.isEmpty() && profil.front() == nazwa) return true;
    }
    return false;
}

QString XMLPobierzUstawienieGracza(const QString& plik, const QString& nazwaGracza, int nrUstawienia) {
    QString wynik;
    if (const auto dokument = WczytajDokumentProfili(plik)) {
        const QDomElement profil = ZnajdzProfil(*dokument, nazwaGracza);
        if (!profil.isNull()) {
            const auto ustawienia = Ustawienia(profil);
            if (CzyNumerUstawienia(nrUstawienia) && std::size_t(nrUstawienia) < ustawienia.size())
                wynik = ustawienia[std::size_t(nrUstawienia)].text();
        }
    }
    // An empty stored value also yields the default: an empty czasRuchu reads as "15", while a
    // position outside 0..18 yields "".
    return wynik.isEmpty() ? DomyslneUstawienieGracza(nrUstawienia) : wynik;
}

WynikZmiany XMLZmienUstawienieGracza(const QString& plik, const QString& nazwaGracza, int nrUstawienia,
                                     const QString& wartosc) {
    // Stays BrakProfilu when the profile is absent or the position is outside 0..18; nothing is
    // written then.
    WynikZmiany wynik = WynikZmiany::BrakProfilu;
    auto dokument = WczytajDoZmiany(plik, wynik);
    if (!dokument || !CzyNumerUstawienia(nrUstawienia)) return wynik;
    QDomElement profil = ZnajdzProfil(*dokument, nazwaGracza);
    if (profil.isNull()) return wynik;
    auto ustawienia = Ustawienia(profil);
    // Pads a shorter profile up to the target: with 16 settings and nr 18, positions 16, 17 and 18
    // are appended with their defaults, then 18 is overwritten.
    for (int nr = int(ustawienia.size()); nr <= nrUstawienia; ++nr)
        ustawienia.push_back(profil.appendChild(NowyElement(*dokument, nr, DomyslneUstawienieGracza(nr))).toElement());
    UstawTekst(*dokument, ustawienia[std::size_t(nrUstawienia)], wartosc);
    return Zapisz(plik, *dokument);
}

QStringList UstawieniaNowegoProfilu(const QString& nazwa, const QString& login, const QString& haslo,
                                    const QString& hasloProfilu) {
    QStringList ustawienia;
    for (int nr = 0; nr < liczbaUstawienGracza; ++nr) ustawienia << DomyslneUstawienieGracza(nr);
    ustawienia[usNazwa] = nazwa;
    ustawienia[usLoginGracza] = login;
    ustawienia[usHasloGracza] = haslo;
    ustawienia[usHasloProfilu] = hasloProfilu;
    return ustawienia;
}

WynikZmiany DodajProfil(const QString& plik, const QStringList& ustawienia) {
    BladProfili blad = BladProfili::BrakPliku;
    auto dokument = WczytajDokumentProfili(plik, &blad);
    // An unreadable file is never replaced; only a missing one starts a fresh document.
    if (!dokument && blad == BladProfili::Uszkodzony) return WynikZmiany::BladWczytania;
    if (!dokument) dokument = NowyDokumentProfili();
    QDomElement profil = dokument->createElement("gracz");
    for (int nr = 0; nr < liczbaUstawienGracza; ++nr)
        profil.appendChild(NowyElement(*dokument, nr, ustawienia.value(nr)));
    // Appended after the others, keeping creation order; names are not compared here, and lookups
    // by name find the earliest of duplicates.
    dokument->documentElement().appendChild(profil);
    return Zapisz(plik, *dokument);
}

WynikZmiany UsunProfil(const QString& plik, const QString& nazwa) {
    WynikZmiany wynik = WynikZmiany::BrakProfilu;
    auto dokument = WczytajDoZmiany(plik, wynik);
    if (!dokument) return wynik;
    const QDomElement profil = ZnajdzProfil(*dokument, nazwa);
    if (profil.isNull()) return wynik;
    dokument->documentElement().removeChild(profil);
    return Zapisz(plik, *dokument);
}
