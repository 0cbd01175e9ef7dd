// The dialog's fixed tables: standard double-ridge sizes, conductor
// resistivities and surface roughness. The same values on every pass.
#pragma once

#include "model/reference_tables.h"

namespace ridgecal {

class Keyboard;

// Prints the table of standard sizes.
void showSizeTable(Keyboard& keyboard);

}  // namespace ridgecal
