// The fighters' and effects' sprite banks: our own figures (the test disc
// carries no character graphics of its own), so that the fighters, their
// projectiles and sparks show through the engine's draw path.
#pragma once

namespace galvo {

// Every cell of the body banks of both sides is a 64 x 96 standing figure,
// or, for cells whose bit 4 is set, the figure with its arm out; every cell
// of the effect banks is a 32 x 32 ball. Banks a caller has already set are
// kept. The figures' colours go into both sides' colour rows (the shown rows
// too when no fade runs).
void fighter_banks_install();

}  // namespace galvo
