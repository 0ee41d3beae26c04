// The first edition's reactable-move mark after a fighter's frame: the
// reaction class is byte 22 of the fighter's current frame (GALVO's 21).
#include "games/galvo/engine/fighters/fighter_loop.h"

namespace galvo {

void fighter_reactable_mark(FighterRecord& fighter) { fighter_reactable_mark_with(fighter, 22); }

}  // namespace galvo
