// app_title.h: the application's title, which is also the caption of the game's messages.
#pragma once

#include <QString>

namespace quorvale::ui {

inline QString applicationTitle() {
    return QStringLiteral("Quorvale");
}

} // namespace quorvale::ui
