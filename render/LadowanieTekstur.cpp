/*
 * Loads picture textures by extension (BMP, JPG or TGA) from the resources or from a file. Each
 * one is decoded into a KObraz and handed to the builder callback, which returns a GL name. Most
 * failures are reported through KOdbiorcaKomunikatow and leave the slot untouched, so a caller
 * that starts it at 0 can spot the failure. A BMP read from a file instead throws
 * std::runtime_error. CzytajJpeg decodes with libjpeg and returns rows bottom first, and a damaged
 * stream is caught by jumping back out of libjpeg's error handler.
 */
#include "render/LadowanieTekstur.h"

#include <QFile>
#include <QImage>
#include <QMessageBox>
#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <jpeglib.h>
#include <stdexcept>

namespace {

std::span<const std::uint8_t> Bajty(const QByteArray& dane) {
    return {reinterpret_cast<const std::uint8_t*>(dane.constData()), static_cast<std::size_t>(dane.size())};
}

QString WCudzyslowie(const QString& nazwa) { return u'"' + nazwa + u'"'; }

std::optional<QByteArray> CzytajPlik(const QString& nazwa) {
    QFile plik(nazwa);
    if (!plik.open(QIODevice::ReadOnly)) return std::nullopt;
    return plik.readAll();
}

}  // namespace

void KKomunikatyOkienkowe::Pokaz(const QString& tekst, const QString& tytul) {
    QMessageBox::warning(nullptr, tytul, tekst);
}

KLadowarkaTekstur::KLadowarkaTekstur(const KZasobyTekstur& zasoby, KOdbiorcaKomunikatow& komunikaty,
                                     KBudowniczyTekstur buduj)
    : zasoby_(zasoby), komunikaty_(komunikaty), buduj_(std::move(buduj)) {}

bool KLadowarkaTekstur::Zbuduj(const KObraz& obraz, unsigned& slot) {
    const unsigned nazwa = buduj_(obraz);
    if (nazwa == 0) return false;
    // The slot is written only on success, so a failed build keeps the caller's value.
    slot = nazwa;
    return true;
}

void KLadowarkaTekstur::LoadPictureTexture(const QString& nazwa, unsigned& slot, bool zZasobow) {
    // Only the last four characters count, case-insensitively. "tile.jpg" gives ".JPG", while
    // "tile.jpeg" gives "JPEG", matches nothing and loads nothing.
    const QString koncowka = nazwa.right(4).toUpper();
    if (koncowka == QLatin1String(".BMP"))
        LoadBitmapPicture(nazwa, slot, zZasobow);
    else if (koncowka == QLatin1String(".JPG"))
        LoadJpegPicture(nazwa, slot, zZasobow);
    else if (koncowka == QLatin1String(".TGA"))
        LoadTargaPicture(nazwa, slot, zZasobow);
}

bool KLadowarkaTekstur::LoadBitmapPicture(const QString& nazwa, unsigned& slot, bool zZasobow) {
    std::string blad;
    if (!zZasobow) {
        const auto dane = CzytajPlik(nazwa);
        // From a file, a BMP failure is thrown rather than shown as a message.
        if (!dane) throw std::runtime_error("Cannot open " + nazwa.toStdString());
        const auto obraz = CzytajBmp(Bajty(*dane), blad);
        if (!obraz) throw std::runtime_error(blad);
        return Zbuduj(*obraz, slot);
    }
    const auto dane = zasoby_.Wczytaj(QStringLiteral("BITMAP"), nazwa);
    if (!dane) {
        komunikaty_.Pokaz(QStringLiteral("File not found in resource - ") + nazwa, QStringLiteral("BMP Texture"));
        return false;
    }
    const auto obraz = CzytajBmp(Bajty(*dane), blad);
    if (!obraz) {
        komunikaty_.Pokaz(QStringLiteral("Unable to read from resource - ") + nazwa, QStringLiteral("BMP Unit"));
        return false;
    }
    return Zbuduj(*obraz, slot);
}

bool KLadowarkaTekstur::LoadJpegPicture(const QString& nazwa, unsigned& slot, bool zZasobow) {
    std::optional<KObraz> obraz;
    if (zZasobow) {
        const auto dane = zasoby_.Wczytaj(QStringLiteral("JPEG"), nazwa);
        if (!dane) {
            komunikaty_.Pokaz(QStringLiteral("File not found in resource - ") + nazwa, QStringLiteral("JPG Texture"));
            return false;
        }
        obraz = CzytajJpeg(*dane);
        if (!obraz) {
            komunikaty_.Pokaz(QStringLiteral("Couldn't load JPG Resource - ") + WCudzyslowie(nazwa),
                              QStringLiteral("BMP Unit"));
            return false;
        }
    } else {
        const auto dane = CzytajPlik(nazwa);
        // An unreadable file and an undecodable one give the same message.
        if (dane) obraz = CzytajJpeg(*dane);
        if (!obraz) {
            komunikaty_.Pokaz(QStringLiteral("Couldn't load JPG - ") + WCudzyslowie(nazwa), QStringLiteral("BMP Unit"));
            return false;
        }
    }
    return Zbuduj(*obraz, slot);
}

