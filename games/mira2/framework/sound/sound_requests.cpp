/*
 * Requests pushed by game code wait in rings inside game_state, so a sound starts only when
 * sound_requests_start next reaches its code. A slot's content, not a comparison of the indices,
 * tells whether it is occupied. The score ring is only reset and filled here.
 */
#include "games/mira2/framework/sound/sound_requests.h"

#include <cstring>

#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/sound/sound.h"

namespace mira2 {

namespace {

constexpr int32_t kFirstEffectCode = 33;
constexpr int32_t kLastMusicCode = 17;
constexpr int kRequestsPerFrame = 2;

// A free slot at the write index takes the code; otherwise the ring is full
// up to there and the code is dropped.
void ring_push(uint8_t* ring, uint8_t* write, int32_t code) {
    if (ring[*write] != kRequestRingFree) return;
    // Only the low byte is kept: 289 would be stored as 33.
    ring[*write] = static_cast<uint8_t>(code);
    *write = static_cast<uint8_t>((*write + 1) % kRequestRingSlots);
}

SoundPadState& rings() { return game_state.sound_pads; }

}  // namespace

// cycle_setup calls this after game_state_clear, which would overwrite free marks set earlier.
void request_rings_reset() {
    SoundPadState& r = rings();
    std::memset(r.score_ring, kRequestRingFree, sizeof r.score_ring);
    std::memset(r.sound_ring, kRequestRingFree, sizeof r.sound_ring);
    r.score_write = r.score_read = r.sound_write = r.sound_read = 0;
}

void sound_ring_push(int32_t code) { ring_push(rings().sound_ring, &rings().sound_write, code); }
void sound_request(int32_t code) { sound_ring_push(code); }
void sound_request_b(int16_t code) { sound_ring_push(code); }
void score_request(int32_t code) { ring_push(rings().score_ring, &rings().score_write, code); }

void sound_cmd_240() { sound_ring_push(240); }
void sound_cmd_241() { sound_ring_push(241); }
void sound_cmd_242() { sound_ring_push(242); }
void sound_cmd_244() { sound_ring_push(244); }
void sound_cmd_245() { sound_ring_push(245); }
void sound_cmd_246() { sound_ring_push(246); }
void sound_cmd_247() { sound_ring_push(247); }

void sound_requests_start() {
    SoundPadState& r = rings();
    int count = 0;
    uint8_t last = kRequestRingFree;
    while (count < kRequestsPerFrame) {
        uint8_t& slot = r.sound_ring[r.sound_read % kRequestRingSlots];
        if (slot == kRequestRingFree) {
            // The read index stays put, so the second pass meets the same free slot and ends the
            // loop.
            ++count;
            continue;
        }
        const uint8_t code = slot;
        slot = kRequestRingFree;
        r.sound_read = static_cast<uint8_t>((r.sound_read + 1) % kRequestRingSlots);
        // A repeat uses up its slot but no turn: 33, 33, 34 starts effects 0 and 1 in one call.
        if (code == last) continue;
        last = code;
        if (code >= kFirstEffectCode)
            sound_effect_command(code - kFirstEffectCode);
        else if (code <= kLastMusicCode)
            music_command(code);
        // Dropped codes 18-32 count as a turn too.
        ++count;
    }
}

}  // namespace mira2
