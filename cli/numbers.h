// Numbers in and out: a float read from an option's text as the interactive
// program reads a typed value (a double for the full-wave solver's options), and floats written shortest (every digit
// needed to give back the same float) or with fixed decimals for tables.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ridgecal::cli {

// The option's text as a finite float; throws UsageError naming the option.
float parseFloat(std::string_view option, std::string_view text);

// The option's text as a finite double, for options that go to the
// double-precision solver (a float would read 0.1 as a little above 0.1).
double parseDouble(std::string_view option, std::string_view text);

// The option's text as a whole number from `least` to `most`.
std::int64_t parseCount(std::string_view option, std::string_view text, std::int64_t least,
                        std::int64_t most);

// Appends the shortest text that reads back as the same float ("0.691", "1e-05").
void appendShortest(std::string& out, float value);
std::string shortest(float value);

// Appends the float with `decimals` digits after the point, correctly rounded.
void appendFixed(std::string& out, float value, int decimals);

// 10000000 as "10,000,000".
std::string grouped(std::uint64_t value);

}  // namespace ridgecal::cli
