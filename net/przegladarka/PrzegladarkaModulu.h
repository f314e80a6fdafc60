#pragma once
// The loadable browser module: its file name beside the game and the one function it
// exports. The widget it makes is a QWebEngineView, driven through its properties ("title",
// and the dynamic "html" shown against "adresUslugi", the host it keeps to) and its signal
// loadFinished(bool), so the game needs none of WebEngine's headers.
class QWidget;

inline constexpr char PlikModuluPrzegladarki[] = "libquorvane_przegladarka.so";
inline constexpr char FunkcjaModuluPrzegladarki[] = "quorvane_utworz_przegladarke";
inline constexpr char WlasciwoscHtml[] = "html";
inline constexpr char WlasciwoscAdresuUslugi[] = "adresUslugi";
using FabrykaPrzegladarki = QWidget* (*)(QWidget* rodzic);

extern "C" QWidget* quorvane_utworz_przegladarke(QWidget* rodzic);
