// One cross-section through the model in the order every caller uses: the
// TE10 cutoff (wrdfc), the peak power (wrdpwr), then the impedances that read
// it (wrdzo). Struct in, struct out.
#pragma once

#include "model/cutoff_search.h"
#include "model/design_record.h"

namespace ridgecal {

// Inside dimensions (inches) and ridge type (1 double, 2 single ridge).
struct Dimensions {
    float a = 0.0f;
    float b = 0.0f;
    float d = 0.0f;
    float s = 0.0f;
    int m = 1;
};

// The results of one evaluation at infinite frequency.
struct Evaluated {
    float by01 = 0.0f;  // step susceptance B/Y0 at the TE10 cutoff
    float fc10 = 0.0f;  // TE10 cutoff, GHz
    float lc10 = 0.0f;  // TE10 cutoff wavelength, inches
    Wrdpow wrdpow;      // peak power (kW) and its share under the ridge (%)
    Wrdzo1 wrdzo1;      // the three impedances at infinite frequency, ohms
    // How the TE10 search ended; after gaveUp the values are the empty guide's.
    detail::SearchOutcome te10 = detail::SearchOutcome::converged;
};

Evaluated evaluateCrossSection(const Dimensions& g);

}  // namespace ridgecal
