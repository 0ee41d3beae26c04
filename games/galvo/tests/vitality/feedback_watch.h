// Watches the hit feedback a test's code requests, through what it leaves on
// the vibration engine: with the vibration option on and only pad 1 routed
// (the side-enable mask 1), a request for a record of side 1 (feedback goes
// to the opponent's pad, side 0) starts pattern p's half A on pad 1, one for
// side 0's record its half B. Puts everything it changes back when it ends.
#pragma once
#include <cstring>

#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/engine/frame/frame.h"
#include "games/galvo/engine/battle/panels/panels.h"
#include "games/galvo/engine/battle/bonus/bonus.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/fight/fight_state.h"
#include "games/galvo/engine/fight/training.h"
#include "games/galvo/engine/select/select_screens.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/sound/sound.h"
#include "shell/save/play_recorder.h"
#include "games/galvo/engine/scripts/stage_overlays.h"
#include "games/galvo/engine/judge/match_state.h"
#include "games/galvo/engine/backup/backup_records.h"
#include "games/galvo/engine/modes/mode_state.h"

namespace galvo {

class FeedbackWatch {
public:
    FeedbackWatch() {
        std::memcpy(records_, vibration_records, sizeof records_);
        std::memcpy(buffers_, pad_buffers, sizeof buffers_);
        skip_ = vibration_skip_mark, option_ = engine_records.current_options.bytes[kOptionVibration], sides_ = active_sides;
        ending_ = ending_flag, sub_kind_ = play_sub_kind, mode_ = game_flow.mode;
        engine_records.current_options.bytes[kOptionVibration] = 1;
        active_sides = 1;
        ending_flag = 0;
        play_sub_kind = 0;
        if (game_flow.mode >= 5) game_flow.mode = 1;
        std::memset(pad_buffers, 0, sizeof pad_buffers);  // a plain pad in each port
        clear();
    }
    ~FeedbackWatch() {
        std::memcpy(vibration_records, records_, sizeof records_);
        std::memcpy(pad_buffers, buffers_, sizeof buffers_);
        vibration_skip_mark = skip_, engine_records.current_options.bytes[kOptionVibration] = option_, active_sides = sides_;
        ending_flag = ending_, play_sub_kind = sub_kind_, game_flow.mode = mode_;
    }
    // Nothing requested from here on.
    static void clear() {
        std::memset(vibration_records, 0, sizeof vibration_records);
        vibration_skip_mark = 0;
    }
    // Whether pattern `pattern` was requested last for a record of side
    // `record_side`.
    static bool requested(int record_side, int pattern) {
        const VibrationPattern& p = VIBRATION_PATTERNS[pattern];
        const VibrationHalf& h = record_side == 1 ? p.a : p.b;
        const VibrationRecord& r = vibration_records[0][0];
        return r.active == 1 && r.frames == h.frames && r.big == h.value;
    }
    static bool none() { return vibration_records[0][0].active == 0 && vibration_records[1][0].active == 0; }
    // The priority each side's request left (the pattern's).
    static int priority(int pad_side) { return vibration_records[pad_side][0].priority; }

private:
    VibrationRecord records_[2][5];
    uint8_t buffers_[sizeof pad_buffers];
    uint8_t skip_, sides_, ending_, sub_kind_;
    int32_t option_;
    int16_t mode_;
};

}  // namespace galvo
