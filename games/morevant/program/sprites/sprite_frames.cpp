/*
 * Expands the current stage's compact ROM frames into work RAM, one group after another. Two
 * scratch cells carry the state through the whole build: the next pointer slot and the next output
 * position, both counted from $7E:2000. For each frame the outer walk notes the start position and
 * hands over to the run decoder, which writes header, pieces and trailer through helpers that take
 * their arguments in the emulated A, X and Y. Running out of room anywhere returns false, and that
 * ends the whole build, not just the frame.
 */
#include "games/morevant/program/sprites/sprite_frames.h"

#include "games/morevant/program/runtime/cells.h"

namespace morevant {

namespace {

constexpr uint8_t kListBank = 0x05;
constexpr uint32_t kStageGroups = 0x8200;   // bank 05: a word a stage, the offset g
constexpr uint32_t kGroupLists = 0x821A;    // + g: the group count; + g + 1 + 3 i: group i
constexpr uint32_t kFrameLists = 0x821A;    // in the group's bank, + p: the frame count; + p + 1 + 2 j: frame j
constexpr uint32_t kFrames = 0x826F;        // in the group's bank, + q: the frame's runs
constexpr uint32_t kOffsets = 0x8274;       // bank 05, + x: x offset byte, + x + 1: y offset byte

constexpr uint32_t kStage = 0x028D;

// Scratch cells of the build.
constexpr uint32_t kFrameStart = 0x28, kPointerOffset = 0x2A, kOutputOffset = 0x2C;
constexpr uint32_t kPiecesLeft = 0x30, kGroupsLeft = 0x34, kFramesLeft = 0x35;
constexpr uint32_t kPieceX = 0x38, kPieceY = 0x3A;

constexpr uint16_t kSkippedWord = 0x01FF;
constexpr uint8_t kSkippedByte = 0xFF;
constexpr uint32_t kMostSkipped = 0x8000;  // a bank's worth of skipped elements in one run
// Minus the piece's width, picked by bits 12-13 of its tile word and added to -x for the mirrored
// offset.
constexpr int16_t kSizeAddend[4] = {-8, -16, -32, -64};

uint32_t output() { return cells::scratch_w(kOutputOffset); }
// The limit is exclusive, so a write may end exactly at it: at offset 0x5FF8 an 8-byte piece still
// fits.
bool room_for(uint32_t bytes) { return output() + bytes <= kSpriteFrameOutputEnd; }
void put_word(uint32_t value) {
    cells::set_w(kSpriteFramePointers + output(), value);
    cells::set_scratch_w(kOutputOffset, output() + 2);
}

uint16_t sign_extend(uint8_t v) { return static_cast<uint16_t>(static_cast<int16_t>(static_cast<int8_t>(v))); }

// One piece, the offset index grown by 2 before it is read.
bool emit(uint32_t tile, uint32_t& index) {
    // Because the step comes first, a run's stored index names the pair before its first piece:
    // index 6 reads its first offsets at 8.
    index = (index + 2) & 0xFFFF;
    if (!room_for(8)) return false;
    *reg_a.w = static_cast<uint16_t>(tile);
    *reg_x.w = static_cast<uint16_t>(index);
    // Also takes one off the pieces left, which is what ends the caller's loops.
    xr_sprite_piece_emit();
    return true;
}

}  // namespace

void xr_build_sprite_frames() {
    cells::set_scratch_w(kPointerOffset, 0);
    cells::set_scratch_w(kOutputOffset, kSpriteFrameOutput);
    // The doubled stage number is kept to a byte, like an 8-bit index.
    const uint32_t g = cells::rom_w(kListBank, kStageGroups + ((2u * cells::b(kStage)) & 0xFF));
    cells::scratch_b(kGroupsLeft) = cells::rom_b(kListBank, kGroupLists + g);
    // A group record is 3 bytes, the word p and then the bank, hence the step.
    for (uint32_t group = g; cells::scratch_b(kGroupsLeft) != 0; group += 3) {
        const uint8_t bank = cells::rom_b(kListBank, kGroupLists + 3 + group);
        const uint32_t p = cells::rom_w(kListBank, kGroupLists + 1 + group);
        cells::scratch_b(kFramesLeft) = cells::rom_b(bank, kFrameLists + p);
        for (uint32_t j = 0; cells::scratch_b(kFramesLeft) != 0; ++j) {
            const uint16_t q = cells::rom_w(bank, kFrameLists + 1 + p + 2 * j);
            // An absent frame uses up its pointer slot without writing it, so the frames after it
            // keep their numbers.
            if (q == 0) {
                cells::set_scratch_w(kPointerOffset, cells::scratch_w(kPointerOffset) + 2u);
            } else {
                // Kept now because the output position moves with every write and the pointer is
                // stored after the last run.
                cells::set_scratch_w(kFrameStart, output());
                *reg_y.w = q;
                if (!xr_build_sprite_frame(bank)) return;
            }
            --cells::scratch_b(kFramesLeft);
        }
        --cells::scratch_b(kGroupsLeft);
    }
}

bool xr_build_sprite_frame(uint8_t bank) {
    uint32_t cursor = (kFrames + *reg_y.w) & 0xFFFF;
    for (;;) {
        // The word after the count byte holds the kind in its top two bits and the offset index
        // below: 0x8010 is kind 2 with index 0x10. Kind 3 ignores the stored index and starts from
        // 6.
        const uint16_t kind_word = cells::rom_w(bank, cursor + 1);
        const uint32_t kind = kind_word >> 14;
        uint32_t index = kind == 3 ? 6 : kind_word & 0x3FFFu;
        if (!room_for(2)) return false;
        *reg_y.w = static_cast<uint16_t>(cursor);
        xr_sprite_run_header(bank);
        cursor = *reg_y.w;
        uint32_t skipped = 0;
        if (kind == 2) {
            // Kind 2 stores just the first tile; each further piece takes the next number.
            const uint16_t first = cells::rom_w(bank, cursor);
            cursor = (cursor + 2) & 0xFFFF;
            for (uint32_t i = 0; cells::scratch_w(kPiecesLeft) != 0; ++i)
                if (!emit(first + i, index)) return false;
        } else {
            // Kind 1: bytes added to a base word, 0xFF skipped; kinds 0 and 3:
            // tile words, 0x01FF skipped.
            const bool offsets = kind == 1;
            uint32_t base = 0;
            if (offsets) {
                base = cells::rom_w(bank, cursor);
                cursor = (cursor + 2) & 0xFFFF;
            }
            // A skipped element moves the offset index but is not counted as a piece. With base
            // 0x1200, count 2 and bytes 00 FF 02, the pieces are 0x1200 and 0x1202, and the second
            // takes its offsets from index + 6.
            while (cells::scratch_w(kPiecesLeft) != 0) {
                const uint32_t element = offsets ? cells::rom_b(bank, cursor) : cells::rom_w(bank, cursor);
                cursor = (cursor + (offsets ? 1 : 2)) & 0xFFFF;
                if (element == (offsets ? kSkippedByte : kSkippedWord)) {
                    index = (index + 2) & 0xFFFF;
                    if (++skipped > kMostSkipped) return false;
                    continue;
                }
                if (!emit(element + base, index)) return false;
            }
        }
        const uint16_t trailer = cells::rom_w(bank, cursor);
        cursor = (cursor + 2) & 0xFFFF;
        if (!room_for(2)) return false;
        put_word(trailer);
        // The cursor already stands on the next run's count byte.
        if ((trailer & 0xFF) < 0x80) continue;  // another run follows
        // The last usable slot is 0x2FE, which gives 384 frame numbers, absent frames included.
        if (!room_for(2) || cells::scratch_w(kPointerOffset) >= kSpriteFramePointersEnd) return false;
        put_word(cells::rom_w(bank, cursor));
        const uint32_t pointer = cells::scratch_w(kPointerOffset);
        // Written only once the frame is whole, so a frame cut short gets no pointer. The first
        // frame's entry is 0x2300.
        cells::set_w(kSpriteFramePointers + pointer, cells::scratch_w(kFrameStart) + kSpriteFramePointers);
        cells::set_scratch_w(kPointerOffset, pointer + 2);
        return true;
    }
}

// Y moves past the count byte and the kind word, which the caller has read before this call.
void xr_sprite_run_header(uint8_t bank) {
    const uint8_t n = cells::rom_b(bank, *reg_y.w);
    put_word(n);
    cells::set_scratch_w(kPiecesLeft, n);
    *reg_y.w = static_cast<uint16_t>(*reg_y.w + 3);
}

void xr_sprite_piece_emit() {
    const uint32_t o = output();
    const uint16_t tile = *reg_a.w;
    // Any size above 0 gets bit 13 set and keeps bit 12: 0x1005 becomes 0x3005.
    cells::set_w(kSpriteFramePointers + o + 6, (tile & 0x3000) != 0 ? tile | 0x2000 : tile);
    const uint32_t size = (tile >> 12) & 3;
    // The offsets come from bank 05 whatever the group's bank, as signed bytes: 0xF8 is -8.
    cells::set_scratch_w(kPieceX, sign_extend(cells::rom_b(kListBank, kOffsets + *reg_x.w)));
    cells::set_scratch_w(kPieceY, sign_extend(cells::rom_b(kListBank, kOffsets + 1 + *reg_x.w)));
    const uint16_t x = cells::scratch_w(kPieceX);
    cells::set_w(kSpriteFramePointers + o, x);
    // With x = -8 and size 1 this is 8 - 16 = -8.
    cells::set_w(kSpriteFramePointers + o + 2, static_cast<uint16_t>(-x + kSizeAddend[size]));
    cells::set_w(kSpriteFramePointers + o + 4, cells::scratch_w(kPieceY));
    cells::set_scratch_w(kOutputOffset, o + 8);
    cells::set_scratch_w(kPiecesLeft, cells::scratch_w(kPiecesLeft) - 1u);
}

}  // namespace morevant
