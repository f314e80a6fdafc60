// A whole hand played at the real table on Xvfb: the person's every move is a synthetic
// mouse click on the GL panel (its drawn tile, or the claim buttons when a claim is
// offered), picked through the depth buffer; the bots play on from their delay timer.
#include <QApplication>
#include <algorithm>
#include <optional>
#include <QCursor>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "app/Globalne.h"
#include "app/GraPokazowa.h"
#include "app/ModalOknoWybierzUklad.h"
#include "app/OdpowiedziDialogow.h"
#include "app/OknoGlowne.h"
#include "app/SesjaGry.h"
#include "app/OknoStartowe.h"
#include "tests/app/program/Srodowisko.h"

namespace {

// A move without a button goes through the X server (QTest warps the pointer with
// QCursor::setPos), so its event comes back later; on a busy machine later than the one
// turn of the event loop QTest gives it. This waits until the widget has seen the move.
class RuchMyszy : public QObject {
public:
    explicit RuchMyszy(QWidget* w) : w_(w) { w_->installEventFilter(this); }
    ~RuchMyszy() override { w_->removeEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::MouseMove) ostatni_ = static_cast<QMouseEvent*>(e)->position().toPoint();
        return false;
    }
    bool Najedz(QPoint p) {
        // the pointer already there would bring no event at all
        if (w_->mapFromGlobal(QCursor::pos()) == p && !Przesun(p + QPoint(1, 1))) return false;
        return Przesun(p);
    }

private:
    bool Przesun(QPoint p) {
        ostatni_.reset();
        QTest::mouseMove(w_, p);
        return QTest::qWaitFor([&] { return ostatni_ == p; }, 60000);
    }

    QWidget* w_;
    std::optional<QPoint> ostatni_;
};

constexpr int LOKALNY = 2;

class GraMysza : public ::testing::Test {
protected:
    void SetUp() override {
        okno = new TFOknoGlowne(sesja, dane.Folder() / "program");
        okno->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(okno));
        FOknoStartowe->hide();
        // Any other modal window the end of a hand opens is closed as soon as it shows.
        zamykacz.setInterval(20);
        QObject::connect(&zamykacz, &QTimer::timeout, [this] {
            if (QWidget* w = QApplication::activeModalWidget()) {
                zamkniete.push_back(w->metaObject()->className());
                w->close();
            }
        });
        zamykacz.start();
        okno->WejscieStolu().ekrany.wybierzUklad = [this](const std::vector<std::string>& l) {
            wybory.push_back(l.size());
            return 0;
        };
    }
    void TearDown() override { delete okno; }

    QPoint SrodekKamienia(int nr) const {
        const KGLKamien& k = okno->grafika.glKamienie[nr];
        const Punkt3 p =
            NaEkran(okno->grafika.MacierzSceny(), {k.sX + k.wX / 2, k.sY + k.wY, k.sZ + k.wZ / 2}, 1024, 768);
        return {static_cast<int>(p.x), static_cast<int>(p.y)};
    }
    QPoint SrodekPrzycisku(int nr) const {
        const KProstokat& p = okno->grafika.glPrzyciski[nr];
        return {p.x + p.w / 2, p.y + p.h / 2};
    }
    void Kliknij(QPoint p) {
        QTest::mouseMove(okno->panRozgrywkaGL, p);
        QTest::mouseClick(okno->panRozgrywkaGL, Qt::LeftButton, {}, p);
    }

    KTymczasoweDane dane;
    ZastepczeDialogi dialogi{[](int, const QString&, QWidget*) { return 0; }};
    KSesjaGry sesja;
    TFOknoGlowne* okno = nullptr;
    QTimer zamykacz;
    std::vector<std::size_t> wybory;
    std::vector<std::string> zamkniete;  // class names of the modal windows closed
};

