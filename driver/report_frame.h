// The lines that frame every run: the report header before it, the rule and
// storage lines after it, and the next-operation menu (console only).
#pragma once

#include <string>
#include <string_view>

#include "driver/layout_types.h"
#include "model/design_record.h"

namespace ridgecal::layout {

// Program name, the date and time stamp of the run, and the ridge type
// (m = 2 single ridge, otherwise double ridge).
Lines reportHeader(const Blk1& stamp, int m);
// The rule line that closes a run.
std::string ruleLine();
// The name of the report file, blank-padded to 20 characters.
std::string storageLine(std::string_view fn);
// The next-operation menu; its prompt follows without a line end.
Lines nextOperationMenu();
inline constexpr std::string_view nextOperationPrompt = "      OPERATION selected= ";

}  // namespace ridgecal::layout
