/*
 * Plays the closing scene, its caption and the staff roll, then passes the players on to the name
 * entry. ending_sequence runs the steps in order, waiting by frames, so it has to run as a task;
 * it does not return. Placed actors and the roll's task work alongside it and report through two
 * flags, ending_go and roll_done. Each screen is rebuilt in the dark: pools and planes are
 * emptied, new actors placed, and only then is the palette faded in.
 */
#include "games/mira2/objects/ending/ending.h"

#include <cstring>

#include "games/mira2/framework/frame/clears.h"
#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/palettes/palettes.h"
#include "games/mira2/framework/text/printing.h"
#include "games/mira2/framework/screens/palette_steps.h"
#include "games/mira2/framework/sound/sound_requests.h"
#include "games/mira2/framework/tasks/tasks.h"
#include "games/mira2/framework/text/text_planes.h"
#include "games/mira2/framework/tasks/waits.h"
#include "games/mira2/framework/frame/planes.h"
#include "games/mira2/objects/ending/ending_data.h"
#include "games/mira2/objects/ending/staff_roll.h"
#include "games/mira2/objects/engine/object_run.h"
#include "games/mira2/objects/segments/screens_ids.h"
#include "games/mira2/objects/fades/fades.h"
#include "games/mira2/objects/pass/object_pass.h"
#include "games/mira2/objects/shots/shot_engine.h"
#include "games/mira2/objects/streaming/map_stamps.h"
#include "games/mira2/objects/streaming/plane_streaming.h"
#include "shell/platform/game_interface.h"
#include "shell/save/play_recorder.h"
#include "shell/save/system_update.h"

