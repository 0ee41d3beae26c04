// The 32 stage scripts and the stage table, built at compile time into one
// data image, and the pace table.
//
// A script is a chunk a half section (the pace task reads the next chunk
// every 256 frames): single-enemy requests, the limits, and the group
// commands; 254 ends a chunk, 253 marks a section's end (a restart after a
// miss skips the sections reached), 255 ends the script.
#include <array>
#include <cstddef>

#include "games/vantrel/data/stage_data.h"

namespace vantrel::data {

namespace {

constexpr int kStages = 32;
constexpr int kSections = 15;

// Writes (or, with out null, counts) one stage's script.
struct Writer {
    uint8_t* out = nullptr;
    size_t n = 0;
    constexpr void put(uint8_t b) {
        if (out != nullptr) out[n] = b;
        ++n;
    }
    constexpr void pair(uint8_t c, uint8_t v) {
        put(c);
        put(v);
    }
};

// Commands: 0x00-0x7F with a parameter; low five bits 3 formation wave, 4
// formation stream, 8 large bomber, 9 giant bomber, 16 squadron, else a
// single enemy (family = command << 6). 0x80-0xFB alone: with bit 6 the
// shots' limit and kind, without it the enemies' limit.
constexpr uint8_t kPathPlane = 0x00, kSwooper = 0x01, kFlanker = 0x02;
constexpr uint8_t kFormationWave = 0x03, kStream = 0x04, kLargeBomber = 0x08, kGiantBomber = 0x09;
constexpr uint8_t kSquadron = 0x10;
constexpr uint8_t enemies_limit(int n) { return static_cast<uint8_t>(0x80 | n); }
constexpr uint8_t shots_limit(int type, int n) { return static_cast<uint8_t>(0xC0 | type << 4 | n); }

constexpr void stage_script(Writer& w, int stage) {
    const int hard = stage / 8;  // 0-3
    const bool boss = (stage & 7) == 6;
    for (int section = 0; section < kSections; ++section) {
        const int k = (stage * 7 + section * 3) & 7;
        // First half.
        if (section == 0) {
            w.put(enemies_limit(3 + hard));
            w.put(shots_limit(section & 1, 1 + hard));
        }
        w.pair(static_cast<uint8_t>(kPathPlane | (k & 3) << 5), static_cast<uint8_t>(k));
        w.pair(kSwooper, static_cast<uint8_t>((k + 1) & 7));
        if (section % 3 == 2) w.pair(kFlanker, static_cast<uint8_t>(k & 1));
        if (section == 3) w.pair(kSquadron, 0x22);  // the escorts' squadron
        if (section == 6) w.pair(kSquadron, static_cast<uint8_t>(0x60 | (k & 3)));  // ten planes
        if (section == 8) w.pair(kSquadron, 0x24);  // the extra-life squadron
        w.put(254);
        // Second half.
        if (section == 0) w.pair(kSquadron, static_cast<uint8_t>(0x20 | (stage & 1)));  // after the take-off
        if (section == 1) w.pair(kStream, static_cast<uint8_t>((k % 3) << 4 | 3));
        if (section == 2) w.pair(kStream, 0x40);  // the stream ends
        if (section == 4) w.pair(kFormationWave, static_cast<uint8_t>(3 + (k & 1)));
        if (section == 5) w.pair(kLargeBomber, 0);
        if (section == 7) w.pair(kFormationWave, static_cast<uint8_t>(0xE0 | (k & 7)));  // five climbing
        if (section == 9) w.put(enemies_limit(4 + hard));
        if (section == 10 && boss) w.pair(kGiantBomber, static_cast<uint8_t>(stage >> 4));
        if (section == 11) w.put(252);  // the enemies retreat
        w.pair(static_cast<uint8_t>(kPathPlane | 0x20), static_cast<uint8_t>((k + 3) & 7));
        w.put(254);
        w.put(253);
    }
    w.put(255);
}

constexpr size_t script_size(int stage) {
    Writer w;
    stage_script(w, stage);
    return w.n;
}

constexpr size_t image_size() {
    size_t n = 2 * kStages;
    for (int s = 0; s < kStages; ++s) n += script_size(s);
    return n;
}

constexpr size_t kImageBytes = image_size();

constexpr std::array<uint8_t, kImageBytes> build_image() {
    std::array<uint8_t, kImageBytes> image{};
    size_t at = 2 * kStages;
    for (int s = 0; s < kStages; ++s) {
        const auto address = static_cast<uint16_t>(kStageTableBase + at);
        image[2 * s] = static_cast<uint8_t>(address & 0xFF);
        image[2 * s + 1] = static_cast<uint8_t>(address >> 8);
        Writer w{image.data() + at};
        stage_script(w, s);
        at += w.n;
    }
    return image;
}

constexpr auto kImage = build_image();

constexpr std::array<PaceRow, 128> make_pace() {
    std::array<PaceRow, 128> p{};
    for (PaceRow& r : p) r = PaceRow{7, 4, 64};
    return p;
}

}  // namespace

const uint8_t* const kStageTable = kImage.data();
const int kStageImageSize = static_cast<int>(kImageBytes);
const std::array<PaceRow, 128> kPaceRows = make_pace();

}  // namespace vantrel::data
