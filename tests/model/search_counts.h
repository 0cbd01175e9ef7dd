// Counting variants of the two cutoff searches, defined beside the searches
// themselves; the public routines return the same results without the count.
#pragma once

namespace ridgecal::detail {

// wrdfc that returns the number of search steps taken: 0 where no search is
// needed (no ridge, or a ridge that fills the width) or the start fails.
int wrdfcSteps(float a, float b, float& by01, float d, float& fc10, float& lc10, int m, float s);

// wrdmode that returns the number of residual evaluations made.
int wrdmodeEvaluations(float a, float b, float d, float& fc20, float lc10, float& lc20, int m,
                       float s);

}  // namespace ridgecal::detail
