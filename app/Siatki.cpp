/*
 * Holds the row rules and the cell painter shared by the game's grids.
 * KomorkaSiatkiDelegate::paint asks KolorTlaWiersza for each cell's background, and sizeHint asks
 * WysokoscWiersza for the row height. KolorTlaWiersza and WysokoscWiersza are pure functions, so
 * they can be checked without a view.
 */
#include "app/Siatki.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QPainter>
#include <QTableView>

#include "app/Pictures.h"

int ZnajdzWierszSiatki(const QAbstractItemModel& siatka, int kolumna, const QString& tekst,
                       const QString& wybranyProfil) {
    // A row-0 result is also what a match in row 0 gives, so the caller cannot tell "no profile"
    // or "not found" from a real first-row match.
    if (wybranyProfil.isEmpty()) return 0;
    for (int r = 0; r < siatka.rowCount(); ++r) {
        if (siatka.index(r, kolumna).data().toString() == tekst) return r;
    }
    return 0;
}

QColor KolorTlaWiersza(int wiersz, int wybranyWiersz, bool komorka00Pusta) {
    // Example: with the current row 0 and an empty cell (0, 0), row 0 gets a stripe colour, not
    // the selection colour.
    const bool zaznaczony = wiersz == wybranyWiersz && !(wybranyWiersz == 0 && komorka00Pusta);
    if (zaznaczony) return FPictures->kolorZaznaczenieWiersza;
    // Odd rows take one shade and even rows the other, so row 3 gets kolorWierszNieparzysty.
    return wiersz % 2 ? FPictures->kolorWierszNieparzysty : FPictures->kolorWierszParzysty;
}

int WysokoscWiersza(int obecna, int wysokoscTekstu) {
    // Example: at height 20 with text 19 high, 18 < 19 gives 23. At height 22, 20 < 19 fails and
    // 22 is kept.
    return obecna - 2 < wysokoscTekstu ? wysokoscTekstu + 4 : obecna;
}

KomorkaSiatkiDelegate::KomorkaSiatkiDelegate(bool wysrodkowany, QObject* rodzic)
    : QStyledItemDelegate(rodzic), wysrodkowany_(wysrodkowany) {}

void KomorkaSiatkiDelegate::paint(QPainter* painter, const QStyleOptionViewItem& opcje,
                                  const QModelIndex& indeks) const {
    const auto* widok = qobject_cast<const QAbstractItemView*>(opcje.widget);
    // Without a view the selected row is -1, which no row index equals, so nothing is drawn as
    // selected.
    const int wybrany = widok ? widok->currentIndex().row() : -1;
    const QAbstractItemModel* model = indeks.model();
    const bool pusta00 = model->index(0, 0).data().toString().isEmpty();
    painter->save();
    painter->fillRect(opcje.rect, KolorTlaWiersza(indeks.row(), wybrany, pusta00));
    painter->setPen(FPictures->kolorZlotyTekst);
    painter->setFont(opcje.font);
    // Text is inset 4 px on each side and 2 px at top and bottom, which is the margin
    // WysokoscWiersza allows.
    const QRect tekst = opcje.rect.adjusted(4, 2, -4, -2);
    const int wyrownanie = (wysrodkowany_ ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop | Qt::TextSingleLine;
    painter->drawText(tekst, wyrownanie, indeks.data().toString());
    painter->restore();
}

QSize KomorkaSiatkiDelegate::sizeHint(const QStyleOptionViewItem& opcje, const QModelIndex& indeks) const {
    const QSize naturalny = QStyledItemDelegate::sizeHint(opcje, indeks);
    const auto* tabela = qobject_cast<const QTableView*>(opcje.widget);
    // In a table the starting height is the vertical header's default section size rather than the
    // style's own height.
    const int obecna = tabela ? tabela->verticalHeader()->defaultSectionSize() : naturalny.height();
    return {naturalny.width(), WysokoscWiersza(obecna, opcje.fontMetrics.height())};
}
