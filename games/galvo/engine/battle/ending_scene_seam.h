// What the ending's object runner calls of the battle engine's effect
// routines while those are not in the tree, each with the name its part
// gives it: effect types 13, 23 and 24 (four states each by the object's
// state byte). Here they do nothing. Goes when its owner lands.
#pragma once

namespace galvo {

void effect_type13();
void effect_type23();
void effect_type24();

}  // namespace galvo
