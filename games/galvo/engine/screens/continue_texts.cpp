/*
 * Runs the continue panel of both screen styles from step 5 on, one frame a call, with
 * game_flow.step as its state. The panel starts when the continuing side's bit appears in
 * continue_sides and ends when it drops, leading to a voice and the select, a challenger, or game
 * over. The style 0 text is picked into continue_text_memory and drawn from there each frame, so
 * pick and display stay in step. The winner's quote script for the typewriter is built here as
 * well.
 */
#include "games/galvo/engine/screens/continue_texts.h"

#include <cstdio>
#include <cstring>

#include "games/galvo/engine/battle/title/title_objects.h"
#include "games/galvo/engine/modes/game_task.h"
#include "games/galvo/engine/backup/backup_screen.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/battle/panels/panel_state.h"
#include "games/galvo/engine/battle/panels/panels.h"
#include "games/galvo/engine/battle/planes/plane_lists.h"
#include "games/galvo/engine/battle/screen/palette_flash.h"
#include "games/galvo/engine/core/random.h"
#include "games/galvo/engine/fight/fight_state.h"
#include "games/galvo/engine/fight/game_speed.h"
#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/engine/judge/match_state.h"
#include "games/galvo/engine/loaders/loaders.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/palettes/palettes.h"
#include "games/galvo/engine/run/text_place.h"
#include "games/galvo/engine/screens/between_fights.h"
#include "games/galvo/engine/screens/screen_data.h"
#include "games/galvo/engine/scripts/spawn_lists.h"
#include "games/galvo/engine/select/select_data.h"
#include "games/galvo/engine/select/select_screens.h"
#include "games/galvo/engine/sound/music.h"
#include "games/galvo/engine/sound/sound.h"
#include "games/galvo/engine/text/text_layer.h"

