// Figures and refusals as the front ends write them.
#include "ridgecal/figure_text.h"

#include "ridgecal/units.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <version>

#if defined(__cpp_lib_to_chars)
#include <charconv>
#endif

namespace ridgecal {
namespace {

// Large enough for any float in shortest form (the largest has 39 digits).
constexpr std::size_t floatText = 64;
// Significant digits that always read back as the same float.
constexpr int floatDigits = 9;

// std::to_chars's shortest form for a standard library without the
// floating-point overloads (Emscripten's): the fewest significant digits
// whose correctly rounded text reads back as the same float, then fixed or
// scientific notation, whichever is shorter, fixed on a tie.
[[maybe_unused]] std::string shortestByPrintf(float value) {
    std::array<char, floatText> text{};
    int digits = 1;
    for (; digits < floatDigits; ++digits) {
        std::snprintf(text.data(), text.size(), "%.*e", digits - 1, static_cast<double>(value));
        if (std::strtof(text.data(), nullptr) == value) break;
    }
    std::snprintf(text.data(), text.size(), "%.*e", digits - 1, static_cast<double>(value));
    std::string scientific(text.data());
    const std::size_t e = scientific.find('e');
    const int exponent = std::atoi(scientific.c_str() + e + 1);
    const bool negative = scientific.front() == '-';
    std::string mantissa;  // the significant digits alone
    for (std::size_t i = negative ? 1 : 0; i < e; ++i) {
        if (scientific[i] != '.') mantissa.push_back(scientific[i]);
    }
    std::string fixed = negative ? "-" : "";
    const auto count = static_cast<int>(mantissa.size());
    if (exponent < 0) {
        fixed += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + mantissa;
    } else if (count <= exponent + 1) {
        fixed += mantissa + std::string(static_cast<std::size_t>(exponent + 1 - count), '0');
    } else {
        const std::size_t point = static_cast<std::size_t>(exponent) + 1;  // digits before the point
        fixed += mantissa.substr(0, point) + "." + mantissa.substr(point);
    }
    return fixed.size() <= scientific.size() ? fixed : scientific;
}

}  // namespace

std::string shortestText(float value) {
#if defined(__cpp_lib_to_chars)
    std::array<char, floatText> text{};
    const auto result = std::to_chars(text.data(), text.data() + text.size(), value);
    return {text.data(), result.ptr};
#else
    return shortestByPrintf(value);
#endif
}

std::string reasonInUnit(const InvalidInput& refusal, double siPerUnit, std::string_view unit) {
    const std::string& reason = refusal.reason();
    if (refusal.unit().empty() || unit.empty()) return reason;
    const std::string ending = " " + refusal.unit() + ")";
    std::string text;
    std::size_t from = 0;
    for (std::size_t open = reason.find('('); open != std::string::npos; open = reason.find('(', open + 1)) {
        const char* const start = reason.c_str() + open + 1;
        char* stop = nullptr;
        const double value = std::strtod(start, &stop);
        const auto after = static_cast<std::size_t>(stop - reason.c_str());
        if (stop == start || reason.compare(after, ending.size(), ending) != 0) continue;
        text += reason.substr(from, open + 1 - from);
        text += shortestText(static_cast<float>(value / siPerUnit)) + " " + std::string(unit) + ")";
        from = after + ending.size();
    }
    return text + reason.substr(from);
}

std::string csvField(std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
    std::string field = "\"";
    for (const char ch : text) {
        if (ch == '"') field.push_back('"');
        field.push_back(ch);
    }
    return field + "\"";
}

ShownUnit shownUnit(FigureUnit unit, bool lossPerFoot) {
    switch (unit) {
        case FigureUnit::loss:
            return lossPerFoot ? ShownUnit{unitNames::decibelsPerFoot, 1.0 / units::metresPerFoot}
                               : ShownUnit{unitNames::decibelsPerMetre, 1.0};
        case FigureUnit::frequency: return {unitNames::gigahertz, units::hertzPerGigahertz};
        case FigureUnit::impedance: return {unitNames::ohm, 1.0};
        case FigureUnit::power: return {unitNames::kilowatt, units::wattsPerKilowatt};
        case FigureUnit::share: return {unitNames::percent, 0.01};
        case FigureUnit::ratio: break;
    }
    return {"", 1.0};
}

}  // namespace ridgecal
