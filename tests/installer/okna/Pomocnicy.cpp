/*
 * Implements the wizard test helpers. Odpowiedzi answers modal windows from a queue: every 5 ms it
 * polls the active modal widget and gives each new one the next queued action. KreatorTest copies
 * the real pictures, texts and licence from the source tree into a distribution folder, then
 * builds the wizard. Its settings send desktop actions to PowlokaTestowa and free-space questions
 * to the fixture's wolne_ and wolneNaSrv_ fields. Answers must be queued before the call that
 * opens the modal window, because the timer fires inside that window's own event loop.
 */
#include "tests/installer/okna/Pomocnicy.h"

#include "installer/okna/Komunikat.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <fstream>
#include <regex>

// The source root comes from the QUORVANE_ZRODLA macro given at build time.
fs::path Zrodla() { return QUORVANE_ZRODLA; }

Odpowiedzi::Odpowiedzi() {
    connect(&zegar_, &QTimer::timeout, this, &Odpowiedzi::Sprawdz);
    // The timer keeps firing inside the nested event loop of a modal window, which is how a
    // blocking box gets its answer.
    zegar_.start(5);
}

Odpowiedzi::~Odpowiedzi() { zegar_.stop(); }

void Odpowiedzi::Przycisk(int numer) {
    Dodaj([numer](QWidget* w) {
        // Buttons are found by the object names btn1 to btn4; the answer fails if the button is
        // missing or hidden.
        auto* przycisk = w->findChild<QPushButton*>(QStringLiteral("btn%1").arg(numer));
        ASSERT_NE(przycisk, nullptr);
        ASSERT_TRUE(przycisk->isVisible()) << numer;
        przycisk->click();
    });
}

void Odpowiedzi::Escape() {
    Dodaj([](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
}

void Odpowiedzi::Zamknij() {
    Dodaj([](QWidget* w) { w->close(); });
}

void Odpowiedzi::Sprawdz() {
    QWidget* w = QApplication::activeModalWidget();
    // The obsluzony property stops a window still waiting on its queued action from taking a
    // second answer on the next tick; with an empty queue the window is left alone.
    if (!w || w->property("obsluzony").toBool() || kolejka_.empty()) return;
    w->setProperty("obsluzony", true);
    // The message text is recorded before acting, so teksty lists the answered windows in the
    // order they appeared.
    if (auto* etykieta = w->findChild<QLabel*>(QStringLiteral("Label1"))) teksty.push_back(etykieta->text());
    Akcja akcja = std::move(kolejka_.front());
    kolejka_.pop_front();
    // Acted on outside this timer's call, so that a window the answer opens gets answers too.
    QTimer::singleShot(0, w, [w, akcja = std::move(akcja)] {
        // The QPointer tells whether the action destroyed the window, so the property is only set
        // on a window that still exists.
        QPointer<QWidget> okno(w);
        akcja(w);
        // A window that did not close on its answer may take the next one.
        if (okno && okno->isVisible()) okno->setProperty("obsluzony", false);
    });
}

void KreatorTest::SetUp() {
    TestZDomem::SetUp();
    inst_ = korzen_ / "inst";
    fs::create_directories(inst_ / "Resource");
    // Only .jpg and .bmp files are copied from the source resources into inst/Resource.
    for (const auto& wpis : fs::directory_iterator(Zrodla() / "resources/installer")) {
        const std::string rozszerzenie = wpis.path().extension().string();
        if (rozszerzenie == ".jpg" || rozszerzenie == ".bmp")
            fs::copy_file(wpis.path(), inst_ / "Resource" / wpis.path().filename());
    }
    for (const char* plik : {"lang_qv.ini", "index_lic.html"})
        fs::copy_file(Zrodla() / "installer/dystrybucja" / plik, inst_ / plik);
    // A program file that exits at once and a one-entry archive keep each installation short.
    Zapisz(inst_ / "control.bk_", "#!/bin/sh\nexit 0\n");
    ZbudujZip(inst_ / "qv.cab", {{"help/index.html", "<html>pomoc</html>", std::nullopt}});
}

void KreatorTest::TearDown() {
    // The window goes first, before the base teardown removes the temporary folders it may still
    // use.
    okno_.reset();
    TestZDomem::TearDown();
}

UstawieniaKreatora KreatorTest::Ustawienia() {
    UstawieniaKreatora u;
    u.folderInstalatora = QString::fromStdString(inst_.string());
    u.powloka = &powloka_;
    u.katalogProgramow = dane_.string() + "/";
    u.foldery = FolderyZSystemu();
    u.folderDanychGracza = (dane_ / "Quorvane").string();
    u.wolneMiejsce = [this](const std::filesystem::path& folder) {
        // A path under /srv reports wolneNaSrv_, so a test switches disks just by choosing such a
        // folder.
        return folder.string().starts_with("/srv") ? wolneNaSrv_ : wolne_;
    };
    return u;
}

std::unique_ptr<TfrmInstalator> KreatorTest::Utworz() {
    auto okno = std::make_unique<TfrmInstalator>(Ustawienia());
    okno->show();
    return okno;
}

void KreatorTest::UstawKlucz(const std::string& klucz, const std::string& wartosc) {
    const std::string tresc = Czytaj(inst_ / "lang_qv.ini");
    // The key is matched at the start of the text or after a newline, and $1 puts that newline
    // back; the key goes into the pattern unescaped, so a key with regex characters would not
    // match literally.
    const std::regex wiersz("(^|\n)" + klucz + "=[^\n]*");
    Zapisz(inst_ / "lang_qv.ini", std::regex_replace(tresc, wiersz, "$1" + klucz + "=" + wartosc));
}

void KreatorTest::Kliknij(const char* nazwa) {
    QWidget* w = Dziecko<QWidget>(nazwa);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->isVisible() && w->isEnabled()) << nazwa << " cannot be clicked";
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2));
}

QString KreatorTest::Strona() { return Dziecko<QLabel>("lblNumerStrony")->text(); }
