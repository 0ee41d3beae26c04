// The picture's brightness: one grey level on the colour of every layer,
// sprite and status-strip primitive (64 while the in-game menu is open, else
// ($7E:02F2 & 15) x 8), set only when it changes.
#pragma once

namespace morevant {

void apply_brightness();

}  // namespace morevant
