// surfaces.h: what the rules write to. The windows implement these; the tests fake them, and
// the fakes keep what was written for the tests to read.
#pragma once

#include <string>

namespace quorvale {

// A grid of text cells addressed (column, row), header row and column included. The rules
// only write to it; a write outside the grid has no effect.
class TextGrid {
public:
    virtual ~TextGrid() = default;
    virtual int ColCount() const = 0;
    virtual int RowCount() const = 0;
    virtual void SetCell(int col, int row, const std::string& text) = 0;
};

// A label whose caption the rules set (the two counts).
class Caption {
public:
    virtual ~Caption() = default;
    virtual void SetCaption(const std::string& text) = 0;
};

// A modal message: shows the text and returns once the player has dismissed it.
class MessageSurface {
public:
    virtual ~MessageSurface() = default;
    virtual void Show(const std::string& text) = 0;
};

} // namespace quorvale
