// The scripts' throw tests and the repeat roll of a repeating attack.
#pragma once
#include <cstdint>

namespace galvo {

// Throw box `box` against the opponent, when neither side is in a state that
// forbids a throw; nonzero on contact.
uint8_t ai_throw_check(int box);
// The character's throw permission for attack code `code` of action `action`
// (10 long, 12 short form), then its throw check; 0 when not permitted.
uint8_t ai_throw_allowed(uint8_t code, uint8_t action);
// Whether a repeating attack goes on: one chance on the repeat chances of
// `cpu_level`; the opponent may be struck again.
int attack_rehit_roll();

}  // namespace galvo
