// The earlier edition's option screen. The translated title flow runs it
// when the player picks the title menu's second entry; it owns the frame
// loop until the player leaves with START, draws itself from the pictures of
// the data file's part 15 (sprites of the BG1 pool, a scrolling backdrop of
// the BG2 pool) and writes its choices into work RAM and the option record.
//
// Items, in the order the cursor moves down: 0 setting A (0-3), 1 the sound
// test (1-19), 8 volume A (0-8), 9 volume B (0-8), 2 setting B (1-9), 3-5
// the key assignment of the game's three functions, 6 vibration, 7 the undo
// (back to the values of this visit's start). Work RAM: $7E:1FD9 setting A
// doubled, $7E:1FDB (setting B - 1) x 2, $7E:1FDA the key-assignment code.
#pragma once
#include <cstdint>

#include "games/morevant/port/menus/key_assignment.h"

namespace morevant {

constexpr int kOptionItems = 10;
constexpr int kOptionPlaces = 40;      // the position table's entries
constexpr int kOptionCopies = 12;      // sprites that repeat a picture
constexpr int kOptionPictures = kOptionPlaces - kOptionCopies;  // at most 28
constexpr int kBackdropSprites = 40;
constexpr uint32_t kSettingACell = 0x1FD9, kSettingBCell = 0x1FDB, kHiddenCell = 0x1FDD;
constexpr uint8_t kDim = 64, kLit = 128;
constexpr int kFadeStart = 112, kFadeInStep = 4, kFadeOutStep = 6, kFadeDone = 240;
constexpr int kHiddenDelayFrames = 30;
// Pad 2's buttons that open the hidden settings page with START (a
// setting): L1 and R1.
constexpr uint16_t kHiddenPageButtons = 0x000C;

// Sound commands of the menus.
constexpr int32_t kSoundMove = 55, kSoundDecide = 48, kSoundTitle = 99;

// One picture sprite of the screen (what the BG1 pool's sprites take).
struct OptionSprite {
    int16_t x, y;
    uint8_t u, v;
    uint8_t u0;  // the image's own u (a digit shows at u0 + 8 x digit)
    uint16_t w, h;
    uint16_t clut;
    uint8_t colour;
};

// A picture as its TIM gives it: its rectangle and its CLUT's place.
struct OptionPicture {
    int16_t x, y;
    uint16_t w, h;  // in 16-bit units (4 texels each)
    int16_t clut_x, clut_y;
};

// The sprites' roles (numbers of the 40).
namespace option_sprite {
constexpr int kAlwaysLit = 8;
constexpr int kLabel[kOptionItems] = {1, 2, 12, 5, 6, 7, 9, 4, 38, 39};
constexpr int kMarkerA = 17;          // four, 17-20
constexpr int kSoundDigits = 24;      // two, 24-25
constexpr int kSettingBDigits = 26;   // 26-27
constexpr int kVolumeADigits = 34;    // 34-35
constexpr int kVolumeBDigits = 36;    // 36-37
constexpr int kVibrationOff = 10, kVibrationOn = 11;
constexpr int kButtons = 13;          // four, 13-16: button n's glyph
constexpr int kBackdropA = 21, kBackdropB = 22;
}  // namespace option_sprite

// The 40-entry position table of the sprites.
extern const int16_t kOptionPlacesTable[kOptionPlaces][2];

// The values the screen edits, as it keeps them.
struct OptionValues {
    int8_t setting_a;   // 0-3
    int8_t setting_b;   // 1-9
    int8_t vibration;   // 0, 1
    int8_t volume_a;    // 0-8
    int8_t volume_b;    // 0-8
};

class OptionScreen {
public:
    // The sprites of the pictures (the first `count` of at most 28; a larger
    // count is cut to 28, the 40 places), each at its place.
    void build_sprites(const OptionPicture* pictures, int count);
    // A visit begins: the values from the option record (each kept inside
    // its range), the cursor on item 0, the fade at its start; the values
    // kept for the undo.
    void begin_visit();
    // The undo's new loop: the kept values back into the record and the game
    // (restore_options), every item shown again, no fade.
    void undo_visit();
    // One frame: the pads (pad 1's buttons pressed this frame, pad 2's held)
    // and the fade. False once the loop has ended (the fade-out done, or the
    // undo asked for).
    bool frame(uint16_t pressed, uint16_t pad2_held);
    // Every item's sprites as the values stand.
    void show_items();

    int cursor() const { return cursor_; }
    int fade() const { return fade_; }
    bool leaving() const { return leaving_; }
    bool undo_asked() const { return undo_; }
    bool hidden_page_asked() const { return hidden_asked_; }
    int sound_index() const { return sound_index_; }
    bool extra_bank_marked() const { return extra_marked_; }
    const OptionValues& values() const { return values_; }
    const OptionSprite& sprite(int n) const { return sprites_[n]; }
    int sprite_count() const { return sprite_count_; }
    // The backdrop's offset (0-128, one pixel a frame).
    int backdrop_offset() const { return backdrop_; }
    // After the hidden page has run: navigation and the quit wait 30 frames.
    void hidden_page_done();
    int hidden_delay() const { return hidden_delay_; }

private:
    void navigate(uint16_t pressed);
    void handle_item(uint16_t pressed);
    void stop_sound_test();
    void play_sound_test();
    void light_item(int item);
    void set_digits(int first, int value);
    void store_values();

    OptionSprite sprites_[kOptionPlaces] = {};
    int sprite_count_ = 0;
    OptionValues values_{};
    OptionValues kept_{};
    uint8_t kept_index_ = 0;
    int cursor_ = 0;
    int sound_index_ = 0;
    bool extra_marked_ = false;
    int fade_ = kFadeStart;
    bool fading_in_ = true;
    bool leaving_ = false;
    bool undo_ = false;
    bool hidden_asked_ = false;
    int hidden_delay_ = 0;
    int backdrop_ = 0;
};

// The option record's values back into the game: $7E:1FD9, the key slots of
// the saved index (a saved index past the 24 rows is taken as row 23) and
// their code, $7E:1FDB, and the pad vibration switched on or off.
void restore_options();
// The commands the sound test plays for its index 0-18 (shown 1-19): 1-6,
// 8-14, 16-21.
int32_t sound_test_command(int index);

// The whole screen: runs until the player leaves (part 15's pictures, part
// 17 into the VRAM image, the 384-wide display, the frame loop, the undo's
// loops, the exit's restore of the display).
void option_screen();
// The hidden settings page: two lines, the number (0-7) and the switch
// (0-1), into $7E:1FDD as number x 2 + switch every frame; START leaves.
void hidden_settings_screen();

}  // namespace morevant
