// The demo play, its recorded inputs and the action trigger.
#include "games/fennimor/program/flow/demo_play.h"

#include <cstring>

#include "games/fennimor/port/music.h"
#include "games/fennimor/program/flow/barrel_animations.h"
#include "games/fennimor/program/flow/flow_ram.h"
#include "games/fennimor/program/flow/play_sequence.h"
#include "games/fennimor/program/play/barrels.h"
#include "games/fennimor/program/play/contents.h"
#include "games/fennimor/program/play/deck.h"
#include "games/fennimor/program/play/hero.h"
#include "games/fennimor/program/play/hit_tests.h"
#include "games/fennimor/program/play/pirate_loop.h"
#include "games/fennimor/program/play/play_ram.h"
#include "games/fennimor/program/play/player_setup.h"
#include "games/fennimor/program/play/roamer.h"
#include "games/fennimor/program/play/stage_params.h"
#include "games/fennimor/program/play/sweep.h"
#include "games/fennimor/program/play/thrown_barrels.h"
#include "games/fennimor/program/text_helpers.h"

namespace fennimor {

namespace {

// Plays the attract's demonstration from recorded streams. z80_demo_play walks kSceneStep through
// set-up, play and clean-up, while z80_read_input and z80_action_trigger serve both the demo and
// real play and ask `demo` which source to use. In the demo each call of these two uses up one
// count of its stream, so an extra or missing call shifts the recording against the play.
// z80_demo_input_setup has to set the streams before the first read.
constexpr uint16_t kDemoClearFirst = 0xE100;
// Together with the first address this covers 0xE100-0xE2FF.
constexpr int kDemoClearBytes = 0x200;

bool demo() { return Z80Memory[kGameMode] == 1; }

// The action streams' words are stored high byte first.
uint16_t word_high_first(uint16_t at) {
    // The bytes 0x01 0x2C give 0x012C, a wait of 300.
    return static_cast<uint16_t>(Z80Memory[at] << 8 | Z80Memory[static_cast<uint16_t>(at + 1)]);
}

}  // namespace

void z80_demo_play() {
    switch (Z80Memory[kSceneStep]) {
        case 0:
            z80_player_setup();
            z80_scene_next();
            break;
        case 1:
            field(kPlayerRecord, kRecordStageIndex) = 0;
            stage_params_load();
            deck_build();
            hide_pirates();
            deck_draw_all();
            special_barrels_setup();
            z80_scene_next();
            break;
        case 2:
            // pirates_place looks for plain barrels in the deck map, so it has to follow the
            // sub-step that builds the deck.
            pirates_place();
            Z80Memory[kRampTimer] = 0;
            z80_scene_next();
            break;
        case 3:
            play_timers();
            pirate_release();
            sweep_step();
            special_barrels_flash();
            hero_step();
            z80_action_trigger();
            pirate_loop();
            contents_step();
            roamer_step();
            hit_tests();
            breaking_barrels_step();
            // Over when the player is caught or the deck is cleared.
            if (Z80Memory[kPlayerObject] == 0 ||
                (Z80Memory[kPiratesInUse] == 0 && Z80Memory[kBarrelsFlying] == 0 && Z80Memory[kPopupTimer] == 0)) {
                // A cleared deck ends the play only once no barrel is flying and the popup timer
                // is 0; a caught player ends it at once.
                z80_scene_next();
            }
            break;
        case 4:
            music_state_clear();
            z80_clear_text_area();
            z80_hide_sprites();
            z80_scene_end();
            break;
        default: break;
    }
}

void z80_read_input() {
    if (!demo()) {
        Z80Regs.A = (Z80Memory[kFlipP2] & 1) != 0 ? Z80Memory[kInputP2] : Z80Memory[kInputP1];
        Z80Regs.B = 0;
        return;
    }
    // Runs are loaded until one has frames to give, so a run of length 0 is passed over within the
    // same call.
    for (int skipped = 0; Z80Memory[kDemoCount] == 0; ++skipped) {
        if (skipped == kDemoEmptyRunsMax) {
            Z80Regs.A = 0;
            return;
        }
        const uint16_t at = Z80Memory.read16(kDemoDirPtr);
        const uint8_t run = Z80Memory[at];
        Z80Memory.write16(kDemoDirPtr, static_cast<uint16_t>(at + 1));
        // The low five bits are the length and the top three the direction index: 0x65 means 5
        // frames of table entry 3.
        Z80Memory[kDemoCount] = run & 0x1F;
        Z80Memory[kDemoDir] = Z80Memory[static_cast<uint16_t>(kRomDemoDirections + ((run >> 5) & 7))];
    }
    // Counted down after the loading, so a run of 5 serves exactly five calls.
    --Z80Memory[kDemoCount];
    Z80Regs.A = Z80Memory[kDemoDir];
}

void z80_demo_input_setup() {
    if (!demo()) return;
    z80_hide_sprites();
    // The recording fits only one course of play, so the frame count, the random numbers and the
    // cleared RAM must start the same each time.
    Z80Memory[kFrameCount] = 0;
    random_seed();
    std::memset(&Z80Memory.bytes[kDemoClearFirst], 0, kDemoClearBytes);
    Z80Memory.write16(kDemoDirPtr, kRomDemoRuns);
    // A count of 0 makes the next z80_read_input load the first run.
    Z80Memory[kDemoCount] = 0;
    Z80Memory.write16(kDemoActPtr, static_cast<uint16_t>(kRomDemoActions + 2));
    // z80_action_trigger counts down before it tests, so a first word of 16 is stored as 17 and
    // falls due on the 17th call. Later words are stored unchanged: 16 then means 16 calls after
    // the last action.
    Z80Memory.write16(kDemoActWait, static_cast<uint16_t>(word_high_first(kRomDemoActions) + 1));
}

void z80_action_trigger() {
    Z80Regs.IX = kPlayerObject;
    Z80Regs.IY = kSpritePlayer;
    if (demo()) {
        // The recorded actions; the real button is not looked at.
        const uint16_t wait = static_cast<uint16_t>(Z80Memory.read16(kDemoActWait) - 1);
        Z80Memory.write16(kDemoActWait, wait);
        const bool due = wait == 0;
        if (due) {
            const uint16_t at = Z80Memory.read16(kDemoActPtr);
            Z80Memory.write16(kDemoActWait, word_high_first(at));
            Z80Memory.write16(kDemoActPtr, static_cast<uint16_t>(at + 2));
        }
        z80_thrown_barrels_step();
        if (due) {
            // The thrown barrels' step ran in between, so IX and IY are pointed at the player
            // again. In the demo the action follows that step; in real play it comes before it.
            Z80Regs.IX = kPlayerObject;
            Z80Regs.IY = kSpritePlayer;
            barrel_pickup();
        }
        return;
    }
    // Pressed in the last two frames, released in the one before.
    const uint16_t history = (Z80Memory[kFlipP2] & 1) != 0 ? kHistoryFireP2 : kHistoryFire;
    // Bit 0 is the newest frame. A press runs through 001, 011 and 111 and acts only at 011, so a
    // held button acts once and a one-frame press not at all.
    if ((Z80Memory[history] & 7) == 3) barrel_pickup();
    z80_thrown_barrels_step();
}

}  // namespace fennimor
