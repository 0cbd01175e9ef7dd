// Builds one fixed-width output line item by item, the way a Fortran format
// list writes it: nX blanks, Fw.d reals, Iw integers, Aw padded text, quoted
// text as it stands, runs of one character. The line ends after its last item.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ridgecal::text {

// A real in an Fw.d field: rounded to nearest (exact binary ties to even),
// right-aligned; the zero before the point only where the field has room;
// w asterisks where the value does not fit; Inf, -Inf, NaN or Infinity for
// values that are not finite.
std::string formatF(float value, int w, int d);

// An integer right-aligned in w characters, or w asterisks.
std::string formatI(std::int64_t value, int w);

// Text in a field of w characters: padded with blanks, or cut to w.
std::string formatA(std::string_view value, int w);

class Line {
public:
    Line& x(int n);                        // nX
    Line& f(float value, int w, int d);    // Fw.d
    Line& i(std::int64_t value, int w);    // Iw
    Line& a(std::string_view value, int w);  // Aw
    Line& t(std::string_view quoted);      // quoted text, as it stands
    Line& run(int n, char ch);             // a run of n copies of ch
    Line& inch();                          // the inch mark after a dimension
    const std::string& str() const { return text_; }
    operator const std::string&() const { return text_; }  // NOLINT(google-explicit-constructor)

private:
    std::string text_;
};

}  // namespace ridgecal::text
