// Effect requests, the sound queue and the voice groups.
#include <cstring>

#include "games/galvo/engine/backup/backup_records.h"
#include "games/galvo/engine/pads/sound_banks.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/sound/music.h"
#include "games/galvo/engine/sound/sound.h"
#include "games/galvo/engine/sound/sound_tables.h"
#include "shell/platform/psx/sound.h"
#include "shell/platform/sound/sound_api.h"

namespace galvo {

// Requests write the queue in this state and sound_queue_run empties it. The low four bits of
// set_byte[0] choose the voice table and the rotation rule, so a new bank in slot 0 changes how
// the same code is resolved.
SoundState sound_state{};

namespace {

constexpr int32_t kGrabCode = 66;
constexpr int32_t kCodeStopAll = 128;
constexpr int32_t kCodeKeyOff = 131;
// Voices end at 23, so bit 7 is free to travel with the number. It tells sound_request not to move
// the voice for the second side, and must be masked off before the voice is used.
constexpr uint8_t kFixedBit = 0x80;
constexpr int kToneTableStart = 2080;

// The four voices of each group: the group voice, then its three extras.
constexpr uint8_t kGroupVoices[5][4] = {
    {16, 5, 4, 3}, {18, 8, 7, 6}, {20, 11, 10, 9}, {22, 14, 13, 12}, {23, 18, 17, 16}};

int32_t kind_of_slot0() { return sound_state.set_byte[0] & 15; }

// Maps a group voice to its row in kGroupVoices. Voice 23 heads row 4 but gives -1 here, because
// only kind 3 rotates it, through voice_rotate_col.
int group_of(int32_t voice) {
    switch (voice) {
    case 16: return 0;
    case 18: return 1;
    case 20: return 2;
    case 22: return 3;
    default: return -1;
    }
}

void key_off_extras(int group) {
    for (int i = 1; i < 4; ++i) psx_voice_key_off(kGroupVoices[group][i]);
}

// Spreads quick repeats of one code over a group, so that a repeat doesn't cut off the sound
// before it. While the last voice stays busy, code 34 on voice 16 plays on 16, 5, 4, 3 and then 16
// again. Codes 2, 4, 6 and 7 restart on the group voice each time.
int32_t rotate(int group, int32_t code) {
    VoiceGroup& g = sound_state.groups[group];
    const bool repeats = code != 2 && code != 4 && code != 6 && code != 7;
    if (!(g.counter >= 1 && g.counter <= 4 && code == g.last_code && repeats &&
          sound_api_se_voice_busy(g.last_voice) != 0)) {
        g.last_code = static_cast<int16_t>(code);
        // A counter of 4 becomes 4 % 4 + 1 = 1 below, which picks the group voice. The extras are
        // keyed off because the fresh run may not reach them.
        g.counter = 4;
        key_off_extras(group);
    }
    // The counter moves on before the pick, so a fresh run starts on the
    // group voice itself.
    g.counter = static_cast<uint8_t>(g.counter % 4 + 1);
    g.last_voice = kGroupVoices[group][g.counter - 1];
    return g.last_voice;
}

// Takes the first free entry. With the queue full it returns false, and as sound_request ignores
// the result, that sound is simply not played.
bool queue_add(uint8_t voice, uint8_t slot, uint8_t program, uint8_t tone, uint8_t note, uint8_t fine,
               uint8_t delay, int32_t code) {
    for (SoundQueueEntry& e : sound_state.queue) {
        if (e.used) continue;
        e = SoundQueueEntry{1, voice, slot, program, tone, note, fine, 127, 127, delay, static_cast<int16_t>(code)};
        return true;
    }
    return false;
}

// Codes the guards never drop.
bool guarded_exempt(int32_t code) {
    return (code >= 8 && code <= 13) || code == 19 || (code >= 24 && code <= 26) || code == 57 || code == 64 ||
           code == kGrabCode;
}

}  // namespace

int32_t sound_voice_lookup(int32_t code) {
    const SoundVoice v = sound_voice_entry(kind_of_slot0(), code);
    if (v.voice < 0) return -1;
    return v.voice | (v.fixed ? kFixedBit : 0);
}

// Codes from 128 up are control calls that act at once; lower codes are resolved to bank entry,
// tone record and voice, then queued. A code that fails a step on the way is dropped silently.
void sound_request(int32_t code, int32_t side_offset, int32_t) {
    if (code >= 128) {
        if (code == kCodeStopAll) {
            sound_queue_clear();
            psx_voice_key_off_all();
        } else if (code == kCodeKeyOff) {
            // The remainder of a negative number is negative in C++, so 24 is added before the
            // second remainder: -1 gives voice 23.
            psx_voice_key_off(((side_offset % 24) + 24) % 24);
        }
        return;  // 129, 130, 132 and 133: reverb calls with no effect here
    }
    if (code < 0) return;
    // The entry: no table applies while slot 0 holds no bank of kind 1 or 2.
    const SoundBankEntry* entry = nullptr;
    int32_t slot = 0;
    const int32_t kind = kind_of_slot0();
    if (kind == 1) {
        if (code < kSlot0Entries) {
            entry = &sound_state.slot0_entries[code];
        } else if (code - kSlot0Entries < kSlot1Entries) {
            entry = &sound_state.slot1_entries[code - kSlot0Entries];
            slot = 1;
        }
    } else if (kind == 2 && code < kSlot0Entries) {
        entry = &sound_state.slot0_entries[code];
    }
    if (entry == nullptr) return;
    // A nonzero bank byte overrides the slot implied by the code, using its low seven bits: 0x81
    // means slot 1 and 0x80 means slot 0. The range test must come before slot indexes the arrays
    // below.
    if (entry->bank != 0) slot = entry->bank & 0x7F;
    if (slot > 1) return;  // names no slot
    // The tone record must lie inside what the slot's load filled.
    const int32_t at = entry->program * 512 + entry->tone * 32 + kToneTableStart;
    // A program spans 512 bytes, or 16 tone records of 32. Program 2, tone 3 lies at 1024 + 96 +
    // 2080 = 3200, so the slot must hold at least 3232 bytes.
    if (at + 32 > sound_state.program_bytes[slot]) return;
    const uint8_t* tone = sound_state.program_area[slot] + at;
    const int32_t looked = sound_voice_lookup(code);
    if (looked < 0) return;  // the kind's voice table has no such code
    int32_t voice;
    if (code == kGrabCode)
        voice = side_offset != 0 ? 19 : 23;
    else if (side_offset != 0 && (looked & kFixedBit) == 0)
        voice = looked - 4;
    else
        voice = looked;
    // With kind 1, code 0 looks up as 20 | 0x80 and stays on voice 20 for both sides, while code 5
    // looks up as 22 and moves to 18 for the second side.
    voice &= 0x7F;
    const auto v = static_cast<uint8_t>(voice);
    if (code == kGrabCode) {
        queue_add(v, uint8_t(slot), entry->program, entry->tone, tone[6], tone[5], 0, code);
        if (!sound_state.second_voice_mark)
            queue_add(uint8_t(v - 1), uint8_t(slot), entry->program, entry->tone, tone[6], tone[5], 0, code);
    } else {
        // A delay of 1 makes the first queue run only count down, so the sound starts on the
        // second. The grab above has delay 0 and starts on the first.
        queue_add(v, uint8_t(slot), entry->program, entry->tone, tone[6], tone[5], 1, code);
    }
}

void sound_play_code(int32_t, int32_t effect, int32_t side) {
    // This also drops kNoEffect (119) from sound_map, and keeps control codes from 128 up from
    // getting through.
    if (effect < 0 || effect >= kEffectCodes) return;
    sound_request(effect, side != 0 ? 4 : 0, kSoundVolume);
}

void sound_play(int32_t source, int32_t code, int32_t side) {
    if (play_kind == 3 && play_sub_kind == 0 && (code == 69 || code == 67)) return;
    sound_play_code(source, sound_map(code), side);
}

void sound_play_forward(int32_t source, int32_t code, int32_t side) { sound_play(source, code, side); }

void sound_play_arranged(int32_t source, int32_t code, int32_t side) {
    if (engine_records.current_options.bytes[kOptionRemix] == 1) sound_play(source, code, side);
}

void sound_stop_all_alias() { sound_request(kCodeStopAll, 0, 0); }

void grab_sound(int32_t side) {
    // The mark must be set before the request, which reads it at once: 0 queues the grab on two
    // neighbouring voices (23 and 22, or 19 and 18), 1 on the first alone.
    sound_state.second_voice_mark = 0;
    if (run_state.special_stage == 0) sound_play_code(0, kGrabCode, side);
}

void grab_sound_single(int32_t side) {
    sound_state.second_voice_mark = 1;
    sound_play_code(0, kGrabCode, side);
}

void sound_queue_clear() {
    for (SoundQueueEntry& e : sound_state.queue) e = SoundQueueEntry{};
}

int32_t voice_rotate(int32_t voice, int32_t code) {
    const int group = group_of(voice);
    return group < 0 ? voice : rotate(group, code);
}

int32_t voice_rotate_col(int32_t voice, int32_t code) { return voice == 23 ? rotate(4, code) : voice; }

// Each run handles every used entry: it is counted down, played or discarded. Guards set by a grab
// take effect from the next run.
void sound_queue_run() {
    uint8_t status[kSoundVoices];
    voice_status_get(status);
    // Due grabs are noted before the main loop, since that loop clears their entries.
    bool note_a = false, note_b = false;
    for (const SoundQueueEntry& e : sound_state.queue)
        if (e.used && e.delay == 0 && e.code == kGrabCode) (e.voice <= 20 ? note_a : note_b) = true;
    const bool set_changed = sound_state.set_byte[0] != sound_state.prev_set_byte;
    const int32_t kind = kind_of_slot0();
    for (SoundQueueEntry& e : sound_state.queue) {
        if (!e.used) continue;
        // Queued entries refer to the old bank's programs and tones, so a changed set byte
        // discards them all. Code 14 still makes its music request on the way out.
        if (set_changed) {
            if (e.code == 14) music_request(1, 19);
            e = SoundQueueEntry{};
            continue;
        }
        if (e.delay != 0) {
            --e.delay;
            continue;
        }
        const bool ordinary = !guarded_exempt(e.code);
        // The test uses the queued voice, before rotation, so a guarded 18 or 22 can't slip
        // through on one of its group's extras.
        const bool dropped = ordinary && (((e.voice == 18 || e.voice == 19) && sound_state.guard_a != 0) ||
                                          ((e.voice == 22 || e.voice == 23) && sound_state.guard_b != 0));
        if (!dropped) {
            int32_t voice = e.voice;
            if (kind == 1 || kind == 2) voice = voice_rotate(voice, e.code);
            else if (kind == 3) voice = voice_rotate_col(voice, e.code);
            if (e.code == kGrabCode) {
                const int group = kind == 3 && voice == 23 ? 4 : group_of(voice);
                if (group >= 0) key_off_extras(group);
            }
            engine_voice_key_on(voice, e.slot, e.program, e.tone, e.note, e.fine, 127, 127);
        }
        // A dropped entry is cleared like a played one, so it is not tried again later.
        e = SoundQueueEntry{};
    }
    sound_state.prev_set_byte = sound_state.set_byte[0];
    // Counting down before setting gives a full three runs of guarding: a grab in run N blocks
    // ordinary sounds on its voices in runs N+1 to N+3.
    if (sound_state.guard_a) --sound_state.guard_a;
    if (sound_state.guard_b) --sound_state.guard_b;
    if (note_a) sound_state.guard_a = 3;
    if (note_b) sound_state.guard_b = 3;
}

uint8_t sound_bank_mode = 0;

}  // namespace galvo
