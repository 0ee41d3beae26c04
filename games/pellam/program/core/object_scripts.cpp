// Animation, path and velocity steps of the object records.
#include "games/pellam/program/core/object_scripts.h"

#include "games/pellam/program/core/machine.h"
#include "games/pellam/program/core/objects.h"

namespace pellam {

namespace {

// Applies the frame at `frame` whose duration byte lies `duration_at` bytes
// into it, and moves the record's script on to the next frame.
void apply_frame(uint8_t* rec, const uint8_t* frame, int duration_at) {
    const uint8_t duration = frame[duration_at];
    rec[obj::kAnimDelay] = duration & 0x7F;
    const uint8_t* next = frame + duration_at + 1;
    // The offset counts back from the byte that holds it: in a 3-byte frame, 3 repeats this frame
    // and 6 goes to the one before.
    if (duration & 0x80) next = frame + duration_at + 1 - frame[duration_at + 1];
    set_ref_field(rec + obj::kAnim, next);
}

}  // namespace

void tr_anim_step() {
    uint8_t* rec = cpu.x;
    if (rec[obj::kAnimDelay] != 0) {
        --rec[obj::kAnimDelay];
        return;
    }
    const uint8_t* frame = ref_field(rec + obj::kAnim);
    rec[obj::kSpriteCode] = frame[0];
    rec[obj::kSpriteAttr] = frame[1];
    apply_frame(rec, frame, 2);
}

void tr_anim_step4() {
    uint8_t* rec = cpu.x;
    if (rec[obj::kAnimDelay] != 0) {
        --rec[obj::kAnimDelay];
        return;
    }
    const uint8_t* frame = ref_field(rec + obj::kAnim);
    for (int i = 0; i < 4; ++i) rec[obj::kFigureCodes + i] = frame[i];
    apply_frame(rec, frame, 4);
}

void tr_figure_path_step() {
    uint8_t* rec = cpu.x;
    const uint8_t* entry = ref_field(rec + obj::kPath);
    // With a null path the heading stays as it is and the delay byte keeps counting down, wrapping
    // from 0 to 0xFF.
    if (rec[obj::kPathDelay] != 0 || entry == nullptr) {
        --rec[obj::kPathDelay];
        return;
    }
    while (entry[0] & 0x80) entry = entry + 1 - entry[1];
    // The loop has followed every back offset, so the heading stored here is 0 to 127.
    rec[obj::kHeading] = entry[0];
    rec[obj::kPathDelay] = entry[1];
    set_ref_field(rec + obj::kPath, entry + 2);
}

void tr_velocity_step() {
    uint8_t* rec = cpu.x;
    const uint8_t* row = ref_field(rec + obj::kMotion) + 5 * rec[obj::kHeading];
    // X is 24 bits, the lowest 8 a fraction. The low 16 bits are added first and bit 16 of the sum
    // carries into the high byte: 0x01FF80 plus 0x000080 gives 0x020000. A step left is stored in
    // two's complement, 0xFFFF00 being one pixel.
    const unsigned low = be16(rec + obj::kX + 1) + be16(row + 1);
    set_be16(rec + obj::kX + 1, static_cast<uint16_t>(low));
    rec[obj::kX] = static_cast<uint8_t>(rec[obj::kX] + row[0] + (low >> 16));
    // Y has one whole byte and one fraction byte, so it wraps at 256 pixels.
    set_be16(rec + obj::kY, static_cast<uint16_t>(be16(rec + obj::kY) + be16(row + 3)));
}

}  // namespace pellam
