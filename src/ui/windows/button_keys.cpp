// button_keys.cpp: Return and Enter on a focused push button, and access letters pressed alone.
#include "windows/button_keys.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPushButton>

namespace quorvale::ui {

namespace {

class ReturnPresses final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) {
            return false;
        }
        const auto* key = static_cast<const QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // Enter sits on the keypad; no other modifier may come with either key.
        if (!enter || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
            return false;
        }
        static_cast<QPushButton*>(watched)->click();
        return true;
    }
};

} // namespace

void pressButtonsOnReturn(QWidget* window) {
    auto* filter = new ReturnPresses(window);
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        button->installEventFilter(filter);
    }
}

bool pressButtonOfAccessLetter(QWidget* window, const QKeyEvent* event) {
    if (event->modifiers() != Qt::NoModifier || event->text().isEmpty()) {
        return false;
    }
    const QWidget* focus = window->focusWidget();
    if (focus != nullptr && focus->testAttribute(Qt::WA_InputMethodEnabled)) {
        return false; // a text input takes its letters
    }
    const QKeySequence withAlt(Qt::ALT | Qt::Key(event->key()));
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (button->isVisible() && button->isEnabled() &&
            QKeySequence::mnemonic(button->text()) == withAlt) {
            button->click();
            return true;
        }
    }
    return false;
}

} // namespace quorvale::ui
