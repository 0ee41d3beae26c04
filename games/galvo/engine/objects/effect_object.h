// The common record of everything that moves or is drawn, and the fighter
// record that begins with it. Records keep the sizes of the data the engine
// shares with the character modules (232, 104 and 128 bytes); every address
// in them is stored in 32 bits. Bytes marked "battle engine" are that code's.
#pragma once
#include <cstdint>

#include "console/kernel/memory.h"

namespace galvo {

struct CellMap;
struct FighterRecord;
struct EffectObject;

// One entry of a motion table: 8.8 fixed-point pixels.
struct MotionStep {
    int16_t dx;
    int16_t dy;
};

// The leading fields, up to and including `owner`: all that the 104-byte and
// 128-byte records have.
struct ObjectHead {
    uint16_t image;     // cell number in the sprite bank (low 12 bits)
    int8_t new_image;   // 1 after a frame load, until the drawer uploads the cell
    uint8_t bank;       // sprite bank; bit 7 marks a composite object
    uint32_t box_tables[6];  // fighters: the first six words of the body-box table
    uint8_t ot_slot;    // 0 = the slot of the object's layer, else a fixed slot
    uint8_t object_contact;  // battle engine: pushed by a solid object, 0 none, 1 right, 2 left
    uint8_t over_solid;      // battle engine: over a solid object (no ground shadow)
    uint8_t on_solid;        // battle engine: stands on a solid object
    console::Ref32<ObjectHead> parts[4];  // part objects of a composite object
    int16_t zoom;       // scale of a rotated cell grid (0 = none)
    uint16_t angle;     // rotation step of a rotated cell grid (0 = none)
    uint8_t in_use;
    uint8_t visible;
    uint8_t state, sub_state, step, step2;
    int16_t row;        // floor row on a per-line scrolled floor (0 = layer scroll)
    int32_t x;          // 16.16, the pixel in the high half
    int32_t y;          // 16.16 height above the bottom of the scene
    uint8_t layer;      // draw list within the draw class
    uint8_t index;      // motion-table entry (spawn lists: an animation index)
    uint8_t facing;     // 1 = mirrored (faces right)
    uint8_t own_palette;
    int16_t attr;       // attribute of the current animation frame
    int16_t palette;
    uint16_t timer;     // frames left of the current animation frame
    int16_t half_width;  // battle engine: body half width against solid objects
    console::Ref32<const uint8_t> anim;  // current (table) or next (linked) frame
    uint8_t type;       // index into the effect type table
    uint8_t sub_type;
    uint8_t param;
    uint8_t draw_class;  // 4, 6, 8, 10, 12 or 16, fixed by the pool
    uint8_t mark;        // battle engine
    uint8_t scroll_layer;  // 0, 1, 2, or 0xff = fixed to the screen
    uint8_t layer_kind;    // layer objects: non-zero = the 32-pixel cell layer
    uint8_t reserved_head;
    console::Ref32<FighterRecord> owner;

