/*
 * Small shared helpers: a shuffle that draws from the shared generator, recursive letter
 * combinations, two text splitters (trimmed plain and quote-aware), IPv4 shape and private-range
 * tests, an .ini file listing, and lookups of the executable path, its compiled version and the
 * user's data folder. PotasujTablice takes the generator state out, steps it locally and stores it
 * back, so it continues the same per-thread sequence as LosujZakres. CzyAdresPrywatny builds on
 * PodzielTekst and the strict number parser liczba, and NumerWersjiPliku builds on
 * SciezkaProgramu.
 */
#include "common/Funkcje.h"

#include "common/Losowanie.h"
#include "common/Tekst.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <system_error>

void PotasujTablice(std::span<int> tablica, int n) {
    if (n < 0 || tablica.empty()) return;
    // The clamp keeps the loop inside the span: with 5 slots and n = 9, n becomes 4, and only
    // tablica[0..4] is filled and shuffled.
    n = std::min<int>(n, static_cast<int>(tablica.size()) - 1);
    // Starting from the identity makes the result a permutation of 0..n, whatever the array held
    // before.
    for (int i = 0; i <= n; ++i) tablica[i] = i;
    // The draws of LosujZakres, one a place, with the generator's state held in a local for
    // the run: the swaps write ints, which the compiler must take as possibly the state, so
    // the shared state would be stored and read back at every draw.
    std::uint32_t stan = StanLosowania();
    for (int i = 0; i <= n; ++i) {
        stan = KrokLosowania(stan);
        // j is drawn from i..n, so this is a forward Fisher–Yates shuffle; for example, n = 3 and
        // i = 1 draws among 3 places, giving j in 1..3.
        const int j = i + static_cast<int>(ZakresZeStanu(stan, static_cast<std::uint32_t>(n - i + 1)));
        std::swap(tablica[i], tablica[j]);
    }
    // Storing the final state back means later draws continue the sequence as if LosujZakres had
    // been called n+1 times.
    UstawZiarnoLosowania(stan);
}

void GenerujKombinacje(int n, int k, int p, int s, std::array<int, 30> praca, std::vector<std::string>& lista) {
    // p is the 1-based position being filled, and praca has 30 slots, so a k above 29 would index
    // past its end.
    if (k < 1 || k > 29 || p < 1 || p > k) return;
    // The upper bound leaves room for the k - p larger items still to come: with n = 4 and k = 2,
    // p = 1 tries v = 1..3, and p = 2 then runs from v+1 to 4.
    for (int v = s; v <= n - k + p; ++v) {
        praca[p] = v;
        if (p < k) {
            // praca goes down by value, so each branch works on its own copy and nothing needs
            // undoing after the call returns.
            GenerujKombinacje(n, k, p + 1, v + 1, praca, lista);
        } else {
            std::string tekst;
            // Item numbers become letters by character code, 1 to 'a' and 2 to 'b'; with n = 4 and
            // k = 2 the list gets ab, ac, ad, bc, bd, cd.
            for (int i = 1; i <= k; ++i) tekst += static_cast<char>(96 + praca[i]);
            lista.push_back(std::move(tekst));
        }
    }
}

std::vector<std::string> PodzielTekst(std::string_view tekst, char separator) {
    std::vector<std::string> pola;
    // reszta only views przyciety, so the owned trimmed string must outlive the loop.
    const std::string przyciety = Przytnij(tekst);
    std::string_view reszta = przyciety;
    for (;;) {
        const auto pos = reszta.find(separator);
        if (pos == std::string_view::npos) {
            pola.emplace_back(reszta);
            return pola;
        }
        pola.emplace_back(reszta.substr(0, pos));
        // Stepping past the separator makes "a,,b" give "a", "", "b"; a trailing separator leaves
        // an empty reszta, which the next pass adds as a final empty field.
        reszta.remove_prefix(pos + 1);
    }
}

int IndeksTekstu(const std::vector<std::string>& tablica, std::string_view tekst) {
    for (std::size_t i = 0; i < tablica.size(); ++i)
        if (tablica[i] == tekst) return static_cast<int>(i);
    return -1;
}

std::string PierwszaWielka(std::string_view tekst) { return PierwszaWielkaLitera(tekst); }

std::string ObetnijZnak(std::string_view tekst, char znak) {
    while (!tekst.empty() && tekst.front() == znak) tekst.remove_prefix(1);
    while (!tekst.empty() && tekst.back() == znak) tekst.remove_suffix(1);
    return std::string(tekst);
}

std::string UzupelnijZLewej(std::string_view tekst, char znak, int szerokosc) {
    const auto dlugosc = static_cast<int>(tekst.size());
    // Widths at or below the length, negative ones included, return the text unchanged, so the
    // count cast below is always positive.
    if (dlugosc >= szerokosc) return std::string(tekst);
    return std::string(static_cast<std::size_t>(szerokosc - dlugosc), znak) + std::string(tekst);
}

