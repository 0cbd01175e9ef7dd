/*
 * This file writes one run's document: the head is built into a string, then streamRows calls the
 * block writer over row ranges, on rows.jobs threads, feeding a Sink on standard output with
 * progress on standard error. The tail follows, then a flush and a stream check. warn prints
 * warnings on standard error with control characters escaped.
 */
#include "cli/document.h"

#include <algorithm>
#include <ostream>
#include <vector>

#include "cli/progress.h"
#include "cli/row_stream.h"
#include "cli/usage_error.h"
#include "text/control_escape.h"

namespace ridgecal::cli {

void writeDocument(const Io& io, Format format, const Document& document, const RowSet& rows,
                   const std::vector<std::string>* warnings) {
    const Columns& columns = document.columns;
    std::string head;
    writeHead(format, document, head);
    // Each block call makes its own cells vector, and every cell is reset per row, so a filler
    // that leaves a cell unset never shows the previous row's value.
    const BlockWriter block = [&](std::uint64_t first, std::uint64_t last, std::string& out) {
        std::vector<Cell> cells(columns.size());
        for (std::uint64_t i = first; i < last; ++i) {
            std::fill(cells.begin(), cells.end(), Cell{});
            rows.fill(i, cells);
            writeRow(format, columns, cells, i, out);
        }
    };
    Sink sink(io.out);
    Progress progress(io.err, io.progress, document.command);
    streamRows(head, rows.count, rows.jobs, block, sink, progress);
    std::string tail;
    writeTail(format, warnings, tail);
    sink.write(tail);
    io.out.flush();
    // The stream is checked after the flush, so a failed write anywhere, including buffered text,
    // becomes a Failure.
    if (!io.out) throw Failure("cannot write the output");
}

}  // namespace ridgecal::cli

namespace ridgecal::cli {

void warn(const Io& io, const std::vector<std::string>& warnings) {
    for (const std::string& warning : warnings) {
        // Escaping means typed text quoted in a warning prints as visible escapes instead of
        // acting on the terminal.
        io.err << io.prefix << "warning: " << text::escapedControls(warning) << '\n';
    }
}

}  // namespace ridgecal::cli
