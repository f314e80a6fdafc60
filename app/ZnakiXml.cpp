#include "app/ZnakiXml.h"

#include <QLineEdit>
#include <algorithm>

#include "app/PlikProfili.h"

void UsuwajZnakiSpozaXml(QLineEdit* pole) {
    QObject::connect(pole, &QLineEdit::textChanged, pole, [pole](const QString& tekst) {
        const QString czysty = BezZnakowSpozaXml(tekst);
        if (czysty == tekst) return;
        // the cursor stays after what was typed or pasted, less what was dropped
        const int kursor = pole->cursorPosition() - int(tekst.size() - czysty.size());
        pole->setText(czysty);
        pole->setCursorPosition(std::max(0, kursor));
    });
}
