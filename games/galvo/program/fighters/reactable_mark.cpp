// GALVO's reactable-move mark: the reaction class is byte 21 of the
// fighter's current frame.
#include "games/galvo/engine/fighters/fighter_loop.h"

namespace galvo {

void fighter_reactable_mark(FighterRecord& fighter) { fighter_reactable_mark_with(fighter, 21); }

}  // namespace galvo
