// fonts.h: the game's designed typefaces, mapped to free faces with the same metrics.
#pragma once

#include <QFont>

namespace quorvale::ui {

enum class Face { Tahoma, Arial, ArialNarrow, Calibri, Cambria };

// Brings the faces the game registers itself (Wine's Tahoma, under Wine) if it has not yet.
// designFont does so as well; called before the first window lays out any text, it lets the
// desktop's dialog face, which is Tahoma under Wine, resolve to that face at once.
void bringDesignedFaces();

// A font of the designed face at a character height in pixels, so the fixed layout holds
// at any screen DPI.
QFont designFont(Face face, int pixelSize, bool bold = false);

// Whether the font resolves to a face the layout was designed for: a designed face or its
// metric-compatible substitute. The layout's texts fit in those as designed.
bool isDesignedFace(const QFont& font);

// Whether text in this font would come out regular although the font is bold: the face it
// resolves to has a bold style whose outlines are not bold. Such text needs emboldening
// (OverstruckBoldStyle) to look bold.
bool boldDrawnRegular(const QFont& font);

} // namespace quorvale::ui
