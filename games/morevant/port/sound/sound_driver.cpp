// The sound driver's start-up, banks and voices.
#include "games/morevant/port/sound/sound_driver.h"

#include <cstring>

#include "games/morevant/interfaces/sound_start.h"
#include "shell/platform/psx/inert.h"
#include "shell/platform/sound/sound_api.h"

namespace morevant {

// Keeps a table of open bank headers and turns each key-on into one effect of the shell's player.
// A key-on finds the tone record through the bank slot, adds the tone's sample number to the base
// of the current bank index, scales the volume and plays the resulting id. Slot and bank index are
// separate state, so a caller opens the bank and sets the index before it plays. sound_driver_init
// empties every slot and therefore comes before the first open.
const int32_t kEffectBase[kEffectBaseEntries] = {80, 115, 18, 26, 39, 44, 54, 61, 67, 75, 1, 0, 0};

namespace {

constexpr int kToneCountAt = 8;
constexpr int kBankVolumeAt = 11;
constexpr int kToneSampleAt = 1;
constexpr int kToneVolumeAt = 2;
constexpr int kTonePanAt = 3;
constexpr int32_t kCentre = 65;  // pan + 1

// A handle is an index into this table. Each slot borrows the caller's header, which must stay in
// place and unchanged until the slot is closed.
SoundBankSlot g_banks[kSoundBankSlots];
int32_t g_bank_index = 0;
// Only snd_reserved_voices reads these back; the voice search does not consult them.
int g_reserve_mode = 0, g_reserve_first = 0, g_reserve_last = 0;

uint16_t u16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

// Signed 32-bit products that wrap as the driver's arithmetic does.
int32_t mul(int32_t a, int32_t b) { return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b)); }

bool valid_slot(int slot) { return slot >= 0 && slot < kSoundBankSlots; }

// The tone record of a slot's bank, null for a free slot or a tone outside
// the bank's tone count.
const uint8_t* tone_record(int slot, int tone) {
    if (!valid_slot(slot)) return nullptr;
    const SoundBankSlot& b = g_banks[slot];
    // snd_bank_open has checked that this many records fit in the header, so staying below the
    // count keeps the read inside it.
    if (b.header == nullptr || tone < 0 || tone >= u16(b.header + kToneCountAt)) return nullptr;
    return b.header + kBankHeaderHead + static_cast<size_t>(tone) * kToneRecordBytes;
}

}  // namespace

void sound_driver_init() {
    psx_sound_start();
    g_reserve_mode = g_reserve_first = g_reserve_last = 0;
    g_bank_index = 0;
    // A null header marks a free slot, so handles obtained before this call no longer refer to an
    // open bank.
    std::memset(g_banks, 0, sizeof g_banks);
    snd_sequences_reset();
}

int16_t snd_bank_open(const uint8_t* header, size_t header_bytes) {
    // The tone count sits at offset 8, so the 16-byte head must be present before it is read.
    if (header == nullptr || header_bytes < kBankHeaderHead) return -1;
    const size_t tones = u16(header + kToneCountAt);
    // The tone records must lie inside the header as given.
    if (kBankHeaderHead + tones * kToneRecordBytes > header_bytes) return -1;
    for (int slot = 0; slot < kSoundBankSlots; ++slot) {
        SoundBankSlot& b = g_banks[slot];
        if (b.header != nullptr) continue;
        // The same header opened twice takes two slots, so a caller that reloads a bank closes its
        // old handle first. With 10 tones the offset table starts at 16 + 160 = 176.
        b.header = header;
        b.header_bytes = header_bytes;
        b.offset_table = header + kBankHeaderHead + tones * kToneRecordBytes;
        b.body_left = 0;
        b.sound_address = 0;
        return static_cast<int16_t>(slot);
    }
    return -1;
}

int snd_bank_load_body(const uint8_t*, int32_t sound_address, int slot) {
    const int32_t answer = psx_spu_transfer_start(sound_address);
    // The transfer start is called even for a bad handle; the check only guards the write to the
    // slot. A -1 from here does not stop the bank's tones from playing, since a key-on never looks
    // at sound_address.
    if (!valid_slot(slot)) return -1;
    SoundBankSlot& b = g_banks[slot];
    b.sound_address = answer;
    // The transfer start answers 0: nothing is transferred.
    return answer == 0 ? -1 : 0;
}

int snd_bank_close(int slot) {
    if (valid_slot(slot)) g_banks[slot] = SoundBankSlot{};
    return -1;
}

void snd_set_effect_base(int32_t bank_index) { g_bank_index = bank_index; }

