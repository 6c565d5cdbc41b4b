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

#include <deque>
#include <functional>
#include <random>
#include <utility>
#include <vector>

#include "random_source.h"

namespace quorvale::testing {

// Plays the queued draws first, then goes on from a fixed seed, so a test can fix the first
// placements and still start any number of new games.
class QueuedRandom final : public RandomSource {
public:
    void queuePlacement(const std::vector<std::pair<int, int>>& cells) {
        for (auto [col, row] : cells) {
            draws_.push_back(col);
            draws_.push_back(row);
        }
    }
    int random(int n) override {
        if (!draws_.empty()) {
            const int value = draws_.front();
            draws_.pop_front();
            return value;
        }
        return std::uniform_int_distribution<int>(0, n - 1)(rest_);
    }
    void randomize() override {}

private:
    std::deque<int> draws_;
    std::mt19937 rest_{20261222};
};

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
        Seen s{box->windowTitle(), box->text(), static_cast<int>(box->buttons().size()), {}};
        if (!box->buttons().isEmpty()) {
            s.buttonText = box->buttons().first()->text();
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
