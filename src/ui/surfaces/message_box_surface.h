// message_box_surface.h: the game's message box seen by the rules as their modal message.
#pragma once

#include <QString>

#include <string>

#include "application/message_box.h"
#include "engine/surfaces.h"

namespace quorvale::ui {

// A drag on the board in progress when the box opens ends there: the box blocks the window,
// and the grid ends its drag itself when its window is blocked.
class MessageBoxSurface final : public MessageSurface {
public:
    explicit MessageBoxSurface(QWidget* parent) : parent_(parent) {}

    void Show(const std::string& text) override {
        showMessageBox(parent_, QString::fromStdString(text), spoken_);
        spoken_.clear();
    }

    // What screen readers hear with the next box only, after its button.
    void setSpoken(const QString& spoken) { spoken_ = spoken; }

private:
    QWidget* parent_;
    QString spoken_;
};

} // namespace quorvale::ui
