// surfaces.h: what the rules write to. The windows implement these; the tests fake them.
#pragma once

#include <string>

namespace quorvale {

// A grid of text cells addressed (column, row), header row and column included.
// A write outside the grid has no effect; a read outside it gives the empty text.
class TextGrid {
public:
    virtual ~TextGrid() = default;
    virtual int ColCount() const = 0;
    virtual int RowCount() const = 0;
    virtual std::string Cell(int col, int row) const = 0;
    virtual void SetCell(int col, int row, const std::string& text) = 0;

protected:
    bool Contains(int col, int row) const {
        return col >= 0 && row >= 0 && col < ColCount() && row < RowCount();
    }
};

// A label whose caption the rules set (the two counts).
class Caption {
public:
    virtual ~Caption() = default;
    virtual std::string Text() const = 0;
    virtual void SetCaption(const std::string& text) = 0;
};

// A modal message: shows the text and returns once the player has dismissed it.
class MessageSurface {
public:
    virtual ~MessageSurface() = default;
    virtual void Show(const std::string& text) = 0;
};

} // namespace quorvale
