// The words for the statuses of the API, defined once.
#include "ridgecal/names.h"

#include "api/compared_figures.h"

#include <array>
#include <cstddef>
#include <string>

namespace ridgecal {

// Band::unknown breaks out of the switch, and the return after it gives its word. Any value
// outside the enumerators reaches the same return, so a view is always returned. Most functions
// below follow this pattern: the last enumerator breaks, and the word after the switch is both its
// own and the default.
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
        case CutoffStatus::interpolated: return "full wave (atlas)";
        case CutoffStatus::solved: return "full wave (direct solve)";
        case CutoffStatus::notAmongModes: return "not among the modes solved";
        // Borrows the atlas's own word so that a cutoff outside the atlas reads the same as the
        // atlas status.
        case CutoffStatus::notInAtlas: return name(AtlasStatus::outside);
        case CutoffStatus::notSecondMode: return "not the second mode";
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
    switch (status) {
        case ComparisonStatus::compared: return "compared";
        case ComparisonStatus::fullwaveNotConverged: return "full wave not converged";
        case ComparisonStatus::closedFormNotKnown: break;
    }
    return "closed form not known";
}

std::string_view name(BandStatus status) {
    switch (status) {
        case BandStatus::found: return "found";
        case BandStatus::closedFormNotKnown: return "closed form not known";
        case BandStatus::noSingleModeBand: break;
    }
    return "no single-mode band";
}

// Any value other than fullWave reads as the closed form.
std::string_view name(Model model) { return model == Model::fullWave ? "full wave" : "closed form"; }

std::string_view name(FullWaveSource source) {
    switch (source) {
        case FullWaveSource::atlas: return "atlas";
        case FullWaveSource::directSolve: return "direct solve";
        // Both atlas cases reuse name(AtlasStatus) so that the source and the atlas status never
        // disagree in wording.
        case FullWaveSource::outsideAtlas: return name(AtlasStatus::outside);
        case FullWaveSource::notSolved: break;
    }
    return name(AtlasStatus::notSolved);
}

std::string_view name(Validity validity) {
    switch (validity) {
        case Validity::singleMode: return "single-mode";
        case Validity::belowCutoff: return "below cutoff";
        case Validity::multimodeTe20: return "multimode (above TE20-type)";
        case Validity::multimodeTe01: return "multimode (above TE01-type)";
        case Validity::multimodeTe11: return "multimode (above TE11-type)";
        case Validity::multimodeTe30: return "multimode (above TE30-type)";
        case Validity::multimodeHigher: return "multimode (above a higher mode)";
        case Validity::bandEndsTe20: return "band ends at TE20-type";
        case Validity::bandEndsTe01: return "band ends at TE01-type";
        case Validity::bandEndsTe11: return "band ends at TE11-type";
        case Validity::bandEndsTe30: return "band ends at TE30-type";
        case Validity::bandEndsHigher: return "band ends at a higher mode";
        // These three reuse the words of BandStatus and AtlasStatus rather than spelling them a
        // second time.
        case Validity::noSingleModeBand: return name(BandStatus::noSingleModeBand);
        case Validity::outsideAtlas: return name(AtlasStatus::outside);
        case Validity::notSolved: return name(AtlasStatus::notSolved);
        case Validity::notKnown: break;
    }
    return "full wave not known";
}

