// The objects of the screens around the fights: the select map's location
// markers (30), side cursors and portraits (31), name plates (44, 98), the
// travelling map marker (46), the versus screen's portraits (57) and side
// markers (146), the round-start banner (34), the round bonus tally (59),
// the flashing captions (72) and the continue digit (164). They run under
// the effect runner and steer the screen flow through the flags below.
#pragma once
#include <cstdint>

namespace galvo {

struct EffectObject;

constexpr int kMapLocations = 12;
// Raised when the travelling marker reaches a location.
extern uint8_t location_arrived[kMapLocations];
// Raised at the end of the location markers' 180-frame flash.
extern uint8_t map_flash_done;
// Raised by the flow: the captions hide and end.
extern uint8_t caption_close;
// The round tally's running total and its lines' bits.
extern int16_t bonus_total;
extern uint8_t tally_flags;
// The round-start banner is up (its sub-type 0 of variant 0 clears it).
extern uint8_t banner_up;

// The map's locations (x, y), by character; 8 and 9 share a place.
struct MapPlace {
    int16_t x, y;
};
extern const MapPlace kMapPlaces[kMapLocations];
// The winner's bonus for a perfect round by character (a pad-driven winner
// gets 300).
extern const int16_t kPerfectBonus[12];

void effect_type30();
void effect_type31();
void effect_type34();
void effect_type44();
void effect_type46();
void effect_type57();
void effect_type59();
void effect_type72();
void effect_type98();
void effect_type146();
void effect_type164();

// The map's location markers (type 30, variant = the location's character,
// sub-type 1 on the next-opponent screen): their start and the end of their
// 180-frame flash, the edition's forms (GALVO's in
// games/galvo/program/screens/). A start may free the marker or leave it in
// state 0, not shown, to start again on the next frame.
void portrait_object_start(EffectObject* marker);
void portrait_countdown_end(EffectObject* marker);
// The marker's start on the engine's map: layer, place, the unvisited look,
// state 1 (the look of its character).
void location_marker_begin(EffectObject* marker);
// GALVO's start over it: location 8 only once stage 8 has been reached, the
// flash (state 3) on the next-opponent screen once a game, unless both
// sides play.
void location_marker_start(EffectObject* marker);

// The round-start banner's two jingles, the edition's form (GALVO's in
// games/galvo/program/screens/): form 0 as the banner has grown (the final
// round's or the fight's), form 1 after its 40 frames (the fight's for the
// final round, else the round's number).
void result_sound_step(EffectObject* banner, int32_t form);
// The jingles' shared body: the final round is, in versus, the round after
// 1, 3 or 5 played (one, two or three rounds to win), in the other play
// kinds the round after `final_after` played.
void result_sound_with(EffectObject* banner, int32_t form, int32_t final_after);

}  // namespace galvo
