// One cross-section through the model: TE10 cutoff, peak power, impedances.
#include "model/cross_section.h"

#include "model/wrdpwr.h"
#include "model/wrdzo.h"

namespace ridgecal {

Evaluated evaluateCrossSection(const Dimensions& g) {
    Evaluated e;
    e.te10 = detail::wrdfcSearch(g.a, g.b, e.by01, g.d, e.fc10, e.lc10, g.m, g.s).outcome;
    wrdpwr(e.wrdpow, g.a, g.b, e.by01, g.d, e.lc10, g.s);
    wrdzo(e.wrdzo1, e.wrdpow, g.a, g.b, e.by01, g.d, e.lc10, g.s);
    return e;
}

}  // namespace ridgecal
