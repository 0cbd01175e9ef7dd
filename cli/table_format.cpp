// A table for people: the inputs, then columns of fixed width (so rows can be
// written as they come) under a heading with units. A value with no meaning
// at a row is shown as '-'.
#include <algorithm>
#include <variant>

#include "cli/format.h"
#include "cli/numbers.h"
#include "ridgecal/ridgecal.h"

namespace ridgecal::cli::table {
namespace {

// Two spaces between columns. They are counted into the width of the rule under the headings.
constexpr std::string_view gap = "  ";
constexpr std::string_view noValue = "-";

// The short heading is used when it is set, and the long one otherwise.
const std::string& headingOf(const Column& column) {
    return column.shortHeading.empty() ? column.heading : column.shortHeading;
}

// A unit of ohms gives "(ohms)". A column with no unit gives an empty string.
std::string unitOf(const Column& column) {
    return column.unit.empty() ? std::string() : "(" + column.unit + ")";
}

// The widest of the declared width (at least 1), the heading and the unit. For example, width 5,
// heading "gap d" and unit "(in)" give 5. Every row uses the same width, so rows line up as they
// stream.
std::size_t widthOf(const Column& column) {
    return std::max({static_cast<std::size_t>(std::max(column.width, 1)), headingOf(column).size(),
                     unitOf(column).size()});
}

void pad(std::string& out, std::size_t count) { out.append(count, ' '); }

// Appends `text` in the column's width: right-aligned for numbers, left for words.
void appendAligned(std::string& out, const Column& column, std::string_view text, bool last) {
    const std::size_t width = widthOf(column);
    // Text longer than the width gets no fill. It overflows and pushes the later columns of that
    // line right.
    const std::size_t fill = text.size() < width ? width - text.size() : 0;
    if (column.text) {
        out.append(text);
        // The last text column is not padded, which avoids trailing spaces on the line.
        if (!last) pad(out, fill);
    } else {
        pad(out, fill);
        out.append(text);
    }
}

void endLine(std::string& out) {
    while (!out.empty() && out.back() == ' ') out.pop_back();
    out.push_back('\n');
}

std::string itemText(const EchoItem& item) {
    std::string text;
    if (const auto* number = std::get_if<float>(&item.value)) {
        text = shortest(*number);
    } else if (const auto* count = std::get_if<std::int64_t>(&item.value)) {
        text = std::to_string(*count);
    } else if (const auto* words = std::get_if<std::string>(&item.value)) {
        text = *words;
    } else {
        // Any value that is not a float, an integer or a string is shown as "none".
        text = "none";
    }
    if (!item.unit.empty()) text += " " + item.unit;
    return text;
}

// "breakdown_field" becomes "breakdown field".
std::string spaced(std::string key) {
    std::replace(key.begin(), key.end(), '_', ' ');
    return key;
}

}  // namespace

// Writes the title with the library version, one line per echo group, a blank line, the headings,
// the units, and a rule of dashes as wide as all the columns together.
void head(const Document& document, std::string& out) {
    out.append("ridgecal ");
    out.append(document.command);
    out.append(" (");
    out.append(version());
    out.append(")\n");
    for (const EchoGroup& group : document.echo) {
        out.append(spaced(group.key));
        out.append(":");
        for (std::size_t i = 0; i < group.items.size(); ++i) {
            out.append(i == 0 ? " " : ", ");
            out.append(spaced(group.items[i].key));
            out.push_back(' ');
            out.append(itemText(group.items[i]));
        }
        out.push_back('\n');
    }
    out.push_back('\n');
    const Columns& columns = document.columns;
    std::size_t total = 0;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (i > 0) out.append(gap);
        appendAligned(out, columns[i], headingOf(columns[i]), i + 1 == columns.size());
        // Sums the column widths plus a gap before each column after the first. The rule matches
        // the width of the heading line, trailing spaces included.
        total += widthOf(columns[i]) + (i > 0 ? gap.size() : 0);
    }
    endLine(out);
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (i > 0) out.append(gap);
        appendAligned(out, columns[i], unitOf(columns[i]), i + 1 == columns.size());
    }
    endLine(out);
    out.append(total, '-');
    out.push_back('\n');
}

void row(const Columns& columns, std::span<const Cell> cells, std::string& out) {
    std::string number;
    // Cells past the last column are dropped. Fewer cells than columns simply end the line early.
    for (std::size_t i = 0; i < cells.size() && i < columns.size(); ++i) {
        if (i > 0) out.append(gap);
        const Cell& cell = cells[i];
        const bool last = i + 1 == columns.size();
        switch (cell.kind) {
            case Cell::Kind::empty:
                // A missing number is shown as '-', and a missing word as blank.
                appendAligned(out, columns[i], columns[i].text ? std::string_view() : noValue, last);
                break;
            case Cell::Kind::number:
                number.clear();
                // Numbers are written with the column's fixed number of decimals.
                appendFixed(number, cell.number, columns[i].decimals);
                appendAligned(out, columns[i], number, last);
                break;
            case Cell::Kind::text: appendAligned(out, columns[i], cell.text, last); break;
        }
    }
    endLine(out);
}

}  // namespace ridgecal::cli::table
