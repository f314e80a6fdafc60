#pragma once
// Where the compiled-in pictures live: ":/<folder>/<name><ext>".
#include <QString>

// Resource path of a picture by folder ("pictures", "glyphs", "screens", "textures") and
// file name with its extension.
QString SciezkaZasobu(const QString& folder, const QString& plik);
