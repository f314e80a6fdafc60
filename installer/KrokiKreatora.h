#pragma once
// The wizard's rules that need no window: its pages and their numbers, where the window goes,
// the summary's icon line, the space labels, the skin's press zones, the folder dialog's
// start folder and completion, the typed target's cleaning and the folder label's
// shortening.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

// The wizard's pages in their order.
enum class Strona { Powitanie, Licencja, Folder, Podsumowanie, Instalacja, Koniec };

// The number the skin's page dot shows: 1, 2, 3, 5, 6, 7 (the skin's set of pages had a
// fourth, which this wizard does without).
int NumerStrony(Strona strona);

// Left and top of a window of the given size on the primary screen: a screen at most 1024
// wide puts it at 0, 0; a desktop more than twice as wide as high (two monitors) centres it
// in the left half; otherwise it is centred. Divisions truncate.
std::pair<int, int> PolozenieOkna(int szerokoscEkranu, int wysokoscEkranu, int szerokosc, int wysokosc);

// The place of PolozenieOkna moved, on a screen too small for the window, so that the
// wizard's controls (Back, Next and Cancel at the bottom right first) stay on it: the
// window's right and bottom parts that hold controls end 4 pixels inside the screen.
std::pair<int, int> PolozenieNaMalymEkranie(std::pair<int, int> polozenie, int szerokoscEkranu, int wysokoscEkranu);

// The summary's line for the two icon flags; empty when neither is set.
std::string WierszIkon(bool naPulpicie, bool wMenuStart);

inline constexpr std::uint64_t BajtowWMegabajcie = 1048576;
// The caption, ":  ", the whole megabytes (truncated) and " MB".
std::string OpisMiejsca(std::string_view podpis, std::uint64_t bajty);

// Where a press on the skin falls (window coordinates).
enum class StrefaSkory { Www, Email, Cicha, Przesun };
StrefaSkory StrefaSkoryW(int x, int y);

// The folder the folder dialog opens at: the given folder's parents, at least one level up,
// until one exists; "/" ends the walk, and a text without "/" gives empty text.
std::string FolderStartowy(const std::string& folder, const std::function<bool(const std::string&)>& istnieje);

// The edit text after picking a folder in the tree: the folder, "/" and the installer's
// folder name, with doubled "/" made single.
std::string TekstWybranegoFolderu(std::string_view folder, std::string_view nazwaKatalogu);

// A typed target: a leading "~/" becomes the home folder, the path must then be absolute;
// "." and ".." parts are resolved and a trailing "/" is dropped. Nothing when it is not an
// absolute path or holds a control character.
std::optional<std::string> OczyscFolderDocelowy(std::string_view tekst, std::string_view dom);

// The path shortened to fit szerokosc: leading folders after the root are replaced by
// "..." one by one until it fits; when even ".../last" does not fit, its end is cut and
// "..." put in front. szerokoscTekstu measures a text.
std::string SkrocSciezke(const std::string& sciezka, int szerokosc,
                         const std::function<int(const std::string&)>& szerokoscTekstu);

// Whether the game's folder is the player's data folder (profiles and saves), lies inside it
// or holds it. Links are followed as far as the folders exist. An empty data folder meets
// nothing.
bool NaczyniaSieZFolderemDanych(const std::string& folderGry, const std::string& folderDanych);