bool KLadowarkaTekstur::LoadTargaPicture(const QString& nazwa, unsigned& slot, bool zZasobow) {
    std::optional<QByteArray> dane;
    if (zZasobow) {
        dane = zasoby_.Wczytaj(QStringLiteral("TGA"), nazwa);
        if (!dane) {
            komunikaty_.Pokaz(QStringLiteral("File not found in resource - ") + nazwa, QStringLiteral("TGA Texture"));
            return false;
        }
    } else {
        dane = CzytajPlik(nazwa);
        if (!dane) {
            komunikaty_.Pokaz(QStringLiteral("File not found  - ") + nazwa, QStringLiteral("TGA Texture"));
            return false;
        }
    }
    BladTga blad = BladTga::brak;
    const auto obraz = CzytajTga(Bajty(*dane), blad);
    if (obraz) return Zbuduj(*obraz, slot);

    const QString tytul = QStringLiteral("TGA File Error");
    const QString poczatek = QStringLiteral("Couldn't load ") + WCudzyslowie(nazwa);
    switch (blad) {
        case BladTga::kompresja:
            komunikaty_.Pokaz(poczatek + QStringLiteral(". Compressed TGA files not supported."), tytul);
            break;
        case BladTga::paleta:
            komunikaty_.Pokaz(poczatek + QStringLiteral(". Colormapped TGA files not supported."), tytul);
            break;
        case BladTga::bity:
            komunikaty_.Pokaz(poczatek + QStringLiteral(". Only 24 bit TGA files supported."), tytul);
            break;
        case BladTga::krotki:
        case BladTga::brak:
            // A TGA header is 18 bytes: resource data shorter than that is reported as unreadable,
            // and anything else as an unreadable file.
            if (zZasobow && dane->size() < 18)
                komunikaty_.Pokaz(QStringLiteral("Unable to read from resource - ") + nazwa,
                                  QStringLiteral("BMP Unit"));
            else
                komunikaty_.Pokaz(QStringLiteral("Couldn't read file ") + WCudzyslowie(nazwa) + u'.', tytul);
            break;
    }
    return false;
}

namespace {

// libjpeg reports a damaged stream by calling error_exit, which must not return.
struct BladJpeg {
    // It must stay the first member: PrzerwijJpeg reaches the jump buffer by casting the error
    // manager's address to BladJpeg.
    jpeg_error_mgr mgr;
    std::jmp_buf powrot;
};

// Jumps back to the setjmp in CzytajJpeg, which destroys the decoder and returns nothing.
[[noreturn]] void PrzerwijJpeg(j_common_ptr info) { std::longjmp(reinterpret_cast<BladJpeg*>(info->err)->powrot, 1); }

// libjpeg's warnings and traces are dropped instead of printed.
void PominKomunikatJpeg(j_common_ptr) {}

}  // namespace

std::optional<KObraz> CzytajJpeg(const QByteArray& dane) {
    // Decoded straight into the rows GL takes (RGB, bottom row first): no passes through
    // other pixel formats on the way.
    jpeg_decompress_struct info{};
    BladJpeg blad{};
    info.err = jpeg_std_error(&blad.mgr);
    blad.mgr.error_exit = PrzerwijJpeg;
    blad.mgr.output_message = PominKomunikatJpeg;
    KObraz wynik;
    // Returns 0 when first set. A non-zero value means PrzerwijJpeg jumped back here after a
    // libjpeg error.
    if (setjmp(blad.powrot) != 0) {
        jpeg_destroy_decompress(&info);
        return std::nullopt;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(dane.constData()),
                 static_cast<unsigned long>(dane.size()));
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK) {
        jpeg_destroy_decompress(&info);
        return std::nullopt;
    }
    // Asking for RGB output gives three bytes per pixel even for a greyscale file, as the row size
    // below assumes.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    wynik.szerokosc = static_cast<int>(info.output_width);
    wynik.wysokosc = static_cast<int>(info.output_height);
    wynik.rgba = false;
    const std::size_t wiersz = static_cast<std::size_t>(wynik.szerokosc) * 3;
    wynik.piksele.resize(wiersz * static_cast<std::size_t>(wynik.wysokosc));
    while (info.output_scanline < info.output_height) {
        // Scanline 0 goes to the last row. With a height of 4, it lands at offset 3 × wiersz,
        // which puts the bottom row first.
        JSAMPROW cel = wynik.piksele.data() +
                       static_cast<std::size_t>(wynik.wysokosc - 1 - static_cast<int>(info.output_scanline)) * wiersz;
        jpeg_read_scanlines(&info, &cel, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return wynik;
}
