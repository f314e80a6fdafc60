/*
 * Example: ("textures", "x.tga") gives ":/textures/x.tga".
 */
#include "resources/Zasoby.h"

QString SciezkaZasobu(const QString& folder, const QString& plik) { return ":/" + folder + "/" + plik; }
