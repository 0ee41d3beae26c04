// Demonstration scenes 1 to 3.
#include "games/fennimor/program/flow/demo_scenes.h"

#include <cstring>
#include <initializer_list>

#include "games/fennimor/program/command_ring.h"
#include "games/fennimor/program/flow/barrel_animations.h"
#include "games/fennimor/program/flow/flow_ram.h"
#include "games/fennimor/program/flow/play_sequence.h"
#include "games/fennimor/program/play/contents.h"
#include "games/fennimor/program/play/deck.h"
#include "games/fennimor/program/play/hero.h"
#include "games/fennimor/program/play/hit_tests.h"
#include "games/fennimor/program/play/pirate_loop.h"
#include "games/fennimor/program/play/pirate_walk.h"
#include "games/fennimor/program/play/play_ram.h"
#include "games/fennimor/program/play/roamer.h"
#include "games/fennimor/program/play/stage_params.h"
#include "games/fennimor/program/play/thrown_barrels.h"
#include "games/fennimor/program/text_helpers.h"

namespace fennimor {

namespace {

// Plays three scripted scenes, one call a frame, as state machines on kSceneStep. Step 0 builds
// and draws the deck and places the actors; later steps move the player sprite by single pixels
// and borrow the play code for barrels, hits and poses. Scenes one and two differ in setup and in
// the roamer, then share throw_scene_steps. Timed steps count kSceneTimer down, so the step before
// has to load it.
constexpr uint8_t kCarried = 0xFE;
constexpr uint8_t kBarrelColour = 0x13;
constexpr uint8_t kDemoBarrelCell = 0x8D;
constexpr uint16_t kPirateSprite5 = 0xEEC4;
constexpr uint16_t kPirateSprite6 = 0xEEC8;

uint8_t& player(int offset) { return field(kPlayerObject, offset); }
uint8_t& player_sprite(int offset) { return field(kSpritePlayer, offset); }
uint8_t& barrel(int offset) { return field(kThrownBarrel1, offset); }
uint8_t& timer() { return Z80Memory[kSceneTimer]; }

// Wipes the whole map, so a scene's cells go in after this and before deck_show.
void deck_clear() {
    Z80Memory[kBlockAttribute] = kBarrelColour;
    std::memset(&Z80Memory.bytes[kDeckMap], 0, kDeckCells);
}

// sweep_setup runs in here; the scenes call player_record_reset afterwards, which leaves
// kSweepPhase at 0 whatever the setup did.
void deck_show() {
    z80_queue_command(12, 0);
    deck_draw_floor();
    deck_draw_cells();
    z80_clear_top_rows();
    sweep_setup();
}

// Z80 0x218D: the deck with one barrel.
void demo_deck() {
    deck_clear();
    Z80Memory[static_cast<uint16_t>(kDeckMap + kDemoBarrelCell)] = 1;
    deck_show();
}

// Z80 0x22B1.
void player_record_reset() {
    player(1) = player(3) = player(8) = player(7) = 0;
    Z80Memory[kSweepPhase] = 0;
}

// Z80 0x2249: two pirates above the player.
void scene_actors() {
    sprite_put(kPirateSprite5, 0xA8, 0x18, 0xA0);
    sprite_put(kPirateSprite6, 0xA8, 0x08, 0xA0);
    for (uint16_t record : {kPirateRecords, static_cast<uint16_t>(kPirateRecords + 16)}) {
        field(record, 0) = kActive;
        field(record, 1) = field(record, 2) = field(record, 15) = 0;
    }
    // The player shares X 0xA8 with the pirates and starts 0x60 pixels below the nearer one, so a
    // throw straight up meets them.
    sprite_put(kSpritePlayer, 0xA8, 0x78, 0x80);
    player_record_reset();
}

// An actor of scenes 1 and 2 (IX its record, IY its sprite): nothing while
// its record is free; while active it walks down a pixel a frame with its
// walk pose; otherwise its other states run.
void scene_actor(uint16_t record, uint16_t sprite, void (*walk_pose)(), void (*other)()) {
    // The callbacks take no arguments; the record and sprite reach them through these registers.
    Z80Regs.IX = record;
    Z80Regs.IY = sprite;
    const uint8_t state = field(record, 0);
    if (state == 0) return;
    if (state == kActive) {
        ++field(sprite, kSpriteY);
        walk_pose();
    } else {
        other();
    }
}

// Z80 0x2157: the two pirates of scenes 1 and 2.
void scene_pirates() {
    scene_actor(kPirateRecords, kPirateSprite5, pirate_walk_pose, pirate_other_state);
    scene_actor(static_cast<uint16_t>(kPirateRecords + 16), kPirateSprite6, pirate_walk_pose, pirate_other_state);
}

void pose() {
    Z80Regs.IX = kPlayerObject;
    Z80Regs.IY = kSpritePlayer;
    hero_pose();
}

// Sub-steps 1 to 8 of scenes 1 and 2.
void throw_scene_steps() {
    switch (Z80Memory[kSceneStep]) {
        case 1:
            // The player walks down to the barrel, then lifts it.
            if (--timer() != 0) {
                ++player_sprite(kSpriteY);
                pose();
                break;
            }
            player(7) = kCarried;
            player(1) = player(3) = 0;
            player(0) = kActive;
            z80_queue_command(15, kDemoBarrelCell);
            pose();
            barrel(15) = 1;
            barrel(4) = 0;
            barrel(0) = kCarried;
            z80_thrown_barrels_step();
            timer() = 8;
            z80_scene_next();
            break;
        case 2:
            if (--timer() != 0) break;
            timer() = 0x20;
            player(1) = player(3) = 2;
            z80_scene_next();
            break;
        case 3:
            // Back up with the barrel, then throw it.
            if (--timer() != 0) {
                // A timer of 0x20 makes 31 moves, from 0xC7 up to 0xA8. By the throw the pirates
                // have had 80 + 8 + 32 = 120 frames, so the nearer one is at 0x18 + 0x78 = 0x90 if
                // its record has stayed active.
                z80_thrown_barrels_step();
                --player_sprite(kSpriteY);
                pose();
                break;
            }
            player(1) = player(3) = 2;
            pose();
            // pose has just pointed IX and IY at the player, so they must be set to the barrel
            // before the launch.
            Z80Regs.IX = kThrownBarrel1;
            Z80Regs.IY = kSpriteBarrel;
            barrel_launch();
            z80_thrown_barrels_step();
            z80_scene_next();
            break;
        case 4:
            // The barrel flies until its Y is below 8; the test sees the position left by the
            // previous frame.
            if (field(kSpriteBarrel, kSpriteY) >= 8) {
                z80_thrown_barrels_step();
                hit_tests();
            } else {
                z80_scene_next();
            }
            break;
        case 5:
            barrel(0) = 0x3F;
            timer() = 0x80;
            z80_scene_next();
            break;
        case 6:
            z80_thrown_barrels_step();
            breaking_barrels_step();
            contents_step();
            // This step has no z80_scene_next of its own: moving on is left to z80_scene_tick,
            // with the 0x80 loaded in step 5.
            z80_scene_tick();
            break;
        case 7:
            z80_hide_sprites();
            z80_scene_next();
            break;
        case 8: z80_scene_end(); break;
        default: break;
    }
}

// Scene 3's walk step (Z80 0x23AF): one pixel up, the cell followed.
void walk_up() {
    player(1) = player(3) = player(2) = 2;
    --player_sprite(kSpriteY);
    Z80Regs.IX = kPlayerObject;
    Z80Regs.D = player_sprite(kSpriteY);
    Z80Regs.E = player_sprite(kSpriteX);
    sprite_to_cell();
    pose();
}

// Tests for equality while Y falls, so the player must start at or below the target line. From
// 0xD8 to 0xA8 it walks 48 frames, and the 49th advances the step without moving.
void walk_until(uint8_t y) {
    if (player_sprite(kSpriteY) == y) {
        z80_scene_next();
    } else {
        walk_up();
    }
}

void lift_or_throw() {
    Z80Regs.IX = kPlayerObject;
    Z80Regs.IY = kSpritePlayer;
    barrel_pickup();
}

// Z80 0x23D3: a column of objects in the player's way.
void scene_three_deck() {
    deck_clear();
    // The eleven bytes fill cells 0x7F to 0x89; the last five, 0x85 to 0x89, are also listed in
    // kSpecialCells and sent with command 17.
    for (int i = 0; i < 11; ++i) {
        Z80Memory[static_cast<uint16_t>(kDeckMap + 0x7F + i)] = Z80Memory[static_cast<uint16_t>(kRomScene3Deck + i)];
    }
    for (int i = 0; i < 5; ++i) Z80Memory[static_cast<uint16_t>(kSpecialCells + i)] = static_cast<uint8_t>(0x85 + i);
    deck_show();
    for (uint8_t cell = 0x85; cell <= 0x89; ++cell) z80_queue_command(17, cell);
}

}  // namespace

// scene_pirates comes before the step test, so pirates set up in step 0 make their first move on
// the next frame.
void z80_scene_one() {
    scene_pirates();
    if (Z80Memory[kSceneStep] != 0) {
        throw_scene_steps();
        return;
    }
    Z80Memory[kSweepPhase] = 0;
    field(kPlayerRecord, kRecordStageIndex) = 0;
    Z80Memory[kBonusStage] = 0;
    stage_params_load();
    demo_deck();
    scene_actors();
    timer() = 0x50;
    z80_scene_next();
}

// Unlike scene one, the setup here loads no stage parameters and works with those already in RAM.
// The roamer starts 16 pixels below the nearer pirate and so leads the group down.
void z80_scene_two() {
    scene_actor(kRoamerRecord, kSpriteRoamer, roamer_pose, roamer_carried_pose);  // Z80 0x213B
    scene_pirates();
    if (Z80Memory[kSceneStep] != 0) {
        throw_scene_steps();
        return;
    }
    demo_deck();
    field(kSpriteRoamer, kSpriteX) = 0xA8;
    field(kSpriteRoamer, kSpriteY) = 0x28;
    field(kSpriteRoamer, kSpriteAttr) = 0;
    field(kRoamerRecord, 0) = kActive;
    field(kRoamerRecord, 1) = field(kRoamerRecord, 2) = 0;
    field(kRoamerRecord, 15) = 0x80;
    scene_actors();
    timer() = 0x50;
    z80_scene_next();
}

// The three play routines run on every frame, whatever the step, so a thrown barrel keeps moving
// while the player lifts or walks.
void z80_scene_three() {
    hit_tests();
    contents_step();
    z80_thrown_barrels_step();
    const uint8_t step = Z80Memory[kSceneStep];
    if (step == 0) {
        scene_three_deck();
        sprite_put(kSpritePlayer, 0xA8, 0xD8, 0x80);
        player_record_reset();
        z80_scene_next();
    } else if (step == 1) {
        walk_until(0xA8);
    } else if (step >= 2 && step <= 20) {
        // Five rounds of: lift, wait, throw, walk on to the next object.
        switch ((step - 2) % 4) {
            case 0:
                lift_or_throw();
                timer() = 8;
                z80_scene_next();
                break;
            case 1:
                if (--timer() != 0) {
                    // Both bytes are cleared on the first seven frames of the wait; the eighth
                    // just advances the step.
                    player(8) = player(7) = 0;
                } else {
                    z80_scene_next();
                }
                break;
            case 2:
                pose();
                lift_or_throw();
                z80_scene_next();
                break;
            case 3: {
                constexpr uint8_t kStops[4] = {0x98, 0x88, 0x78, 0x68};
                // The walk steps are 5, 9, 13 and 17, giving indexes 0 to 3. The fifth round ends
                // with the throw at step 20; letting step 21 in here would read past the end of
                // kStops.
                walk_until(kStops[(step - 5) / 4]);
                break;
            }
            default: break;
        }
    } else if (step == 21) {
        if (player_sprite(kSpriteY) == 0x28) {
            player(1) = player(3) = player(8) = player(7) = 0;
            z80_scene_next();
        } else {
            walk_up();
        }
    } else if (step == 22) {
        // Back down once the last score has gone.
        if (Z80Memory[kPopupTimer] != 0) return;
        if (player_sprite(kSpriteY) == 0xC0) {
            z80_hide_sprites();
            z80_scene_next();
        } else {
            ++player_sprite(kSpriteY);
            pose();
        }
    } else if (step == 23) {
        z80_scene_end();
    }
}

}  // namespace fennimor
