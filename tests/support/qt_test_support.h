// qt_test_support.h: real input for the window tests, and a watcher that answers modal boxes.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <functional>
#include <vector>

namespace quorvale::testing {

// Input the way a player's reaches the widget: through its top-level window, so Qt's
// implicit grab, double-click detection and modal blocking all take part.
inline QPoint inWindow(const QWidget* widget, QPoint local) {
    return widget->mapTo(widget->window(), local);
}
inline QWindow* windowOf(const QWidget* widget) {
    return widget->window()->windowHandle();
}

inline void clickAt(const QWidget* widget, QPoint local, Qt::MouseButton button = Qt::LeftButton,
                    Qt::KeyboardModifiers modifiers = {}) {
    QTest::mouseClick(windowOf(widget), button, modifiers, inWindow(widget, local));
}

// Answers every modal message box that opens while it lives, recording what it showed.
class ModalWatcher {
public:
    struct Seen {
        QString title;
        QString text;
        int buttonCount = 0;
        QString buttonText;
        QString spoken; // what screen readers hear after the button (its description)
    };

    ModalWatcher() {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { answer(); });
        timer_.start();
    }

    const std::vector<Seen>& seen() const { return seen_; }
    QStringList texts() const {
        QStringList list;
        for (const Seen& s : seen_) {
            list << s.text;
        }
        return list;
    }
    // Runs while each box is up, before it is dismissed (e.g. to read the board).
    std::function<void()> whileShown;

private:
    void answer() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible()) {
            return;
        }
        Seen s{box->windowTitle(), box->text(), static_cast<int>(box->buttons().size()), {}, {}};
        if (!box->buttons().isEmpty()) {
            s.buttonText = box->buttons().first()->text();
            s.spoken = box->buttons().first()->accessibleDescription();
        }
        seen_.push_back(s);
        if (whileShown) {
            whileShown();
        }
        if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
            ok->click();
        } else {
            box->reject();
        }
    }

    QTimer timer_;
    std::vector<Seen> seen_;
};

} // namespace quorvale::testing
