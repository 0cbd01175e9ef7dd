# Writes a C++ source holding the shipped atlas's text, run at build time:
#   cmake -DINPUT=ridge-guides.atlas -DOUTPUT=shipped_text.cpp -P embed.cmake
# Each line of the file becomes one string literal of an array (a line is a
# few hundred bytes, well within the length every compiler must take, where
# the whole file as one literal would not be); shippedText() joins them.
# The file is text (docs/atlas-format.md): only the backslash, the quote and
# the line end need escaping.
cmake_minimum_required(VERSION 3.25)

file(READ "${INPUT}" text)
file(SIZE "${INPUT}" size)
string(REPLACE "\\" "\\\\" text "${text}")
string(REPLACE "\"" "\\\"" text "${text}")
string(REPLACE "\t" "\\t" text "${text}")
string(REPLACE "\r" "\\r" text "${text}")
string(REPLACE "\n" "\\n\",\n    \"" text "${text}")

file(WRITE "${OUTPUT}.new"
"// Generated from atlas/ridge-guides.atlas by atlas/embed.cmake at build time.
#include \"atlas/shipped.h\"

namespace ridgecal::atlas {
namespace {
const char* const lines[] = {
    \"${text}\",
};
}  // namespace

std::string shippedText() {
    std::string text;
    text.reserve(${size});
    for (const char* line : lines) text += line;
    return text;
}

}  // namespace ridgecal::atlas
")
# Only a changed text touches the source, so that a rerun does not recompile it.
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
