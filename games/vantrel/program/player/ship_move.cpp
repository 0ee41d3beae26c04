// The ship's movement in 8.8 fixed point, its bank, and its sprite; the
// HUD's loop marks.
#include "games/vantrel/data/screens.h"
#include "games/vantrel/program/flow/game_flow.h"
#include "games/vantrel/program/frame/text.h"
#include "games/vantrel/program/player/player.h"
#include "games/vantrel/program/player/shots.h"
#include "shell/platform/settings_store.h"

namespace vantrel {

// Turns the bits of player_input into a move of the ship and a picture for its bank. ship_move
// sets move_flags as far as the limits allow, and ship_move_apply carries them out;
// ship_move_horizontal keeps vertical bits that are already set. player_x and player_y are bytes
// of ship_sprite itself, so a new position reaches the sprite table when ship_sprite_put copies
// the whole sprite.
SpriteEntry ship_sprite = {};
uint8_t& player_x = ship_sprite.x;
uint8_t& player_y = ship_sprite.y;
uint8_t player_input = 0;
uint8_t move_flags = 0;
uint8_t x_fraction = 0;
uint8_t y_fraction = 0;
uint8_t bank = 40;

const uint8_t kShipBankCodes[7] = {0x8C, 0x88, 0x84, 0x80, 0x82, 0x86, 0x8A};

namespace {

constexpr uint8_t kLoopMarkCode = 104;

// A joining escort already narrows the ship's range; a leaving one does so until it is out of the
// picture.
bool escort_beside(const Escort& e) {
    return (e.flags & kEscortPresent) != 0 && !((e.flags & kEscortLeaving) != 0 && (e.arrived & 1) != 0);
}

void flags_vertical() {
    if ((player_input & (kInUp | kInDown)) == 0) {
        y_fraction = 0;
        return;
    }
    if ((player_input & kInUp) != 0) {
        // The limit is tested before the move, so a step of 2 pixels from 159 ends at 161.
        if (player_y < 160) move_flags |= kInUp;
    } else if (player_y < 29) {
        y_fraction = 0;
    } else {
        move_flags |= kInDown;
    }
}

void flags_horizontal() {
    if ((player_input & kInLeft) != 0) {
        const int limit = escort_beside(escort_left) ? 30 : 14;
        if (player_x >= limit)
            move_flags |= kInLeft;
        else
            x_fraction = 0;
    } else if ((player_input & kInRight) != 0) {
        const int limit = escort_beside(escort_right) ? 195 : 211;
        if (player_x < limit)
            move_flags |= kInRight;
        else
            x_fraction = 0;
    }
}

// Adds (or takes) the speed to a position and its fraction.
void axis(uint8_t& position, uint8_t& fraction, int speed, bool add) {
    // Position 40 with fraction 0 plus 384 gives 41 and 128; the next frame gives 43 and 0.
    int v = position << 8 | fraction;
    v += add ? speed : -speed;
    position = static_cast<uint8_t>(v >> 8);
    fraction = static_cast<uint8_t>(v);
}

}  // namespace

void ship_move_apply() {
    const bool vertical = (move_flags & (kInUp | kInDown)) != 0;
    const bool horizontal = (move_flags & (kInLeft | kInRight)) != 0;
    // On a diagonal 1.5 pixels on each axis make about 2.1 along the way, close to the 2 of a
    // straight move.
    const int speed = end_state >= 2 ? 256 : vertical && horizontal ? 384 : 512;
    if ((move_flags & kInUp) != 0) axis(player_y, y_fraction, speed, true);
    if ((move_flags & kInDown) != 0) axis(player_y, y_fraction, speed, false);
    if ((move_flags & kInRight) != 0) axis(player_x, x_fraction, speed, true);
    if ((move_flags & kInLeft) != 0) axis(player_x, x_fraction, speed, false);
    if ((manoeuvre & 1) != 0 && takeoff_phase == 0 && script_entries >= 6 && script_entries <= 10) {
        sprite_table[1].x = player_x;
        sprite_table[1].y = static_cast<uint8_t>(player_y + 16);
    }
    if ((move_flags & kInLeft) != 0) {
        if (bank > 0) --bank;
    } else if ((move_flags & kInRight) != 0) {
        if (bank < 80) ++bank;
    } else if (bank >= 32 && bank <= 47) {
        // Bank angles 32 to 47 share bank frame 3, so the jump to level does not show. From 0 it
        // takes 32 frames of single steps to get to this range.
        bank = 40;
    } else if (bank < 32) {
        ++bank;
    } else {
        --bank;
    }
    if ((manoeuvre & 1) == 0) ship_sprite.code = kShipBankCodes[bank_frame(bank)];
    // This sets the code alone; escorts_step draws it later in the same pass. At the stage end the
    // codes come from escort_leave_task.
    if (end_state == 0)
        for (Escort* e : {&escort_left, &escort_right})
            if ((e->flags & (kEscortPresent | kEscortAttached)) == (kEscortPresent | kEscortAttached))
                e->code = kEscortBankCodes[bank_frame(bank)];
    ship_sprite_put();
}

int bank_frame(uint8_t b) {
    if (b == 0) return 0;
    if (b >= 80) return 6;
    // 1-15 gives 1, 16-31 gives 2, 32-47 gives 3, 48-63 gives 4 and 64-79 gives 5; the outermost
    // pictures, 0 and 6, need the full bank.
    return b / 16 + 1;
}

void ship_sprite_put() { sprite_table[0] = ship_sprite; }

void ship_move() {
    flags_vertical();
    flags_horizontal();
    ship_move_apply();
}

void ship_move_horizontal() {
    // The up and down bits stay, so a vertical move already set is carried out in the same call.
    move_flags &= static_cast<uint8_t>(~(kInLeft | kInRight));
    flags_horizontal();
    ship_move_apply();
}

void draw_loop_marks() {
    uint8_t cells[data::kLoopCells];
    // Blank cells are written too, which wipes the mark of a spent loop. With more loops than
    // cells, all cells are filled.
    for (int i = 0; i < data::kLoopCells; ++i) cells[i] = i < loops_left ? kLoopMarkCode : kBlankCode;
    if (settings_display_mode() == 1) {
        for (int i = 0; i < data::kLoopCells; ++i) status2_codes[27 - i] = cells[i];
        return;
    }
    for (int i = 0; i < data::kLoopCells; ++i)
        text_fill_line(static_cast<uint16_t>(data::kLoopCell + kLineStep * i), 1, cells[i]);
}

}  // namespace vantrel
