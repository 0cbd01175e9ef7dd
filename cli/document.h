// Writing one run's document: the head, the rows as they are computed (on
// one or more threads), the tail. Call it only once every input has been
// checked: its first byte is the first byte of the output.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "cli/command.h"
#include "cli/format.h"

namespace ridgecal::cli {

// Fills the cells of row i, one per column. May run on several threads at once.
using RowFiller = std::function<void(std::uint64_t i, std::span<Cell> cells)>;

struct RowSet {
    std::uint64_t count = 0;
    int jobs = 1;
    RowFiller fill;
};

void writeDocument(const Io& io, Format format, const Document& document, const RowSet& rows,
                   const std::vector<std::string>* warnings = nullptr);

}  // namespace ridgecal::cli
