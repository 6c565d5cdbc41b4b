// fixed_dialog.cpp: the frame, size, fonts and keys of the game's dialogs.
#include "windows/fixed_dialog.h"

#include <QKeyEvent>

#include <utility>

#include "windows/button_keys.h"

namespace quorvale::ui {

namespace {

// Read when a dialog runs finishDesign, not when it is shown: a later setLooksTime leaves dialogs
// already finished as they are.
LooksTime looksTimeOfNewDialogs = LooksTime::AtOnce;

} // namespace

FixedDialog::FixedDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint) {}

void FixedDialog::setLooksTime(LooksTime when) {
    looksTimeOfNewDialogs = when;
}

void FixedDialog::finishDesign(const ColourPair& colours, std::initializer_list<DesignedFont> fonts,
                               std::function<void()> lastTouch) {
    holdDesignedSize(this, this, size());
    pressButtonsOnReturn(this);
    paintFace(this, colours);

    // The list's backing array may die with the caller's full expression, so the entries are
    // copied to last until a first show.
    fonts_.assign(fonts);
    lastTouch_ = std::move(lastTouch);
    looksPending_ = true;
    if (looksTimeOfNewDialogs == LooksTime::AtOnce) {
        putOnLooks();
    }
}

void FixedDialog::putOnLooks() {
    // Cleared before the work, so a show event arriving during lastTouch_ would not start the
    // looks again.
    looksPending_ = false;
    putOnFonts(this, fonts_);
    if (lastTouch_) {
        lastTouch_();
    }
    // Needed once only.
    fonts_ = {};
    // Also frees what the callable captured, such as the about dialog's copy of its JPEG data.
    lastTouch_ = {};
}

void FixedDialog::keyPressEvent(QKeyEvent* event) {
    // Escape is tested first, so it never reaches QDialog's handler, which would reject the
    // dialog.
    if (event->matches(QKeySequence::Cancel) || pressButtonOfAccessLetter(this, event)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void FixedDialog::showEvent(QShowEvent* event) {
    if (looksPending_) {
        putOnLooks();
    }
    QDialog::showEvent(event);
}

} // namespace quorvale::ui