bool CzyPoprawnyAdresIp(std::string_view tekst) {
    int grupy = 0;
    int cyfry = 0;
    for (const char c : tekst) {
        if (c >= '0' && c <= '9') {
            if (++cyfry > 3) return false;
        } else if (c == '.') {
            // A dot must close a group of at least one digit, and a fourth dot fails at once; the
            // last group is checked after the loop.
            if (cyfry == 0 || ++grupy > 3) return false;
            cyfry = 0;
        } else {
            return false;
        }
    }
    return grupy == 3 && cyfry > 0;
}

namespace {
bool liczba(const std::string& tekst, int& wartosc) {
    const char* b = tekst.data();
    const char* e = b + tekst.size();
    // from_chars rejects a leading '+', so it is skipped here; the final b != e check makes an
    // empty text or a lone "+" fail.
    if (b != e && *b == '+') ++b;
    const auto [ptr, ec] = std::from_chars(b, e, wartosc);
    return ec == std::errc() && ptr == e && b != e;
}
}  // namespace

bool CzyAdresPrywatny(std::string_view tekst) {
    const auto pola = PodzielTekst(tekst, '.');
    // Only the first two fields are parsed, so "10.anything" passes on its first field alone,
    // without the full shape check of CzyPoprawnyAdresIp.
    if (pola.size() < 2) return false;
    int pierwsze = 0;
    if (!liczba(pola[0], pierwsze)) return false;
    if (pierwsze == 10) return true;
    if (pierwsze != 172 && pierwsze != 192) return false;
    int drugie = 0;
    if (!liczba(pola[1], drugie)) return false;
    if (pierwsze == 172) return drugie >= 16 && drugie <= 31;
    return drugie == 168;
}

std::vector<std::string> ListaPlikowIni(const std::filesystem::path& folder) {
    std::vector<std::string> nazwy;
    std::error_code blad;
    std::filesystem::directory_iterator it(folder, blad);
    if (blad) return nazwy;
    for (const auto& wpis : it) {
        const std::string nazwa = wpis.path().filename().string();
        // The test is a substring match on the lower-cased name, so "a.INI.bak" is listed too.
        if (DoMalych(nazwa).find(".ini") != std::string::npos) nazwy.push_back(nazwa);
    }
    std::sort(nazwy.begin(), nazwy.end(), [](const std::string& a, const std::string& b) {
        const auto ma = DoMalych(a);
        const auto mb = DoMalych(b);
        // Names that are equal once lower-cased fall back to a byte comparison, which keeps the
        // ordering strict and the same on every run.
        return ma != mb ? ma < mb : a < b;
    });
    return nazwy;
}

std::filesystem::path SciezkaProgramu() {
    std::error_code blad;
    // On Linux, /proc/self/exe is a symbolic link to the running executable; on any error the
    // result is an empty path.
    auto sciezka = std::filesystem::read_symlink("/proc/self/exe", blad);
    return blad ? std::filesystem::path() : sciezka;
}

std::string NumerWersjiPliku(const std::filesystem::path& plik) {
    std::error_code blad;
    const auto program = SciezkaProgramu();
    // equivalent compares the files themselves, so a relative path or another link to the program
    // also matches; any error gives an empty text.
    if (program.empty() || !std::filesystem::equivalent(plik, program, blad) || blad) return {};
    return QUORVANE_VERSION_TEXT;
}

std::string FolderDanychLokalnych() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    std::string folder;
    // Only an absolute XDG_DATA_HOME is used; an empty or relative value falls back to HOME.
    if (xdg != nullptr && xdg[0] == '/') {
        folder = xdg;
    } else {
        const char* home = std::getenv("HOME");
        // Without HOME the result is "/.local/share".
        folder = std::string(home != nullptr ? home : "") + "/.local/share";
    }
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder;
}

std::vector<std::string> SplitText(std::string_view tekst, char delimiter) {
    std::vector<std::string> pola;
    if (tekst.empty()) return pola;
    std::size_t i = 0;
    for (;;) {
        std::string pole;
        if (i < tekst.size() && tekst[i] == '"') {
            // A quoted field runs to its closing quote; "" inside stands for one quote.
            ++i;
            while (i < tekst.size()) {
                if (tekst[i] == '"') {
                    if (i + 1 < tekst.size() && tekst[i + 1] == '"') {
                        pole += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    // i now points just past the closing quote, so "\"a\"\"b\",c" gives a"b, then
                    // c.
                    break;
                }
                pole += tekst[i++];
            }
            pola.push_back(std::move(pole));
            if (i >= tekst.size()) return pola;
            if (tekst[i] == delimiter) {
                ++i;
                // A delimiter as the last character still owes an empty field, so "\"a\"," gives
                // "a" and "".
                if (i == tekst.size()) {
                    pola.emplace_back();
                    return pola;
                }
            }
            // Text right after a closing quote starts a field of its own.
            continue;
        }
        const auto pos = tekst.find(delimiter, i);
        if (pos == std::string_view::npos) {
            pola.emplace_back(tekst.substr(i));
            return pola;
        }
        pola.emplace_back(tekst.substr(i, pos - i));
        i = pos + 1;
        // The same rule applies to unquoted fields: "a," gives "a" and "".
        if (i == tekst.size()) {
            pola.emplace_back();
            return pola;
        }
    }
}
