// Traced variants of the design searches. They behave exactly like the public
// routines and, when given a trace, record the path the search took, so that
// tests can follow the candidates it tried and the model evaluations it made.
#pragma once

#include <vector>

#include "design/impedance_kind.h"
#include "design/wrdcp.h"
#include "model/design_record.h"

namespace ridgecal::detail {

struct SearchTrace {
    std::vector<float> tried;  // candidate gaps (synthesis) or positions (CP search), in order
    int evaluations = 0;       // cross-sections evaluated with wrdfc
};

void synthesizeGap(ImpedanceKind kind, Wrdzo1& wrdzo1, Wrdpow& wrdpow, float a, float b, float& d,
                   float f, int& isyn, int m, float s, float zd, SearchTrace* trace);

void impedanceSensitivity(ImpedanceKind kind, Wrdzo1& wrdzo1, Wrdpow& wrdpow, Wrdsa& wrdsa,
                          float& a, float& b, float& d, float f, float& fc10, int& ifa, int m,
                          float& s, float& z, SearchTrace* trace);

CpOutcome wrdcp(float a, float b, float d, float f, int icp, float lc10, int m, float s, float& x,
                SearchTrace* trace);

}  // namespace ridgecal::detail
