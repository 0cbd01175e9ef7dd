// The defaults file: 21 fixed-column lines that give the design record its
// first values and the dialog its fallbacks. Read once, on the first pass.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/design_record.h"

namespace ridgecal {

inline constexpr std::string_view defaultsFileName = "Ridgecal.DEF";

// Why a defaults file was refused, and the label of the entry at fault.
struct DefaultsFault {
    enum class Kind { badEntry, endOfFile };
    Kind kind = Kind::badEntry;
    std::string label;  // "1st line.", "A.", ... "FN."
};

// Reads the 21 lines from `file` into the record. On a fault nothing of the
// file is stored and the fault is returned. Lines after line 21 are not read.
std::optional<DefaultsFault> readDefaults(std::istream& file, DesignRecord& rec);

// The two console lines that report a fault.
std::vector<std::string> defaultsFaultMessage(const DefaultsFault& fault);

// Opens "Ridgecal.DEF" in `folder` and reads it. A refused file writes its
// message to `out` and gives false. A file that cannot be opened throws
// FatalError naming the file and the reason, before anything is written.
bool loadDefaultsFile(const std::filesystem::path& folder, DesignRecord& rec, std::ostream& out);

// Whether the report file `name` (trailing blanks ignored) in `folder` is the
// defaults file itself: the resolved files are compared, so "./Ridgecal.DEF",
// a link to it, or another spelling of it on a folder that ignores case all
// count. A name that resolves to no existing file is never the defaults file.
bool namesDefaultsFile(const std::filesystem::path& folder, std::string_view name);

}  // namespace ridgecal
