// The work block's fields of the sound requests, the sound back end and the
// pads: the score and sound rings, the voice owners, and the players' pad
// copies and control words. GameState holds one SoundPadState; like the rest
// of the block it is cleared at the start of every cycle of play, and the
// rings are then emptied (request_rings_reset).
#pragma once
#include <cstdint>

namespace mira2 {

constexpr int kRequestRingSlots = 64;
constexpr uint8_t kRequestRingFree = 255;
constexpr int kSoundVoices = 24;
constexpr int kPadPlayers = 3;

// One pad's record as the input mapping reads it (32 bytes).
struct PadRecord {
    uint16_t previous;  // the buttons of the read before
    uint16_t buttons;   // active high: bit 0 L2 ... 11 START, 12 UP, 13 RIGHT, 14 DOWN, 15 LEFT
    uint16_t presses;   // buttons AND NOT previous, as of the read before
    uint8_t state;      // the pad state the pad layer reports
    uint8_t multipad;   // 1 when read from a multi-pad adapter's slot
    int32_t stick_enable;
    uint8_t unused[20];
};
static_assert(sizeof(PadRecord) == 32);

struct SoundPadState {
    // The two request rings: 64 slots (255 free), the write index, the read index.
    uint8_t score_ring[kRequestRingSlots];
    uint8_t score_write;
    uint8_t score_read;
    uint8_t sound_ring[kRequestRingSlots];
    uint8_t sound_write;
    uint8_t sound_read;

    // The effect that owns each voice while it plays (0 none), and a second
    // per-voice byte cleared whenever a voice starts or stops.
    uint8_t voice_owner[kSoundVoices];
    uint8_t voice_second[kSoundVoices];

    // The players' copies of their pads' records, the layout (0 no adapter,
    // 1 adapter on port 1, 2 adapter on port 2) and the pad ids of players 2
    // and 3 (port << 4 | slot, -1 none).
    PadRecord player_pads[kPadPlayers];
    uint8_t pad_layout;
    int8_t player_pad_ids[2];
    // Control words: the mapped ones of the last read, and while a game runs
    // the current, the previous and the new presses.
    uint8_t control_mapped[kPadPlayers];
    uint8_t control_current[kPadPlayers];
    uint8_t control_previous[kPadPlayers];
    uint8_t control_presses[kPadPlayers];
    // START of players 1, 2, 3 in bits 7, 6, 5: now, before, newly pressed.
    uint8_t start_bits;
    uint8_t start_previous;
    uint8_t start_presses;
    uint8_t autofire[kPadPlayers];
    // Frames left of the hold a continuing player sets; stick_enable_players
    // counts it down once a frame.
    uint8_t stick_hold;
};

}  // namespace mira2
