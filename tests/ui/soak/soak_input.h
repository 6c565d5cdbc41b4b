// soak_input.h: one thing the soak's player does to the main window, and how a failure names it.
#pragma once

#include <QPoint>
#include <QString>
#include <QWidget>

#include <vector>

namespace quorvale::soak {

struct Input {
    enum class Kind {
        Press,
        DoubleClick,
        Release,
        Move,
        Wait,
        Key,
        Wheel,
        Command,
        Colour,
        Dialog
    };
    Kind kind = Kind::Move;
    Qt::MouseButton button = Qt::NoButton;
    Qt::KeyboardModifiers modifiers;
    QPoint at;     // in the window, for the mouse
    QString where; // what lies at `at`
    Qt::Key key = Qt::Key_unknown;
    int delta = 0;               // wheel angle delta
    QWidget* receiver = nullptr; // of the wheel
    QString name;                // the button or menu item
    int ticks = 0;               // of the stepping timer, for a wait

    bool isMouse() const {
        return kind == Kind::Press || kind == Kind::DoubleClick || kind == Kind::Release ||
               kind == Kind::Move;
    }
    QString describe() const;
};

QString cellText(QPoint cell);
QString cellsText(const std::vector<QPoint>& cells);

} // namespace quorvale::soak
