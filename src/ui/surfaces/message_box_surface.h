// message_box_surface.h: the game's message box seen by the rules as their modal message.
#pragma once

#include <QString>

#include <functional>
#include <string>
#include <utility>

#include "message_box.h"
#include "surfaces.h"

namespace quorvale::ui {

// `beforeShow` runs just before the box opens, so the window can end whatever gesture was in
// progress (a drag on the board).
class MessageBoxSurface final : public MessageSurface {
public:
    MessageBoxSurface(QWidget* parent, std::function<void()> beforeShow)
        : parent_(parent), beforeShow_(std::move(beforeShow)) {}

    void Show(const std::string& text) override {
        if (beforeShow_) {
            beforeShow_();
        }
        showMessageBox(parent_, QString::fromStdString(text));
    }

private:
    QWidget* parent_;
    std::function<void()> beforeShow_;
};

} // namespace quorvale::ui
