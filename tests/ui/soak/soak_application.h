// soak_application.h: the soak's application, which knows which event Qt is delivering.
#pragma once

#include <QApplication>
#include <QScopedValueRollback>

namespace quorvale::soak {

// Lets a turn tell whether the drag's stepping timer began it or the input the soak has
// just sent.
class SoakApplication final : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override {
        const QScopedValueRollback<QEvent::Type> innermost(innermost_, event->type());
        return QApplication::notify(receiver, event);
    }
    bool deliveringTimer() const { return innermost_ == QEvent::Timer; }

private:
    QEvent::Type innermost_ = QEvent::None;
};

} // namespace quorvale::soak
