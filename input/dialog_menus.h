// The menus of the input dialog: banner, introduction, function, option and
// sub-option menus, the sensitivity heading and the storage question.
#pragma once

#include <filesystem>

#include "model/design_record.h"

namespace ridgecal {

class Keyboard;

// Three empty lines, the program line and the date of the run (imon/iday/iyr).
void printBanner(const Blk1& blk1, Keyboard& keyboard);
void printIntroduction(Keyboard& keyboard);

// Program function: 2 (synthesis) for a selection of 2, else 1 (analysis).
int functionMenu(Keyboard& keyboard);
// Option 1 to 3 of the function; anything else selects 1.
int optionMenu(int ifunc, Keyboard& keyboard);
// Sub-option of option 1 (into iop1) and of option 3 (into iop3): 1 or 2.
int optionOneMenu(int ifunc, Keyboard& keyboard);
int optionThreeMenu(int ifunc, Keyboard& keyboard);

// The heading before the frequency range of a sensitivity analysis.
void printSensitivityHeading(Keyboard& keyboard);

// Sets istore and, for a name that is not blank, fn. A name that is the
// defaults file in `folder` (the entered one, or fn kept by a blank entry) is
// refused with one line and the name asked again: the report would overwrite
// the defaults file and the next start would refuse it.
void storageQuestion(DesignRecord& rec, Keyboard& keyboard, const std::filesystem::path& folder);

}  // namespace ridgecal
