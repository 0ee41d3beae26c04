// The ship's movement scripts (take-off, loop, landing): entries that move
// the ship up or down at a speed for some frames, change its sprite and
// jump it by 8 pixels, or wait for a height.
#include "games/vantrel/program/player/player.h"

namespace vantrel {

uint8_t end_state = 0;
uint8_t manoeuvre = 0;
uint8_t takeoff_phase = 0;
uint8_t takeoff_running = 0;
uint8_t script_entries = 0;
const uint8_t* script_ptr = nullptr;
uint8_t script_wait = 0;
uint16_t script_speed = 0;
uint8_t script_down = 0;

namespace {

constexpr uint8_t kScriptDown = 0x40, kScriptSprite = 0x80, kScriptWait = 255;

// The shadow in a loop: hidden at the 11th sprite step, the ship's
// picture 8 codes lower from the 6th to the 10th.
void shadow_step() {
    if (end_state >= 3 || takeoff_phase != 0) return;
    SpriteEntry& shadow = sprite_table[1];
    if (script_entries == 11) {
        shadow.attr = 0;
        shadow.y = 0;
    } else if (script_entries >= 6 && script_entries <= 10) {
        shadow.code = static_cast<uint8_t>(ship_sprite.code - 8);
        shadow.attr = ship_sprite.attr;
    }
}

// Parses the entry at script_ptr; false when the script has ended.
bool parse() {
    for (;;) {
        const uint8_t* p = script_ptr;
        const uint8_t a = p[0];
        if (a == 0) {
            player_dying &= static_cast<uint8_t>(~2);
            return false;
        }
        if (a == kScriptWait) {
            if (player_y >= p[1]) {
                script_wait = 1;
                return true;
            }
            script_ptr = p + 2;
            continue;
        }
        script_wait = a & 0x3F;
        if ((a & kScriptSprite) != 0) {
            ship_sprite.code = p[1];
            ship_sprite.attr = p[2];
            ++script_entries;
            const uint8_t jump = p[3];
            if ((jump & 0x08) != 0) player_x = static_cast<uint8_t>(player_x + ((jump & 0x04) != 0 ? -8 : 8));
            if ((jump & 0x02) != 0) player_y = static_cast<uint8_t>(player_y + ((jump & 0x01) != 0 ? -8 : 8));
            shadow_step();
            p += 3;
        }
        script_speed = static_cast<uint16_t>(p[1] | p[2] << 8);
        script_ptr = p + 3;
        if ((a & kScriptDown) != script_down) y_fraction = 0;
        script_down = a & kScriptDown;
        return true;
    }
}

void script_done() {
    manoeuvre &= static_cast<uint8_t>(~1);
    if (end_state == 4) end_state = 5;
}

}  // namespace

int script_start(const uint8_t* script) {
    script_ptr = script;
    player_dying |= 2;
    const bool running = parse();
    if (takeoff_phase == 0) {
        move_flags &= static_cast<uint8_t>(kInUp | kInDown);
        ship_move_apply();
    }
    if (!running) {
        script_done();
        return 1;
    }
    return 0;
}

void script_step() {
    int v = player_y << 8 | y_fraction;
    v += script_down != 0 ? -script_speed : script_speed;
    player_y = static_cast<uint8_t>(v >> 8);
    y_fraction = static_cast<uint8_t>(v);
    if (script_wait != 0 && --script_wait == 0 && !parse()) script_done();
    if (takeoff_phase == 0) ship_move_horizontal();
    else ship_sprite_put();
}

}  // namespace vantrel
