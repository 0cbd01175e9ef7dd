// The one keyboard reader of the program. A prompt is written without a line
// end and flushed; the entry is one line; nothing is echoed after it. An entry
// that cannot be read, or the end of the input, throws FatalError.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

namespace ridgecal {

class Keyboard {
public:
    Keyboard(std::istream& in, std::ostream& out);

    // Console output of the dialog and the driver.
    std::ostream& out() { return out_; }
    void line(std::string_view text);  // one line and its line end

    // A number read from columns 1 to 13 of the entry; blank reads 0.
    float number(std::string_view prompt);
    // A menu selection: the nearest integer to the number, halves away from zero.
    int selection(std::string_view prompt);
    // A text entry: columns 1 to `width`, filled up with blanks.
    std::string text(std::string_view prompt, std::size_t width);

private:
    // One line after the prompt; `expected` names the entry in the message at
    // the end of the input.
    std::string entry(std::string_view prompt, std::string_view expected);

    std::istream& in_;
    std::ostream& out_;
};

}  // namespace ridgecal
