#pragma once
// Saving the game in progress from the in-game menu: the name question, the game file and,
// beside it, the picture of the table. A save never costs the previous one of that name:
// both files are written in full under temporary names and then renamed over the old ones.
#include <QByteArray>
#include <QDateTime>
#include <QImage>
#include <QString>

class QWidget;
struct KSesjaGry;

// A save name as the name dialog allows it: 1 to 28 characters, letters (Polish ones too),
// digits, spaces and "-", without a leading or trailing space. The dialog checks the same
// only on OK, so the save checks again before any file is touched.
bool CzyPoprawnaNazwaZapisu(const QString& nazwa);

// The name offered first: the rule set and the local time, "hongkong 1-1-2016 8-5-9".
QString DomyslnaNazwaZapisu(const QString& typMahjonga, const QDateTime& czas);

// The table picture as JPEG; empty for a picture that cannot be encoded (none was taken).
QByteArray ObrazStoluJpeg(const QImage& obraz);

// Asks for the name and saves the game; true once it is saved. Every message is owned by
// `wlasciciel`, which cannot be clicked while the save runs.
bool ZapiszGre(KSesjaGry& sesja, QWidget* wlasciciel);
