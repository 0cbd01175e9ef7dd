// What every output format writes: a heading of columns (a key for JSON, a
// heading and a unit for CSV and tables) and rows of cells, each a number, a
// text or nothing (a value with no meaning at that point).
#pragma once

#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ridgecal::cli {

struct Column {
    std::string key;           // JSON member name: "z_pi"
    std::string heading;       // CSV heading without its unit: "Z(P,I)"
    std::string unit;          // "ohm"; empty for text and pure numbers
    int decimals = 4;          // table: digits after the point
    int width = 9;             // table: least width
    std::string shortHeading;  // table heading when the CSV one is too long
    bool text = false;         // holds words (a status, a name): left-aligned in a table
};

struct Cell {
    enum class Kind : unsigned char { empty, number, text };
    Kind kind = Kind::empty;
    float number = 0.0f;
    std::string_view text;
};

inline Cell emptyCell() { return {}; }
// Words; no words is an empty cell, as a missing number is.
inline Cell textCell(std::string_view text) {
    if (text.empty()) return {};
    return {Cell::Kind::text, 0.0f, text};
}
// A number; empty when it is not finite.
inline Cell numberCell(float value) {
    if (!std::isfinite(value)) return {};
    return {Cell::Kind::number, value, {}};
}
// A value that may be missing, converted to the output unit's float.
template <typename Convert>
Cell numberCell(const std::optional<double>& value, Convert convert) {
    if (!value) return {};
    return numberCell(convert(*value));
}

using Columns = std::vector<Column>;

}  // namespace ridgecal::cli
