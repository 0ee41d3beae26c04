// List-E spawners the attacks call that the effect objects bring. Until they
// land each takes a list-E slot and writes the type word and the position
// words (X +10, height +14, depth +18), its parameter D3 at +54; nothing when
// the list is full.
#pragma once

namespace tallowmere {

void spawn_e_type16();  // spark: D0-D2 position, D3 parameter
void spawn_e_type20();  // burst: D0-D2 position, D3 parameter
void spawn_e_type32();  // hit spark: D0-D2 position, D3 variant
void spawn_e_type36();  // trail: D0-D2 position, D3 the display word +44

}  // namespace tallowmere
