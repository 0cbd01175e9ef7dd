/*
 * Reads the 13-column number field by dropping its blanks, checking what remains against a sign,
 * mantissa and exponent pattern that rewrites D or d as E, and passing only that checked text to
 * strtof. The other helpers pad or cut a text field, round a float to a clamped int and strip one
 * line end.
 */
#include "text/number_field.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace ridgecal::text {

namespace {

bool isDigit(char ch) { return ch >= '0' && ch <= '9'; }

// Checks the blank-free field against: sign, digits with optional point
// (at least one digit), optional exponent letter E or D with optional sign
// and at least one digit. Returns the field in the form strtof reads.
std::optional<std::string> normalized(const std::string& field) {
    std::size_t pos = 0;
    std::string out;
    // A sign may lead the mantissa; "--1" fails because the second minus is not a digit.
    if (pos < field.size() && (field[pos] == '+' || field[pos] == '-')) out += field[pos++];
    int mantissaDigits = 0;
    bool point = false;
    while (pos < field.size()) {
        const char ch = field[pos];
        if (isDigit(ch)) {
            ++mantissaDigits;
        } else if (ch == '.' && !point) {
            point = true;
        } else {
            break;
        }
        out += ch;
        ++pos;
    }
    // Needs a digit before any exponent: "+", "." and "E5" are refused here.
    if (mantissaDigits == 0) return std::nullopt;
    if (pos == field.size()) return out;
    const char letter = field[pos];
    if (letter != 'E' && letter != 'e' && letter != 'D' && letter != 'd') return std::nullopt;
    // Writes E for either letter and case, so strtof, which does not read D, accepts "1.5d-2" as
    // 0.015.
    out += 'E';
    ++pos;
    if (pos < field.size() && (field[pos] == '+' || field[pos] == '-')) out += field[pos++];
    int exponentDigits = 0;
    while (pos < field.size() && isDigit(field[pos])) {
        out += field[pos++];
        ++exponentDigits;
    }
    // Needs exponent digits and nothing after them: "1E" and "1E5x" are refused.
    if (exponentDigits == 0 || pos != field.size()) return std::nullopt;
    return out;
}

}  // namespace

std::optional<float> readNumberField(std::string_view line) {
    std::string field;
    // Only spaces are dropped; a tab stays and then fails the pattern.
    for (const char ch : line.substr(0, numberFieldWidth)) {
        if (ch != ' ') field += ch;
    }
    if (field.empty()) return 0.0f;
    const auto text = normalized(field);
    if (!text) return std::nullopt;
    errno = 0;
    char* end = nullptr;
    const float value = std::strtof(text->c_str(), &end);
    // The whole checked text must be consumed.
    if (end != text->c_str() + text->size()) return std::nullopt;
    // Overflow makes strtof return infinity: "1E39" is refused, while "1E38" is kept.
    if (!std::isfinite(value)) return std::nullopt;  // beyond the single-precision range
    return value;
}

std::string readTextField(std::string_view line, std::size_t width) {
    std::string s(line.substr(0, width));
    s.resize(width, ' ');
    return s;
}

int nearestInt(float value) {
    if (std::isnan(value)) return 0;
    const float r = std::round(value);  // halves away from zero
    // 2147483648 is 2^31, exact as a float; at or above it the cast would overflow, so it clamps.
    // -2^31 itself passes through.
    if (r >= 2147483648.0f) return std::numeric_limits<int>::max();
    if (r < -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(r);
}

std::string_view withoutLineEnd(std::string_view line) {
    // A newline is stripped first, then a carriage return, so "\r\n" and a lone "\r" both go.
    if (!line.empty() && line.back() == '\n') line.remove_suffix(1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

}  // namespace ridgecal::text
