// The stage-start picture the player's start puts in slot 1 (type 0x54): the
// player stands frozen while it shows (63 frames) and play begins when it
// ends, as in the game. Stage runs play through it before their frames of
// play.
#pragma once
#include <cstdint>

#include "games/morevant/program/objects/object_record.h"
#include "games/morevant/program/runtime/cells.h"
#include "games/morevant/program/stage/play_frame.h"
#include "games/morevant/program/stage/stage_start.h"
#include "games/morevant/tests/tasks/task_fixture.h"

namespace morevant::test {

inline bool start_picture_shows() {
    const uint32_t s = obj::slot(1);
    return obj::at(s, obj::kState) != 0 && obj::at(s, obj::kType) == 0x54;
}

// The frames of a stage run while the picture shows, played with the pad
// cells clear; they take none of the run's frame budget, so that the run's
// frames count from the player's start as its frames of play.
inline void play_through_the_start_picture() {
    while (start_picture_shows()) {
        for (const uint32_t cell : {0x02B8u, 0x02BCu, 0x02C0u, 0x02C1u, 0x02C2u}) cells::b(cell) = 0;
        xr_play_frame();
        --frames_run();
    }
}

// A stage from its start-up, played through the picture, then with RIGHT held
// on the pad's cells frame after frame (`after`, when given, once a frame of
// play is done).
[[noreturn]] inline void play_stage_walking_right(uint8_t stage, void (*after)() = nullptr) {
    cells::b(0x028D) = stage;
    cells::b(0x028F) = 0;
    xr_stage_start();
    for (;;) {
        play_through_the_start_picture();
        cells::b(0x02B8) = 0x01;
        xr_play_frame();
        if (after != nullptr) after();
    }
}

}  // namespace morevant::test