TEST_F(GraMysza, CalaPartiaKlikamiNaStole) {
    RozpocznijGrePojedyncza(*okno, 20261214);
    const KRozgrywka& r = okno->rozgrywka;
    TFOknoRozgrywka& sterownik = *FOknoRozgrywka;
    KWejscieStolu& wejscie = okno->WejscieStolu();
    int odrzucenia = 0, zgloszenia = 0, pasy = 0;
    for (int krok = 0; krok < 5000 && r.stan != StanRozgrywki::koniec; ++krok) {
        const KGracz& g = r.gracze[LOKALNY];
        if (r.aktywnyGracz == LOKALNY && r.stan == StanRozgrywki::odrzucanie && wejscie.glCzyAktywneKamienie) {
            if (!g.mozliweMahjongi.empty()) {
                Kliknij(SrodekPrzycisku(PRZYCISK_SELFMAHJONG));
                ++zgloszenia;
                continue;
            }
            // The drawn tile, chosen at the draw; after a claim the first concealed one.
            int nr = okno->zaznaczenie.glOdrzucany;
            if (nr < 0) nr = g.reka[0];
            ASSERT_GE(nr, 0);
            Kliknij(SrodekKamienia(nr));
            ASSERT_NE(r.kamienie[nr].stan, Stan::zakr) << "the click did not discard tile " << nr;
            ++odrzucenia;
        } else if (r.aktywnyGracz == LOKALNY && r.stan == StanRozgrywki::licytacja &&
                   okno->grafika.glStany.glStanDalej != STAN_WYLACZONY) {
            const std::size_t bidy = r.licytacja.size();
            int przycisk = PRZYCISK_DALEJ;
            if (!g.mozliweMahjongi.empty())
                przycisk = PRZYCISK_MAHJONG;
            else if (!g.mozliweKongi.empty())
                przycisk = PRZYCISK_KONG;
            else if (!g.mozliwePungi.empty())
                przycisk = PRZYCISK_PUNG;
            else if (!g.mozliweChowy.empty())
                przycisk = PRZYCISK_CHOW;
            (przycisk == PRZYCISK_DALEJ ? pasy : zgloszenia) += 1;
            Kliknij(SrodekPrzycisku(przycisk));
            ASSERT_TRUE(r.licytacja.size() != bidy || r.aktywnyGracz != LOKALNY || r.stan != StanRozgrywki::licytacja)
                << "the click made no bid";
        } else if (sterownik.tmOpoznijBota.CzyWlaczony()) {
            sterownik.tmOpoznijBotaTimer();
        } else {
            QTest::qWait(5);
        }
    }
    EXPECT_EQ(r.stan, StanRozgrywki::koniec);
    RecordProperty("odrzucenia", odrzucenia);
    RecordProperty("zgloszenia", zgloszenia);
    RecordProperty("pasy", pasy);
    EXPECT_GT(odrzucenia, 3);
    EXPECT_GT(pasy + zgloszenia, 3);
    // The hand is over: its result is written and the start menu is back.
    EXPECT_FALSE(okno->panRozgrywkaGL->isVisible());
    EXPECT_TRUE(FOknoStartowe->isVisible());
    EXPECT_NE(std::find(zamkniete.begin(), zamkniete.end(), "TFModalOknoWynikPartii"), zamkniete.end());
    for (std::size_t n : wybory) EXPECT_GE(n, 2u);
}

