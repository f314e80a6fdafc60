/*
 * Gives the system opener for addresses and decides whether a link is external: http, https or
 * mailto, in any letter case.
 */
#include "app/OtwieranieAdresow.h"

#include <QDesktopServices>

OtwieraczAdresow OtwieraczSystemowy() {
    return [](const QUrl& adres) { QDesktopServices::openUrl(adres); };
}

bool CzyAdresZewnetrzny(const QUrl& adres) {
    const QString schemat = adres.scheme().toLower();
    return schemat == "http" || schemat == "https" || schemat == "mailto";
}
