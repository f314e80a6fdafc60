#pragma once
// The OK and Cancel picture buttons of the small input dialogs: made once for a dialog with
// one text field, laid out for one or two buttons, greyed OK while the field is empty, and
// pressed by Enter and Escape as well as by a click.
#include <QDialog>
#include <QLineEdit>
#include <QRect>

#include "app/PictureButton.h"

class PrzyciskiOkAnuluj {
public:
    PictureButton* pOk = nullptr;
    PictureButton* pAnuluj = nullptr;

    virtual void pOkClick() = 0;
    virtual void pAnulujClick() = 0;

protected:
    PrzyciskiOkAnuluj() = default;
    ~PrzyciskiOkAnuluj() = default;

    // Makes both buttons on the dialog at their first places; OK shows its pressed picture
    // under the pointer only while pole holds text.
    void UtworzPrzyciski(QDialog* okno, const QRect& ok, const QRect& anuluj, const QLineEdit* pole);
    // opcja 0: OK alone, centred in the dialog's width; 1: both, centred with a gap between
    // them; any other value moves them to their rows only.
    void RozmiescPrzyciski(int opcja, int szerokoscOkna, int goraOk, int goraAnuluj);
    // Both raised, as a dialog is shown.
    void PokazPrzyciski();
    // OK raised, or greyed while the field is empty.
    void UstawOk(bool poleWypelnione);
    // Enter presses OK, Escape Cancel; false for any other key.
    bool NacisnijKlawiszem(int klawisz);
};
