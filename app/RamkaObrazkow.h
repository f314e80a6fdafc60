#pragma once
// The frame of pictures around a borderless window (help, chat): a top bar of a left piece,
// a stretched middle and a corner that hides the window; a stretched picture down each
// side; a bottom bar of two corners and a stretched middle. The window's content fills the
// rest, and the top bar's left and middle pieces drag the window. A window with such a
// frame derives from KRamkaObrazkow, so its pieces are its own fields.
#include <QString>

class QLabel;
class QWidget;

struct KRozmiaryRamki {
    int wysokoscGory;
    int szerokoscLewejGory;
    int szerokoscRoguGory;
    int szerokoscBoku;  // also the bottom corners' width
    int wysokoscDolu;
};

struct KRamkaObrazkow {
    QWidget* pnlGora = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* imgSrodekGora = nullptr;
    QLabel* imgRogGorny = nullptr;
    QWidget* pnlLewy = nullptr;
    QWidget* pnlPrawy = nullptr;
    QWidget* pnlDol = nullptr;
    QLabel* Image2 = nullptr;
    QLabel* imgSrodekDol = nullptr;
    QLabel* imgrogdolny = nullptr;
};

// Lays the frame and the content out in okno. The pictures are the "screens" resources
// named przedrostek + the piece's name ("TFOknoChat_Image1.png").
void UlozRamkeObrazkow(KRamkaObrazkow& ramka, QWidget* okno, const QString& przedrostek, const KRozmiaryRamki& rozmiary,
                       QWidget* tresc);
