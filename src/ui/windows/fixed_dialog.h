// fixed_dialog.h: what the game's two dialogs share: a frame with only a close box, a size
// that never changes, the designed fonts, and an Escape key that does not close them.
#pragma once

#include <QDialog>

#include <functional>
#include <initializer_list>
#include <vector>

#include "windows/window_looks.h"

class QKeyEvent;
class QShowEvent;

namespace quorvale::ui {

// When a dialog puts on its looks: its fonts, its labels sized to them and the form's own last
// touch (the about picture). Nothing of a hidden dialog is on screen, so the game leaves this
// to the first show and its main window comes up sooner; code that reads a dialog it never
// shows wants the looks at once.
enum class LooksTime { AtOnce, FirstShow };

class FixedDialog : public QDialog {
    Q_OBJECT

public:
    explicit FixedDialog(QWidget* parent = nullptr);

    // For the dialogs built from now on; AtOnce until the game's start-up says otherwise.
    static void setLooksTime(LooksTime when);

protected:
    // Called once the form is built from its .ui data: holds the built client size for good,
    // lets Return and Enter press its buttons, and paints the client area and the text on it in
    // colours; then, at the looks time, puts on the listed fonts (putOnFonts) and runs
    // lastTouch.
    void finishDesign(const ColourPair& colours, std::initializer_list<DesignedFont> fonts,
                      std::function<void()> lastTouch = {});

    // The dialogs have no cancel button, so Escape is swallowed; a plain QDialog would reject.
    // They have no text input either: a letter alone presses the button it is the access
    // letter of. Return or Enter presses the focused button (see finishDesign).
    void keyPressEvent(QKeyEvent* event) override;
    // Runs after the widget is laid out for showing and before its window is mapped, so the
    // first frame already has the looks.
    void showEvent(QShowEvent* event) override;

private:
    void putOnLooks();

    std::vector<DesignedFont> fonts_;
    std::function<void()> lastTouch_;
    bool looksPending_ = false;
};

} // namespace quorvale::ui
