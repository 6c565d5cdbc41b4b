// window_ownership.h: which of the game's windows a modal holds back.
#pragma once

#include <QWindow>

namespace quorvale::ui {

// Whether `window` is `modal` or stands on it (a menu of its, a box it opened): the windows a
// modal does not hold back.
inline bool belongsTo(const QWindow* window, const QWindow* modal) {
    for (; window != nullptr; window = window->transientParent()) {
        if (window == modal) {
            return true;
        }
    }
    return false;
}

} // namespace quorvale::ui
