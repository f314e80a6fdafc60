#pragma once
// Opening a web address with the system's browser, behind a function so tests can see the
// address without starting a browser.
#include <QUrl>
#include <functional>

using OtwieraczAdresow = std::function<void(const QUrl&)>;

// QDesktopServices::openUrl.
OtwieraczAdresow OtwieraczSystemowy();

// Whether a link leaves the program (web and mail addresses) rather than naming a local page.
bool CzyAdresZewnetrzny(const QUrl& adres);
