// fixed_dialog.h: what the game's two dialogs share: a frame with only a close box, a size
// that never changes, the designed fonts, and an Escape key that does not close them.
#pragma once

#include <QColor>
#include <QDialog>

#include <initializer_list>

#include "fonts.h"

class QKeyEvent;

namespace quorvale::ui {

// The font a form gives one of its widgets.
struct DesignedFont {
    QWidget* widget;
    Face face;
    int pixelSize;
    bool bold;
};

class FixedDialog : public QDialog {
    Q_OBJECT

public:
    explicit FixedDialog(QWidget* parent = nullptr);

protected:
    // Called once the form is built from its .ui data: keeps the built client size for good,
    // paints the client area in background, gives the form Tahoma 11 px and each listed
    // widget its own font, then sizes every listed label to its text.
    void finishDesign(const QColor& background, std::initializer_list<DesignedFont> fonts);

    // The dialogs have no cancel button, so Escape is swallowed; a plain QDialog would reject.
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace quorvale::ui
