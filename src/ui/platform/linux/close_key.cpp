// close_key.cpp: Alt+F4 where the desktop leaves it to the game.
#include "platform/linux/close_key.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace quorvale::ui {

namespace {

class CloseOnAltF4 final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) {
            return false;
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        // Repeats of a held key close the next window too, as they do where the desktop
        // takes the key.
        if (key->key() != Qt::Key_F4 || key->modifiers() != Qt::AltModifier) {
            return false;
        }
        QWidget* window = static_cast<QWidget*>(watched)->window();
        // An open menu is no window of the player's: it goes as any key closes it.
        if (window->windowType() == Qt::Popup) {
            return false;
        }
        window->close();
        return true;
    }
};

} // namespace

void closeWindowsOnAltF4(QApplication* app) {
    app->installEventFilter(new CloseOnAltF4(app));
}

} // namespace quorvale::ui
