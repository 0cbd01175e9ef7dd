// Decimal to double for short numbers: digits × 10^power in one rounding.
#include "atlas/short_decimal.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace ridgecal::atlas {
namespace {

constexpr int mostDigits = 15;  // below 2^53: every such integer is a double
constexpr int mostPower = 22;   // 10^22 is the largest power of ten a double holds exactly
constexpr std::array<double, mostPower + 1> powersOfTen{1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                        1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                        1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::optional<double> shortDecimal(std::string_view word) {
    std::size_t at = 0;
    const bool negative = at < word.size() && word[at] == '-';
    if (negative) ++at;
    std::uint64_t digits = 0;
    int significant = 0;  // digits counted from the first non-zero one
    int seen = 0;         // digits of the mantissa, leading zeros too
    int power = 0;        // the point moved to the right of the last digit
    bool point = false;
    for (; at < word.size() && (isDigit(word[at]) || (word[at] == '.' && !point)); ++at) {
        if (word[at] == '.') {
            point = true;
            continue;
        }
        ++seen;
        if (point) --power;
        if (significant == 0 && word[at] == '0') continue;
        if (++significant > mostDigits) return std::nullopt;
        digits = digits * 10 + static_cast<std::uint64_t>(word[at] - '0');
    }
    if (seen == 0) return std::nullopt;
    if (at < word.size() && (word[at] == 'e' || word[at] == 'E')) {
        ++at;
        const bool down = at < word.size() && word[at] == '-';
        if (at < word.size() && (word[at] == '-' || word[at] == '+')) ++at;
        int exponent = 0;
        int exponentDigits = 0;
        for (; at < word.size() && isDigit(word[at]); ++at) {
            if (++exponentDigits > 3) return std::nullopt;
            exponent = exponent * 10 + (word[at] - '0');
        }
        if (exponentDigits == 0) return std::nullopt;
        power += down ? -exponent : exponent;
    }
    if (at != word.size()) return std::nullopt;
    if (power < -mostPower || power > mostPower) return std::nullopt;
    const double magnitude = static_cast<double>(digits);  // exact
    const double value = power >= 0 ? magnitude * powersOfTen[static_cast<std::size_t>(power)]
                                     : magnitude / powersOfTen[static_cast<std::size_t>(-power)];
    return negative ? -value : value;
}

}  // namespace ridgecal::atlas
