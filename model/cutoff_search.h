// How a cutoff search ended, for callers that must tell a converged cutoff
// from the defined fallback a search returns when it gives up (wrdfc: the
// empty-guide cutoff; wrdmode: fc20 = 1000000 with lc20 = 0).
#pragma once

namespace ridgecal::detail {

enum class SearchOutcome {
    converged,   // the search found the root
    bracketed,   // the stepped search missed the mode's own root; a bracketed search found it
    closedForm,  // no search was needed: the empty-guide formula applies
    gaveUp,      // the search stopped at its bound or at a value with no meaning
};

struct SearchResult {
    SearchOutcome outcome = SearchOutcome::converged;
    int count = 0;  // steps (wrdfc) or residual evaluations (wrdmode)
};

// wrdfc and wrdmode with the way their search ended; the outputs are those
// of the routines themselves.
SearchResult wrdfcSearch(float a, float b, float& by01, float d, float& fc10, float& lc10, int m,
                         float s);
SearchResult wrdmodeSearch(float a, float b, float d, float& fc20, float lc10, float& lc20, int m,
                           float s);

// The same, returning only the count.
int wrdfcSteps(float a, float b, float& by01, float d, float& fc10, float& lc10, int m, float s);
int wrdmodeEvaluations(float a, float b, float d, float& fc20, float lc10, float& lc20, int m,
                       float s);

}  // namespace ridgecal::detail
