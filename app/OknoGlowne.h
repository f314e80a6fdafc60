#pragma once
// The main window: the meeting point of the whole game. It holds the record of the game in
// progress, the chosen profile's settings, the network lists and the front end's state,
// owns every long-lived screen and the table's OpenGL panel, and asks before it closes.
#include <QLabel>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "app/DziennikProtokolu.h"
#include "common/Funkcje.h"
#include "render/GLGrafika.h"
#include "engine/play/OknoRozgrywka.h"
#include "render/PanelRozgrywkiGL.h"
#include "engine/play/RegulyGry.h"
#include "engine/Rozgrywka.h"
#include "engine/Ustawienia.h"
#include "render/WejscieStolu.h"
#include "app/WidokGry.h"
#include "render/Wyglad.h"
#include "engine/play/Zaznaczenie.h"
#include "engine/play/ZrodloLosowe.h"

class KRuchyKontrolera;
struct KSesjaGry;
class KZegarQt;
class TFModalOknoProgress;
class QKeyEvent;

inline constexpr const char* tekstPytanieNiezapisanaGra =
    "Bieżąca gra nie została zapisana. Czy mimo tego chcesz wyjść?";
inline constexpr const char* tekstPytanieWyjscie = "Czy na pewno chcesz wyjść z gry?";
inline constexpr const char* tekstGraPrzerwana = "Wystąpił nieoczekiwany błąd gry. Gra została przerwana.";

class TFOknoGlowne : public QWidget {
    Q_OBJECT
public:
    // Makes the table's OpenGL context and loads its textures, once; the start does it
    // after the start menu is drawn.
    void PrzygotujStol();
    // Prepares the player's data folder and creates everything the window owns. The program
    // folder is where the shipped "dane" lies; normally the executable's folder.
    explicit TFOknoGlowne(KSesjaGry& sesja,
                          const std::filesystem::path& folderProgramu = SciezkaProgramu().parent_path());
    ~TFOknoGlowne() override;

    // The run this window belongs to: the other screens and the profile.
    KSesjaGry& sesja;

    // The record of the game in progress and the settings the engine reads (menuEtap and
    // menuTrybRozgrywki of the front end live there, as the engine reads them too).
    KRozgrywka rozgrywka;
    KUstawienia ustawienia;
    // What the engine writes for the table: the chosen and the pointed tile.
    KZaznaczenie zaznaczenie;
    // The profile's look of the table and the table scene drawn from the record.
    KWygladStolu wyglad;
    KGLGrafika grafika{rozgrywka, ustawienia, wyglad, zaznaczenie};

    QString menuTypOknaStartowego;  // "startowe" or "rozgrywkowe" (the in-game menu)
    QString menuTypOknaUstawien;    // "startowe" or "rozgrywkowe" (setup during a game)
    QString wersjaExe;
    bool czyPytacOHasloPrzyUpublicznianiu = true;

    QStringList zapisaneGry;
    QStringList siecIpyLAN;
    QStringList siecIpyLANSpr;
    QStringList siecKlientBuforPolecen;
    QStringList siecDostepniGracze;
    QStringList siecKlienciWGrze;
    TFModalOknoProgress* siecOknoProgress = nullptr;

    QLabel* Image1;
    KPanelRozgrywkiGL* panRozgrywkaGL;
    KDziennikProtokolu Memo1;

    // True when the window may close; asks the player first where a game could be lost.
    bool FormCloseQuery();
    // A game is going on: at the table, in its setup or in the in-game menu.
    bool CzyGraWToku() const;
    // Keeps the table as it is now shown, for the picture saved with a game.
    void ZapamietajObrazStolu();
    // Leaving the table for the menu or the setup screen pauses a single game: neither the
    // move clock nor a waiting bot may move it behind the screen. Back at the table both
    // go on as they were.
    void WstrzymajGre();
    void WznowGre();
    // A modal window (a message, a question, the meld chooser) holds a single game as well:
    // the player is reading it, so neither clock may move for them. When it closes, the
    // timers that ran before it run on from where they were.
    void WstrzymajNaCzasOkna();
    void WznowPoOknie();
    // Shows the news window.
    void pokazOstatniKomunikat();
    // Closes the host's connections and listener and the client's connection.
    void ZamknijPolaczeniaSieciowe();

    // Runs one step of the engine from a Qt slot (a timer, a click, a key, a screen's
    // button). An exception the step lets out is a fault of the program, since outside data
    // is checked where it enters: it ends the game with a message and the start menu, and
    // never leaves the slot, where it would end the program.
    void KrokGry(const std::function<void()>& krok);

    // The table input: button states, pointer, clicks and the table's keys.
    KWejscieStolu& WejscieStolu() { return *wejscie_; }
    // The keys of the main window: the table's keys during play; on the other screens the
    // key goes to the screen shown when it did not come from there; then the keys that
    // work everywhere.
    void FormKeyDown(QKeyEvent* zdarzenie);

protected:
    void showEvent(QShowEvent* zdarzenie) override;
    void closeEvent(QCloseEvent* zdarzenie) override;
    void resizeEvent(QResizeEvent* zdarzenie) override;
    void keyPressEvent(QKeyEvent* zdarzenie) override;
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;
    bool event(QEvent* zdarzenie) override;

private:
    void PrzygotujDaneUzytkownika(const std::filesystem::path& folderProgramu);
    void UtworzOkna();
    void UtworzSterownikGry();
    void FormShow();
    void UtworzWejscieStolu();
    // Buttons 8 and 9 of the table: the in-game start menu and the setup screen.
    void pMenuClick();
    void pUstawieniaClick();
    // The screen that has the keys in the front end's stage; none during play.
    QWidget* EkranEtapu() const;
    int WybierzUklad(const std::vector<std::string>& uklady);
    void PrzerwijGre(const std::string& powod);

    bool czyPokazane_ = false;
    void UstawTlo();
    bool czyBotWstrzymany_ = false;  // a bot was waiting on its delay when the game paused
    // The timers that ran when a modal window opened, while it is open.
    struct KZegaryPrzedOknem {
        bool rozgrywka = false;
        bool bot = false;
    };
    std::optional<KZegaryPrzedOknem> zegaryPrzedOknem_;

    // The turn controller and what it is built on; the session points to it.
    KLosowanieWspolne los_;
    KWidokGry widok_{*this};
    std::unique_ptr<KRegulyGry> reguly_;
    std::unique_ptr<TFOknoRozgrywka> sterownik_;
    std::unique_ptr<KZegarQt> tmRozgrywka_;
    std::unique_ptr<KZegarQt> tmOpoznijBota_;
    std::unique_ptr<KRuchyKontrolera> ruchy_;
    std::unique_ptr<KWejscieStolu> wejscie_;
    bool czyPrzekazujeKlawisz_ = false;  // a key is on its way to a screen
};
