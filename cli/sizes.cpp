// ridgecal sizes: the standard double-ridge sizes.
#include <CLI/CLI.hpp>
#include <memory>

#include "cli/columns.h"
#include "cli/command.h"
#include "cli/document.h"
#include "cli/fields.h"
#include "cli/output_options.h"
#include "ridgecal/tables.h"

namespace ridgecal::cli {
namespace {

constexpr int bandDecimals = 2;
constexpr int nameWidth = 7;  // "WRD-750"

struct SizesArgs {
    OutputArgs output;
};

Fields<StandardSize> sizeFields(const Units& u) {
    Column low = columns::frequency("band_low", "band low");
    Column high = columns::frequency("band_high", "band high");
    // Band edges show two decimals instead of the frequency column's default.
    low.decimals = high.decimals = bandDecimals;
    // Makes a filler for one Guide member through a pointer to member, converting its metres to
    // the chosen unit; u is copied into both lambdas, so the fillers do not refer back to
    // sizeFields' parameter.
    const auto length = [u](double Guide::*member) {
        return [u, member](const StandardSize& size) { return numberCell(toLength(u, size.guide.*member)); };
    };
    Fields<StandardSize> f;
    // Names are text cells, at least nameWidth wide in a table.
    f.add(columns::text("name", "name", nameWidth), [](const StandardSize& size) { return textCell(size.name); });
    f.add(low, [](const StandardSize& size) { return numberCell(toGigahertz(size.bandLow)); });
    f.add(high, [](const StandardSize& size) { return numberCell(toGigahertz(size.bandHigh)); });
    f.add(columns::length(u, "width", "width a"), length(&Guide::width));
    f.add(columns::length(u, "height", "height b"), length(&Guide::height));
    f.add(columns::length(u, "ridge_width", "ridge width s"), length(&Guide::ridgeWidth));
    f.add(columns::length(u, "gap", "gap d"), length(&Guide::ridgeGap));
    return f;
}

int runSizes(const SizesArgs& args, const Io& io) {
    const Units units = args.output.units();
    const Fields<StandardSize> fields = sizeFields(units);
    const auto sizes = standardSizes();
    // The echo holds only the length unit, the command's one input that changes the numbers.
    const Echo echo = {EchoGroup{"output", "", {}}.add("unit", std::string(units.lengthName))};
    // Rows are written with one job; the filler returns a reference into sizes, which lives until
    // runSizes returns.
    writeDocument(io, args.output.format, {"sizes", echo, fields.columns()},
                  {sizes.size(), 1,
                   fields.filler([&](std::uint64_t i) -> const StandardSize& {
                       return sizes[static_cast<std::size_t>(i)];
                   })});
    return exitDone;
}

}  // namespace

// The sizes command takes only --unit and --format, so the option rules go unused.
Command addSizes(CLI::App& root, OptionRules&) {
    auto args = std::make_shared<SizesArgs>();
    CLI::App* app = root.add_subcommand("sizes", "The standard double-ridge sizes: band and dimensions");
    addUnitOption(*app, args->output);
    addFormatOption(*app, args->output);
    app->footer(
        "Example:\n"
        "  ridgecal sizes\n"
        "  ridgecal sizes --unit mm --format csv");
    return {app, [args](const Io& io) { return runSizes(*args, io); }};
}

}  // namespace ridgecal::cli
