// The reader of the atlas file (docs/atlas-format.md): its text into plain
// data, refusing a file that is not exactly what the format says.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string_view>

#include "atlas/data.h"

namespace ridgecal::atlas {

// Nodes per axis at most.
inline constexpr int mostAxisNodes = 100'000;

// Nodes per ridge type at most: a bound on what a file can make the reader
// allocate (about 200 bytes a node).
inline constexpr std::size_t mostNodes = 4'000'000;

// A file the reader refuses. what() names the line: "line 7: ...".
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The atlas held by `text`, the whole file. Throws FormatError.
Data readAtlas(std::string_view text);

}  // namespace ridgecal::atlas
