// The wall options (metal or resistivity, finish or roughness) of the
// subcommands that give the conductor loss, and the breakdown field of those
// that give the peak power. The default wall is the library's
// (ridgecal::defaultWall(): aluminum, smooth); the command line does not read
// Ridgecal.DEF, whose RES and SR only the interactive program takes.
#pragma once

#include <string>

#include "cli/echo.h"
#include "cli/refusal.h"
#include "cli/units.h"
#include "ridgecal/guide.h"

namespace CLI {
class App;
class Option;
}  // namespace CLI

namespace ridgecal::cli {

class OptionRules;

struct WallArgs {
    std::string material;
    std::string resistivity;
    std::string finish;
    std::string roughness;
    // The four options, for a subcommand whose other options need or exclude them.
    CLI::Option* options[4] = {};
};

struct WallInput {
    Wall wall;             // SI
    std::string material;  // "aluminum"; empty when given by --resistivity
    std::string finish;    // "smooth"; empty when given by --roughness
    Sources sources;
};

void addWallOptions(CLI::App& app, WallArgs& args, OptionRules& rules);
WallInput wallOf(const WallArgs& args, const Units& units);
EchoGroup wallEcho(const WallInput& input, const Units& units);

void addBreakdownOption(CLI::App& app, std::string& text);
// V/m: ridgecal::defaultBreakdownField exactly when not given.
double breakdownFieldOf(const std::string& text);
FieldSource breakdownSource(const std::string& text);

}  // namespace ridgecal::cli
