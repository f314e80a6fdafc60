#pragma once
// The game setup screen, embedded in the main window: the rule set, move time, number of
// hands, the bots' levels, the table's look and, in a network game, the table password and
// the kind of game; START begins a game or the next hand. Every change goes into the chosen
// profile at once and into the main window's settings. The same screen serves a single
// game, a network host and client, a look at the settings during a hand and the pause
// between hands; its public fields hold the state of a network game.
#include <QLineEdit>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <array>

class PictureButton;
class QComboBox;
class QLabel;
struct KGracz;
struct KSesjaGry;

class TFOknoUstawieniaGry : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSzerokosc = 801;
    static constexpr int kWysokosc = 743;

    TFOknoUstawieniaGry(KSesjaGry& sesja, QWidget* wlasciciel);

    // The state of a network game (the host's and the client's side of a table).
    QString nazwaHosta;
    QString trybGracza = "host";  // "host" or "klient"
    bool czyTrybHosta = true;     // the host may still change the game
    bool czyKlientGotowyDoGry = false;
    bool czyHostGotowyDoGry = false;
    QStringList stanyKlientow;
    int aktualnyKlient = 0;
    int czyUpublicznionaInternet = 0;
    QString serwisUserUid;
    QString serwisHashStolu;
    QString serwisUserPassword;

    // Prepares the screen for the current situation; every caller runs it before showing it.
    void Inicjuj();
    // The seat rows and START from the seats.
    void ListaChange();
    void UstawPodpowiedz();
    // Seats played by people.
    int LiczLudzi() const;
    void WczytajUstawieniaProfilowe();

    // The rule-set buttons; without a sender only redraws them for the chosen set.
    void TypMahjongaClick(QObject* sender);
    // The kind-of-game radios and their captions; without a sender only redraws them.
    void pTowarzyskaClick(QObject* sender);
    void cbCzasChange();
    void cbPartieChange();
    void cbBotChange(int i);
    void cbKolorKamieniChange(QComboBox* lista);
    void edHasloStoluChange();
    void edHasloStoluKeyDown();
    // A click on a panel's picture or label opens the list under it.
    void OtworzListe(QObject* kontrolka);
    void bStartClick();
    // Publishing the table on the local network (net/hosting/Hostowanie.cpp).
    void pUpublicznijClick();
    void UpublicznijGre();
    // START of a network game: the host sends the game to every client, a client reports
    // ready with its answer to the table password (through the online service first for an
    // internet table); the host's verdict seats it or refuses the password.
    void StartHosta();
    void StartKlienta();
    void ZglosGotowoscKlienta(const QString& tryb);
    void PotwierdzGotowoscKlienta();
    void OdrzucGotowoscKlienta();
    void tmWyslijListeGraczyTimer();
    void tmWyslijDaneRozgrywkiTimer();
    void pPowrotClick();
    void pPowrotDoGryClick();
    void pPomocClick();
    // Enter runs START; Esc goes back, or back to the game during one. False for any other
    // key, which the main window then handles.
    bool ObsluzKlawisz(int klawisz);

    bool czyStartEnable = false;
    bool czyChinskiEnable = false;
    bool czyHongkongEnable = false;
    bool czyRiichiEnable = false;
    bool czyJaponskiEnable = false;
    bool czyRankingowa = false;

    QLabel* Image1;
    PictureButton* pChinski;
    PictureButton* pHongkong;
    PictureButton* pRiichi;
    PictureButton* pJaponski;
    QLabel* pScreen;
    QLabel* lOpis;
    QWidget* cbCzasPan;
    PictureButton* cbCzasImg;
    PictureButton* lCzas;
    QWidget* cbPartiePan;
    PictureButton* cbPartieImg;
    PictureButton* lPartie;
    QWidget* panHost;
    QLabel* imgHost;
    QLabel* lHost;
    std::array<QComboBox*, 3> cbBots{};
    std::array<QWidget*, 3> panUsers{};
    std::array<PictureButton*, 3> imgUsers{};
    std::array<PictureButton*, 3> lUsers{};
    // The six look lists in the order of their profile settings (8 to 13).
    std::array<QWidget*, 6> panWyglad{};
    std::array<PictureButton*, 6> imgWyglad{};
    std::array<PictureButton*, 6> lWyglad{};
    std::array<QComboBox*, 6> cbWyglad{};
    QComboBox* cbCzas;
    QComboBox* cbPartie;
    QLineEdit* edHasloStolu;
    PictureButton* pTowarzyska;
    PictureButton* pRankingowa;
    PictureButton* pTowarzyskaLabel;
    PictureButton* pRankingowaLabel;
    PictureButton* pUpublicznij;
    PictureButton* pStart;
    PictureButton* pPowrotDoGry;
    PictureButton* pPomoc;
    PictureButton* pPowrot;
    QLabel* lPodpowiedz;
    QTimer tmWyslijListeGraczy;
    QTimer tmWyslijDaneRozgrywki;

protected:
    void showEvent(QShowEvent* zdarzenie) override;
    void keyPressEvent(QKeyEvent* zdarzenie) override;
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    void UtworzKontrolki();
    PictureButton* NowyPrzycisk(const QString& nazwa, const QRect& miejsce);
    QComboBox* NowaLista(const QString& nazwa, const QRect& miejsce);
    // A panel with its picture and caption over a list.
    void NowyPanel(const QString& nazwa, const QRect& miejsce, QWidget*& panel, PictureButton*& obraz,
                   PictureButton*& etykieta, QComboBox* lista);
    void PrzyciskiEnter(PictureButton* przycisk);
    void PrzyciskiLeave(PictureButton* przycisk);
    bool CzyPrzyciskCzynny(const PictureButton* przycisk) const;
    void UstawStart(bool czynny);
    void UstawKontrolkiHosta();
    void UstawPrzyciski();
    void UstawPoleHasla();
    // Writes a profile setting of the chosen profile; a failure is told once per opening.
    void ZapiszUstawienie(int nr, const QString& wartosc);
    void PokazStol();
    bool CzySieciowa() const;
    // The chosen profile's setting nr.
    QString Ustawienie(int nr) const;
    // The seat of seat row i.
    KGracz& GraczWiersza(int i) const;

    KSesjaGry& sesja_;
    bool czyZglaszacBledyZapisu_ = true;
};
