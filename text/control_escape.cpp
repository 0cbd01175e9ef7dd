/*
 * Copies the text byte by byte, keeping each byte from 0x20 up except 0x7F and writing the others
 * as \n, \r, \t or \x with two uppercase hex digits.
 */
#include "text/control_escape.h"

namespace ridgecal::text {

std::string escapedControls(std::string_view text) {
    constexpr char hexDigits[] = "0123456789ABCDEF";
    constexpr unsigned char firstPrintable = 0x20;
    constexpr unsigned char deleteCharacter = 0x7F;
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        const auto byte = static_cast<unsigned char>(ch);
        // Unsigned comparison keeps UTF-8 bytes from 0x80 up.
        if (byte >= firstPrintable && byte != deleteCharacter) {
            out += ch;
            continue;
        }
        switch (ch) {
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                out += "\\x";
                // 0x1B gives high nibble 1 and low nibble B: "\x1B".
                out += hexDigits[byte >> 4];
                out += hexDigits[byte & 0x0F];
        }
    }
    return out;
}

}  // namespace ridgecal::text
