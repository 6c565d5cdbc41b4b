// game_windows.h: the game's three windows for the tests, the dialogs made at once (the game makes
// each when it is first opened).
#pragma once

#include <QTest>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "grid/string_grid.h"
#include "main_window_parts.h"
#include "qt_test_support.h"
#include "scripted_random.h"
#include "windows/about_dialog.h"
#include "windows/main_window.h"
#include "windows/rules_dialog.h"

namespace quorvale::testing {

class GameWindows {
public:
    // The main window and its two dialogs; `placement` is the first placement drawn.
    explicit GameWindows(const std::vector<std::pair<int, int>>& placement = {}) {
        random.queuePlacement(placement);
        random.goOnFromSeed();
        form = std::make_unique<TForm1>(random);
        rules = std::make_unique<TForm2>(form.get());
        about = std::make_unique<TForm3>(form.get());
        form->setDialogs([this] { return rules.get(); }, [this] { return about.get(); });
        parts_.emplace(form.get());
    }

    // Shows the main window with the focus, as the player finds it.
    [[nodiscard]] bool showActive() {
        form->show();
        if (!QTest::qWaitForWindowExposed(form.get())) {
            return false;
        }
        form->activateWindow();
        return QTest::qWaitForWindowActive(form.get());
    }

    const MainWindowParts& ui() const { return *parts_; }
    StringGrid* board() const { return ui().StringGrid1; }
    StringGrid* history() const { return ui().StringGrid2; }

    // Declared first, so the windows that draw from it go before it.
    ScriptedRandom random;
    std::unique_ptr<TForm1> form;
    std::unique_ptr<TForm2> rules;
    std::unique_ptr<TForm3> about;

private:
    std::optional<MainWindowParts> parts_;
};

// A left click in the middle of a cell, through the window.
inline void clickCell(const StringGrid* grid, int col, int row) {
    clickAt(grid, grid->cellRect(col, row).center());
}

} // namespace quorvale::testing