int32_t snd_effect_id(int32_t bank_index, uint8_t sample_number) {
    if (bank_index < 0 || bank_index >= kEffectBaseEntries) return -1;
    // Bank index 1 and sample 3 give 115 + 3 = 118, the last id that sounds; sample 4 gives 119,
    // which the key-on leaves silent.
    return kEffectBase[bank_index] + sample_number;
}

void snd_tone_volumes(const uint8_t* tone, int8_t bank_volume, int left, int right, int16_t* out_left,
                      int16_t* out_right) {
    // Volumes are raised by one before scaling, so 127 counts as 128. Tone, bank and left volume
    // 127 at centre pan give e = 128 * 127 = 16256, then (16256 * 128 >> 7) - 1 = 16255.
    const int32_t e = mul(static_cast<int8_t>(tone[kToneVolumeAt]) + 1, bank_volume);
    const int32_t p = static_cast<int8_t>(tone[kTonePanAt]) + 1;
    const int32_t vl = static_cast<int32_t>(static_cast<uint32_t>(left) + 1);
    const int32_t vr = static_cast<int32_t>(static_cast<uint32_t>(right) + 1);
    int32_t l = 0, r = 0;
    if (p == kCentre) {
        l = (mul(e, vl) >> 7) - 1;
        r = (mul(e, vr) >> 7) - 1;
    } else if (p < kCentre) {
        l = (mul(e, vl) >> 7) - 1;
        // The shift of 13 is the usual 7 plus 6 for the pan factor p / 64. Pan 32 makes p 33, so
        // full volumes give (16256 * 33 * 128 >> 13) - 1 = 8381 on the right.
        r = (mul(mul(e, p), vr) >> 13) - 1;
    } else {
        // Mirrors the other side: 129 - p falls from 63 at pan 65 to 1 at pan 127.
        l = (mul(mul(e, 129 - p), vl) >> 13) - 1;
        r = (mul(e, vr) >> 7) - 1;
    }
    *out_left = static_cast<int16_t>(l);
    *out_right = static_cast<int16_t>(r);
}

void snd_voice_key_on(int voice, int bank_slot, int tone, int, int, int left, int right) {
    // Without this return a zero request could still be audible, because the scaling adds one to
    // each side first.
    if ((left | right) == 0) return;
    // A free slot, a tone past the bank's count or a bank index past the base
    // table plays nothing.
    const uint8_t* record = tone_record(bank_slot, tone);
    if (record == nullptr) return;
    const int32_t id = snd_effect_id(g_bank_index, record[kToneSampleAt]);
    if (id < 0) return;
    int16_t l = 0, r = 0;
    snd_tone_volumes(record, static_cast<int8_t>(g_banks[bank_slot].header[kBankVolumeAt]), left, right, &l, &r);
    sound_api_se_volume_direct(l);
    if (id < kEffectIdLimit) sound_api_se_play_on_voice(voice, id);
}

int8_t snd_voice_play(int voice, int bank_slot, int tone, int note, int fine, int left, int right) {
    int chosen = voice;
    if (voice >= kFirstDriverVoice && voice <= kLastVoice) {
        // A request for 21 with 21 busy and 22 idle takes 22. When none is idle, chosen keeps the
        // requested voice, which is then keyed although it is sounding.
        for (int v = voice; v <= kLastVoice; ++v) {
            if (sound_api_se_voice_busy(v) == 0) {
                chosen = v;
                break;
            }
        }
    }
    snd_voice_key_on(chosen, bank_slot, tone, note, fine, left, right);
    return static_cast<int8_t>(chosen);
}

int snd_voice_off(int voice) {
    sound_api_se_voice_release(voice);
    return 0;
}

int snd_all_voices_off() {
    sound_api_se_stop_all();
    return 0;
}

int reserve_voices(int mode, int first, int last) {
    if (mode == 1) {
        // A rejected range leaves the earlier mode and range untouched. Modes other than 1 skip
        // the check and keep the last stored range.
        if (first < 0 || first > last || last > kLastVoice) return -1;
        g_reserve_first = first;
        g_reserve_last = last;
    }
    g_reserve_mode = mode;
    return 0;
}

int snd_reverb_mode(int, int, int, int, int, int) { return 0; }
int snd_reverb_depth(int, int, int, int) { return 0; }

const SoundBankSlot& snd_bank_slot(int slot) {
    static const SoundBankSlot kFree{};
    // A bad handle gets a permanently empty slot, so callers can compare the header without
    // checking the handle first.
    return valid_slot(slot) ? g_banks[slot] : kFree;
}

int32_t snd_effect_base_index() { return g_bank_index; }

void snd_reserved_voices(int* mode, int* first, int* last) {
    *mode = g_reserve_mode;
    *first = g_reserve_first;
    *last = g_reserve_last;
}

}  // namespace morevant