    // The pixel halves of the 16.16 positions; setting one keeps the fraction.
    int16_t x_px() const { return int16_t(uint32_t(x) >> 16); }
    int16_t y_px() const { return int16_t(uint32_t(y) >> 16); }
    void set_x_px(int32_t px) { x = with_pixel(x, px); }
    void set_y_px(int32_t px) { y = with_pixel(y, px); }

private:
    static int32_t with_pixel(int32_t fixed, int32_t px) {
        return int32_t((uint32_t(px) << 16) | (uint32_t(fixed) & 0xFFFFu));
    }
};
static_assert(sizeof(ObjectHead) == 96);

struct EffectObject : ObjectHead {
    // Battle engine: what can be struck keeps its hit points here, or a hit
    // mark (-1 struck, -1 on both projectiles of a clash, -2 a projectile that
    // hit a fighter); a fighter its vitality and the vitality last taken up.
    int16_t vitality;
    int16_t vitality_seen;
    console::Ref32<const MotionStep> motion;
    int16_t vx, vy;  // 8.8 pixels per frame
    int16_t ax, ay;  // per-step decrements of vx and vy (ay is the gravity)
    int8_t hit_stop;  // battle engine: frames held after a blow connects
    uint8_t edition;  // rules edition: 0 QZ3, 1 WEXA, 2 GALVO
    int16_t shake_x;  // subtracted from the screen x when drawn
    uint8_t hit_dir;  // battle engine: the striker's facing
    uint8_t quake;    // follows the scene's vertical quake offset
    uint8_t flag;     // battle engine, cleared by obj_free
    uint8_t freeze;   // battle engine: countdown of a clash
    console::Ref32<const uint8_t> patch;       // current tile-patch data
    console::Ref32<const CellMap> cell_map;    // layer objects: the cell map
    console::Ref32<EffectObject> link;         // battle engine: next object of a chain
    uint8_t battle[100];
};
static_assert(sizeof(EffectObject) == 232);

// Character parts (104 bytes) and the 128-byte records.
struct SmallRecord : ObjectHead {
    uint8_t rest[8];
};
struct Record128 : ObjectHead {
    uint8_t rest[32];
};
static_assert(sizeof(SmallRecord) == 104);
static_assert(sizeof(Record128) == 128);

// A fighter's round part: the object record, then the fighter's fields of a
// round. Every pool reset clears it as one block. The object record's fields
// serve the fighter under the fighter's own names (the accessors below), so the
// animation, movement, drawing and box routines take either kind of record.
struct FighterRound : EffectObject {
    // The object fields a fighter knows by other names.
    uint8_t& frame_new() { return reinterpret_cast<uint8_t&>(new_image); }
    uint8_t& active() { return in_use; }
    uint8_t& phase() { return state; }      // 0 entering, 1 fighting, 2 out
    uint8_t& action() { return sub_state; }  // within phase 1 (0 standing ... 10 thrown)
    uint8_t& substep() { return step2; }
    uint8_t& dir_input() { return index; }  // 1 right, 0 left; bit 1 set: neither held
    int16_t& frame_flags() { return attr; }
    uint16_t& frame_timer() { return EffectObject::timer; }
    console::Ref32<const MotionStep>& motion_table() { return motion; }
    uint8_t& rules_edition() { return edition; }  // 0 QZ3, 1 WEXA, 2 GALVO
    int16_t& shake_offset() { return shake_x; }
    uint8_t active() const { return in_use; }
    uint8_t phase() const { return state; }
    uint8_t action() const { return sub_state; }
    uint8_t rules_edition() const { return edition; }
    int16_t frame_flags() const { return attr; }

    // `timer` here is the fighter's general countdown (the animation's frames
    // left are `frame_timer()`); its upper byte is `count`.
    int8_t count() const { return int8_t(uint16_t(timer) >> 8); }
    void set_count(int8_t c) { timer = int16_t(uint16_t(uint8_t(c)) << 8 | (uint16_t(timer) & 0xFFu)); }

