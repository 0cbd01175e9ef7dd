#include "cli/status.h"

namespace ridgecal::cli {

// The API's words: one table for the command line and the Python module.
std::string_view statusOf(Band band) { return name(band); }
std::string_view statusOf(CutoffStatus status) { return name(status); }
std::string_view statusOf(CpStatus status) { return name(status); }
std::string_view statusOf(SynthesisStatus status) { return name(status); }
std::string_view statusOf(SensitivityStatus status) { return name(status); }

std::string_view sectionStatus(const CrossSection& section) {
    if (!section.te10.frequency) return "TE10 cutoff not known";
    if (!section.te20.frequency) return "TE20 cutoff not known";
    if (section.te10.status == CutoffStatus::closedForm) return "no ridge (rectangular guide)";
    return "cutoffs found";
}

}  // namespace ridgecal::cli
