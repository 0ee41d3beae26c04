// The versus option menu: each side's cursor over the five lines and the
// lines' handlers (handicap, game speed, round clock, rounds, stage), the
// message line's blink; and where the record table's values are drawn.
#include "games/galvo/engine/battle/versus/versus.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/sound/sound.h"
#include "shell/wireless/net_hooks.h"

namespace galvo {

// Turns both sides' new presses into changes of the match options, and works out the place and
// digits of a record. `versus_options_step` runs once a frame: it takes side 0 before side 1,
// moves the side's cursor, then hands the left or right press to `versus_option_change`. Handicaps
// belong to a side; the other lines change the one `versus_settings` both sides share.
VersusSide versus_mode_sides[2];
// Two rounds, the clock on 1, stored speed 3, the first stage, and rules edition 2 for both sides
// (0x22, four bits a side).
VersusSettings versus_settings = {2, 2, 1, 3, 0, 0x22};
VersusFlow versus_flow;
uint8_t versus_mode_records[kRecordRows][kRecordColumns];
const int16_t kRecordColumnX[kRecordColumns] = {16, 40, 64, 88, 112, 136, 160, 184, 208, 232, 256, 280};

namespace {

constexpr uint16_t kLeft = 0x8000, kRight = 0x2000, kUp = 0x1000, kDown = 0x4000;
constexpr int32_t kChangeSound = 33;
constexpr int kSharedLines[2] = {3, 4};
constexpr uint8_t kMessageCycle = 60;

int clamp(int v, int lo, int hi) { return v < lo ? lo : v > hi ? hi : v; }
int wrap(int v, int lo, int hi) { return v < lo ? hi : v > hi ? lo : v; }

}  // namespace

void versus_option_change(int side, int line, int dir) {
    if (dir == 0) return;
    VersusSettings& m = versus_settings;
    bool changed = true;
    switch (line) {
    case 0: {
        uint8_t& h = versus_mode_sides[side & 1].handicap;
        const int v = clamp(h + dir, 0, 7);
        changed = v != h;
        h = uint8_t(v);
        break;
    }
    case 1: {
        const int shown = versus_speed_shown(m.speed);
        // The step is taken on the shown scale and then mapped back: from stored 4, right gives
        // shown 5, which stores 7. At either end nothing changes and no sound plays.
        const int v = clamp(shown + dir, 0, 7);
        changed = v != shown;
        m.speed = kVersusSpeedStored[v];
        break;
    }
    case 2: m.clock ^= 1; break;
    case 3: m.rounds = uint8_t(wrap(m.rounds + dir, 1, 3)); break;
    case 4: m.stage_choice = uint8_t(wrap(m.stage_choice + dir, 0, kVersusStageChoices - 1)); break;
    default: changed = false; break;
    }
    if (changed) sound_play(0, kChangeSound, side & 1);
}

void versus_options_step() {
    VersusFlow& v = versus_flow;
    v.same_line_dir = 0;
    for (int side = 0; side < 2; ++side) {
        const FighterRecord& f = fighters[side];
        VersusSide& o = versus_mode_sides[side];
        if (side == 1 && net_session_active()) {
            o.option_line = 0;
        } else if (f.buttons_new & (kUp | kDown)) {
            const int moved = wrap(o.option_line + ((f.buttons_new & kUp) ? -1 : 1), 0, kVersusOptionLines - 1);
            o.option_line = uint8_t(moved);
            sound_play(0, kChangeSound, side);
        }
        const int dir = (f.buttons_new & kLeft) ? -1 : (f.buttons_new & kRight) ? 1 : 0;
        const int line = o.option_line;
        const bool shared = (line == kSharedLines[0] || line == kSharedLines[1]) &&
                            versus_mode_sides[0].option_line == versus_mode_sides[1].option_line;
        if (shared && side == 0) v.same_line_dir = int8_t(dir);
        // On a shared line, opposite presses in one frame would cancel out, so side 0's counts and
        // side 1's is dropped. Equal presses both count: rounds go from 1 to 3.
        if (shared && side == 1 && v.same_line_dir != 0 && dir != 0 && dir != v.same_line_dir) continue;
        versus_option_change(side, line, dir);
    }
    if (++v.message >= kMessageCycle) v.message = 0;
}

RecordPlace versus_record_place(int row, int column) {
    RecordPlace p{};
    if (row < 0 || row >= kRecordRows || column < 0 || column >= kRecordColumns) return p;
    const int value = versus_mode_records[row][column] > 99 ? 99 : versus_mode_records[row][column];
    p.x = int16_t(kRecordColumnX[column] + 107);
    p.y = kRecordRowY[row];
    p.tens = uint8_t(value / 10);
    p.units = uint8_t(value % 10);
    return p;
}

}  // namespace galvo
