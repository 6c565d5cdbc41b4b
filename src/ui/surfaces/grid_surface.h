// grid_surface.h: one of our text grids seen by the rules as a text grid (the board, the history).
#pragma once

#include <string>

#include "engine/surfaces.h"
#include "grid/string_grid.h"

namespace quorvale::ui {

class GridSurface final : public TextGrid {
public:
    explicit GridSurface(StringGrid* grid) : grid_(grid) {}

    int ColCount() const override { return grid_->ColCount(); }
    int RowCount() const override { return grid_->RowCount(); }
    void SetCell(int col, int row, const std::string& text) override {
        grid_->setCellText(col, row, QString::fromStdString(text));
    }

private:
    StringGrid* grid_;
};

} // namespace quorvale::ui
