/*
 * Names a cross-section's state, checked in order: an unknown TE10 cutoff, an unknown TE20 cutoff,
 * then a closed-form TE10 meaning no ridge.
 */
#include "cli/status.h"

namespace ridgecal::cli {

std::string_view sectionStatus(const CrossSection& section) {
    if (!section.te10.frequency) return "TE10 cutoff not known";
    if (!section.te20.frequency) return "TE20 cutoff not known";
    if (section.te10.status == CutoffStatus::closedForm) return "no ridge (rectangular guide)";
    return "cutoffs found";
}

}  // namespace ridgecal::cli
