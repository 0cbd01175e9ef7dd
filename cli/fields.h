// A subcommand's columns, each defined once: its key, heading and unit (a
// Column) beside how its cell is filled from the row. The columns written and
// the cells filled come from the same list, so they cannot drift apart; a
// column shown only with some options is added only then, with its cell.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <utility>
#include <vector>

#include "cli/document.h"
#include "cli/rows.h"

namespace ridgecal::cli {

// `Row` is what one row computes (a frequency point, a synthesis). The cells
// are written after the row is gone: a text cell points at a static word, or
// into rows the caller keeps (rowAt returning a reference).
template <typename Row>
class Fields {
public:
    using Fill = std::function<Cell(const Row&)>;

    Fields& add(Column column, Fill fill) {
        columns_.push_back(std::move(column));
        fills_.push_back(std::move(fill));
        return *this;
    }

    const Columns& columns() const { return columns_; }

    void fill(const Row& row, std::span<Cell> cells) const {
        for (std::size_t i = 0; i < fills_.size() && i < cells.size(); ++i) cells[i] = fills_[i](row);
    }

    // Row i computed by `rowAt(i)`, then its cells. May run on several threads
    // at once: the fields are read only.
    template <typename RowAt>
    RowFiller filler(RowAt rowAt) const {
        return [this, rowAt](std::uint64_t i, std::span<Cell> cells) {
            const Row& row = rowAt(i);
            fill(row, cells);
        };
    }

private:
    Columns columns_;
    std::vector<Fill> fills_;
};

}  // namespace ridgecal::cli
