// GALVO's sound-bank files: the input as a bank file taken into slot 0 or 1
// (first byte: slot and kind), then every program and tone keyed through the
// engine's key-on and every effect code asked for with the common and the
// select bank's kind; then the input as the extra set's sequence file; then
// the input as a bank header registered in place with its own length. What
// must hold: a refused file leaves its slot with
// nothing to play, a taken one fills no more than the program area, every
// queued entry's tone record lies inside what the load filled, a sequence
// file fills at most the 768-byte table and the program area (a refused one
// leaves both empty and slot 1 with no bank), and every effect id a tone
// gives is its kind's first id plus a sample number - 1.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "games/galvo/engine/pads/sound_banks.h"
#include "games/galvo/engine/sound/sound.h"
#include "fuzz/support/require.h"

namespace {

using namespace galvo;

void key_every_tone(int32_t slot) {
    const int32_t kind = engine_sound_bank(slot).kind;
    for (int32_t p = -1; p <= kBankPrograms; ++p)
        for (int32_t t = -1; t <= kBankTonesPerProgram; ++t) {
            const int32_t e = engine_tone_effect(slot, p, t);
            require(e == -1 || (e >= sound_kind_base[kind] && e < sound_kind_base[kind] + 65535), "effect id");
            engine_voice_key_on(t & 31, slot, p, t, 0, 0, 127, 127);
        }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    sound_state_reset();
    const int32_t slot = data[0] & 1;
    const int32_t kind = (data[0] >> 1) & 7;
    std::vector<uint8_t> file(data + 1, data + size);  // exactly the file's bytes, for the sanitizer
    const int32_t r = sound_bank_take(slot, file.data(), int32_t(file.size()), kind);
    require(sound_state.program_bytes[slot] >= 0 && sound_state.program_bytes[slot] <= kProgramAreaBytes,
            "program area overrun");
    if (r != 0) require(engine_sound_bank(slot).header == nullptr && sound_state.program_bytes[slot] == 0, "refused file kept");
    key_every_tone(slot);
    for (uint8_t set : {uint8_t(0x11), uint8_t(0x12)}) {
        sound_state.set_byte[0] = sound_state.prev_set_byte = set;
        for (int32_t c = -2; c < 140; ++c) {
            sound_queue_clear();
            sound_request(c, c & 4, 180);
            for (const SoundQueueEntry& e : sound_state.queue) {
                if (!e.used) continue;
                require(e.slot <= 1, "queued slot");
                require(e.program * 512 + e.tone * 32 + 2080 + 32 <= sound_state.program_bytes[e.slot], "tone past the load");
                require(e.voice < 24, "queued voice");
            }
            sound_queue_run();
            sound_queue_run();
        }
    }
    // The input as the sequence file.
    const int32_t q = sound_seq_take(file.data(), int32_t(file.size()));
    require(sound_state.sequence_bytes >= 0 && sound_state.sequence_bytes <= kSequenceTableBytes, "sequence table overrun");
    require(sound_state.program_bytes[1] >= 0 && sound_state.program_bytes[1] <= kProgramAreaBytes,
            "sequence program part overrun");
    require(engine_sound_bank(1).header == nullptr, "slot 1 keyable after a sequence load");
    if (q != 0) require(sound_state.sequence_bytes == 0 && sound_state.program_bytes[1] == 0, "refused sequence kept");
    // The input as a header read in place.
    std::vector<uint8_t> header(data, data + size);
    require(engine_sound_bank_register(header.data(), 0, kind, int32_t(header.size())) == 0, "register");
    require(engine_sound_bank(0).blocks * kBankProgramBytes + kBankToneTable <= int32_t(header.size()) ||
                engine_sound_bank(0).blocks == 0,
            "blocks past the header");
    key_every_tone(0);
    engine_sound_banks_reset();
    return 0;
}
