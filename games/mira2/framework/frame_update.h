// The frame routine: at the start of every frame of the scheduler, it ends
// play when the stage flow asked, turns the display state into this buffer's
// primitives and ordering table, starts at most two queued sounds, presents
// the previous picture, draws this one and reads the pads.
#pragma once
#include <cstdint>

namespace mira2 {

void frame_update();

// Step 6: takes sound requests from a 64-slot ring (255 free) at its read
// index until two have counted (a free slot counts and stays); a request
// equal to the last one taken is consumed without starting again; codes 33
// and up are effect commands (code - 33), codes below 18 music commands,
// 18-32 are dropped. Returns how many commands it put into `starts`.
struct SoundStart {
    bool music;
    int32_t command;
};
int32_t sound_requests_take(uint8_t* ring, uint8_t* read_index, SoundStart starts[2]);
// The taken commands, started.
void sound_requests_start(uint8_t* ring, uint8_t* read_index);

}  // namespace mira2
