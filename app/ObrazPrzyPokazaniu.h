#pragma once
// Background pictures of windows and screens that are hidden at start-up are decoded when
// the window is first shown, not while the program starts.
#include <QString>

class QLabel;

// Gives the label its picture from the file just before it is first shown; the picture
// looks the same as one set at once.
void UstawObrazPrzyPokazaniu(QLabel* etykieta, const QString& plik);
