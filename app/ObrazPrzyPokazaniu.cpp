/*
 * Defers a label's picture until the label is first shown. An event filter owned by the label
 * waits for the Show event, sets the picture from the file, then removes itself and schedules its
 * own deletion.
 */
#include "app/ObrazPrzyPokazaniu.h"

#include <QEvent>
#include <QLabel>
#include <QPixmap>

namespace {

class KObrazPrzyPokazaniu : public QObject {
public:
    KObrazPrzyPokazaniu(QLabel* etykieta, const QString& plik) : QObject(etykieta), plik_(plik) {}

    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override {
        // Show reaches the label before its first paint, whichever way its window appears.
        if (zdarzenie->type() == QEvent::Show) {
            auto* etykieta = static_cast<QLabel*>(obiekt);
            etykieta->removeEventFilter(this);
            etykieta->setPixmap(QPixmap(plik_));
            deleteLater();
        }
        // Returning false lets the Show event still reach the label.
        return false;
    }

private:
    QString plik_;
};

}  // namespace

void UstawObrazPrzyPokazaniu(QLabel* etykieta, const QString& plik) {
    etykieta->installEventFilter(new KObrazPrzyPokazaniu(etykieta, plik));
}
