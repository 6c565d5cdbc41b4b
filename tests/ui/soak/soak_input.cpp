// soak_input.cpp: the soak's inputs and cells put into words for its failure messages.
#include "soak_input.h"

#include <QKeySequence>
#include <QStringList>

namespace quorvale::soak {

namespace {

// Gives a prefix to put straight before a button or key: Ctrl and Shift together make
// "Ctrl+Shift+", neither makes an empty text.
QString modifiersText(Qt::KeyboardModifiers modifiers) {
    QString text;
    if (modifiers & Qt::ControlModifier) {
        text += "Ctrl+";
    }
    if (modifiers & Qt::ShiftModifier) {
        text += "Shift+";
    }
    return text;
}

QString buttonText(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton:
        return "left";
    case Qt::RightButton:
        return "right";
    default:
        return "middle";
    }
}

} // namespace

// A press might read "Ctrl+left press at (40,60) " followed by the text in where. Releases leave
// out the modifiers, and the wheel gives its target without coordinates.
QString Input::describe() const {
    // where goes in last, so a percent sign in it cannot be taken for a place still to fill.
    const QString place = QStringLiteral("at (%1,%2) %3").arg(at.x()).arg(at.y()).arg(where);
    switch (kind) {
    case Kind::Press:
        return modifiersText(modifiers) + buttonText(button) + " press " + place;
    case Kind::DoubleClick:
        return modifiersText(modifiers) + buttonText(button) + " double-click " + place;
    case Kind::Release:
        return buttonText(button) + " release " + place;
    case Kind::Move:
        return "move " + place;
    case Kind::Wait:
        return QStringLiteral("wait %1 steps of the drag timer").arg(ticks);
    case Kind::Key:
        return "key " + modifiersText(modifiers) + QKeySequence(key).toString();
    case Kind::Wheel:
        return QStringLiteral("wheel %1 to %2").arg(delta).arg(where);
    case Kind::Command:
    case Kind::Colour:
    case Kind::Dialog:
        return name;
    }
    // Each Kind returns from the switch; this serves only a value outside the enumeration.
    return {};
}

QString cellText(QPoint cell) {
    return QStringLiteral("(%1,%2)").arg(cell.x()).arg(cell.y());
}

// Keeps the order and any repeats, as in "[(3,7) (4,7)]"; no cells give "[]", so a failure still
// shows that there were none.
QString cellsText(const std::vector<QPoint>& cells) {
    QStringList texts;
    for (QPoint cell : cells) {
        texts << cellText(cell);
    }
    return "[" + texts.join(' ') + "]";
}

} // namespace quorvale::soak
