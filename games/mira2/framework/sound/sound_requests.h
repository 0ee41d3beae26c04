// The sound and score requests: one-byte codes that game code pushes into
// two rings of the work block, taken later at fixed points of the frame (the
// sound ring by the frame routine, the score ring by the score task). A full
// ring drops the new code.
//
// Sound codes: 0 nothing; 1-17 music commands; 18-32 dropped; 33 and above
// effect commands (code - 33): 33-89 the effects 0-56, 240-247 the stop
// groups (commands 207-214).
#pragma once
#include <cstdint>

namespace mira2 {

// Every slot of both rings free, the four indices 0 (the start of a cycle of play).
void request_rings_reset();

void sound_request(int32_t code);
void sound_request_b(int16_t code);
void sound_ring_push(int32_t code);
void score_request(int32_t code);

// The fixed stop codes.
void sound_cmd_240();  // the music and effect voices 1, 2 and 18-23
void sound_cmd_241();  // the voice of effect 48
void sound_cmd_242();  // the voice of effect 49
void sound_cmd_244();  // the voice of effect 22
void sound_cmd_245();  // the voices of effects 11, 4 and 13
void sound_cmd_246();  // the voice of effect 53
void sound_cmd_247();  // the voices of effects 31 and 34

// The frame routine's sound step: takes queued requests until two have been
// handled or a free slot is reached, hands effects and music to the sound
// back end, drops codes 18-32 and a code equal to the one it just took.
void sound_requests_start();

}  // namespace mira2
