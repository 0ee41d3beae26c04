// Our players' attachment tables (attachment_tables.h).
#include "games/tallowmere/data/attachment_tables.h"

#include <array>
#include <cstddef>

#include "games/tallowmere/data/animations/player_animations.h"

namespace tallowmere {

namespace {

struct FrameDescriptor {
    uint8_t anchor, kind;
    uint16_t count;
    uint16_t hitbox, attribute2, attribute;
    int16_t shadow_x;
    uint16_t unused12, piece;
};
static_assert(offsetof(FrameDescriptor, piece) == 14);
constexpr uint16_t kSprite4x4 = 0x3300;
constexpr uint16_t kAttachmentPage = 0x900;

uint32_t address_of(const void* p) { return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(p)); }

// Poses: the weapon held ahead at chest height; every eighth pose (the
// class's rest poses) draws none; poses 4-7 draw it behind the body (link 4),
// the rest in front (link 8); the swinging poses 16-23 turn it over.
constexpr AttachmentPose pose(int c, int n) {
    if (n % 8 == 0) return {0, 0, 0, 0, 0, 0};
    const uint8_t link = (n % 8) >= 4 ? 4 : 8;
    return {link, 0, static_cast<int16_t>(12 + 2 * (n % 4) + c), static_cast<int16_t>(24 + (n % 8)),
            static_cast<uint8_t>(n >= 16 && n < 24 ? 2 : 0), 0};
}

std::array<std::array<AttachmentPose, kAttachmentPoses>, kAttachmentClasses> g_poses{};
std::array<std::array<FrameDescriptor, kAttachmentVariants>, kAttachmentClasses> g_frames{};
// One record per pose: variant v of class c shows its own frame in every pose.
std::array<std::array<std::array<AnimRecord, kAttachmentPoses>, kAttachmentVariants>, kAttachmentClasses> g_records{};
std::array<std::array<uint32_t, kAttachmentVariants>, kAttachmentClasses> g_variants{};
std::array<AttachmentEntry, kAttachmentClasses> g_table{};

bool build() {
    for (int c = 0; c < kAttachmentClasses; ++c) {
        for (int n = 0; n < kAttachmentPoses; ++n) g_poses[c][n] = pose(c, n);
        for (int v = 0; v < kAttachmentVariants; ++v) {
            g_frames[c][v] = {0, 0, 1, 0, 0, static_cast<uint16_t>(kSprite4x4 | c), 0, 0,
                              static_cast<uint16_t>(kAttachmentPage + 0x20 * c + 4 * v)};
            for (auto& r : g_records[c][v]) r = {address_of(&g_frames[c][v]), 0, kAnimEnd, static_cast<uint16_t>(v)};
            g_variants[c][v] = address_of(g_records[c][v].data());
        }
        g_table[c] = {address_of(g_poses[c].data()), address_of(g_variants[c].data())};
    }
    return true;
}
const bool g_built = build();

}  // namespace

uint32_t attachment_table() {
    static_cast<void>(g_built);
    return address_of(g_table.data());
}

}  // namespace tallowmere
