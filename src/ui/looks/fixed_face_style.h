// fixed_face_style.h: the style of the controls whose colours the game fixes.
#pragma once

class QStyle;

namespace quorvale::ui {

// The style for controls on a fixed face (colour_schemes.h). Some styles paint button faces
// in colours of their own whatever the palette says; Qt's Fusion paints the palette's, and it
// is what a desktop without a theme shows anyway. One for the whole run, owned by the
// application.
QStyle* fixedFaceStyle();

} // namespace quorvale::ui
