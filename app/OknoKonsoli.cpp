/*
 * Backs the engine's five trace channels with Qt widgets: two read-only text logs (konsola,
 * analiza) and three lists (kamienie, braneZMuru, wyniki). Dodaj and Wyczysc pick the widget by a
 * switch on the channel. Each channel's line count sits in one array slot, indexed by the
 * channel's enum value.
 */
#include "app/OknoKonsoli.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>

namespace {

// The enum value is the slot in liczbaLinii_; .at() throws std::out_of_range for a value outside
// the array.
std::size_t Indeks(Kanal kanal) { return static_cast<std::size_t>(kanal); }

QPlainTextEdit* NowaNotatka(const char* nazwa, QWidget* rodzic) {
    auto* pole = new QPlainTextEdit(rodzic);
    pole->setObjectName(nazwa);
    pole->setReadOnly(true);
    // Past the limit, the text log drops its oldest blocks; the line counter is not lowered when
    // that happens.
    pole->setMaximumBlockCount(TFKonsola::limitLiniiMemo);
    return pole;
}

QListWidget* NowaLista(const char* nazwa, QWidget* rodzic) {
    auto* lista = new QListWidget(rodzic);
    lista->setObjectName(nazwa);
    return lista;
}

}  // namespace

TFKonsola::TFKonsola(QWidget* wlasciciel)
    : QWidget(wlasciciel, Qt::Window),
      konsola(NowaNotatka("konsola", this)),
      kamienie(NowaLista("kamienie", this)),
      braneZMuru(NowaLista("braneZMuru", this)),
      analiza(NowaNotatka("analiza", this)),
      wyniki(NowaLista("wyniki", this)) {
    setObjectName("FKonsola");
    setWindowTitle("Konsola");
    auto* uklad = new QGridLayout(this);
    // One column per channel: its label on row 0 and its widget under it on row 1.
    const std::array<std::pair<const char*, QWidget*>, LICZBA_KANALOW> pola = {{
        {"Konsola:", konsola},
        {"Kamienie:", kamienie},
        {"Brane z muru:", braneZMuru},
        {"Znajdz Mozliwe Uklady", analiza},
        {"Wyniki:", wyniki},
    }};
    for (int i = 0; i < LICZBA_KANALOW; ++i) {
        uklad->addWidget(new QLabel(QString::fromUtf8(pola[i].first), this), 0, i);
        uklad->addWidget(pola[i].second, 1, i);
    }
    resize(1000, 500);
    hide();
}

void TFKonsola::Dodaj(Kanal kanal, std::string_view linia) {
    const QString tekst = QString::fromUtf8(linia.data(), static_cast<qsizetype>(linia.size()));
    switch (kanal) {
        case Kanal::konsola: konsola->appendPlainText(tekst); break;
        case Kanal::kamienie: kamienie->addItem(tekst); break;
        case Kanal::braneZMuru: braneZMuru->addItem(tekst); break;
        case Kanal::analiza: analiza->appendPlainText(tekst); break;
        case Kanal::wyniki: wyniki->addItem(tekst); break;
    }
    // Counted for every channel, the lists included, which have no line limit.
    ++liczbaLinii_.at(Indeks(kanal));
}

void TFKonsola::Wyczysc(Kanal kanal) {
    switch (kanal) {
        case Kanal::konsola: konsola->clear(); break;
        case Kanal::kamienie: kamienie->clear(); break;
        case Kanal::braneZMuru: braneZMuru->clear(); break;
        case Kanal::analiza: analiza->clear(); break;
        case Kanal::wyniki: wyniki->clear(); break;
    }
    liczbaLinii_.at(Indeks(kanal)) = 0;
}

// Counts lines added since the last Wyczysc, including lines a text log has already dropped past
// limitLiniiMemo.
int TFKonsola::LiczLinie(Kanal kanal) const { return liczbaLinii_.at(Indeks(kanal)); }
