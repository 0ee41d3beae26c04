// The engine's sound-bank calls on the shell's effect player.
#include "games/galvo/engine/pads/sound_banks.h"

#include <cstring>

#include "shell/platform/psx/sound.h"
#include "shell/platform/sound/sound_api.h"

namespace galvo {

namespace {

EngineSoundBank g_banks[kSoundBankSlots];
int32_t g_voice_effect[kSoundVoices];
int32_t g_key_ons = 0;
bool g_voices_cleared = false;

// Assembled bytewise, so the address needs no alignment: 0x34, 0x12 reads as 0x1234.
uint16_t u16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

bool valid_slot(int32_t slot) { return slot >= 0 && slot < kSoundBankSlots; }

void clear_voices() {
    // -1 marks an unused voice because 0 is a real effect id (kind 0, sample 1).
    for (int32_t& e : g_voice_effect) e = -1;
    g_key_ons = 0;
    g_voices_cleared = true;
}

}  // namespace

// Keeps the header pointer and copies only the program map, so the caller's bytes must stay in
// place until the slot is closed or registered again. Rejected arguments leave the slot as it was.
int32_t engine_sound_bank_register(const uint8_t* header, int32_t slot, int32_t kind, int32_t size) {
    if (!valid_slot(slot) || kind < 0 || kind >= kSoundBankKinds || header == nullptr) return -1;
    EngineSoundBank& b = g_banks[slot];
    b = EngineSoundBank{};
    std::memset(b.program_map, kNoProgram, sizeof b.program_map);
    b.kind = kind;
    // The slot has already been emptied here, so a short bank still returns its number but has no
    // header, and every tone lookup on it fails.
    if (size <= kBankMasterVolume) return slot;  // too short for a header: nothing to key
    b.header = header;
    b.size = size;
    // Only blocks that lie whole inside the bank's bytes are mapped; a program
    // number past the 128-entry map maps nothing.
    const int32_t room = size > kBankToneTable ? (size - kBankToneTable) / kBankProgramBytes : 0;
    const int32_t count = header[kBankProgramCount];
    // With 1100 bytes after the tone table and a count of 5, room is 1100 / 512 = 2, so two blocks
    // are used.
    b.blocks = count < room ? count : room;
    for (int32_t i = 0; i < b.blocks; ++i) {
        const uint8_t number = header[kBankToneTable + i * kBankProgramBytes + kToneProgram];
        // When two blocks carry the same number the later one wins. The count is a single byte, so
        // i stays below 255 and cannot be mistaken for kNoProgram.
        if (number < kBankPrograms) b.program_map[number] = static_cast<uint8_t>(i);
    }
    return slot;
}

void engine_sound_bank_close(int32_t slot) {
    if (!valid_slot(slot)) return;
    g_banks[slot] = EngineSoundBank{};
    // Value-initialising leaves the map at 0, which would name block 0, hence the separate fill.
    std::memset(g_banks[slot].program_map, kNoProgram, sizeof g_banks[slot].program_map);
}

const EngineSoundBank& engine_sound_bank(int32_t slot) {
    static const EngineSoundBank kFree = {};
    return valid_slot(slot) ? g_banks[slot] : kFree;
}

const uint8_t* engine_tone_record(int32_t slot, int32_t program, int32_t tone) {
    if (!valid_slot(slot) || tone < 0 || tone >= kBankTonesPerProgram) return nullptr;
    const EngineSoundBank& b = g_banks[slot];
    if (b.header == nullptr) return nullptr;
    // The common banks of the second slot number their programs from 2.
    if ((b.kind == 6 || b.kind == 1) && program >= 0 && program < 3) program += 2;
    // For kinds 1 and 6, programs 0-2 have become 2-4 by now while higher ones are unchanged, so 1
    // and 3 reach the same entry.
    if (program < 0 || program >= kBankPrograms) return nullptr;
    const int32_t block = b.program_map[program];
    // Also rejects unmapped programs, as kNoProgram (255) is never below the block count.
    if (block >= b.blocks) return nullptr;
    return b.header + kBankToneTable + block * kBankProgramBytes + tone * kBankToneBytes;
}

int32_t engine_tone_effect(int32_t slot, int32_t program, int32_t tone) {
    const uint8_t* record = engine_tone_record(slot, program, tone);
    if (record == nullptr) return -1;
    const int32_t sample = u16(record + kToneSample);
    if (sample < 1) return -1;
    // Kind 2 with sample 5 gives 73 + 5 - 1 = 77.
    return sound_kind_base[g_banks[slot].kind] + sample - 1;
}

int32_t engine_voice_key_on(int32_t voice, int32_t slot, int32_t program, int32_t tone, int32_t, int32_t,
                            int32_t left, int32_t right) {
    if (!g_voices_cleared) clear_voices();
    if (voice < 0 || voice >= kSoundVoices) return 0;
    const int32_t effect = engine_tone_effect(slot, program, tone);
    if (effect < 0) return 0;
    // A valid effect proves that the slot is in range and its header is not null, so both are used
    // below without another check.
    const EngineSoundBank& b = g_banks[slot];
    int l = 0;
    int r = 0;
    psx_voice_volume_from_pan(&l, &r, left, right, static_cast<int8_t>(b.header[kBankMasterVolume]),
                              engine_tone_record(slot, program, tone));
    // The volume call names no voice, so it comes directly before the play it is meant for.
    sound_api_se_volume_direct(l);
    sound_api_se_play_on_voice(voice, effect);
    g_voice_effect[voice] = effect;
    ++g_key_ons;
    return 0;
}

void voice_status_get(uint8_t* buffer) {
    for (int v = 0; v < kSoundVoices; ++v) buffer[v] = sound_api_se_voice_busy(v) != 0 ? 1 : 0;
}

void voice_release_mask(int32_t, uint32_t mask) {
    // Bits 24-31 of the mask match no voice and are ignored.
    for (int v = 0; v < kSoundVoices; ++v)
        if (mask & (1u << v)) sound_api_se_voice_release(v);
}

int32_t engine_voice_effect(int32_t voice) {
    // Without this, a query made before the first key-on would read the zeroed array as effect 0.
    if (!g_voices_cleared) clear_voices();
    return voice >= 0 && voice < kSoundVoices ? g_voice_effect[voice] : -1;
}

int32_t engine_voice_key_ons() { return g_key_ons; }

// Resets the records only; voices that are still sounding are not released here.
void engine_sound_banks_reset() {
    for (int32_t s = 0; s < kSoundBankSlots; ++s) engine_sound_bank_close(s);
    clear_voices();
}

}  // namespace galvo
