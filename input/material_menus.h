// The material step: conductor resistivity and surface roughness menus.
#pragma once

#include "model/design_record.h"

namespace ridgecal {

class Keyboard;

// Resistivity menu: sets res1 (micro-ohm-cm) and res (ohm-inches); any entry
// but 1 to 6 selects aluminum.
void resistivityMenu(Blk3& blk3, Keyboard& keyboard);

// Roughness menu: sets sr1 (micro-inches) and sr (inches); any entry but 1 to
// 5 selects 1 micro-inch.
void roughnessMenu(Blk4& blk4, Keyboard& keyboard);

// Both menus, resistivity first.
void materialStep(DesignRecord& rec, Keyboard& keyboard);

}  // namespace ridgecal
