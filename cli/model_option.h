// --model: which model gives the figures, the closed form (the default: the
// documented model, as the interactive program has it) or the full wave (the
// atlas, or direct solves outside it); and the columns every subcommand with
// a frequency or a band gains from the full wave.
#pragma once

#include <string_view>
#include <vector>

#include "cli/command.h"
#include "cli/format.h"
#include "cli/progress.h"
#include "cli/echo.h"
#include "cli/refusal.h"
#include "cli/rows.h"
#include "ridgecal/analysis.h"

namespace CLI {
class App;
}

namespace ridgecal::cli {

void addModelOption(CLI::App& app, Model& model);
// "closed-form", "full-wave": the option's words.
std::string_view nameOf(Model model);

namespace columns {
// Where the row stands by the full wave's real modes: name(Validity).
Column fullWaveStatus();
// The closed form's figures off from the full wave: name(ClosedFormOff).
Column closedFormOff();
}  // namespace columns

// The closed form's figures off from the full wave get a column in CSV and
// JSON; a table has its warnings on standard error instead.
inline bool offColumn(Format format) { return format != Format::table; }

// A direct solve's progress on `progress` (shown only on a terminal).
FullWaveOptions solveOptions(Progress& progress, bool solveOutsideAtlas = true);

// The echo's options group, opened with the model, as every subcommand with --model has it.
EchoGroup modelEcho(Model model);

// The guide analysed by the model, a direct solve's progress shown; a refusal
// names the option by `sources`. `command` names the progress's lines.
CrossSection analyzedGuide(const Io& io, const Sources& sources, const Guide& guide, double breakdownField,
                           Model model, std::string_view command);

// The closed form's warnings on a table's standard error: each sentence of
// closedFormWarnings(section) (none for a full-wave section); and in every
// format the full wave's figures left empty because they did not converge
// (fullWaveWarnings).
void warnClosedForm(const Io& io, Format format, const CrossSection& section);

}  // namespace ridgecal::cli
