#pragma once
// The look of the game's grids (profiles, saved games, network tables): dark rows in two
// shades, the selected row in green, golden text.
#include <QAbstractItemModel>
#include <QColor>
#include <QStyledItemDelegate>

// The row to select for the chosen profile: 0 when no profile is chosen (`wybranyProfil`
// empty), else the first row whose cell in the column equals the text exactly, 0 if none.
int ZnajdzWierszSiatki(const QAbstractItemModel& siatka, int kolumna, const QString& tekst,
                       const QString& wybranyProfil);

// Background of a row: the selection colour for the selected row, except when the
// selected row is 0 and cell (0, 0) is empty (an empty list shows no selection).
QColor KolorTlaWiersza(int wiersz, int wybranyWiersz, bool komorka00Pusta);

// A row grows to the text height + 4 when its height - 2 is less than the text height.
int WysokoscWiersza(int obecna, int wysokoscTekstu);

// Paints grid cells as RysujKomorkeSiatki does. The selected row is the view's current
// row. Text is centred for the network-games grid, left-aligned elsewhere.
class KomorkaSiatkiDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit KomorkaSiatkiDelegate(bool wysrodkowany, QObject* rodzic = nullptr);
    void paint(QPainter* painter, const QStyleOptionViewItem& opcje, const QModelIndex& indeks) const override;
    QSize sizeHint(const QStyleOptionViewItem& opcje, const QModelIndex& indeks) const override;

private:
    bool wysrodkowany_;
};
