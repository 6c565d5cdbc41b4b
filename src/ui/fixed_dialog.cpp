// fixed_dialog.cpp: the frame, size, fonts and keys of the game's dialogs.
#include "fixed_dialog.h"

#include <QKeyEvent>
#include <QLabel>

namespace quorvale::ui {

FixedDialog::FixedDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint) {}

void FixedDialog::finishDesign(const QColor& background,
                               std::initializer_list<DesignedFont> fonts) {
    // Every size change is refused (FormCanResize): the designed size is both the least and
    // the most the window manager or the program can ask for.
    setFixedSize(size());

    QPalette colours = palette();
    colours.setColor(QPalette::Window, background);
    setPalette(colours);

    setFont(designFont(Face::Tahoma, 11));
    for (const DesignedFont& designed : fonts) {
        designed.widget->setFont(designFont(designed.face, designed.pixelSize, designed.bold));
        if (auto* label = qobject_cast<QLabel*>(designed.widget)) {
            label->adjustSize();
        }
    }
}

void FixedDialog::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace quorvale::ui
