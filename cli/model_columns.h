// The columns a subcommand's rows take by the model, defined once: the
// single-mode band's end (the closed form's TE20, or the full wave's real
// second mode with its type) and the statuses (the model's, the full wave's,
// and the closed form's figures off from the full wave).
#pragma once

#include <string>
#include <string_view>

#include "cli/columns.h"
#include "cli/fields.h"
#include "cli/format.h"
#include "cli/model_option.h"
#include "cli/status.h"
#include "ridgecal/names.h"

namespace ridgecal::cli {

// The band's end and ratio of the row's section (sectionOf: const Row& ->
// const CrossSection*, nullptr for a row without one): by the closed form
// its TE20 and fc20/fc10; by the full wave the real second mode, its type and
// fc2/fc10, never a per-type figure. With `wavelength`, its cutoff wavelength too.
template <typename Row, typename SectionOf>
void addBandColumns(Fields<Row>& f, Model model, const Units& u, bool wavelength, SectionOf sectionOf) {
    const auto cutoff = [sectionOf, model](const Row& r) {
        const CrossSection* x = sectionOf(r);
        if (x == nullptr) return emptyCell();
        return numberCell((model == Model::fullWave ? x->second : x->te20).frequency, toGigahertz);
    };
    const auto length = [sectionOf, model, u](const Row& r) {
        const CrossSection* x = sectionOf(r);
        if (x == nullptr) return emptyCell();
        return numberCell((model == Model::fullWave ? x->second : x->te20).wavelength,
                          [u](double m) { return toLength(u, m); });
    };
    const auto ratio = [sectionOf](const Row& r) {
        const CrossSection* x = sectionOf(r);
        if (x == nullptr || !x->bandwidthRatio()) return emptyCell();
        return numberCell(static_cast<float>(*x->bandwidthRatio()));
    };
    if (model == Model::closedForm) {
        f.add(columns::frequency("te20_cutoff", "TE20 cutoff"), cutoff);
        if (wavelength) f.add(columns::length(u, "te20_wavelength", "TE20 cutoff wavelength", "TE20 wl"), length);
        f.add(columns::ratio("bandwidth_ratio", "fc20/fc10"), ratio);
        return;
    }
    Column second = columns::frequency("second_cutoff", "second-mode cutoff");
    second.shortHeading = "2nd cutoff";
    f.add(second, cutoff);
    if (wavelength) f.add(columns::length(u, "second_wavelength", "second-mode cutoff wavelength", "2nd wl"), length);
    f.add(columns::text("second_mode", "second mode", secondModeWidth), [sectionOf](const Row& r) {
        const CrossSection* x = sectionOf(r);
        if (x == nullptr || !x->second.frequency) return emptyCell();
        return textCell(label(x->secondMode));
    });
    f.add(columns::ratio("bandwidth_ratio", "fc2/fc10"), ratio);
}

// The statuses: by the full wave, the status column alone (whose words are
// the full wave's); by the closed form, the model's status, the full wave's
// word beside it, and in CSV and JSON the closed form's figures off.
// statusOf, validityOf and offOf map a row to the status's words by the
// model, a Validity (or empty) and a ClosedFormOff (or empty).
template <typename Row, typename StatusOf, typename ValidityOf, typename OffOf>
void addStatusColumns(Fields<Row>& f, Model model, Format format, StatusOf statusOf, ValidityOf validityOf,
                      OffOf offOf) {
    const auto validityCell = [validityOf](const Row& r) {
        const std::optional<Validity> v = validityOf(r);
        return v ? textCell(name(*v)) : emptyCell();
    };
    f.add(columns::status(), [statusOf](const Row& r) { return textCell(statusOf(r)); });
    if (model == Model::fullWave) return;
    f.add(columns::fullWaveStatus(), validityCell);
    if (offColumn(format)) {
        f.add(columns::closedFormOff(), [offOf](const Row& r) {
            const std::optional<ClosedFormOff> off = offOf(r);
            return off ? textCell(name(*off)) : emptyCell();
        });
    }
}

}  // namespace ridgecal::cli