TEST_F(GraMysza, NajechanieWybieraKamienAStrzalkiIEnterOdrzucaja) {
    RozpocznijGrePojedyncza(*okno, 20261214);
    const KRozgrywka& r = okno->rozgrywka;
    TFOknoRozgrywka& sterownik = *FOknoRozgrywka;
    for (int krok = 0; krok < 500 && !(r.aktywnyGracz == LOKALNY && r.stan == StanRozgrywki::odrzucanie); ++krok) {
        if (r.aktywnyGracz == LOKALNY && r.stan == StanRozgrywki::licytacja)
            Kliknij(SrodekPrzycisku(PRZYCISK_DALEJ));
        else if (sterownik.tmOpoznijBota.CzyWlaczony())
            sterownik.tmOpoznijBotaTimer();
    }
    ASSERT_EQ(r.aktywnyGracz, LOKALNY);
    ASSERT_EQ(r.stan, StanRozgrywki::odrzucanie);
    const KGracz& g = r.gracze[LOKALNY];
    const int drugi = g.reka[1];
    RuchMyszy mysz(okno->panRozgrywkaGL);
    ASSERT_TRUE(mysz.Najedz(SrodekPrzycisku(PRZYCISK_MENU)));
    EXPECT_EQ(okno->panRozgrywkaGL->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(okno->grafika.glStany.glStanMenu, STAN_NAJECHANY);
    ASSERT_TRUE(mysz.Najedz(SrodekKamienia(drugi)));
    EXPECT_EQ(okno->zaznaczenie.glOdrzucany, drugi);
    EXPECT_EQ(okno->panRozgrywkaGL->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(okno->grafika.glStany.glStanMenu, STAN_NORMALNY);

    QTest::keyClick(okno, Qt::Key_Right);
    EXPECT_EQ(okno->zaznaczenie.glOdrzucany, g.reka[2]);
    QTest::keyClick(okno, Qt::Key_Left);
    QTest::keyClick(okno, Qt::Key_Left);
    EXPECT_EQ(okno->zaznaczenie.glOdrzucany, g.reka[0]);
    const int wybrany = g.reka[0];
    QTest::keyClick(okno, Qt::Key_Return);
    EXPECT_EQ(r.kamienie[wybrany].stan, Stan::odrz);
    EXPECT_NE(r.aktywnyGracz, LOKALNY);
}

}  // namespace

namespace {

TEST_F(GraMysza, EscWGrzeOtwieraMenuAKlawiszeMenuIdaDoNiego) {
    RozpocznijGrePojedyncza(*okno, 20261214);
    ASSERT_TRUE(FOknoRozgrywka->tmRozgrywka.CzyWlaczony());
    QTest::keyClick(okno, Qt::Key_Escape);
    EXPECT_FALSE(okno->panRozgrywkaGL->isVisible());
    EXPECT_TRUE(FOknoStartowe->isVisible());
    EXPECT_EQ(okno->menuTypOknaStartowego, "rozgrywkowe");
    EXPECT_EQ(okno->ustawienia.menuEtap, EtapMenu::startowe);
    EXPECT_FALSE(FOknoRozgrywka->tmRozgrywka.CzyWlaczony());  // a single game stands still

    // A key that reaches the main window while the menu has no focus is handed to it.
    okno->setFocus();
    const int przed = FOknoStartowe->zoom;
    QTest::keyClick(okno, Qt::Key_Down);
    EXPECT_NE(FOknoStartowe->zoom, przed);
}

}  // namespace

namespace {

TEST(GraMyszaKomunikaty, OdmowaZgloszeniaToKomunikatOknaGlownego) {
    KTymczasoweDane dane;
    std::vector<std::pair<int, QString>> komunikaty;
    const QWidget* wlasciciel = nullptr;
    ZastepczeDialogi dialogi{[&](int tryb, const QString& tekst, QWidget* w) {
        komunikaty.emplace_back(tryb, tekst);
        wlasciciel = w;
        return 0;
    }};
    KSesjaGry sesja;
    TFOknoGlowne okno(sesja, dane.Folder() / "program");
    okno.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
    FOknoStartowe->hide();
    RozpocznijGrePojedyncza(okno, 3);
    ASSERT_TRUE(GrajDoZgloszenia(okno));
    okno.rozgrywka.gracze[LOKALNY].mozliweChowy.clear();
    QTest::keyClick(&okno, Qt::Key_C);
    ASSERT_EQ(komunikaty.size(), 1u);
    EXPECT_EQ(komunikaty[0].first, 0);
    EXPECT_EQ(komunikaty[0].second, QString::fromUtf8("Nie możesz zgłosić układu CHOW."));
    EXPECT_EQ(wlasciciel, &okno);
    EXPECT_EQ(okno.rozgrywka.aktywnyGracz, LOKALNY);  // no bid was made
    EXPECT_EQ(okno.rozgrywka.stan, StanRozgrywki::licytacja);
}

}  // namespace

namespace {

// Two chows on the discard: the main window asks its meld chooser, and the chooser's
// answer is the bid; the real chooser closed without a choice makes none.
TEST(GraMyszaWybor, ZgloszenieZKilkuUkladowIdziePrzezOknoWyboru) {
    KTymczasoweDane dane;
    ZastepczeDialogi dialogi{[](int, const QString&, QWidget*) { return 0; }};
    KSesjaGry sesja;
    TFOknoGlowne okno(sesja, dane.Folder() / "program");
    okno.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
    FOknoStartowe->hide();
    RozpocznijGrePojedyncza(okno, 3);
    ASSERT_TRUE(GrajDoZgloszenia(okno));
    KGracz& g = okno.rozgrywka.gracze[LOKALNY];
    g.mozliweChowy = {"K2K3K4", "K3K4K5"};

    // The real window, closed at once: nothing is claimed and nothing is refused.
    const std::size_t bidy = okno.rozgrywka.licytacja.size();
    int zamkniete = 0;
    QTimer zamykacz;
    QObject::connect(&zamykacz, &QTimer::timeout, [&zamkniete] {
        if (auto* w = qobject_cast<TFModalOknoWybierzUklad*>(QApplication::activeModalWidget())) {
            ++zamkniete;
            w->close();
        }
    });
    zamykacz.start(20);
    QTest::keyClick(&okno, Qt::Key_C);
    zamykacz.stop();
    EXPECT_EQ(zamkniete, 1);
    EXPECT_EQ(okno.rozgrywka.aktywnyGracz, LOKALNY);
    EXPECT_EQ(okno.rozgrywka.licytacja.size(), bidy);

    std::vector<std::vector<std::string>> pytania;
    ZastepczyWyborUkladu wybor([&](const std::vector<std::string>& uklady) {
        pytania.push_back(uklady);
        return 1;
    });
    QTest::keyClick(&okno, Qt::Key_C);
    ASSERT_EQ(pytania.size(), 1u);
    EXPECT_EQ(pytania[0], (std::vector<std::string>{"K2K3K4", "K3K4K5"}));
    ASSERT_EQ(okno.rozgrywka.licytacja.size(), bidy + 1);
    EXPECT_EQ(okno.rozgrywka.licytacja.back(), "K3K4K5");
    EXPECT_EQ(g.licytuje, "K3K4K5");
}

}  // namespace
