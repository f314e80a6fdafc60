#include "Obrazy.h"

#include <QFile>

#include <cstdint>

namespace {

std::uint32_t Liczba(const QByteArray& dane, qsizetype od, int bajtow) {
  std::uint32_t wynik = 0;
  for (int i = bajtow - 1; i >= 0; --i) wynik = (wynik << 8) | static_cast<unsigned char>(dane[od + i]);
  return wynik;
}

QString Sciezka(const QString& folderInstalatora, const QString& nazwa) {
  return folderInstalatora + "/Resource/" + nazwa;
}

}  // namespace

QImage WczytajObraz(const QString& folderInstalatora, const QString& nazwa) {
  const QString plik = Sciezka(folderInstalatora, nazwa);
  QImage obraz(plik);
  if (obraz.isNull()) throw BrakObrazu(QStringLiteral("Brak pliku lub plik uszkodzony: %1").arg(plik).toStdString());
  return obraz;
}

QImage CzytajBmp32(const QByteArray& dane) {
  constexpr qsizetype NaglowekPliku = 14;
  if (dane.size() < NaglowekPliku + 40 || dane[0] != 'B' || dane[1] != 'M') return {};
  const std::uint32_t poczatekPikseli = Liczba(dane, 10, 4);
  const std::uint32_t rozmiarNaglowka = Liczba(dane, 14, 4);
  if (rozmiarNaglowka < 40 || static_cast<std::uint64_t>(NaglowekPliku) + rozmiarNaglowka > static_cast<std::uint64_t>(dane.size()))
    return {};
  const auto szerokosc = static_cast<std::int32_t>(Liczba(dane, 18, 4));
  const auto wysokoscZnak = static_cast<std::int32_t>(Liczba(dane, 22, 4));
  const std::uint32_t bity = Liczba(dane, 28, 2);
  const std::uint32_t kompresja = Liczba(dane, 30, 4);
  if (szerokosc <= 0 || szerokosc > 16384 || wysokoscZnak == 0 || wysokoscZnak < -16384 || wysokoscZnak > 16384 ||
      bity != 32)
    return {};
  if (kompresja == 3) {  // bit fields: only the plain B, G, R, A order
    if (rozmiarNaglowka < 56 || Liczba(dane, 54, 4) != 0x00FF0000 || Liczba(dane, 58, 4) != 0x0000FF00 ||
        Liczba(dane, 62, 4) != 0x000000FF || Liczba(dane, 66, 4) != 0xFF000000)
      return {};
  } else if (kompresja != 0) {
    return {};
  }
  const int wysokosc = wysokoscZnak < 0 ? -wysokoscZnak : wysokoscZnak;
  const std::uint64_t wiersz = static_cast<std::uint64_t>(szerokosc) * 4;
  if (poczatekPikseli < NaglowekPliku + rozmiarNaglowka ||
      poczatekPikseli + wiersz * static_cast<std::uint64_t>(wysokosc) > static_cast<std::uint64_t>(dane.size()))
    return {};
  QImage obraz(szerokosc, wysokosc, QImage::Format_ARGB32);
  for (int y = 0; y < wysokosc; ++y) {
    const int wierszPliku = wysokoscZnak > 0 ? wysokosc - 1 - y : y;
    const auto* zrodlo =
        reinterpret_cast<const unsigned char*>(dane.constData()) + poczatekPikseli + wiersz * static_cast<std::uint64_t>(wierszPliku);
    auto* cel = reinterpret_cast<QRgb*>(obraz.scanLine(y));
    for (int x = 0; x < szerokosc; ++x, zrodlo += 4) cel[x] = qRgba(zrodlo[2], zrodlo[1], zrodlo[0], zrodlo[3]);
  }
  return obraz;
}

QImage WczytajSkore(const QString& folderInstalatora) {
  const QString plik = Sciezka(folderInstalatora, QStringLiteral("tlo.bmp"));
  QFile f(plik);
  QImage skora;
  if (f.open(QIODevice::ReadOnly)) skora = CzytajBmp32(f.readAll());
  if (skora.isNull() || skora.width() != SzerokoscSkory || skora.height() != WysokoscSkory)
    throw BrakObrazu(
        QStringLiteral("Brak pliku lub plik nie jest obrazem 900 × 700 z kanałem alfa: %1").arg(plik).toStdString());
  return skora;
}

QImage Premultiplikuj(const QImage& obraz) {
  QImage wynik = obraz.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < wynik.height(); ++y) {
    auto* wiersz = reinterpret_cast<QRgb*>(wynik.scanLine(y));
    for (int x = 0; x < wynik.width(); ++x) {
      const int a = qAlpha(wiersz[x]);
      const auto razy = [a](int c) { return (c * a + 127) / 255; };
      wiersz[x] = qRgba(razy(qRed(wiersz[x])), razy(qGreen(wiersz[x])), razy(qBlue(wiersz[x])), a);
    }
  }
  // The bits are premultiplied now; only the format's name changes.
  return wynik.reinterpretAsFormat(QImage::Format_ARGB32_Premultiplied) ? wynik : QImage();
}

QRegion RegionSkory(const QImage& skora, const std::vector<QRect>& prostokaty) {
  const QImage obraz = skora.convertToFormat(QImage::Format_ARGB32);
  // Runs of visible pixels, row by row and left to right: the banded order a region keeps.
  std::vector<QRect> odcinki;
  for (int y = 0; y < obraz.height(); ++y) {
    const auto* wiersz = reinterpret_cast<const QRgb*>(obraz.constScanLine(y));
    for (int x = 0; x < obraz.width();) {
      if (qAlpha(wiersz[x]) == 0) {
        ++x;
        continue;
      }
      const int od = x;
      while (x < obraz.width() && qAlpha(wiersz[x]) != 0) ++x;
      odcinki.emplace_back(od, y, x - od, 1);
    }
  }
  QRegion region;
  region.setRects(odcinki.data(), static_cast<int>(odcinki.size()));
  for (const QRect& p : prostokaty) region += p;
  return region;
}
