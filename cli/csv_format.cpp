// CSV as RFC 4180 has it: CRLF line ends, a field quoted when it holds a
// comma, a quote or a line break (quotes inside doubled), one header row with
// the unit in every heading that has one.
#include "cli/format.h"
#include "cli/numbers.h"
#include "ridgecal/figure_text.h"

namespace ridgecal::cli::csv {
namespace {

constexpr std::string_view lineEnd = "\r\n";

void appendField(std::string& out, std::string_view text) { out += csvField(text); }

}  // namespace

void head(const Columns& columns, std::string& out) {
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (i > 0) out.push_back(',');
        const Column& column = columns[i];
        appendField(out, column.unit.empty() ? column.heading : column.heading + " (" + column.unit + ")");
    }
    out.append(lineEnd);
}

void row(std::span<const Cell> cells, std::string& out) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0) out.push_back(',');
        const Cell& cell = cells[i];
        switch (cell.kind) {
            case Cell::Kind::empty: break;
            case Cell::Kind::number: appendShortest(out, cell.number); break;
            case Cell::Kind::text: appendField(out, cell.text); break;
        }
    }
    out.append(lineEnd);
}

}  // namespace ridgecal::cli::csv
