#include "text/fortran_line.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <vector>

namespace ridgecal::text {

namespace {

std::string stars(int w) { return std::string(static_cast<std::size_t>(w > 0 ? w : 0), '*'); }

std::string rightAligned(const std::string& s, int w) {
    const auto width = static_cast<std::size_t>(w);
    if (s.size() > width) return stars(w);
    return std::string(width - s.size(), ' ') + s;
}

// Text a Fortran runtime writes for a value that is not finite.
std::string notFinite(float value, int w) {
    if (std::isnan(value)) return rightAligned("NaN", w);
    const bool negative = std::signbit(value);
    const std::string longForm = negative ? "-Infinity" : "Infinity";
    const std::string shortForm = negative ? "-Inf" : "Inf";
    if (static_cast<int>(longForm.size()) <= w) return rightAligned(longForm, w);
    return rightAligned(shortForm, w);
}

}  // namespace

std::string formatF(float value, int w, int d) {
    if (!std::isfinite(value)) return notFinite(value, w);
    // printf rounds the exact binary value, ties to even, as the runtime does.
    // A float has at most 39 digits before the point: the buffer holds any
    // field the layouts ask for, and a longer one is measured first.
    std::array<char, 96> buffer{};
    const int size = std::snprintf(buffer.data(), buffer.size(), "%.*f", d, static_cast<double>(value));
    if (size <= 0) return stars(w);  // the runtime could not write the value
    std::string s;
    if (static_cast<std::size_t>(size) < buffer.size()) {
        s.assign(buffer.data(), static_cast<std::size_t>(size));
    } else {
        std::vector<char> wide(static_cast<std::size_t>(size) + 1);
        std::snprintf(wide.data(), wide.size(), "%.*f", d, static_cast<double>(value));
        s.assign(wide.data(), static_cast<std::size_t>(size));
    }
    if (d == 0) s += '.';  // an F field always shows its decimal point
    const auto width = static_cast<std::size_t>(w);
    if (s.size() > width) {
        // The zero before the point goes first when the field lacks room.
        if (s.rfind("0.", 0) == 0) {
            s.erase(0, 1);
        } else if (s.rfind("-0.", 0) == 0) {
            s.erase(1, 1);
        }
    }
    return rightAligned(s, w);
}

std::string formatI(std::int64_t value, int w) { return rightAligned(std::to_string(value), w); }

std::string formatA(std::string_view value, int w) {
    const auto width = static_cast<std::size_t>(w);
    std::string s(value.substr(0, width));
    s.resize(width, ' ');
    return s;
}

Line& Line::x(int n) { return run(n, ' '); }

Line& Line::f(float value, int w, int d) {
    text_ += formatF(value, w, d);
    return *this;
}

Line& Line::i(std::int64_t value, int w) {
    text_ += formatI(value, w);
    return *this;
}

Line& Line::a(std::string_view value, int w) {
    text_ += formatA(value, w);
    return *this;
}

Line& Line::t(std::string_view quoted) {
    text_ += quoted;
    return *this;
}

Line& Line::run(int n, char ch) {
    text_.append(static_cast<std::size_t>(n > 0 ? n : 0), ch);
    return *this;
}

Line& Line::inch() { return t("\""); }

}  // namespace ridgecal::text
