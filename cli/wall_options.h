// The wall options (metal or resistivity, finish or roughness) of the
// subcommands that give the conductor loss, and the breakdown field of those
// that give the peak power. The default wall is the library's
// (ridgecal::defaultWall(): aluminum, smooth); the command line does not read
// Ridgecal.DEF, whose RES and SR only the interactive program takes.
#pragma once

#include <optional>
#include <vector>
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

// One wall's four options: a metal or a resistivity, a finish or a roughness.
struct OneWallArgs {
    std::string material;
    std::string resistivity;
    std::string finish;
    std::string roughness;
};

// The walls: all of them (--material ...) and, when given, the ridges' own
// (--ridge-material ...), which otherwise are the housing's.
struct WallArgs {
    OneWallArgs housing;
    OneWallArgs ridges;
    // The eight options, for a subcommand whose other options need or exclude them.
    CLI::Option* options[8] = {};
};

// One wall as given, with the names its choice came from.
struct WallChoice {
    Wall wall;             // SI
    std::string material;  // "aluminum"; empty when given by a resistivity
    std::string finish;    // "smooth"; empty when given by a roughness
};

struct WallInput {
    Walls walls;                        // SI
    WallChoice housing;
    std::optional<WallChoice> ridges;   // the ridges' own, when any of their options was given
    Sources sources;
};

void addWallOptions(CLI::App& app, WallArgs& args, OptionRules& rules);
WallInput wallOf(const WallArgs& args, const Units& units);
// The walls' echo: one group, and a second for the ridges' own wall when given.
std::vector<EchoGroup> wallEcho(const WallInput& input, const Units& units);

void addBreakdownOption(CLI::App& app, std::string& text);
// V/m: ridgecal::defaultBreakdownField exactly when not given.
double breakdownFieldOf(const std::string& text);
FieldSource breakdownSource(const std::string& text);

}  // namespace ridgecal::cli
