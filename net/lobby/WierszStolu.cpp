#include "lobby/WierszStolu.h"

#include "Nazwy.h"

namespace {

bool LiczbaWZakresie(const QString& tekst, int od, int do_) {
    bool ok = false;
    const int n = tekst.toInt(&ok);
    return ok && n >= od && n <= do_;
}

}  // namespace

bool SprawdzWierszStolu(std::array<QString, 8>& w) {
    if (w[0].isEmpty() || !TypMahjongaZTekstu(w[2].toStdString()) || !LiczbaWZakresie(w[3], 1, 4)) return false;
    if (w[4] != QStringLiteral("∞") && !LiczbaWZakresie(w[4], 0, 3600)) return false;
    if (w[6] != "0" && w[6] != "1") return false;
    w[0] = w[0].left(MAKS_NAZWA_STOLU);
    return true;
}
