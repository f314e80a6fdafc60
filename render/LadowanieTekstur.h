#pragma once
// The picture loader of the table: BMP, JPEG and TGA pictures, from the program's
// resources or from files, turned into textures. Errors go to a message sink (English
// texts, the loader's own); building the texture is injected, so the loader is tested
// without a GL context.
#include <QString>
#include <functional>

#include "render/Obrazy.h"
#include "render/ZasobyTekstur.h"

class KOdbiorcaKomunikatow {
public:
    virtual ~KOdbiorcaKomunikatow() = default;
    virtual void Pokaz(const QString& tekst, const QString& tytul) = 0;
};

// A system message box with no owner and one OK button.
class KKomunikatyOkienkowe : public KOdbiorcaKomunikatow {
public:
    void Pokaz(const QString& tekst, const QString& tytul) override;
};

// Gives the new texture name for the pixels, 0 when none was made.
using KBudowniczyTekstur = std::function<unsigned(const KObraz&)>;

class KLadowarkaTekstur {
public:
    KLadowarkaTekstur(const KZasobyTekstur& zasoby, KOdbiorcaKomunikatow& komunikaty, KBudowniczyTekstur buduj);

    // Dispatches on the name's last four characters, upper-cased: ".BMP", ".JPG", ".TGA";
    // any other ending loads nothing. On success the slot holds the new texture.
    void LoadPictureTexture(const QString& nazwa, unsigned& slot, bool zZasobow);
    // Each gives true when the texture was built; after a failure the slot is unchanged.
    // A BMP file that cannot be opened or read throws std::runtime_error to the caller.
    bool LoadBitmapPicture(const QString& nazwa, unsigned& slot, bool zZasobow);
    bool LoadJpegPicture(const QString& nazwa, unsigned& slot, bool zZasobow);
    bool LoadTargaPicture(const QString& nazwa, unsigned& slot, bool zZasobow);

private:
    bool Zbuduj(const KObraz& obraz, unsigned& slot);

    const KZasobyTekstur& zasoby_;
    KOdbiorcaKomunikatow& komunikaty_;
    KBudowniczyTekstur buduj_;
};

// Decodes a JPEG into tight RGB rows, bottom row first.
std::optional<KObraz> CzytajJpeg(const QByteArray& dane);
