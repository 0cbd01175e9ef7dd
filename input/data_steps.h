// The data steps of the input dialog. Each prints its prompts, reads its
// entries and writes its fields of the design record, applying fallbacks and
// corrections right after each entry.
#pragma once

#include "model/design_record.h"

namespace ridgecal {

class Keyboard;

// dimension_steps.cpp
// Size table, ridge type m, width a, height b and, in analysis, the ridge gap ddef.
void dimensionsStep(DesignRecord& rec, Keyboard& keyboard);
// Ridge width sdef; a width beyond a becomes a / 4.
void ridgeWidthStep(DesignRecord& rec, Keyboard& keyboard);
// Broad wall of the circular-polarization points (icp); asked for a single ridge only.
void polarizationQuestion(DesignRecord& rec, Keyboard& keyboard);

// range_steps.cpp
// Shows the cutoff of the entered guide (fc10, fc20 in GHz), then reads fmin,
// the stop frequency and fstep into a range of l steps.
void frequencyRangeStep(DesignRecord& rec, Keyboard& keyboard, float& fc10, float& fc20);
// Ridge widths smin to the largest width in steps of sstep.
void widthRangeStep(DesignRecord& rec, Keyboard& keyboard);
// Operating frequency fdef and impedances zmin to the largest in steps of zstep.
void impedanceRangeStep(DesignRecord& rec, Keyboard& keyboard);

// operating_steps.cpp
// Operating frequency fdef of an impedance analysis.
void analysisFrequencyStep(DesignRecord& rec, Keyboard& keyboard);
// Operating frequency fdef of a sensitivity analysis.
void sensitivityFrequencyStep(DesignRecord& rec, Keyboard& keyboard);
// Heading and prompt of the frequency where an impedance level exists: sets
// and returns fdef (GHz). Opens the impedance range and impedance level steps.
float impedanceFrequencyStep(DesignRecord& rec, Keyboard& keyboard);
// Operating frequency fdef and the impedance level zodef there.
void impedanceLevelStep(DesignRecord& rec, Keyboard& keyboard);
// Guide impedance type iz; a selection of 0 or less gives izdef.
void impedanceTypeMenu(DesignRecord& rec, Keyboard& keyboard);

}  // namespace ridgecal
