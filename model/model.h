// The ridge waveguide model: everything a caller needs for one cross-section.
// Call order for one cross-section: wrdfc, (wrdmode), wrdpwr, wrdzo, then per
// operating frequency wrdfa, and wrdlos only where the guide propagates.
#pragma once

#include "model/constants.h"
#include "model/cross_section.h"
#include "model/design_record.h"
#include "model/wrdcap.h"
#include "model/wrdfa.h"
#include "model/wrdfc.h"
#include "model/wrdlos.h"
#include "model/wrdmode.h"
#include "model/wrdpwr.h"
#include "model/wrdzo.h"
