// The option screen's items, sprites and frame logic.
#include "games/morevant/port/menus/option_screen.h"

#include <algorithm>

#include "games/morevant/interfaces/option_record.h"
#include "games/morevant/port/files/disc_files.h"
#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/port/pads/pad_service.h"
#include "games/morevant/port/sound/sound_commands.h"
#include "games/morevant/port/sound/sound_driver.h"
#include "games/morevant/interfaces/sound_start.h"
#include "shell/platform/psx/vram.h"

namespace morevant {

// The volumes' second digits (sprites 35 and 37) stand 8 to the right of
// their first, as every other pair of digits does: at the first's place the
// two would cover each other.
const int16_t kOptionPlacesTable[kOptionPlaces][2] = {
    {160, 24},  {128, 56},  {128, 72},  {128, 120}, {128, 200}, {160, 136}, {160, 152}, {160, 168},
    {88, 224},  {128, 184}, {-90, 184}, {232, 184}, {128, 104}, {208, 136}, {208, 168}, {208, 152},
    {208, -104}, {224, 56}, {224, 56},  {224, 56},  {224, 56},  {-90, 168}, {-90, 168}, {-200, 0},
    {240, 72},  {248, 72},  {240, 104}, {248, 104}, {248, 56},  {248, 56},  {248, 56},  {248, 56},
    {-200, 0},  {-200, 24}, {240, 80},  {248, 80},  {240, 88},  {248, 88},  {128, 80},  {128, 88},
};

namespace {

using namespace option_sprite;

// The cursor's way down through the items.
constexpr int kDownOrder[kOptionItems] = {0, 1, 8, 9, 2, 3, 4, 5, 6, 7};
// Hidden sprites stay in the list and are moved to a negative coordinate, so showing one again
// just sets its place.
constexpr int16_t kMarkerShown = 224, kMarkerHidden = -200;
constexpr int16_t kVibrationShown = 232, kVibrationHidden = -90;
// The rows of the three game functions, indexed by slot; the button in slot 3 goes to kSlotHidden.
constexpr int16_t kSlotY[3] = {136, 152, 168};
constexpr int16_t kSlotHidden = -104;
constexpr int kDigitWidth = 8;
constexpr int kVibrationTestActuator = 0, kVibrationTestFrames = 16, kVibrationTestLevel = 128;
constexpr int32_t kExtraBankCommand = 19;
constexpr int kVolumeScale = 15;
constexpr int kVoiceOfExtraBank = 19;

// Steps within first to last, both included, and wraps. The second % is needed because C++
// remainders can be negative: 1 stepped by -1 in 1-9 gives (-1 % 9 + 9) % 9 = 8, so 9.
int step_wrap(int value, int first, int last, int delta) {
    const int span = last - first + 1;
    return first + ((value - first + delta) % span + span) % span;
}

// Turns an item number into its row on the screen's way down; items 8 and 9 stand between 1 and 2,
// so the two differ.
int position_of(int item) {
    for (int i = 0; i < kOptionItems; ++i)
        if (kDownOrder[i] == item) return i;
    return 0;
}

// The value sprites of each item, lit with its label.
struct ItemSprites {
    int first, count;
};
// Indexed by item number, not by row. Items 3-5 share the four button sprites, so all four light
// up on any of those rows; item 7 has no value.
constexpr ItemSprites kValueSprites[kOptionItems] = {
    {kMarkerA, 4}, {kSoundDigits, 2}, {kSettingBDigits, 2}, {kButtons, 4}, {kButtons, 4},
    {kButtons, 4}, {kVibrationOff, 2}, {0, 0},              {kVolumeADigits, 2}, {kVolumeBDigits, 2},
};

}  // namespace

// Maps indices 0-18 to commands 1-6, 8-14 and 16-21, leaving out 7 and 15. Index 16, shown as 17,
// gives command 19, the one that needs the extra bank.
int32_t sound_test_command(int index) {
    const int d = index + 1;
    if (d <= 6) return d;
    if (d <= 13) return d + 1;
    return d + 2;
}

// Carries the option record into the live settings: the two work RAM cells, the key slots and pad
// 1's vibration. The volumes are not applied here, so undo_visit sets the reverb depth itself.
void restore_options() {
    *wram7e(kSettingACell) = option_record[kOptSettingA];
    key_slots = key_assignment_of_index(option_record[kOptKeyIndex]);
    // Writes the code cell and also puts the index back into the record, so an index past the
    // table is stored as the row really used.
    key_assignment_store();
    *wram7e(kSettingBCell) = option_record[kOptSettingB];
    if (option_record[kOptVibration] != 0)
        pad_vibration_enable(0);
    else
        pad_vibration_disable(0);
}

// p counts pictures and k counts places. The copies take up 1 + 3 + 4 + 4 = 12 places, so 28
// pictures fill all 40; the inner loop moves k past the copies it makes.
void OptionScreen::build_sprites(const OptionPicture* pictures, int count) {
    count = std::clamp(count, 0, kOptionPictures);
    int k = 0;
    for (int p = 0; p < count && k < kOptionPlaces; ++p, ++k) {
        OptionSprite& s = sprites_[k];
        if (k == 34 && k > 0) {
            s = sprites_[k - 1];  // this place keeps the previous picture's image
        } else {
            const OptionPicture& t = pictures[p];
            // Picture places count 16-bit video memory words, and a 4-bit texture has four texels
            // to a word in pages 64 words wide: x 70 gives (70 & 63) * 4 = 24. u0 keeps this base
            // for set_digits.
            s.u = s.u0 = static_cast<uint8_t>((t.x & 63) * 4);
            s.v = static_cast<uint8_t>(t.y);
            s.w = static_cast<uint16_t>(t.w * 4);
            s.h = t.h;
            s.clut = psx_clut_id(t.clut_x, t.clut_y);
        }
        s.x = kOptionPlacesTable[k][0];
        s.y = kOptionPlacesTable[k][1];
        s.colour = kLit;
        // The sprites that repeat the picture just placed.
        const int source = k;
        // (after 5 one copy; after 17 three, each 8 further right in the
        // picture, which the four markers share; after 23 and 33 four of one
        // glyph's width, the digits).
        int copies = 0, step = 0;
        if (source == 5) copies = 1;
        if (source == 17) copies = 3, step = kDigitWidth, s.w = kDigitWidth;
        if (source == 23 || source == 33) copies = 4;
        for (int c = 1; c <= copies && k + 1 < kOptionPlaces; ++c) {
            ++k;
            OptionSprite& copy = sprites_[k];
            copy = sprites_[source];
            // With step 0 the digit copies begin on the same glyph as their source; set_digits
            // later moves each one's u.
            copy.u = copy.u0 = static_cast<uint8_t>(sprites_[source].u + step * c);
            if (source != 5) copy.w = kDigitWidth;
            copy.x = kOptionPlacesTable[k][0];
            copy.y = kOptionPlacesTable[k][1];
        }
    }
    sprite_count_ = k;
}

void OptionScreen::begin_visit() {
    // The record holds setting_a doubled and setting_b as twice its value less one: a stored 4
    // reads as 2 for the first and 3 for the second. The clamps bring odd saved values into the
    // ranges the screen can show.
    values_.setting_a = static_cast<int8_t>(std::clamp(option_record[kOptSettingA] / 2, 0, 3));
    values_.setting_b = static_cast<int8_t>(std::clamp(option_record[kOptSettingB] / 2 + 1, 1, 9));
    values_.vibration = option_record[kOptVibration] != 0 ? 1 : 0;
    values_.volume_a = static_cast<int8_t>(std::min<int>(option_record[kOptVolumeA], 8));
    values_.volume_b = static_cast<int8_t>(std::min<int>(option_record[kOptVolumeB], 8));
    // The undo copy is taken after clamping. The key index is kept apart because the slots live in
    // key_slots, not in values_.
    kept_ = values_;
    kept_index_ = option_record[kOptKeyIndex];
    cursor_ = 0;
    fade_ = kFadeStart;
    fading_in_ = true;
    leaving_ = undo_ = hidden_asked_ = false;
    hidden_delay_ = 0;
    show_items();
}

void OptionScreen::undo_visit() {
    values_ = kept_;
    // The record must be put back first, because restore_options reads the settings from it;
    // called earlier, it would apply the edited values again.
    store_values();
    option_record[kOptKeyIndex] = kept_index_;
    restore_options();
    snd_reverb_depth(1, values_.volume_a * kVolumeScale, values_.volume_a * kVolumeScale, 0);
    undo_ = false;
    fade_ = 0;
    fading_in_ = false;
    show_items();
}

// The inverse of begin_visit's reading: setting_b 9 is stored as 16. The key index is left out,
// since key_assignment_edit writes it.
void OptionScreen::store_values() {
    option_record[kOptSettingA] = static_cast<uint8_t>(values_.setting_a * 2);
    *wram7e(kSettingACell) = option_record[kOptSettingA];
    option_record[kOptSettingB] = static_cast<uint8_t>((values_.setting_b - 1) * 2);
    *wram7e(kSettingBCell) = option_record[kOptSettingB];
    option_record[kOptVibration] = static_cast<uint8_t>(values_.vibration);
    option_record[kOptVolumeA] = static_cast<uint8_t>(values_.volume_a);
    option_record[kOptVolumeB] = static_cast<uint8_t>(values_.volume_b);
}

void OptionScreen::set_digits(int first, int value) {
    // Working from u0 rather than u keeps repeated calls from adding up. A value of 19 moves the
    // first digit by 8 texels and the second by 72.
    sprites_[first].u = static_cast<uint8_t>(sprites_[first].u0 + kDigitWidth * (value / 10 % 10));
    sprites_[first + 1].u = static_cast<uint8_t>(sprites_[first + 1].u0 + kDigitWidth * (value % 10));
}

void OptionScreen::show_items() {
    for (int m = 0; m < 4; ++m) sprites_[kMarkerA + m].x = m == values_.setting_a ? kMarkerShown : kMarkerHidden;
    set_digits(kSoundDigits, sound_index_ + 1);
    set_digits(kSettingBDigits, values_.setting_b);
    set_digits(kVolumeADigits, values_.volume_a);
    set_digits(kVolumeBDigits, values_.volume_b);
    sprites_[kVibrationOn].x = values_.vibration != 0 ? kVibrationShown : kVibrationHidden;
    sprites_[kVibrationOff].x = values_.vibration != 0 ? kVibrationHidden : kVibrationShown;
    // There is one sprite per button, so the search runs from button to slot. With the default
    // slots (0, 2, 1, 3), button 2 stands at y 152, button 1 at 168 and button 3 is hidden.
    for (int button = 0; button < 4; ++button) {
        int slot = 3;
        for (int s = 0; s < 4; ++s)
            if (key_slots.slots[s] == button) slot = s;
        sprites_[kButtons + button].y = slot < 3 ? kSlotY[slot] : kSlotHidden;
    }
}

// Relies on frame having dimmed all sprites first; it does not dim the item left behind.
void OptionScreen::light_item(int item) {
    sprites_[kLabel[item]].colour = kLit;
    const ItemSprites& v = kValueSprites[item];
    for (int i = 0; i < v.count; ++i) sprites_[v.first + i].colour = kLit;
}

void OptionScreen::stop_sound_test() {
    // The mark shows that a sound test loaded the bank, so it is closed once. The voice is keyed
    // off first, so that it does not go on playing from a closed bank.
    if (extra_marked_) {
        psx_voice_key_off(0, kVoiceOfExtraBank);
        snd_bank_close(extra_bank);
        extra_marked_ = false;
    }
    disc_music_pause(0);
}

void OptionScreen::play_sound_test() {
    // Stopping first closes a bank left by an earlier test, so that a second press of cross does
    // not load it on top.
    stop_sound_test();
    const int32_t command = sound_test_command(sound_index_);
    if (command == kExtraBankCommand) {
        load_extra_sound_bank();
        extra_marked_ = true;
    }
    sound_command(command);
}

void OptionScreen::navigate(uint16_t pressed) {
    int delta = 0;
    if (pressed & kPadDown) delta = 1;
    else if (pressed & kPadUp) delta = -1;
    if (delta == 0) return;
    const int from = cursor_;
    // Adding kOptionItems keeps the index positive when moving up from row 0. DOWN from item 1
    // goes to row 2, which is item 8.
    cursor_ = kDownOrder[(position_of(cursor_) + delta + kOptionItems) % kOptionItems];
    sound_command(kSoundMove);
    // Moving off the sound test ends what it was playing, as stop_sound_test is otherwise reached
    // just from that item or on leaving.
    if (from == 1) stop_sound_test();
}

// Cases that change a value break to the common end, which plays the move sound, stores and
// redraws; cases with nothing to store return before it.
void OptionScreen::handle_item(uint16_t pressed) {
    const int step = (pressed & kPadRight) ? 1 : (pressed & kPadLeft) ? -1 : 0;
    switch (cursor_) {
        case 0:
            if (step == 0) return;
            values_.setting_a = static_cast<int8_t>(step_wrap(values_.setting_a, 0, 3, step));
            break;
        case 1:
            if (step != 0) {
                sound_index_ = step_wrap(sound_index_, 0, 18, step);
            } else if (pressed & kPadCross) {
                play_sound_test();
                return;
            } else if (pressed & kPadTriangle) {
                stop_sound_test();
                return;
            } else {
                return;
            }
            break;
        case 2:
            if (step == 0) return;
            values_.setting_b = static_cast<int8_t>(step_wrap(values_.setting_b, 1, 9, step));
            break;
        case 3:
        case 4:
        case 5: {
            const int button = face_button(pressed);
            if (button < 0) return;
            // Items 3-5 are game functions 0-2. The edit writes the record and the code cell
            // itself, so store_values is not needed.
            key_assignment_edit(cursor_ - 3, button);
            sound_command(kSoundDecide);
            show_items();
            return;
        }
        case 6:
            // LEFT switches off and RIGHT on, without wrap. Switching on also gives a short
            // vibration, so the player feels the setting.
            if (step < 0 && values_.vibration != 0) {
                values_.vibration = 0;
                pad_vibration_disable(0);
            } else if (step > 0 && values_.vibration == 0) {
                values_.vibration = 1;
                pad_vibration_enable(0);
                pad_vibrate(0, kVibrationTestActuator, kVibrationTestFrames, kVibrationTestLevel);
            } else {
                return;
            }
            break;
        case 7:
            if (pressed & kPadCross) {
                sound_command(kSoundDecide);
                // The flag makes frame return false in this same frame, without a fade; undo_visit
                // does the actual restoring.
                undo_ = true;
            }
            return;
        case 8:
            if (step == 0) return;
            values_.volume_a = static_cast<int8_t>(step_wrap(values_.volume_a, 0, 8, step));
            // The new depth is heard at once: volume 8 gives 8 * 15 = 120 on both sides.
            snd_reverb_depth(1, values_.volume_a * kVolumeScale, values_.volume_a * kVolumeScale, 0);
            break;
        case 9:
            if (step == 0) return;
            values_.volume_b = static_cast<int8_t>(step_wrap(values_.volume_b, 0, 8, step));
            break;
        default: return;
    }
    sound_command(kSoundMove);
    store_values();
    show_items();
}

// Advances the screen by one frame and returns false when it is to be left, either after the
// fade-out or at once for an undo. Dimming comes first, then the cursor's move, then lighting, so
// a newly chosen item is lit in the frame of the press.
bool OptionScreen::frame(uint16_t pressed, uint16_t pad2_held) {
    for (int k = 0; k < sprite_count_; ++k) sprites_[k].colour = kDim;
    const bool fading = fading_in_ || leaving_;
    if (fading) pressed = 0;
    // After the hidden page the cursor stays put until the delay has run out, but handle_item
    // still answers presses on the current item.
    if (!fading && hidden_delay_ == 0) navigate(pressed);
    light_item(cursor_);
    if (!fading) handle_item(pressed);
    sprites_[kAlwaysLit].colour = kLit;
    hidden_asked_ = false;
    if (!fading && (pressed & kPadStart)) {
        // START opens the hidden page when pad 2 holds all the buttons of the mask; otherwise it
        // begins the fade-out, whose first step is taken below in this same frame.
        if ((pad2_held & kHiddenPageButtons) == kHiddenPageButtons) {
            sound_command(kSoundDecide);
            hidden_asked_ = true;
        } else {
            if (cursor_ == 1) stop_sound_test();
            leaving_ = true;
        }
    }
    // Counted down after the check above, so a delay of n holds the cursor for n frames.
    if (hidden_delay_ > 0) --hidden_delay_;
    if (fading_in_) {
        fade_ -= kFadeInStep;
        if (fade_ <= 0) {
            fade_ = 0;
            fading_in_ = false;
        }
    } else if (leaving_) {
        fade_ += kFadeOutStep;
        if (fade_ > kFadeDone) {
            fade_ = 255;
            return false;
        }
    }
    // Runs through 0-128 and starts again; the frame that ends the fade-out returns before this
    // step.
    if (++backdrop_ >= 129) backdrop_ = 0;
    return !undo_;
}

void OptionScreen::hidden_page_done() { hidden_delay_ = kHiddenDelayFrames; }

}  // namespace morevant