    console::Ref32<ObjectHead> attached_object;   // a carried part object (characters 5 and 8)
    console::Ref32<ObjectHead> attached_object2;  // a second one (character 8)
    int16_t timer;
    console::Ref32<EffectObject> linked_object;   // an object a victory routine follows
    console::Ref32<const uint32_t> box_set;       // body or reaction box set of the table
    console::Ref32<const uint8_t> defence_table;  // defence bytes by cpu_level
    int8_t edge_contact;    // 0 none, 1 left limit, 2 right limit
    int8_t blocked;
    uint8_t last_hit_id;
    uint8_t reaction;
    uint8_t hit_strength;
    uint8_t landed_on_solid;
    uint8_t reaction_type;
    uint8_t reaction_strength;
    uint8_t walk_dir;
    int16_t cpu_level;      // 0 to 31; pad-driven fighters carry 16
    int16_t stun_timer;
    int16_t stun_points;
    int16_t dizzy_timer;
    uint8_t heavy_hit;
    int8_t thrower;         // 1 holds the opponent, -1 is held, 0 neither
    uint8_t hit_kind;       // 0 a fighter's attack, 1 a projectile
    int8_t throw_kind;
    int16_t pending_damage;
    int16_t pending_score;
    uint8_t no_stun_hit;
    int16_t knockdown_sets[12];  // fly, bounce, slide: x vel, y vel, x accel, y accel
    uint8_t wall_hit;
    uint8_t flying;
    console::Ref32<const int8_t> push_list;   // -1 ends it
    console::Ref32<const int8_t> shake_list;  // 17 ends it
    uint8_t dizzy_pending;
    uint8_t dizzy;
    uint8_t mash;
    int8_t wall_jump_wait;
    int8_t recover_code;
    int16_t down_anim;
    int16_t saved_vx;
    uint8_t hit_toggle;
    int8_t wall_cling;
    uint8_t heavy_landing;
    console::Ref32<const uint8_t> ai_script0;
    console::Ref32<const uint8_t> ai_script1;
    int16_t ai_pos0;
    int16_t ai_pos1;
    int16_t ai_aggression_used;
    uint8_t on_solid_next;
    int8_t throw_protect;
    int8_t wall_hit_freeze;
    uint8_t cpu_throw_request;
    uint8_t cpu_attack_request;
    uint8_t cpu_special_request;
    int8_t cpu_drift;
    uint8_t cpu_repeat;
    int8_t rehit_guard;
    uint8_t has_item;
    uint8_t cpu_air_alt;
    uint8_t cpu_air_rearm;
    int8_t effect_guard;
    int32_t stage_points;
    int32_t stage_points_shown;
    uint8_t effect_hit_flag;
    uint8_t effect_hit_latched;
    int32_t points_countdown;
    uint8_t cpu_attack_started;
    uint8_t item_hits;
    uint8_t ignore_height;
    int16_t time_up_vitality;
    uint8_t cpu_attack_row;
    uint8_t special_buffer_ok;
    uint8_t buffered_special;
    uint8_t buffered_strength;
    uint8_t special_buffered;
    uint8_t special_taken;
    int8_t cpu_opp_check_kind;
    uint8_t ai_opp_started;
    uint8_t ai_react_enable[16];
    uint8_t attack_variant;
    int8_t airborne;        // 1 in a move, -1/-2 thrown or knocked flying, 0 on the ground
    int16_t gap;            // to the opponent's body edge, never negative
    int16_t height_gap;
    uint8_t attack_button;  // 0 punch, 1 kick (computer specials: the special index)
    uint8_t strength;       // 0 light, 1 medium, 2 heavy
    uint8_t attack_kind;
    uint8_t attacking;
    uint8_t down_pose;
    int8_t throw_lock;
    uint8_t idle_pulse;
    uint8_t idle_wait;
    uint8_t ai_threat_started;
    int8_t cancel_window;
    int8_t opp_vmotion;     // +1 rising, -1 falling, 0 still
    uint8_t ai_threat_hold;
    uint8_t ai_opp_seen;
    int8_t ai_opp_seen_kind;
    uint8_t ai_opp_blocked;
    uint8_t finished;
    uint8_t ai_throw_shield;
    uint8_t item_shown;
    uint8_t round_end_kind;  // 0 won, 1 lost, 2 draw or special
    int16_t item_dx;
    int16_t item_dy;
    int32_t item_image;
    uint8_t jump_lock;
    uint8_t jump_lock_next;
    uint8_t cpu_direction;
    uint8_t air_attacking;
    int8_t hit_immune;
    int32_t prev_frame_y;
    int16_t vitality_bar;   // 0 to 128
    uint8_t facing_wanted;
    uint8_t ground_invuln;
    int32_t dx;
    int32_t dy;
    int32_t frame_x;
    int32_t frame_y;
    console::Ref32<EffectObject> own_projectile;
    int16_t cpu_aggression;  // 0 to 7
    int8_t cpu_delays[8];
    console::Ref32<const uint32_t> ai_main_table;
    console::Ref32<const uint32_t> ai_sub_table;
    console::Ref32<const uint8_t> ai_script3;
    int16_t ai_pos3;
    uint8_t ai_alt_choices;
    int16_t stun_guard;
    int8_t last_projectile_id;
    int8_t ai_level;
    int8_t ai_phase;
    int8_t ai_step;
    int8_t ai_action;
    uint8_t ai_args[4];
    uint8_t ai_header0;
    uint8_t ai_header1;
    int8_t ai_flow;
    uint8_t cpu_walk_dir;
    uint8_t cpu_crouch_request;
    uint8_t cpu_jump_request;
    uint8_t cpu_guard_request;
    uint8_t ai_watch_low;
    uint8_t cpu_wall_jump;
    int8_t ai_return_level;
    uint8_t ai_header2;
    int8_t cpu_guard_time;
    uint8_t cpu_guard_any;
    int8_t ai_wait_count;
    int8_t cpu_repeat_count;
    int16_t ai_target_x;
    int16_t ai_target_offset;
    uint8_t cpu_jump_kind;
    uint16_t ai_air_reach_high;
    uint8_t ai_air_code;
    uint8_t cpu_air_attack_armed;
    console::Ref32<const uint8_t> ai_script2;
    int16_t ai_pos2;
    uint16_t ai_wait_gap;
    uint16_t ai_wait_height;
    uint16_t ai_air_reach_low;
    uint16_t ai_air_height_gap;
    uint16_t ai_air_min_height;
    int8_t ai_sub_choice;
    int8_t ai_react_cool[16];
    int8_t ai_zone[4];
    uint8_t dive_landing;
    uint8_t ai_react_enable_saved[16];
    uint8_t ai_sub_trigger;
    int8_t ai_sub_timer;
    int8_t ai_sub_cool;
    uint8_t ai_threat_mode;
    int8_t ai_threat_kind_seen;
    int8_t ai_threat_cool;
    uint8_t ai_threat;
    int8_t ai_threat_kind;
    uint8_t cpu_guard_kind;
    uint8_t ai_header3;
    int8_t ai_opp_kind;
    uint8_t ai_opp_hold;
    uint8_t char_work[59];  // laid out by each character's routines
    // The throw and hold fields of the engine's helpers.
    int16_t throw_box[4];   // dx, dy, half width, half height
    int16_t body_height;
    int16_t struggle, struggle_reload;
    uint16_t throw_count;
    uint8_t throw_refusal;     // set: the fighter neither throws nor can be thrown
    uint8_t throw_busy;        // a move runs that a throw does not break into
    uint8_t throw_mark;        // a hit reaction a throw may still take over
    uint8_t throw_mark_saved;  // the mark as the throw found it
    uint8_t hold_sub;          // a hold's sub-counter
    uint8_t hold_byte;         // the hold's kind, as struggle_init was given it
    uint8_t held_anim[2];      // the held animation (8, or 9 while dizzy)
    uint8_t move_chain;        // the chained-move byte a throw clears
    uint8_t hit_type;          // 12 while a holding move strikes
    int8_t pending_move;       // a move code that replaces the next drain step's; -1 none
    // The fighter drawer: set, the frame's overlay tiles are not drawn.
    uint8_t overlay_off;
    // Select screens.
    int32_t alt_colour_blocked;
    int32_t select_hold;
    int32_t shown_character;  // 255 = nothing drawn
    int32_t shown_colour;     // 255 = nothing drawn
    int32_t select_confirm_wait;
    int16_t palette_saved;
    // Character 1's rapid punches: the drift of this frame, 1 toward larger
    // x, 255 toward smaller x, 0 none.
    uint8_t drift_dir;
    // Set after each fighter frame while the attack under way is one a
    // computer opponent may react to (fighter_reactable_mark).
    uint8_t reactable_move;
    // Fills the round part to its alignment, so that no side field lies in
    // its tail and a clear of the whole round part leaves the side part.
    uint8_t round_end_pad[4];
};
static_assert(sizeof(FighterRound) % alignof(FighterRound) == 0);

// The characters a fighter can be: 0 to 11.
constexpr int kCharacters = 12;

// A fighter: the round part, then what survives a round (set field by field by
// the joins, the select screens, the panels and the flow).
struct FighterRecord : FighterRound {
    uint8_t panel_active;
    uint8_t side;            // 0 or 1
    uint8_t panel_state;     // 0 idle, 1 join prompt, 2 continue, 3 name entry, 4 game over
    uint8_t panel_substep;
    int16_t continue_count;
    uint16_t continue_timer;
    uint8_t pad_driven;      // 1 = played from a pad, 0 = the computer
    uint8_t select_done;
    uint8_t rounds_won;
    uint8_t character;       // 0 to 11
    uint16_t buttons;        // command bits held this frame
    uint16_t buttons_prev;
    uint32_t score;          // at most 9999999
    console::Ref32<FighterRecord> opponent;
    uint8_t last_character;  // 255 none
    uint8_t continued;
    uint16_t pad_rel;        // held bits made relative: 0x8000 toward the opponent, 0x2000 away
    uint16_t pad_rel_prev;
    uint16_t blink;
    uint16_t select_locked;
    uint8_t joined;
    uint8_t choice_flag;
    uint8_t colour;          // 0 normal, 1 alternate (the versus select also 2)
    uint8_t select_confirm_shown;
    int16_t name_timer;
    int16_t name_repeat;
    int8_t name_length;
    int8_t name_cursor;
    int8_t name_rank;
    uint8_t name[4];         // tile codes, 96 = blank
    int16_t name_idle;
    uint16_t buttons_new;
    uint16_t buttons_released;
    int8_t connected;
    // The side's graphics are loaded; cleared, the next load reads them again.
    uint8_t graphics_loaded;
    uint16_t buttons_dir;    // held directions, START and SELECT of the latched pad
    uint8_t start_held;      // START was held as the round started
    // Select screens: the side has chosen (its confirm countdown runs or has
    // run), and its auto mark (the demonstration's and a late join's).
    uint8_t chosen;
    uint8_t auto_mark;
    // The ending: raised by the object that waits by this fighter when it
    // walks in, so that its follower starts 60 frames later.
    uint8_t ending_walk_start;
    // The credits fights: the other side's character.
    uint8_t second_character;
};

}  // namespace galvo
