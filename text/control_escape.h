// User text as a one-line message echoes it: control characters written as
// escapes, so that a value with a line end or a terminal control sequence
// reads as what was typed and cannot break or recolour the message.
#pragma once

#include <string>
#include <string_view>

namespace ridgecal::text {

// `text` with each control character (0x00 to 0x1F and 0x7F) written as an
// escape: \n, \r, \t, or \xHH for the others. Everything else is kept.
std::string escapedControls(std::string_view text);

}  // namespace ridgecal::text
