/*
 * Reads option texts into finite floats, finite doubles and bounded whole numbers, throwing
 * UsageError with the option and its text quoted, and writes floats either shortest or with fixed
 * decimals, and whole numbers with thousands commas. parseFloat and parseDouble share one template
 * that drops a single leading '+', which from_chars does not accept, and then tells a malformed
 * text apart from one outside the type's range. parseCount builds its range wording with grouped
 * before it checks, so every refusal it throws names both bounds.
 */
#include "cli/numbers.h"

#include <array>
#include <charconv>
#include <cmath>
#include <system_error>

#include "cli/usage_error.h"
#include "ridgecal/figure_text.h"

namespace ridgecal::cli {
namespace {

// Large enough for any float in fixed form with up to 9 decimals (the
// largest float has 39 integer digits).
constexpr std::size_t numberBuffer = 64;

std::string quoted(std::string_view option, std::string_view text, std::string_view reason) {
    return std::string(option) + " " + std::string(text) + ": " + std::string(reason);
}

}  // namespace

namespace {

template <typename Number>
Number parseNumber(std::string_view option, std::string_view text, std::string_view precision) {
    std::string_view digits = text;
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    Number value = 0;
    const char* const end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value);
    // A lone "+" is empty once stripped, and "1.5x" stops short of the end, so both are "not a
    // number". A text that parsed fully but was out of range falls through to the next check and
    // gets the range wording: "1e50" read as a float gives "outside the range of single
    // precision".
    if (digits.empty() || stop != end || (error != std::errc() && error != std::errc::result_out_of_range)) {
        throw UsageError(quoted(option, text, "not a number"));
    }
    // from_chars accepts "inf" and "nan" as text, so only isfinite keeps them out.
    if (error == std::errc::result_out_of_range || !std::isfinite(value)) {
        throw UsageError(quoted(option, text, "outside the range of " + std::string(precision)));
    }
    return value;
}

}  // namespace

float parseFloat(std::string_view option, std::string_view text) {
    return parseNumber<float>(option, text, "single precision");
}

double parseDouble(std::string_view option, std::string_view text) {
    return parseNumber<double>(option, text, "double precision");
}

// No '+' is stripped here, so "+3" is refused. An out-of-range text gets the same wording as one
// outside least..most: "--jobs 0" with 1..64 gives "--jobs 0: must be a whole number from 1 to
// 64".
std::int64_t parseCount(std::string_view option, std::string_view text, std::int64_t least,
                        std::int64_t most) {
    std::int64_t value = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    const std::string range = "must be a whole number from " + grouped(static_cast<std::uint64_t>(least)) +
                              " to " + grouped(static_cast<std::uint64_t>(most));
    if (text.empty() || stop != end || error != std::errc() || value < least || value > most) {
        throw UsageError(quoted(option, text, range));
    }
    return value;
}

void appendShortest(std::string& out, float value) { out += shortestText(value); }

std::string shortest(float value) { return shortestText(value); }

// The float is widened to double without loss, so the rounding to `decimals` is of the float's
// exact value: 0.1f with 3 decimals gives "0.100".
void appendFixed(std::string& out, float value, int decimals) {
    std::array<char, numberBuffer> text{};
    const auto result = std::to_chars(text.data(), text.data() + text.size(),
                                      static_cast<double>(value), std::chars_format::fixed, decimals);
    out.append(text.data(), result.ptr);
}

std::string grouped(std::uint64_t value) {
    std::string digits = std::to_string(value);
    // Commas are inserted from the right, so the positions still to be visited are not shifted:
    // "1234567" becomes "1234,567" at i=7 and then "1,234,567" at i=4, and the loop stops at i=1.
    for (std::size_t i = digits.size(); i > 3; i -= 3) digits.insert(i - 3, 1, ',');
    return digits;
}

}  // namespace ridgecal::cli
