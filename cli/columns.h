// The columns the subcommands share, each defined once with its key, its
// heading, its unit and its table layout.
#pragma once

#include <string>

#include "cli/rows.h"
#include "cli/units.h"
#include "ridgecal/analysis.h"
#include "ridgecal/figure_text.h"

namespace ridgecal::cli::columns {

// Table digits after the point: the library's, as every front end shows them.
inline constexpr int frequencyDecimals = tableDecimals::frequency;
inline constexpr int impedanceDecimals = tableDecimals::impedance;
inline constexpr int powerDecimals = tableDecimals::power;
inline constexpr int lossDecimals = tableDecimals::loss;
inline constexpr int ratioDecimals = tableDecimals::ratio;
inline constexpr int shareDecimals = tableDecimals::share;
inline constexpr int sensitivityDecimals = tableDecimals::sensitivity;
inline int lengthDecimals(const Units& u) {
    return u.length == LengthUnit::inch ? tableDecimals::inch : tableDecimals::millimetre;
}

inline Column frequency(std::string key, std::string heading) {
    return {std::move(key), std::move(heading), std::string(gigahertzName), frequencyDecimals, 9, {}, false};
}
inline Column length(const Units& u, std::string key, std::string heading, std::string shortHeading = {}) {
    return {std::move(key), std::move(heading), std::string(u.lengthName), lengthDecimals(u), 8,
            std::move(shortHeading), false};
}
inline Column impedance(std::string key, std::string heading, std::string shortHeading = {}) {
    return {std::move(key), std::move(heading), std::string(ohmName), impedanceDecimals, 8,
            std::move(shortHeading), false};
}
inline Column loss(const Units& u, std::string key = "loss", std::string heading = "loss") {
    return {std::move(key), std::move(heading), std::string(u.lossName), lossDecimals, 8, {}, false};
}
inline Column peakPower(std::string key = "peak_power", std::string heading = "peak power",
                        std::string shortHeading = {}) {
    return {std::move(key), std::move(heading), std::string(kilowattName), powerDecimals, 10,
            std::move(shortHeading), false};
}
inline Column ratio(std::string key, std::string heading) {
    return {std::move(key), std::move(heading), {}, ratioDecimals, 7, {}, false};
}
inline Column share(std::string key, std::string heading, std::string shortHeading = {}) {
    return {std::move(key), std::move(heading), std::string(percentName), shareDecimals, 6,
            std::move(shortHeading), false};
}
inline Column sensitivity(std::string key, std::string heading, std::string shortHeading = {}) {
    return {std::move(key), std::move(heading), std::string(sensitivityName), sensitivityDecimals, 8,
            std::move(shortHeading), false};
}
// Words; `width` fits the longest, so that the columns after it stay aligned.
inline Column text(std::string key, std::string heading, int width = 1) {
    return {std::move(key), std::move(heading), {}, 0, width, {}, true};
}
// Wide enough for "multimode (above TE20)", so that a column after it stays aligned.
inline Column status() { return text("status", "status", 22); }

}  // namespace ridgecal::cli::columns

namespace ridgecal::cli {

// fc20/fc10 of a cross-section; empty when either cutoff is not known.
inline Cell bandwidthRatio(const CrossSection& x) {
    if (!x.te10.frequency || !x.te20.frequency) return emptyCell();
    return numberCell(static_cast<float>(*x.te20.frequency / *x.te10.frequency));
}

// One of the three impedances; empty when they are not known.
inline Cell impedanceCell(const std::optional<Impedances>& z, ImpedanceDefinition definition) {
    if (!z) return emptyCell();
    return numberCell(static_cast<float>(z->of(definition)));
}

}  // namespace ridgecal::cli
