// The players' attachment tables: per class a pose table (one 8-byte entry
// per pose number, the player's +48 word) and a list of variant animation
// tables (one 32-bit address per variant). Our own small set: every class
// has poses 0-31, variants 0-7.
#pragma once
#include <cstdint>

namespace tallowmere {

struct AttachmentPose {
    uint8_t link;       // 0 = no attachment; else the player's draw link
    uint8_t unused1;
    int16_t dx, dy;     // X offset (mirrored with the player), height offset
    uint8_t flip_bits;  // the attachment's draw flag bit 1
    uint8_t unused7;
};
static_assert(sizeof(AttachmentPose) == 8);

constexpr int kAttachmentPoses = 32;
constexpr int kAttachmentVariants = 8;

// The attachment table: per class (0-4) the host addresses of its pose table
// and of its list of variant animation tables, 8 bytes an entry.
struct AttachmentEntry {
    uint32_t poses;
    uint32_t variants;
};
uint32_t attachment_table();
constexpr int kAttachmentClasses = 5;

}  // namespace tallowmere