namespace galvo {

namespace {

constexpr int kTries = 10;
constexpr uint8_t kNeverChosen = 0x80;
constexpr uint8_t kFontFlags = 0x1D;
constexpr int kContinueTextEntry = 170, kContinueTextEntries = 20;
constexpr uint32_t kPortraitColours = 0x540;
constexpr int kGameOverPhase = 5, kChallengerPhase = 6;
constexpr int16_t kPanelFrames = 8, kVoiceFrames = 96;
constexpr int32_t kPanelMusic = 17;

void to_select() {
    game_flow.phase = kChallengerPhase;
    game_flow.step = 2;
    game_flow.sub_step = 0;
}

// The phase changes at once, while the fade is still running; step 9 by contrast waits for its
// fade before leaving.
void challenger_road() {
    palette_fade_out_fast();
    to_select();
}

void panel_start(bool style0) {
    game_flow.step = 6;
    skip_flag = 0;
    game_flow.timers[2] = kPanelFrames;
    spawn_with(kContinueObjects[continuing_side], fighters[continuing_side].character);
    if (style0) {
        continue_panel_spawn();
        // A text still held from before is kept rather than replaced; panel_end releases it when
        // the countdown is over.
        if (!continue_text_memory.held) continue_text_pick();
    } else {
        text_layer_put(kContinuePanel.data(), 1);
        // Style 1 does not load the portrait screen, so the caption's common colours are copied in
        // and uploaded here.
        palette_copy(&source_palettes[8 * kPaletteSetColours], kSelectCommonColours.data(), 192);
        palette_upload_all();
        ++palette_dirty_count;
    }
    music_request(1, kPanelMusic);
    plane_order = style0 ? 0x3210 : 0x3012;
    text_slot = 12;
    palette_fade_in_fast();
}

// Called on each frame of step 7 and returns early while the side's bit is set, so the part below
// runs once the countdown is over.
void panel_end(bool style0) {
    const uint8_t bit = uint8_t(continuing_side + 1);
    if (continue_sides & bit) {
        // The side's own join bit is masked out: for side 0 bit is 1, and a join_request of 2
        // takes the challenger's road while 1 is ignored.
        if (join_request & ~bit) challenger_road();
        return;
    }
    continue_text_memory.held = 0;
    // Tested before the join, so a side that continued goes on even if a join came in on the same
    // frame.
    if (fighters[continuing_side].continued) {
        game_flow.timers[3] = kVoiceFrames;
        game_flow.step = 8;
        sound_request(kContinueVoices[fighters[continuing_side].character % 12], 0, 0);
    } else if (join_request) {
        challenger_road();
    } else {
        game_flow.phase = kGameOverPhase;
        game_flow.step = game_flow.sub_step = 0;
        continue_over = 1;
        sound_request(next_select.loser_character == 5 ? kGameOverVoice5 : kGameOverVoice, 0, 0);
        // Step 7 has just written the text visible in this same call, so it has to be hidden after
        // that.
        if (style0) continue_text_show(0);
    }
}

// Choices are compared as c + 1 because 0 stands for none: position 4 is remembered as 5.
bool usable(uint8_t entry, int c) {
    const ContinueTextMemory& m = continue_text_memory;
    return (entry & kNeverChosen) == 0 && c + 1 != m.older && c + 1 != m.newer;
}

}  // namespace

uint8_t continue_text_pick() {
    ContinueTextMemory& m = continue_text_memory;
    const uint8_t character = next_select.loser_character % 12;
    if (character != m.character) {
        m.character = character;
        // The remembered choices are positions in the old character's row and mean nothing in
        // another one.
        m.older = m.newer = 0;
    }
    const uint8_t* row = kContinueTexts[character];
    int chosen = -1;
    for (int t = 0; t < kTries && chosen < 0; ++t) {
        const int c = random_byte() & 15;
        if (usable(row[c], c)) chosen = c;
    }
    // Random tries may all miss, so this scan finds a usable entry if the row has one and keeps
    // the pick from looping without end.
    for (int c = 0; c < 16 && chosen < 0; ++c)
        if (usable(row[c], c)) chosen = c;
    if (chosen < 0) chosen = 0;
    // The older choice drops out first. With older 3 and newer 5, choosing position 7 leaves older
    // 5 and newer 8.
    m.older = m.newer;
    m.newer = static_cast<uint8_t>(chosen + 1);
    m.text = row[chosen];
    m.held = 1;
    return m.text;
}

void continue_text_show(int32_t visible) {
    char text[kContinueTextEntries + 1];
    // The mask drops the never-chosen bit, which entry 0 can still carry when taken as the last
    // resort: 0x83 shows as 03.
    std::snprintf(text, sizeof text, "TRY AGAIN %02u", continue_text_memory.text & 0x7F);
    TextEntry* e = &text_entries[kContinueTextEntry];
    text_put_at(112, 96, e, kContinueTextEntries, kFontFlags, 0x2E, text, 8);
    // Hiding writes the text first and then clears the page of all 20 entries, including those
    // past its end.
    if (!visible)
        for (int i = 0; i < kContinueTextEntries; ++i) e[i].page = 0;
}

// The portraits' colours from the fighter colour file at 0x540: the side of
// the side-order byte into set 6 colours 32-79, the second portrait into
// 96-143.
void continue_portraits_colour() {
    const FighterRecord& first = fighters[side_mode == 1 ? 0 : 1];
    const auto from = [](uint8_t character, uint8_t colour) {
        // 192 bytes a character and 96 a colour: character 2 with colour 1 reads from 0x540 + 384
        // + 96 = 0x720. The 48 colours copied are exactly those 96 bytes.
        return reinterpret_cast<const uint16_t*>(palette_file + kPortraitColours + 192 * (character % 12) +
                                                 96 * (colour & 1));
    };
    palette_copy(&source_palettes[6 * kPaletteSetColours + 32], from(first.character, first.colour), 48);
    palette_copy(&source_palettes[6 * kPaletteSetColours + 96],
                 from(next_select.loser_character, match_state.loser_colour), 48);
}

void continue_panel_spawn() {
    const uint8_t character = next_select.loser_character;
    effect_spawn_list(kContinuePanelList.data());
    // An entry that gets no object is passed over and the rest still spawn.
    for (const Descriptor& d : kContinuePanelEntries)
        if (EffectObject* o = spawn_with(d, character)) o->state = 0;
    text_layer_put(kContinuePanel.data(), 1);
    continue_portraits_colour();
}

void continue_panel_step(bool style0) {
    switch (game_flow.step) {
    case 5:
        // Waits without a time limit of its own until the side's bit is set.
        if (continue_sides & (continuing_side + 1)) panel_start(style0);
        return;
    case 6:
        if (style0) continue_text_show(1);
        if (--game_flow.timers[2] <= 0) game_flow.step = 7;
        return;
    case 7:
        if (style0) continue_text_show(1);
        panel_end(style0);
        return;
    case 8:
        if (--game_flow.timers[3] > 0) return;
        game_flow.step = 9;
        palette_fade_out_fast();
        return;
    default:
        // The phase changes only after the fade-out begun in step 8 has finished.
        if (!palette_fade_running) to_select();
        return;
    }
}

const uint8_t* win_quote_script(uint8_t quote) {
    // Byte 0 the first entry, then the line's x, y and attribute, the
    // codes, and 0xd2 the end.
    static uint8_t script[32];
    char text[16];
    std::snprintf(text, sizeof text, "WINNER %03u", quote);
    size_t at = 0;
    script[at++] = 150;
    script[at++] = 96;
    script[at++] = 64;
    script[at++] = 0x2E;
    // Stops one byte short so that the end code fits. Three digits hold any quote up to 255,
    // giving 4 + 10 + 1 = 15 bytes of the 32.
    for (const char* c = text; *c != 0 && at < sizeof script - 1; ++c) script[at++] = static_cast<uint8_t>(*c);
    script[at++] = 0xD2;
    return script;
}

}  // namespace galvo
