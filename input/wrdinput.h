#pragma once

#include "input/environment.h"
#include "input/keyboard.h"
#include "model/design_record.h"

namespace ridgecal {

// The input dialog of one pass of the main loop: fills the design record and
// returns the TE10 and TE20 cutoff (GHz) of the entered guide on passes with a
// frequency range, 0 otherwise. rec.blk3.isel tells the pass (0 first, 1 new
// option, 2 recycle) and comes back -1 after a defaults-file failure.
void wrdinput(DesignRecord& rec, Keyboard& keyboard, const Environment& env, float& fc10,
              float& fc20);

}  // namespace ridgecal
