// One JSON object per run: the command, the version, the inputs, the unit of
// every column, then the rows (null for a value with no meaning). Each row
// is one line, so that a long run streams.
#include <array>
#include <variant>

#include "cli/format.h"
#include "cli/numbers.h"
#include "ridgecal/ridgecal.h"

namespace ridgecal::cli::json {
namespace {

constexpr std::string_view hexDigits = "0123456789abcdef";
// Four spaces, so each row and each warning sits one level inside the two-space members of the
// top-level object.
constexpr std::string_view rowIndent = "    ";

void appendMember(std::string& out, std::string_view key) {
    appendString(out, key);
    out.append(": ");
}

// JSON has no literal for NaN or infinity, so a non-finite float becomes null, as does any
// alternative of the variant that is not a float, a 64-bit count or a string.
void appendItemValue(std::string& out, const EchoItem& item) {
    if (const auto* number = std::get_if<float>(&item.value)) {
        if (std::isfinite(*number)) {
            appendShortest(out, *number);
        } else {
            out.append("null");
        }
    } else if (const auto* count = std::get_if<std::int64_t>(&item.value)) {
        out.append(std::to_string(*count));
    } else if (const auto* text = std::get_if<std::string>(&item.value)) {
        appendString(out, *text);
    } else {
        out.append("null");
    }
}

// The group's unit leads when it has one, and an item states its own unit only when it differs.
// For example, a group in "mm" holding a "frequency" item in "GHz" gains "frequency_unit": "GHz"
// right after that item. The separate lambda puts ", " before every member except the first.
void appendGroup(std::string& out, const EchoGroup& group) {
    out.push_back('{');
    bool first = true;
    const auto separate = [&] {
        if (!first) out.append(", ");
        first = false;
    };
    if (!group.unit.empty()) {
        separate();
        appendMember(out, "unit");
        appendString(out, group.unit);
    }
    for (const EchoItem& item : group.items) {
        separate();
        appendMember(out, item.key);
        appendItemValue(out, item);
        if (!item.unit.empty() && item.unit != group.unit) {
            out.append(", ");
            appendMember(out, item.key + "_unit");
            appendString(out, item.unit);
        }
    }
    out.push_back('}');
}

}  // namespace

void appendString(std::string& out, std::string_view text) {
    out.push_back('"');
    for (const char ch : text) {
        const auto byte = static_cast<unsigned char>(ch);
        switch (ch) {
            case '"': out.append("\\\""); break;
            case '\\': out.append("\\\\"); break;
            case '\n': out.append("\\n"); break;
            case '\r': out.append("\\r"); break;
            case '\t': out.append("\\t"); break;
            default:
                if (byte < 0x20) {
                    out.append("\\u00");
                    out.push_back(hexDigits[byte >> 4]);
                    out.push_back(hexDigits[byte & 0x0f]);
                } else {
                    out.push_back(ch);
                }
        }
    }
    out.push_back('"');
}

// Writes everything up to the opening bracket of "rows", so row must follow for each row and then
// tail must close the document. With no echo groups, inputs is written as {} on one line.
void head(const Document& document, std::string& out) {
    out.append("{\n  ");
    appendMember(out, "command");
    appendString(out, document.command);
    out.append(",\n  ");
    appendMember(out, "version");
    appendString(out, version());
    out.append(",\n  ");
    appendMember(out, "inputs");
    out.append("{");
    for (std::size_t i = 0; i < document.echo.size(); ++i) {
        out.append(i == 0 ? "\n    " : ",\n    ");
        appendMember(out, document.echo[i].key);
        appendGroup(out, document.echo[i]);
    }
    out.append(document.echo.empty() ? "},\n  " : "\n  },\n  ");
    appendMember(out, "units");
    out.push_back('{');
    bool first = true;
    for (const Column& column : document.columns) {
        // A column without a unit, such as a text column, gets no entry in "units".
        if (column.unit.empty()) continue;
        if (!first) out.append(", ");
        first = false;
        appendMember(out, column.key);
        appendString(out, column.unit);
    }
    out.append("},\n  ");
    appendMember(out, "rows");
    out.push_back('[');
}

// The first row is preceded by a newline alone and every later row by a comma, which relies on
// index counting from 0. The loop stops at the shorter of cells and columns, so extra entries on
// either side are dropped.
void row(const Columns& columns, std::span<const Cell> cells, std::uint64_t index, std::string& out) {
    out.append(index == 0 ? "\n" : ",\n");
    out.append(rowIndent);
    out.push_back('{');
    for (std::size_t i = 0; i < cells.size() && i < columns.size(); ++i) {
        if (i > 0) out.append(", ");
        appendMember(out, columns[i].key);
        const Cell& cell = cells[i];
        switch (cell.kind) {
            case Cell::Kind::empty: out.append("null"); break;
            case Cell::Kind::number: appendShortest(out, cell.number); break;
            case Cell::Kind::text: appendString(out, cell.text); break;
        }
    }
    out.push_back('}');
}

// Closes the rows array. The warnings member appears only for a non-null pointer: null leaves the
// key out, and an empty vector writes "warnings": [].
void tail(const std::vector<std::string>* warnings, std::string& out) {
    out.append("\n  ]");
    if (warnings != nullptr) {
        out.append(",\n  ");
        appendMember(out, "warnings");
        out.push_back('[');
        for (std::size_t i = 0; i < warnings->size(); ++i) {
            out.append(i == 0 ? "\n" : ",\n");
            out.append(rowIndent);
            appendString(out, (*warnings)[i]);
        }
        out.append(warnings->empty() ? "]" : "\n  ]");
    }
    out.append("\n}\n");
}

}  // namespace ridgecal::cli::json
