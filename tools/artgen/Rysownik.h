#pragma once
// Draws one picture of the manifest by its art kind.
#include <QImage>
#include <QList>

#include "tools/artgen/Manifest.h"

// Null image when the art kind is unknown. `wszystkie` lets a picture reuse another row
// (the greeting patch is cut from the start menu's background).
QImage RysujObraz(const ObrazManifestu& obraz, const QList<WpisManifestu>& wszystkie);
