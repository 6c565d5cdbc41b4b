// fixed_dialog.cpp: the frame, size, fonts and keys of the game's dialogs.
#include "fixed_dialog.h"

#include <QKeyEvent>
#include <QLabel>

#include <utility>

#include "button_keys.h"
#include "overstruck_bold_style.h"
#include "text_fitting.h"

namespace quorvale::ui {

namespace {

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
    // Every size change is refused: the designed size is both the least and the most the
    // window manager or the program can ask for.
    setFixedSize(size());
    pressButtonsOnReturn(this);

    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, colours.background);
    palette.setColor(QPalette::WindowText, colours.text);
    setPalette(palette);

    fonts_.assign(fonts);
    lastTouch_ = std::move(lastTouch);
    looksPending_ = true;
    if (looksTimeOfNewDialogs == LooksTime::AtOnce) {
        putOnLooks();
    }
}

void FixedDialog::putOnLooks() {
    looksPending_ = false;
    // Loading a face and measuring text with it is most of what building a dialog costs.
    setFont(designFont(Face::Tahoma, 11));
    for (const DesignedFont& designed : fonts_) {
        designed.widget->setFont(designFont(designed.face, designed.pixelSize, designed.bold));
        if (auto* label = qobject_cast<QLabel*>(designed.widget)) {
            label->adjustSize();
        }
    }
    // Once every label has its size, so each one's room is known; the lines of a paragraph
    // stay alike.
    QList<QWidget*> designedWidgets;
    for (const DesignedFont& designed : fonts_) {
        designedWidgets.append(designed.widget);
    }
    fitParagraphs(designedWidgets);
    for (const DesignedFont& designed : fonts_) {
        if (boldDrawnRegular(designed.widget->font())) {
            designed.widget->setStyle(OverstruckBoldStyle::instance());
        }
    }
    if (lastTouch_) {
        lastTouch_();
    }
    // Needed once only.
    fonts_ = {};
    lastTouch_ = {};
}

void FixedDialog::keyPressEvent(QKeyEvent* event) {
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
