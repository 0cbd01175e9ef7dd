// Control characters in echoed user text: each written as an escape, so the
// message stays on one line and shows what was typed.
#include <gtest/gtest.h>

#include <string>

#include "text/control_escape.h"

namespace ridgecal::text {
namespace {

TEST(EscapedControls, ControlCharactersBecomeEscapesAndTheRestIsKept) {
    struct Case {
        std::string typed;
        std::string shown;
    };
    const Case cases[] = {
        {"1\n2", "1\\n2"},
        {"a\r\nb", "a\\r\\nb"},
        {"\tWRD-750", "\\tWRD-750"},
        {"\x1b[31mred", "\\x1B[31mred"},
        {std::string("a\0b", 3), "a\\x00b"},
        {"\x7f", "\\x7F"},
        {"\x1f ~", "\\x1F ~"},
        {"0.5 in, caf\xc3\xa9 \\n", "0.5 in, caf\xc3\xa9 \\n"},  // printable, UTF-8 and a typed backslash kept
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(escapedControls(c.typed), c.shown) << c.shown;
    }
}

}  // namespace
}  // namespace ridgecal::text
