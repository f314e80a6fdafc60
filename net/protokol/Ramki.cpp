#include "net/protokol/Ramki.h"

bool KBuforLinii::Dodaj(std::string_view bajty, std::vector<std::string>& linie) {
    // A CR at the end of the old bytes may pair with an LF at the start of the new.
    std::size_t szukajOd = bufor_.empty() ? 0 : bufor_.size() - 1;
    bufor_.append(bajty);
    std::size_t poczatek = 0;
    for (;;) {
        const std::size_t cr = bufor_.find("\r\n", szukajOd);
        if (cr == std::string::npos) break;
        if (cr - poczatek > MAKS_DLUGOSC_LINII) {
            bufor_.clear();
            return false;
        }
        linie.emplace_back(bufor_, poczatek, cr - poczatek);
        poczatek = cr + 2;
        szukajOd = poczatek;
    }
    bufor_.erase(0, poczatek);
    if (bufor_.size() > MAKS_BUFOR_LINII || bufor_.size() > MAKS_DLUGOSC_LINII + 1) {
        bufor_.clear();
        return false;
    }
    return true;
}