namespace mira2 {

namespace {

constexpr int32_t kPx = 65536;
constexpr int32_t kEndingMusic = 17, kRollMusic = 11;
constexpr int32_t kRollSlot = 8, kPromptSlot = 13, kObjectSlot = 1;
constexpr int32_t kRollTail = 301;  // frames the scroll goes on after the roll's text
// In 1/256 pixel a frame. The scroll loop multiplies by 256 to match the 16.16 plane positions:
// -512 becomes -131072, two pixels a frame, and -128 becomes half a pixel.
constexpr int16_t kPlaneASpeed = -512, kPlaneBSpeed = -128;
constexpr uint16_t kRollBackdropTile = 572, kRollBackdropAttribute = 1;

// The game's objects all gone: the shots' records and the pools up to the
// end of the pool B run.
void shots_and_pools_clear() {
    // Plain zeroing: no object's handler or ending script gets to run.
    shot_records_clear();
    ObjectArea& a = game_state.objects;
    std::memset(a.pool_a, 0, sizeof a.pool_a);
    std::memset(a.blockers, 0, sizeof a.blockers);
    std::memset(a.pool_b_run, 0, sizeof a.pool_b_run);
}

// Current and previous positions are made equal, so the jump to the new place does not look like
// scrolling.
void planes_at(int32_t x, int32_t y) {
    game_state.world.plane_a = {x * kPx, y * kPx, x * kPx, y * kPx};
    game_state.world.plane_b = game_state.world.plane_a;
}

void put_script(GameObject& o, int offset, ScriptPos s) { std::memcpy(&o.area[offset], &s, sizeof s); }

ScriptPos script(uint32_t block) { return script_pos(screens_id(block), 0); }

GameObject& actor(GameObject& slot, const ObjectDescriptor& kind, int16_t param, int32_t x, int32_t y) {
    obj_init(slot, kind, param);
    slot.head.x = x * kPx;
    slot.head.y = y * kPx;
    return slot;
}

// The player whose figure leads the scene: the most health, the later
// player on a tie.
int32_t leading_player() {
    // Health 5, 5, 3 gives player 1; 5, 5, 5 gives player 2, and so do three zeros.
    const PlayerState* p = game_state.players;
    int32_t lead = p[1].health >= p[0].health ? 1 : 0;
    const uint8_t best = p[0].health > p[1].health ? p[0].health : p[1].health;
    if (p[2].health >= best) lead = 2;
    return lead;
}

// Each figure has a follower 16 pixels to its left that knows its leader by number. That number is
// also the figure's pool A slot, so the figures must stay in slots 0-2.
void scene_actors_place() {
    ObjectArea& a = game_state.objects;
    const FigurePlace* places = ending_placements[leading_player()];
    for (int32_t k = 0; k < 3; ++k) {
        GameObject& figure = actor(a.pool_a[k], ending_figure_kind, static_cast<int16_t>(750 + k), places[k].x,
                                   places[k].y);
        figure.script = places[k].script;
        GameObject& follower = actor(pool_c(a)[k], ending_follower_kind, static_cast<int16_t>(754 + k),
                                     places[k].x - 16, places[k].y);
        follower.work[kWorkLeader] = static_cast<uint8_t>(k);
        put_script(follower, kAreaWalkScript, script(kScriptFigureWalk));
        put_script(follower, kAreaStandScript, script(kScriptFigureStand));
    }
    actor(a.pool_a[3], ending_actor_kind, 753, 200, 112);
}

// Fills pool A slots 0-12 by fixed number, so the pool has to be emptied beforehand. Handlers and
// scripts are set after actor(), whose obj_init sets up the slot from the shared kind.
void roll_actors_place() {
    GameObject* pool = game_state.objects.pool_a;
    for (int32_t k = 0; k < 2; ++k) {
        GameObject& o = actor(pool[k], roll_actor_kind, static_cast<int16_t>(760 + k), kRollWaiting[k].x,
                              kRollWaiting[k].y);
        o.handler_active = screens_id(kEndingWaitRoll);
        o.script = script(kScriptRollWaiting);
        put_script(o, kAreaScript, script(kScriptRollFinal));
    }
    for (int32_t k = 0; k < 5; ++k) {
        GameObject& o = actor(pool[2 + k], roll_actor_kind, 762, kRollFallingX, kRollFallingY[k]);
        o.layer = 5;
        o.flags = 0x1c;
        o.handler_active = screens_id(kEndingWrapDown);
        o.script = script(kScriptRollFalling);
    }
    // The pinned group in slots 7-9, the bobbing group in slots 10-12.
    struct Group {
        int32_t first;
        int16_t param;
        RollPlace at;
        uint32_t handler, script;
    };
    // Each group takes its first slot and the two after it: 7 to 9 and 10 to 12. Moving a first
    // slot must not make the ranges overlap.
    const Group groups[2] = {{7, 763, kRollPinnedLeader, kEndingPinPair, kScriptRollPinned},
                             {10, 765, kRollBobbingLeader, kEndingBobPair, kScriptRollBobbing}};
    const int16_t companions[2][2] = {{764, 764}, {766, 767}};
    for (int32_t n = 0; n < 2; ++n) {
        const Group& g = groups[n];
        GameObject& leader = actor(pool[g.first], roll_actor_kind, g.param, g.at.x, g.at.y);
        leader.layer = 5;
        leader.handler_active = screens_id(g.handler);
        leader.script = script(g.script);
        // The leader knows its companions by slot number, not by pointer.
        leader.work[kWorkCompanion1] = static_cast<uint8_t>(g.first + 1);
        leader.work[kWorkCompanion2] = static_cast<uint8_t>(g.first + 2);
        for (int32_t k = 0; k < 2; ++k) {
            // Companions start on the leader's own spot and keep the handler of their kind.
            GameObject& c = actor(pool[g.first + 1 + k], roll_actor_kind, companions[n][k], g.at.x, g.at.y);
            c.layer = 5;
            c.script = script(kScriptCompanion);
        }
    }
}

void planes_clear() {
    sprite_lists_clear();
    text_planes_clear();
    scroll_map_a_clear();
    scroll_map_b_clear();
}

}  // namespace

void ending_sequence() {
    // Both flags are cleared before the actors and the roll's task exist; a value left from an
    // earlier ending would cut the waits below short.
    ScreenWords& s = game_state.screens;
    // 1. The game is over for the shell.
    s.ending_go = s.roll_done = 0;
    game_state.flow.name_entry_hold = 0;
    palette_black(palette_memory[1]);
    shell_request_save();
    game_event_hook(5, 1);
    recorder_note_game_end();
    // 2. Nothing of the play left; the players' states kept aside.
    shots_and_pools_clear();
    for (int32_t p = 0; p < 3; ++p) {
        // Step 8 reads this copy to tell who was still playing, because the live state is zeroed
        // on the next line.
        s.saved_player_state[p] = game_state.players[p].head.state;
        game_state.players[p].head.state = 0;
    }
    // 3. The scene's screen.
    sprite_lists_clear();
    text_play_area_clear();
    scroll_map_a_clear();
    scroll_map_b_clear();
    line_offsets_select(4);
    line_offsets_choose(4, 4, 4);
    // These three flag bits stay off while the planes are rebuilt and come back on once the
    // backdrop is stamped.
    game_flags_clear(0x0e);
    wait_frames_2();
    planes_at(0, 512);
    planes_refill();
    {
        // A zeroed object made just for this stamp; it belongs to no pool and is gone after the
        // block.
        GameObject home{};
        map_stamp_at_home(0, home, ending_backdrop_stamp);
    }
    game_flags_set(0x0e);
    // 4. The scene plays until an actor lets it go on. Its actors move on
    // the object task of the cut scenes, started here if none runs; as in
    // every cut scene the frame chain stops after the players, so the
    // camera leaves the ending's planes to the ending.
    if (task_slot(kObjectSlot)->state == kTaskFree) task_create(kObjectSlot, object_task);
    game_state.flow.chain_stop = kGameTrue;
    scene_actors_place();
    sound_request(kEndingMusic);
    palette_fade_in(2);
    while (s.ending_go == 0) wait_frame();
    wait_frames_60();
    // 5. The scene's fade, the closing caption.
    for (int32_t step = 0; step < kEndingFadeSteps; ++step) {
        // One row of the fade table goes into each of the faded palettes, and a single change mark
        // then covers the whole bank.
        for (int32_t p = 0; p < kEndingFadePalettes; ++p)
            palette_colours_put(ending_fade_table[step], bank_palette(kEndingFadeBank, p));
        palette_changed[kEndingFadeBank] = 1;
        wait_frames_2();
    }
    wait_frames_120();
    // The caption's colours are brought to level 0 before the text is printed, so that it rises
    // out of the dark in 15 steps, one a frame.
    colours_level(bank_palette(1, kCaptionPalette), 16, 0);
    text16_print(ending_caption);
    for (int32_t step = 0; step < 15; ++step) {
        colours_step(bank_palette(1, kCaptionPalette), 16, 1);
        palette_changed[1] = 1;
        wait_frame();
    }
    wait_frames_240();
    palette_fade_out(5);
    // Stays set through the whole staff roll; the last loop clears it.
    game_state.flow.name_entry_hold = kGameTrue;
    // Replaces the whole flag word, unlike the calls above that change three bits.
    game_state.game_flags = 0x18ce;
    wait_frames_2();
    // 6. The staff roll's screen.
    planes_clear();
    line_offsets_select(-1);
    line_offsets_choose(-1, -1, -1);
    for (int32_t r = 0; r < 64; ++r)
        for (int32_t c = 0; c < 64; ++c) {
            // A cell is two little-endian words, tile and attribute: 572 is 0x23C, stored as 0x3C,
            // 0x02.
            uint8_t* cell = &plane_a_window[plane_a_cell_offset(c, r)];
            cell[0] = kRollBackdropTile & 0xFF, cell[1] = kRollBackdropTile >> 8;
            cell[2] = kRollBackdropAttribute, cell[3] = 0;
        }
    // Removes the scene's actors, whose slots roll_actors_place is about to fill.
    shots_and_pools_clear();
    ending_palettes_load();
    // The banks go black after the load, so the refills below are not seen until the fade in.
    for (uint16_t* bank : palette_memory) palette_black(bank);
    // Plane A is refilled in 16 steps of 16 pixels and plane B in 8 steps of 32, each covering 256
    // pixels.
    for (int32_t y = 0; y < 256; y += 16) ending_plane_a_refill(y);
    for (int32_t y = 0; y < 256; y += 32) ending_plane_b_refill(y);
    game_state.display.text_x = game_state.display.text_y = 0;
    s.text_prev_x = s.text_prev_y = 0;
    planes_at(-128, 0);
    roll_actors_place();
    palette_fade_in(3);
    sound_request(kRollMusic);
    task_create(kRollSlot, staff_roll_task);
    task_kill(kPromptSlot);
    // 7. The planes scroll until 301 frames after the roll's text has ended.
    game_state.world.scroll_vel_y = kPlaneASpeed;
    game_state.world.bg_vel_y = kPlaneBSpeed;
    for (int32_t after = 0;;) {
        // The old position is kept before the move, so that previous and current differ by just
        // this frame's scroll when the plane steps run.
        for (PlanePosition* p : {&game_state.world.plane_a, &game_state.world.plane_b}) {
            p->prev_x = p->x;
            p->prev_y = p->y;
        }
        game_state.world.plane_a.y += kPlaneASpeed * 256;
        game_state.world.plane_b.y += kPlaneBSpeed * 256;
        ending_plane_a_step();
        ending_plane_b_step();
        wait_frame();
        // The count starts only once roll_done is set, as the second test is skipped until then;
        // the loop ends on the 301st such frame.
        if (s.roll_done != 0 && ++after >= kRollTail) break;
    }
    // 8. To the name entry of every player still in the game.
    task_kill(kPromptSlot);
    task_kill(kObjectSlot);
    palette_fade_out(4);
    planes_clear();
    bank1_fixed_load();
    wait_frames_2();
    line_offsets_select(1);
    line_offsets_choose(1, 1, 1);
    planes_at(0, 0);
    game_state.display.text_x = game_state.display.text_y = 0;
    // A player whose saved state is 0 was out of the game and keeps his continue_state untouched.
    for (int32_t p = 0; p < 3; ++p)
        if (s.saved_player_state[p] != 0) game_state.flow.continue_state[p] = kContinueWaiting;
    // There is no way out of this loop. The hold is cleared again on each frame, so a value set
    // elsewhere in the meantime does not last.
    for (;;) {
        game_state.flow.name_entry_hold = 0;
        wait_frame();
    }
}

}  // namespace mira2
