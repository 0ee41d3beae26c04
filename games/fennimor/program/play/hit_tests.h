// What touches what, once a play frame: on even frames the two thrown barrels
// against the pirates and the roamer, on odd frames the hero against them and
// against the contents resting on the deck.
//
//   hit_tests       0x4C2E  per play frame
//   barrel1_hits    0x4C3F  the barrel of 0xE110 (sprite 0xEEBC) against the records
//   barrel2_hits    0x4C68  the barrel of 0xE120 (sprite 0xEEC0)
//   player_tests    0x4D0A  odd frames, while the hero is in play
//   content_pickup  0x4D15  the hero against the resting contents
//
// A barrel hits a record whose sprite is -13 to +11 pixels from its own on both
// axes; the record is knocked out (0x3F) and the barrel's hit count rises (by 8
// for the roamer). A pirate carrying a barrel stops the thrown one.
#pragma once

namespace fennimor {

void hit_tests();
void barrel1_hits();
void barrel2_hits();
void player_tests();
void content_pickup();

}  // namespace fennimor
