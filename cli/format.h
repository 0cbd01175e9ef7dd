// The three output formats. Each writes a document in three parts so that
// rows can stream: the head (for JSON the inputs and units, for a table the
// inputs and the column headings, for CSV the header row), one row at a time,
// and the tail. Rows are appended to a text buffer; the row's index tells
// JSON where a separator goes.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/echo.h"
#include "cli/rows.h"

namespace ridgecal::cli {

enum class Format { table, csv, json };

struct Document {
    std::string_view command;  // "sweep"
    const Echo& echo;
    const Columns& columns;
};

void writeHead(Format format, const Document& document, std::string& out);
void writeRow(Format format, const Columns& columns, std::span<const Cell> cells,
              std::uint64_t index, std::string& out);
// `warnings`, when given: JSON ends with them as an array (the other formats
// show them as rows).
void writeTail(Format format, const std::vector<std::string>* warnings, std::string& out);

// One writer per format.
namespace table {
void head(const Document& document, std::string& out);
void row(const Columns& columns, std::span<const Cell> cells, std::string& out);
}  // namespace table
namespace csv {
void head(const Columns& columns, std::string& out);
void row(std::span<const Cell> cells, std::string& out);
}  // namespace csv
namespace json {
void head(const Document& document, std::string& out);
void row(const Columns& columns, std::span<const Cell> cells, std::uint64_t index, std::string& out);
void tail(const std::vector<std::string>* warnings, std::string& out);
// A JSON string literal, escaped.
void appendString(std::string& out, std::string_view text);
}  // namespace json

}  // namespace ridgecal::cli
