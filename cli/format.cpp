/*
 * This file sends the head, each row and the tail to the writer of the chosen format. Callers
 * write the head once, then each row with its index, then the tail once.
 */
#include "cli/format.h"

namespace ridgecal::cli {

void writeHead(Format format, const Document& document, std::string& out) {
    switch (format) {
        case Format::table: table::head(document, out); return;
        case Format::csv: csv::head(document.columns, out); return;
        case Format::json: json::head(document, out); return;
    }
}

void writeRow(Format format, const Columns& columns, std::span<const Cell> cells,
              std::uint64_t index, std::string& out) {
    switch (format) {
        case Format::table: table::row(columns, cells, out); return;
        case Format::csv: csv::row(cells, out); return;
        case Format::json: json::row(columns, cells, index, out); return;
    }
}

void writeTail(Format format, const std::vector<std::string>* warnings, std::string& out) {
    // Table and CSV write no tail, so the warnings are ignored here for them.
    if (format == Format::json) json::tail(warnings, out);
}

}  // namespace ridgecal::cli
