// The words for the statuses of the API, defined once.
#include "ridgecal/names.h"

namespace ridgecal {

std::string_view name(Band band) {
    switch (band) {
        case Band::belowCutoff: return "below cutoff";
        case Band::singleMode: return "single-mode";
        case Band::multimode: return "multimode (above TE20)";
        case Band::propagating: return "propagating (TE20 cutoff not known)";
        case Band::unknown: break;
    }
    return "TE10 cutoff not known";
}

std::string_view name(CutoffStatus status) {
    switch (status) {
        case CutoffStatus::found: return "found";
        case CutoffStatus::closedForm: return "closed form (no ridge)";
        case CutoffStatus::searchFailed: break;
    }
    return "search failed";
}

std::string_view name(CpStatus status) {
    switch (status) {
        case CpStatus::notRequested: return "not requested";
        case CpStatus::found: return "found";
        case CpStatus::belowCutoff: return "below cutoff";
        case CpStatus::noPoint: return "no point";
        case CpStatus::undefined: return "undefined";
        case CpStatus::searchFailed: break;
    }
    return "search failed";
}

std::string_view name(SynthesisStatus status) {
    switch (status) {
        case SynthesisStatus::found: return "found";
        case SynthesisStatus::aboveReach: return "out of reach (needs a gap above the height)";
        case SynthesisStatus::belowReach: break;
    }
    return "out of reach (no positive gap is small enough)";
}

std::string_view name(SensitivityStatus status) {
    switch (status) {
        case SensitivityStatus::computed: return "computed";
        case SensitivityStatus::belowCutoff: return "below cutoff";
        case SensitivityStatus::nearCutoff: return "near cutoff (a dimension moved by 0.1 % cuts it off)";
        case SensitivityStatus::unknown: break;
    }
    return "TE10 cutoff not known";
}

std::string_view name(ComparisonStatus status) {
    return status == ComparisonStatus::compared ? "compared" : "closed form not known";
}

std::string_view name(BandStatus status) {
    switch (status) {
        case BandStatus::found: return "found";
        case BandStatus::closedFormNotKnown: return "closed form not known";
        case BandStatus::noSingleModeBand: break;
    }
    return "no single-mode band";
}

std::string_view name(AtlasStatus status) {
    switch (status) {
        case AtlasStatus::inside: return "inside atlas";
        case AtlasStatus::outside: return "outside atlas";
        case AtlasStatus::notSolved: break;
    }
    return "atlas node not solved";
}

}  // namespace ridgecal
