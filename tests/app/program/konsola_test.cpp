/*
 * Checks the console window's five channels one at a time. Two lines added to a channel must show
 * in that channel's own widget and in its count, while the other channels stay empty. Clearing
 * must empty the channel again, and the window itself is never shown.
 */
#include "app/OknoKonsoli.h"

#include <QListWidget>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

namespace {

// Reads a log widget's lines. A plain text box is split on newlines with empty parts skipped; a
// list gives its items' texts in order.
QStringList Linie(const QWidget* pole) {
    if (const auto* notatka = qobject_cast<const QPlainTextEdit*>(pole))
        return notatka->toPlainText().split('\n', Qt::SkipEmptyParts);
    QStringList linie;
    const auto* lista = qobject_cast<const QListWidget*>(pole);
    for (int i = 0; i < lista->count(); ++i) linie << lista->item(i)->text();
    return linie;
}

}  // namespace

TEST(TFKonsola, EachChannelWritesIntoItsOwnLog) {
    TFKonsola okno(nullptr);
    const std::pair<Kanal, QWidget*> kanaly[] = {
        {Kanal::konsola, okno.konsola}, {Kanal::kamienie, okno.kamienie}, {Kanal::braneZMuru, okno.braneZMuru},
        {Kanal::analiza, okno.analiza}, {Kanal::wyniki, okno.wyniki},
    };
    for (const auto& [kanal, pole] : kanaly) {
        SCOPED_TRACE(pole->objectName().toStdString());
        okno.Dodaj(kanal, "Losowanie strony: 3+4");
        okno.Dodaj(kanal, "Grę rozpoczął gracz nr: 2");
        EXPECT_EQ(okno.LiczLinie(kanal), 2);
        EXPECT_EQ(Linie(pole), (QStringList{"Losowanie strony: 3+4", QString::fromUtf8("Grę rozpoczął gracz nr: 2")}));
        for (const auto& [inny, innePole] : kanaly)
            if (inny != kanal) {
                EXPECT_EQ(okno.LiczLinie(inny), 0);
                EXPECT_TRUE(Linie(innePole).isEmpty());
            }
        // Clearing before the next channel is needed, because its inner check expects every other
        // channel to be empty.
        okno.Wyczysc(kanal);
        EXPECT_EQ(okno.LiczLinie(kanal), 0);
        EXPECT_TRUE(Linie(pole).isEmpty());
    }
    EXPECT_TRUE(okno.isHidden());
}
