/*
 * Keeps the log as a list of lines, trimming the oldest after each append or replace so that at
 * most limitLinii_ remain.
 */
#include "app/DziennikProtokolu.h"

void KDziennikProtokolu::Dodaj(const QString& linia) {
    linie_.append(linia);
    Przytnij();
}

void KDziennikProtokolu::UstawTekst(const QString& tekst) {
    linie_ = tekst.split('\n');
    Przytnij();
}

void KDziennikProtokolu::Przytnij() {
    if (linie_.size() > limitLinii_) linie_.remove(0, linie_.size() - limitLinii_);
}