namespace {

// One slot for each subset of the compared figures, where bit i means figure i is off. With three
// figures, this gives 8 masks, from 0 to 7.
constexpr std::size_t offCombinations = std::size_t{1} << comparedFigureCount;

// Every combination's words for each ridge type, made once: rows keep only a view of them.
const std::array<std::array<std::string, offCombinations>, 2>& offWords() {
    // A function-local static, so the table is built on the first call, once, with initialisation
    // that the language makes thread-safe. Index 0 holds double-ridge words and index 1
    // single-ridge words.
    static const auto words = [] {
        std::array<std::array<std::string, offCombinations>, 2> all;
        for (std::size_t single = 0; single < 2; ++single) {
            const RidgeType ridges = single != 0 ? RidgeType::singleRidge : RidgeType::doubleRidge;
            // Starts at 1, so the mask with no figures off keeps a default-constructed string.
            for (std::size_t bits = 1; bits < offCombinations; ++bits) {
                std::string text = "closed form off:";
                const char* separator = " ";
                for (const detail::FigureRule& rule : detail::figureRules) {
                    // Shift binds tighter than &, so this tests bit rule.figure of the mask.
                    if ((bits >> static_cast<unsigned>(rule.figure) & 1u) == 0) continue;
                    // Figures are joined in figureRules' order: the first after a space, the rest
                    // after a comma and space. For example, a mask with two bits set gives "closed
                    // form off: X, Y", with each word taken from that rule for the ridge type.
                    text += separator;
                    text += detail::wordsOf(rule, ridges);
                    separator = ", ";
                }
                all[single][bits] = text;
            }
        }
        return all;
    }();
    return words;
}

}  // namespace

std::string_view name(const ClosedFormOff& off) {
    // Masking to the low comparedFigureCount bits keeps any stray higher bit from indexing past
    // the table. The returned view points into the static table, so it stays valid for the rest of
    // the run.
    return offWords()[off.singleRidge ? 1 : 0][off.figures & (offCombinations - 1)];
}

// The key comes from the figure's rule, which is the same rule that supplies its words above.
std::string_view key(ComparedFigure figure) { return detail::ruleOf(figure).key; }

std::string_view name(CheckRowStatus status) {
    switch (status) {
        case CheckRowStatus::withinThreshold: return "within threshold";
        case CheckRowStatus::exceedsThreshold: return "exceeds threshold";
        case CheckRowStatus::definition: return "defined otherwise";
        // The check-row words repeat the comparison and band words through their own functions, so
        // a change there carries over here.
        case CheckRowStatus::closedFormNotKnown: return name(ComparisonStatus::closedFormNotKnown);
        case CheckRowStatus::fullWaveNotConverged: return name(ComparisonStatus::fullwaveNotConverged);
        case CheckRowStatus::noSingleModeBand: return name(BandStatus::noSingleModeBand);
        case CheckRowStatus::listed: break;
    }
    return "";
}

std::string_view name(AtlasStatus status) {
    switch (status) {
        case AtlasStatus::inside: return "inside atlas";
        case AtlasStatus::outside: return "outside atlas";
        case AtlasStatus::notSolved: break;
    }
    return "atlas node not solved";
}

std::string_view name(ImpedanceDefinition definition) {
    switch (definition) {
        case ImpedanceDefinition::powerCurrent: return "Z(P,I)";
        case ImpedanceDefinition::voltageCurrent: return "Z(V,I)";
        case ImpedanceDefinition::powerVoltage: break;
    }
    return "Z(P,V)";
}

std::string_view name(BandDesignStatus status) {
    switch (status) {
        case BandDesignStatus::found: return "found";
        case BandDesignStatus::notFeasible: return "band cannot be had";
        case BandDesignStatus::notVerified: break;
    }
    return "not confirmed by a direct solve";
}

std::string_view name(VerificationStatus status) {
    switch (status) {
        case VerificationStatus::verified: return "verified";
        case VerificationStatus::figureOff: return "figure off";
        case VerificationStatus::impedanceOff: return "impedance off";
        case VerificationStatus::marginLost: return "margin lost";
        case VerificationStatus::notSolved: break;
    }
    return "not solved";
}

std::string_view name(BandRowKind kind) {
    switch (kind) {
        case BandRowKind::holdsBand: return "holds the band";
        case BandRowKind::widestBand: return "nearest: widest band";
        case BandRowKind::nearestImpedance: break;
    }
    return "nearest: impedance";
}

std::string_view statusWord(const BandDesignRow& row) {
    // A row that holds the band is described by its verification status. Any other row is
    // described by its kind, which says what it is nearest in.
    return row.kind == BandRowKind::holdsBand ? name(row.verification.status) : name(row.kind);
}

}  // namespace ridgecal
