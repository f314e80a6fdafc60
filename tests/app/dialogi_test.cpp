// The message box, the progress window and the text-input dialog, driven as a user would:
// the modal loops run for real and keys are posted once the window is up.
#include <QApplication>
#include <QCloseEvent>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

#include "app/ModalOknoKomunikat.h"
#include "app/ModalOknoProgress.h"
#include "app/ModalOknoWprowadzWartosc.h"
#include "app/OdpowiedziDialogow.h"

namespace {

// Runs `akcja` on the modal window once the modal loop has started.
void GdyOknoModalne(std::function<void(QWidget*)> akcja) {
    // A zero-time single shot runs only once an event loop handles events, here the dialog's own
    // modal loop, so the active modal widget is the dialog.
    QTimer::singleShot(0, [akcja] {
        QWidget* okno = QApplication::activeModalWidget();
        ASSERT_NE(okno, nullptr);
        akcja(okno);
    });
}

// Per mode: the OK picture and left edge, the Cancel picture and left edge, the OK width and
// whether Cancel shows; the lone OK of mode 0 sits at 153 = (335 − 28) / 2 rounded down.
TEST(Komunikat, UkladPrzyciskowWedlugTrybu) {
    const struct {
        int tryb;
        const char *obrazOk, *obrazAnuluj;
        int lewyOk, lewyAnuluj, szerOk;
        bool anulujWidoczny;
    } przypadki[] = {
        {0, "pOkUp", "", 153, -1, 28, false},
        {1, "pOkUp", "pAnulujUp", 104, 148, 28, true},
        {2, "pTakUp", "pNieUp", 127, 177, 34, true},
    };
    for (const auto& p : przypadki) {
        TFModalOknoKomunikat okno;
        okno.Inicjuj(p.tryb, "Pytanie");
        okno.show();
        EXPECT_EQ(okno.pOk->NazwaObrazu(), p.obrazOk) << p.tryb;
        EXPECT_EQ(okno.pOk->x(), p.lewyOk) << p.tryb;
        EXPECT_EQ(okno.pOk->y(), 90);
        EXPECT_EQ(okno.pOk->width(), p.szerOk);
        EXPECT_EQ(okno.pAnuluj->isVisible(), p.anulujWidoczny) << p.tryb;
        if (p.anulujWidoczny) {
            EXPECT_EQ(okno.pAnuluj->NazwaObrazu(), p.obrazAnuluj);
            EXPECT_EQ(okno.pAnuluj->x(), p.lewyAnuluj) << p.tryb;
            EXPECT_EQ(okno.pAnuluj->y(), 90);
        }
        // The box keeps its 335 × 123 size in every mode.
        EXPECT_EQ(okno.size(), QSize(335, 123));
        EXPECT_TRUE(okno.windowFlags() & Qt::FramelessWindowHint);
        okno.close();
    }
}

// A short text and a wrapping text of three repeats both fit without the box growing.
TEST(Komunikat, TekstWysrodkowanyNadPrzyciskami) {
    for (const QString& tekst : {QString("Krótko."), QString("Dwa wiersze tekstu, ").repeated(3)}) {
        TFModalOknoKomunikat okno;
        okno.Inicjuj(1, tekst);
        const int h = okno.lTresc->heightForWidth(275);
        EXPECT_EQ(okno.size(), QSize(335, 123));
        EXPECT_EQ(okno.lTresc->width(), 275);
        EXPECT_EQ(okno.lTresc->height(), h);
        // 30 + 275 + 30 = 335, so the text has equal side margins.
        EXPECT_EQ(okno.lTresc->x(), 30);
        // The text is centred in the 90 pixels above the buttons: for a height of 30, y = floor(60
        // / 2) = 30.
        EXPECT_EQ(okno.lTresc->y(), int(std::floor((90 - h) / 2.0)));
        EXPECT_EQ(okno.pOk->y(), 90);
    }
}

// A text taller than the box's room (a message naming long paths) is not cut off: the box
// grows, the text stays whole above the buttons, and the background covers the box.
TEST(Komunikat, DlugiTekstPowiekszaOkno) {
    const QString sciezka = "/home/uzytkownik/.local/share/Quorvane/dane/profiles-uszkodzony-2026-12-15-044702.xml";
    // A long wrapping message and two long unbroken path lines, both taller than the 90 pixels of
    // room.
    for (const QString& tekst : {QString("Bardzo długi komunikat ").repeated(20), sciezka + "\n" + sciezka}) {
        TFModalOknoKomunikat okno;
        okno.Inicjuj(1, tekst);
        const int h = okno.lTresc->heightForWidth(275);
        EXPECT_EQ(okno.lTresc->height(), h);
        // At least 10 pixels above the text and 10 between the text and the buttons.
        EXPECT_GE(okno.lTresc->y(), 10);
        EXPECT_LE(okno.lTresc->geometry().bottom(), okno.pOk->y() - 10);
        EXPECT_EQ(okno.pOk->y(), okno.pAnuluj->y());
        // The box grows but keeps the same 33 pixels (123 − 90) from the buttons' top to its
        // bottom.
        EXPECT_EQ(okno.height() - okno.pOk->y(), 123 - 90);
        EXPECT_EQ(okno.width(), 335);
        // The background picture is resized to cover the grown box.
        EXPECT_EQ(okno.Image1->geometry(), okno.rect());
        EXPECT_EQ(okno.lTresc->palette().color(QPalette::WindowText), QColor(255, 170, 0));
    }
}

TEST(Komunikat, KlawiszeWKazdymTrybie) {
    const struct {
        Qt::Key klawisz;
        int wynik;
    } klawisze[] = {{Qt::Key_Return, 0}, {Qt::Key_Enter, 0}, {Qt::Key_T, 0}, {Qt::Key_Escape, 1}, {Qt::Key_N, 1}};
    // The same keys hold in every mode, even mode 0 with no Cancel button.
    for (int tryb : {0, 1, 2}) {
        for (const auto& k : klawisze) {
            GdyOknoModalne([k](QWidget* okno) {
                // X is pressed first to show that a key without a meaning leaves the box open.
                QTest::keyClick(okno, Qt::Key_X);  // other keys do nothing
                QTest::keyClick(okno, k.klawisz);
            });
            // PokazKomunikat runs the modal loop and returns the answer; here it has no owner.
            EXPECT_EQ(PokazKomunikat(tryb, "Czy na pewno?", nullptr), k.wynik) << tryb << " " << k.klawisz;
        }
    }
}

TEST(Komunikat, KliknieciaPrzyciskow) {
    for (const bool ok : {true, false}) {
        GdyOknoModalne([ok](QWidget* okno) {
            // In mode 2 the buttons keep the object names pOk and pAnuluj while showing other
            // pictures.
            auto* p = okno->findChild<PictureButton*>(ok ? "pOk" : "pAnuluj");
            QTest::mouseClick(p, Qt::LeftButton, {}, QPoint(5, 5));
        });
        EXPECT_EQ(PokazKomunikat(2, "Usunąć?", nullptr), ok ? 0 : 1);
    }
}

TEST(Komunikat, ZamkniecieSystemoweToOdmowa) {
    // Closing by the system counts as the refusal, 1, in modes 1 and 2, but as 0 in mode 0, which
    // has only OK.
    for (const auto& [tryb, wynik] : {std::pair{0, 0}, std::pair{1, 1}, std::pair{2, 1}}) {
        GdyOknoModalne([](QWidget* okno) { okno->close(); });
        EXPECT_EQ(PokazKomunikat(tryb, "Bieżąca gra nie została zapisana.", nullptr), wynik) << tryb;
    }
}

TEST(Komunikat, NajechanieZmieniaObrazyWedlugTrybu) {
    for (int tryb : {0, 1, 2}) {
        TFModalOknoKomunikat okno;
        okno.Inicjuj(tryb, "x");
        okno.show();
        // Mode 2 uses the pTak and pNie pictures, the other modes pOk and pAnuluj.
        const QString ok = tryb == 2 ? "pTak" : "pOk", anuluj = tryb == 2 ? "pNie" : "pAnuluj";
        // Emitting the button's own signals drives the hover pictures without a real pointer.
        emit okno.pOk->entered();
        EXPECT_EQ(okno.pOk->NazwaObrazu(), ok + "Down");
        emit okno.pOk->left();
        EXPECT_EQ(okno.pOk->NazwaObrazu(), ok + "Up");
        emit okno.pAnuluj->entered();
        EXPECT_EQ(okno.pAnuluj->NazwaObrazu(), anuluj + "Down");
        emit okno.pAnuluj->left();
        EXPECT_EQ(okno.pAnuluj->NazwaObrazu(), anuluj + "Up");
        okno.close();
    }
}

TEST(Dialogi, ZastepczeOdpowiedziNieBlokujaIWracajaPoZakonczeniu) {
    QStringList pytania;
    {
        // While the replacements live, PokazKomunikat and PobierzWartosc return their answers
        // without opening a window.
        ZastepczeDialogi zastepcze(
            [&](int tryb, const QString& tekst, QWidget*) {
                pytania << QString::number(tryb) + tekst;
                return 1;
            },
            [](int, const QString& pytanie, const QString&, int, int, QWidget*) { return "odp:" + pytanie; });
        EXPECT_EQ(PokazKomunikat(2, "Usunąć?", nullptr), 1);
        EXPECT_EQ(PobierzWartosc(1, "Nazwa", "", 28, 0, nullptr), "odp:Nazwa");
    }
    // Only the message was recorded, as its mode followed by its text; the text question went to
    // the other replacement.
    EXPECT_EQ(pytania, QStringList{"2Usunąć?"});
    // afterwards the real dialog answers again
    GdyOknoModalne([](QWidget* okno) { QTest::keyClick(okno, Qt::Key_T); });
    EXPECT_EQ(PokazKomunikat(1, "Real?", nullptr), 0);
}

TEST(Progress, InicjujOpcjaStylIOpis) {
    TFModalOknoProgress okno;
    okno.show();
    const struct {
        int opcja, styl;
        bool anuluj;
        int maks;  // 0 for a running bar
    } przypadki[] = {{1, 0, true, 100}, {0, 1, false, 0}, {2, 2, false, 0}, {1, 0, true, 100}, {0, 7, false, 100}};
    for (const auto& p : przypadki) {
        okno.Inicjuj(p.opcja, QString("Opis %1").arg(p.opcja), p.styl);
        EXPECT_EQ(okno.pAnuluj->isVisible(), p.anuluj) << p.opcja;
        EXPECT_EQ(okno.pbProgress->maximum(), p.maks) << p.styl;
        EXPECT_EQ(okno.lOpis->text(), QString("Opis %1").arg(p.opcja));
    }
    EXPECT_EQ(okno.pAnuluj->NazwaObrazu(), "pAnulujUp");
    emit okno.pAnuluj->entered();
    EXPECT_EQ(okno.pAnuluj->NazwaObrazu(), "pAnulujDown");
    // Clicking Cancel leaves the progress window open.
    emit okno.pAnuluj->clicked();
    EXPECT_TRUE(okno.isVisible());  // Cancel has no action
    // The description and the bar have fixed places.
    EXPECT_EQ(okno.lOpis->geometry(), QRect(31, 28, 273, 13));
    EXPECT_EQ(okno.pbProgress->geometry(), QRect(31, 47, 273, 17));
}

// ---- text input ----

// Types the text into the dialog's field, then presses the key.
void Wpisz(const QString& tekst, Qt::Key klawisz) {
    GdyOknoModalne([tekst, klawisz](QWidget* okno) {
        auto* pole = okno->findChild<QLineEdit*>("edWartosc");
        ASSERT_NE(pole, nullptr);
        pole->setText(tekst);
        // The key goes to the field itself, so the field's key handling is what the test covers.
        QTest::keyClick(pole, klawisz);
    });
}

TEST(WprowadzWartosc, UkladWedlugOpcji) {
    for (int opcja : {0, 1}) {
        TFModalOknoWprowadzWartosc okno;
        okno.Inicjuj(opcja, "Gra 1", 28, "Wprowadź nazwę gry do zapisania:", 0);
        okno.show();
        // OK and Cancel use the same places as in the message box: OK at 153 alone, or OK at 104
        // with Cancel at 148.
        EXPECT_EQ(okno.pOk->x(), opcja ? 104 : 153);
        EXPECT_EQ(okno.pOk->y(), 90);
        EXPECT_EQ(okno.pAnuluj->isVisible(), opcja == 1);
        if (opcja) {
            EXPECT_EQ(okno.pAnuluj->x(), 148);
        }
        EXPECT_EQ(okno.pOk->NazwaObrazu(), "pOkUp");
        EXPECT_EQ(okno.edWartosc->text(), "Gra 1");
        EXPECT_EQ(okno.lOpis->text(), "Wprowadź nazwę gry do zapisania:");
        okno.close();
    }
}

TEST(WprowadzWartosc, RegulaZnakowNazwy) {
    const QString lodz = QString::fromUtf8("Łódź-2");
    // Polish letters and a hyphen are accepted as typed.
    Wpisz(lodz, Qt::Key_Return);
    EXPECT_EQ(PobierzWartosc(1, "Nazwa", "", 28, 0, nullptr), lodz);

    QStringList komunikaty;
    // The replacement catches the refusal message: it must be mode 0 and have the dialog as its
    // owner.
    ZastepczeDialogi zastepcze([&](int tryb, const QString& tekst, QWidget* wlasciciel) {
        EXPECT_EQ(tryb, 0);
        EXPECT_NE(wlasciciel, nullptr);
        komunikaty << tekst;
        return 0;
    });
    GdyOknoModalne([](QWidget* okno) {
        auto* pole = okno->findChild<QLineEdit*>("edWartosc");
        // A name with "_" and "!" is refused and the dialog stays open, then "ab" is accepted in
        // the same showing.
        pole->setText("a_b!");
        QTest::keyClick(pole, Qt::Key_Return);
        EXPECT_TRUE(okno->isVisible());  // stays open
        pole->setText("ab");
        QTest::keyClick(pole, Qt::Key_Return);
    });
    EXPECT_EQ(PobierzWartosc(1, "Nazwa", "", 28, 0, nullptr), "ab");
    // The message lists the refused characters in the order they appear.
    EXPECT_EQ(komunikaty, QStringList{"Niedozwolone znaki w nazwie: _!"});
}

TEST(WprowadzWartosc, NiedozwoloneZnaki) {
    const struct {
        const char *tekst, *zle;
    } przypadki[] = {
        {"Łódź-2", ""},      {"a_b!", "_!"}, {"../../x", "../../"}, {"ZAŻÓŁĆ gęślą jaźń", ""}, {"a.b.c", ".."},
        {"tab\there", "\t"}, {"ü", "ü"}};
    for (const auto& p : przypadki) {
        EXPECT_EQ(NiedozwoloneZnaki(QString::fromUtf8(p.tekst)), QString::fromUtf8(p.zle)) << p.tekst;
    }
}

// With an empty field OK shows its Disabled picture, hovering does not change it and a click does
// nothing; typing one character makes OK show Up again and Down on hover.
TEST(WprowadzWartosc, PustyTekstBlokujeOk) {
    TFModalOknoWprowadzWartosc okno;
    okno.Inicjuj(0, "", 40, "Wprowadź hasło profilu", 1);
    okno.show();
    EXPECT_EQ(okno.pOk->NazwaObrazu(), "pOkDisabled");
    emit okno.pOk->entered();
    EXPECT_EQ(okno.pOk->NazwaObrazu(), "pOkDisabled");
    okno.pOkClick();
    EXPECT_TRUE(okno.isVisible());
    okno.edWartosc->setText("x");
    EXPECT_EQ(okno.pOk->NazwaObrazu(), "pOkUp");
    emit okno.pOk->entered();
    EXPECT_EQ(okno.pOk->NazwaObrazu(), "pOkDown");
    emit okno.pAnuluj->entered();
    EXPECT_EQ(okno.pAnuluj->NazwaObrazu(), "pAnulujDown");
    okno.close();
}

// Escape discards the typed text and gives the empty text, also in mode 0, which has no Cancel
// button.
TEST(WprowadzWartosc, AnulowanieEscIZamkniecieSystemoweDajaPustyTekst) {
    Wpisz("Gra", Qt::Key_Escape);
    EXPECT_EQ(PobierzWartosc(1, "Nazwa", "", 28, 0, nullptr), "");
    Wpisz("Gra", Qt::Key_Escape);  // also without a Cancel button
    EXPECT_EQ(PobierzWartosc(0, "Nazwa", "", 28, 0, nullptr), "");
    // A system close gives the empty text without checking the characters of the field's text.
    GdyOknoModalne([](QWidget* okno) {
        okno->findChild<QLineEdit*>("edWartosc")->setText("../../zly");
        okno->close();
    });
    EXPECT_EQ(PobierzWartosc(1, "Nazwa", "", 28, 0, nullptr), "");
    // Clicking Cancel gives the empty text even with "Gra" as the starting value.
    GdyOknoModalne([](QWidget* okno) {
        QTest::mouseClick(okno->findChild<PictureButton*>("pAnuluj"), Qt::LeftButton, {}, QPoint(3, 3));
    });
    EXPECT_EQ(PobierzWartosc(1, "Nazwa", "Gra", 28, 0, nullptr), "");
}

// The last argument 1 masks the field; the third argument sets the longest text the field takes.
TEST(WprowadzWartosc, HasloMaskowaneBezRegulyZnakowZLimitemDlugosci) {
    TFModalOknoWprowadzWartosc okno;
    okno.Inicjuj(0, "", 40, "Wprowadź hasło profilu", 1);
    EXPECT_EQ(okno.edWartosc->echoMode(), QLineEdit::Password);
    EXPECT_EQ(okno.edWartosc->maxLength(), 40);
    TFModalOknoWprowadzWartosc nazwa;
    nazwa.Inicjuj(1, "", 28, "Nazwa", 0);
    EXPECT_EQ(nazwa.edWartosc->echoMode(), QLineEdit::Normal);
    EXPECT_EQ(nazwa.edWartosc->maxLength(), 28);

    // This replacement fails the test if any message appears, so a password is not checked against
    // the name characters.
    ZastepczeDialogi brakKomunikatow([](int, const QString& tekst, QWidget*) {
        ADD_FAILURE() << "unexpected message " << tekst.toStdString();
        return 0;
    });
    // Underscores and "!", refused in a name, are accepted in a password.
    Wpisz("tajne_haslo!", Qt::Key_Return);
    EXPECT_EQ(PobierzWartosc(0, "Wprowadź hasło profilu", "", 40, 1, nullptr), "tajne_haslo!");
}

}  // namespace
