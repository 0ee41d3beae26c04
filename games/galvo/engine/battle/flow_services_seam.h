// What the flow's screens (title, attract, selects, the screens between
// fights) call of the battle engine while its parts are not in the tree,
// each with the name and arguments its part gives it. Goes when its owner
// lands.
#pragma once
#include <cstdint>

namespace galvo {

// The title letters: their 64 colours and the 17 letter objects. Here none
// are spawned and their entry is over at once: the title's step flag rises.
void title_letters_spawn();

// The title marks the battle engine reads: the title sequence raises the
// first at its start and the two others when layer 2 has risen 144 lines.
extern uint8_t title_mark;
extern uint8_t title_marks[2];

// What the stand-ins were asked, for the tests of their callers.
namespace pending {
extern int letters_spawned;
}  // namespace pending

}  // namespace galvo
