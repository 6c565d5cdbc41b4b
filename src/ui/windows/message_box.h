// modal_message.h: the game's message box: its caption is the application title, one OK.
#pragma once

#include <QWidget>

#include <functional>

#include "surfaces.h"

namespace quorvale::ui {

// Shows a modal box over the parent window and returns once the player has dismissed it.
void showModalMessage(QWidget* parent, const QString& text);

// The rules' message surface. `beforeShow` runs just before the box opens, so the window can
// end whatever gesture was in progress (a drag on the board).
class ModalMessage final : public MessageSurface {
public:
    ModalMessage(QWidget* parent, std::function<void()> beforeShow)
        : parent_(parent), beforeShow_(std::move(beforeShow)) {}

    void Show(const std::string& text) override;

private:
    QWidget* parent_;
    std::function<void()> beforeShow_;
};

} // namespace quorvale::ui
