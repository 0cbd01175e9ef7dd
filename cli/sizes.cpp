// ridgecal sizes: the standard double-ridge sizes.
#include <CLI/CLI.hpp>
#include <memory>

#include "cli/columns.h"
#include "cli/command.h"
#include "cli/document.h"
#include "cli/output_options.h"
#include "ridgecal/tables.h"

namespace ridgecal::cli {
namespace {

constexpr int bandDecimals = 2;
constexpr int nameWidth = 7;  // "WRD-750"

struct SizesArgs {
    OutputArgs output;
};

int runSizes(const SizesArgs& args, const Io& io) {
    const Format format = formatOf(args.output);
    const Units units = unitsOf(args.output);
    Column low = columns::frequency("band_low", "band low");
    Column high = columns::frequency("band_high", "band high");
    low.decimals = high.decimals = bandDecimals;
    const Columns columns = {
        columns::text("name", "name", nameWidth),
        low,
        high,
        columns::length(units, "width", "width a"),
        columns::length(units, "height", "height b"),
        columns::length(units, "ridge_width", "ridge width s"),
        columns::length(units, "gap", "gap d"),
    };
    const auto sizes = standardSizes();
    const RowFiller fill = [&](std::uint64_t i, std::span<Cell> c) {
        const StandardSize& size = sizes[static_cast<std::size_t>(i)];
        c[0] = textCell(size.name);
        c[1] = numberCell(toGigahertz(size.bandLow));
        c[2] = numberCell(toGigahertz(size.bandHigh));
        c[3] = numberCell(toLength(units, size.guide.width));
        c[4] = numberCell(toLength(units, size.guide.height));
        c[5] = numberCell(toLength(units, size.guide.ridgeWidth));
        c[6] = numberCell(toLength(units, size.guide.ridgeGap));
    };
    const Echo echo = {EchoGroup{"output", "", {}}.add("unit", std::string(units.lengthName))};
    writeDocument(io, format, {"sizes", echo, columns}, {sizes.size(), 1, fill});
    return 0;
}

}  // namespace

Command addSizes(CLI::App& root) {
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
