#include "input/keyboard.h"

#include <istream>
#include <ostream>

#include "input/fatal_error.h"
#include "text/number_field.h"

namespace ridgecal {

namespace {

// The prompt as a message quotes it: without the blanks that indent it or
// separate it from the entry.
std::string_view promptWords(std::string_view prompt) {
    const auto first = prompt.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const auto last = prompt.find_last_not_of(' ');
    return prompt.substr(first, last - first + 1);
}

}  // namespace

Keyboard::Keyboard(std::istream& in, std::ostream& out) : in_(in), out_(out) {}

void Keyboard::line(std::string_view text) { out_ << text << '\n'; }

float Keyboard::number(std::string_view prompt) {
    const std::string typed = entry(prompt, "a number");
    const auto value = text::readNumberField(typed);
    if (!value) {
        // Quote the field that was read, not whatever follows it on the line.
        throw FatalError("expected a number at \"" + std::string(promptWords(prompt)) +
                         "\" but read \"" + typed.substr(0, text::numberFieldWidth) + "\"");
    }
    return *value;
}

int Keyboard::selection(std::string_view prompt) { return text::nearestInt(number(prompt)); }

std::string Keyboard::text(std::string_view prompt, std::size_t width) {
    return text::readTextField(entry(prompt, "a text entry"), width);
}

// Writes the prompt, leaves the cursor behind it and reads one line. A last
// line without its line end still counts; only no more characters at all is
// the end of the input.
std::string Keyboard::entry(std::string_view prompt, std::string_view expected) {
    out_ << prompt << std::flush;
    std::string typed;
    if (!std::getline(in_, typed)) {
        throw FatalError("input ended at \"" + std::string(promptWords(prompt)) + "\" while " +
                         std::string(expected) + " was expected");
    }
    return std::string(text::withoutLineEnd(typed));
}

}  // namespace ridgecal
