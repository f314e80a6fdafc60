#pragma once
// One look for everything: dark lacquer, gold text and edges, jade green for what is
// under the pointer, ivory tiles.
#include <QColor>

namespace paleta {
inline const QColor lakierJasny(0x5a, 0x1c, 0x14);
inline const QColor lakier(0x3a, 0x10, 0x0c);
inline const QColor lakierCiemny(0x17, 0x07, 0x06);
inline const QColor zloto(0xFF, 0xAA, 0x00);  // the game's golden text colour
inline const QColor zlotoJasne(0xFF, 0xDD, 0x7A);
inline const QColor zlotoCiemne(0xA8, 0x6A, 0x10);
inline const QColor jadeitJasny(0x3c, 0xb0, 0x84);
inline const QColor jadeit(0x12, 0x70, 0x52);
inline const QColor jadeitCiemny(0x06, 0x36, 0x28);
inline const QColor szaryJasny(0x8a, 0x80, 0x78);
inline const QColor szary(0x3c, 0x35, 0x32);
inline const QColor szaryCiemny(0x1e, 0x1a, 0x19);
inline const QColor kosc(0xF4, 0xEC, 0xD6);
inline const QColor koscCien(0xD6, 0xC7, 0xA0);
inline const QColor czerwonyGlif(0xE8, 0x30, 0x18);
}  // namespace paleta
