// The verification of a band design: its direct solve set beside the
// atlas's figures it was found with, and the rule that keeps or drops it.
#pragma once

#include "ridgecal/band_design.h"

namespace ridgecal::detail::band {

// The full-wave check's figures of the guide (check() with its defaults),
// the peak power at breakdownField (V/m).
DirectFigures checkedFigures(const Guide& guide, double breakdownField);

// The row against its direct solve: the TE10 and second-mode cutoffs, the
// impedance of the request's definition at its frequency and the peak power
// at infinite frequency, each within request.impedanceTolerance of the
// atlas's; the direct solve's impedance within it of the row's target; its
// cutoffs holding the request's margins on the row's band. A solve that
// throws is a row not solved, with the reason.
BandVerification verified(const BandRequest& request, const BandDesignRow& row, const DirectSolve& solve);

}  // namespace ridgecal::detail::band
