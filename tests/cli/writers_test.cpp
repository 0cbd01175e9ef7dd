// The three writers on awkward text: CSV quotes what RFC 4180 says it must,
// JSON escapes what it must, a table keeps its columns where the words and
// the missing values are.
#include <gtest/gtest.h>

#include "cli/format.h"

namespace ridgecal::cli {
namespace {

// The table is built from this column's 8-wide field and 2 decimals, while CSV and JSON write the
// number in full; its heading and unit join to "Z(P,I) (ohm)", whose comma makes CSV quote the
// heading.
const Columns columns = {
    {"z_pi", "Z(P,I)", "ohm", 2, 8, {}, false},
    {"note", "note", "", 0, 12, {}, true},
    {"status", "status", "", 0, 1, {}, true},
};

// Each text cell holds something a writer must treat specially: a quote and a comma for CSV, and a
// line break, a tab and control byte 0x01 that JSON escapes.
const Cell awkward[] = {numberCell(136.47484f), textCell("a \"b\", c"), textCell("line\nbreak\ttab\x01")};
// Missing values come out as an empty CSV field, JSON null and a "-" in the table for the number
// column, but as blanks for the text column.
const Cell missing[] = {emptyCell(), emptyCell(), textCell("below cutoff")};

TEST(CliCsv, QuotesHeadingsAndFieldsWithCommasQuotesOrLineBreaks) {
    std::string out;
    // Every CSV line, heading included, ends in CRLF.
    csv::head(columns, out);
    csv::row(awkward, out);
    csv::row(missing, out);
    EXPECT_EQ(out,
              "\"Z(P,I) (ohm)\",note,status\r\n"
              "136.47484,\"a \"\"b\"\", c\",\"line\nbreak\ttab\x01\"\r\n"
              ",,below cutoff\r\n");
}

TEST(CliJson, EscapesTextAndWritesNullForMissingValues) {
    std::string out;
    // The index decides the separator: row 0 starts with a line break and indent, and later rows
    // start with a comma first.
    json::row(columns, awkward, 0, out);
    json::row(columns, missing, 1, out);
    EXPECT_EQ(out,
              "\n    {\"z_pi\": 136.47484, \"note\": \"a \\\"b\\\", c\", \"status\": \"line\\nbreak\\ttab\\u0001\"}"
              ",\n    {\"z_pi\": null, \"note\": null, \"status\": \"below cutoff\"}");
}

TEST(CliJson, NonFiniteNumbersAreNeverWritten) {
    // Infinity and NaN become empty cells, so JSON writes null for them.
    EXPECT_EQ(numberCell(std::numeric_limits<float>::infinity()).kind, Cell::Kind::empty);
    EXPECT_EQ(numberCell(std::numeric_limits<float>::quiet_NaN()).kind, Cell::Kind::empty);
}

TEST(CliTable, FixedWidthsAMarkForMissingNumbersAndNoTrailingBlanks) {
    std::string out;
    table::row(columns, awkward, out);
    table::row(columns, missing, out);
    // The empty last cell and the short note give no trailing blanks, so the line ends right after
    // "x".
    const Cell shortNote[] = {numberCell(5.0f), textCell("x"), emptyCell()};
    table::row(columns, shortNote, out);
    EXPECT_EQ(out,
              "  136.47  a \"b\", c      line\nbreak\ttab\x01\n"
              "       -                below cutoff\n"
              "    5.00  x\n");
}

}  // namespace
}  // namespace ridgecal::cli
