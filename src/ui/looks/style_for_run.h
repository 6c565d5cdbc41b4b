// style_for_run.h: one style object for the whole run, whatever asks for it first.
#pragma once

#include <QApplication>

namespace quorvale::ui {

// The style `make` makes, made on the first call and the same one on every later call with the
// same kind of maker. It goes with the application, after every window that uses it.
template <typename Make> auto* styleForRun(Make make) {
    static auto* const style = [&make] {
        auto* made = make();
        made->setParent(qApp);
        return made;
    }();
    return style;
}

} // namespace quorvale::ui
