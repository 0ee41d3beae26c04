#include "games/morevant/data/writer/stage_maps.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include "games/morevant/data/writer/objects/boss_tables.h"
#include "games/morevant/data/writer/objects/enemy_placements.h"
#include "games/morevant/data/writer/objects/machinery_tables.h"
#include "games/morevant/data/writer/rom_writes.h"

namespace morevant::writer {

namespace {

// Bank 02: block k's chunk table at $8000 + 128 k (kind 0 the empty one, all
// zero), kind k's metatile tables from $8400 (64 of 8 bytes), its tile tables
// from $9200 (256 of 8 bytes).
constexpr uint32_t metatile_table(uint32_t kind, uint32_t chunk) { return 0x8400 + (kind - 1) * 512 + chunk * 8; }
constexpr uint32_t tile_table(uint32_t kind, uint32_t metatile) { return 0x9200 + (kind - 1) * 2048 + metatile * 8; }

void put_blocks(std::vector<uint8_t>& image) {
    for (uint32_t kind = 1; kind <= kBlockKinds; ++kind)
        for (uint32_t cy = 0; cy < 8; ++cy)
            for (uint32_t cx = 0; cx < 8; ++cx) {
                const uint32_t chunk = cy * 8 + cx;
                rom_put16(image, kBlockBank, 0x8000 + 128 * kind + 2 * chunk, metatile_table(kind, chunk));
                for (uint32_t m = 0; m < 4; ++m) {
                    const uint32_t mx = cx * 2 + (m & 1), my = cy * 2 + (m >> 1);
                    const uint32_t metatile = my * 16 + mx;
                    rom_put16(image, kBlockBank, metatile_table(kind, chunk) + 2 * m, tile_table(kind, metatile));
                    for (uint32_t t = 0; t < 4; ++t)
                        rom_put16(image, kBlockBank, tile_table(kind, metatile) + 2 * t,
                                  kind_tile(kind, mx * 2 + (t & 1), my * 2 + (t >> 1)));
                }
            }
    if (tile_table(kBlockKinds + 1, 0) > 0xE000) throw std::logic_error("the block tables reach bank 02's steps");
}

// Bank 03: the stage pointers at $8000, then each stage's list (a count, two
// section pointers) and its two sections.
void put_sections(std::vector<uint8_t>& image) {
    uint32_t at = 0x8000 + 2 * 20;
    for (uint32_t s = 0; s < kScrollStages; ++s) {
        rom_put16(image, 3, 0x8000 + 2 * s, at);
        const uint32_t list = at;
        rom_put8(image, 3, list, 2);
        at += 5;
        const uint32_t sizes[2][2] = {{play_columns(s), play_rows(s)}, {kPlaneColumns, kPlaneRows}};
        for (uint32_t k = 0; k < 2; ++k) {
            rom_put16(image, 3, list + 1 + 2 * k, at);
            rom_put16(image, 3, at, (sizes[k][0] - 1) | (sizes[k][1] - 1) << 8);
            at += 2;
            for (uint32_t r = 0; r < sizes[k][1]; ++r)
                for (uint32_t c = 0; c < sizes[k][0]; ++c) rom_put8(image, 3, at++, block_kind(s, k, c, r));
        }
    }
    if (at > 0x8470) throw std::logic_error("the section lists reach the palette animators' scripts");
}

// Bank 00 $B7D5-$B907: windows, steps, edges, configurations, edge sets,
// mirror pairs, start columns, left-limit flags.
void put_layers(std::vector<uint8_t>& image) {
    for (uint32_t s = 0; s < kScrollStages; ++s) {
        for (uint32_t i = 0; i < 4; ++i) rom_put8(image, 0, 0xB7D5 + 4 * s + i, kCameraWindow[i]);
        rom_put8(image, 0, 0xB805 + s, 10);  // the triple at $B80F
        rom_put8(image, 0, 0xB88B + s, 10);  // the triple at $B895
        for (uint32_t l = 0; l < 3; ++l) rom_put8(image, 0, 0xB8D6 + 4 * s + l, mode7_stage(s) ? 0 : kStartColumns[l]);
        rom_put8(image, 0, 0xB8D9 + 4 * s, 0);
        rom_put8(image, 0, 0xB8FE + s, 0);
    }
    rom_put16(image, 0, 0xB7FD, 8);
    rom_put16(image, 0, 0xB7FF, static_cast<uint16_t>(-8));
    rom_put8(image, 0, 0xB801, 10), rom_put8(image, 0, 0xB802, 0);
    rom_put8(image, 0, 0xB803, 30), rom_put8(image, 0, 0xB804, 20);
    rom_put8(image, 0, 0xB887, 0x01), rom_put8(image, 0, 0xB888, 0x02);
    rom_put8(image, 0, 0xB889, 0x04), rom_put8(image, 0, 0xB88A, 0x08);
    // Configurations 13, 26, 39 (at $B812, $B81F, $B82C): block-map base high
    // byte, VRAM base high byte, address mask, toggle high byte, column and
    // row lengths, three banks, column mask, row mask, edge bits.
    const uint8_t configs[3][13] = {
        {0x00, 0x00, 0xFF, 0x0F, 0x08, 64, 64, kBlockBank, kBlockBank, kBlockBank, 0x7E, 0x7F, 0x0F},
        {0x03, 0x10, 0xFF, 0x07, 0x00, 32, 64, kBlockBank, kBlockBank, kBlockBank, 0x3E, 0x7F, 0x0F},
        {0x03, 0x18, 0xFF, 0x07, 0x00, 32, 64, kBlockBank, kBlockBank, kBlockBank, 0x3E, 0x7F, 0x00}};
    for (uint32_t l = 0; l < 3; ++l) {
        rom_put8(image, 0, 0xB80F + l, 13 * (l + 1));
        for (uint32_t i = 0; i < 13; ++i) rom_put8(image, 0, 0xB805 + 13 * (l + 1) + i, configs[l][i]);
        rom_put8(image, 0, 0xB895 + l, 13);
    }
    for (uint32_t e = 0; e < 4; ++e) {
        rom_put16(image, 0, 0xB898 + 4 * e, static_cast<uint16_t>(kEdgeSet[e][0]));
        rom_put16(image, 0, 0xB89A + 4 * e, static_cast<uint16_t>(kEdgeSet[e][1]));
    }
    rom_put16(image, 0, 0xB8D2, 0x0000);
    rom_put16(image, 0, 0xB8D4, 0x1000);
}

// Section ends ($B63D: the stage's offset, then the two words every stage
// shares), section
// starts ($B659: 4 x stage + section gives a record's offset; three records
// of six words from $B681), levels, modes, names, text blocks, tunes, flash
// bits, score entries.
void put_stage_cells(std::vector<uint8_t>& image) {
    for (uint32_t s = 0; s < kScrollStages; ++s) {
        rom_put8(image, 0, 0xB63D + s, 10);
        for (uint32_t k = 0; k < 2; ++k) {
            const uint32_t record = mode7_stage(s) ? 2 : k;
            rom_put8(image, 0, 0xB659 + 4 * s + k, 40 + 12 * record);
        }
        rom_put8(image, 0, 0xB56C + s, mode7_stage(s) ? 7 : 1);
        rom_put8(image, 0, 0xB576 + 4 * s, s == 3 ? 0x70 : s == 4 ? 0x7E : 0x50 + s);
        rom_put8(image, 0, 0xB577 + 4 * s, s % 2 == 0 ? 0x5A + s : 0);
        rom_put8(image, 0, 0xB578 + 4 * s, 0x64 + s);
        // The title's three text blocks: upload records 7, 15 and 23 (VRAM word
        // 0x7000, where no layer of a stage reads), so that they leave the
        // tile maps and the characters the stage shows.
        rom_put8(image, 0, 0xB59E + s, 7 * 7);
        rom_put8(image, 0, 0xB5A8 + s, 7 * 15);
        rom_put8(image, 0, 0xB5B2 + s, 7 * 23);
        rom_put8(image, 0, 0xB633 + s, 1 + s);
    }
    rom_put16(image, 0, 0xB63D + 10, kSectionEnd);
    rom_put16(image, 0, 0xB63D + 12, 0xFFFF);
    for (uint32_t r = 0; r < 3; ++r) {
        const SectionStart p = r == 2 ? section_start(3, 0) : section_start(0, r);
        const uint16_t cx = p.x < 128 ? 0 : static_cast<uint16_t>(p.x - 128);
        const uint16_t cy = p.y < 128 ? 0 : static_cast<uint16_t>(p.y - 128);
        const uint16_t words[6] = {p.x, p.y, cx, cy, static_cast<uint16_t>(cx >> 1), static_cast<uint16_t>(cy >> 1)};
        for (uint32_t i = 0; i < 6; ++i) rom_put16(image, 0, 0xB659 + 40 + 12 * r + 2 * i, words[i]);
    }
    for (uint32_t setting = 0; setting < 4; ++setting) {
        rom_put8(image, 0, 0xB552 + 2 * setting, setting);
        rom_put8(image, 0, 0xB553 + 2 * setting, setting < 3 ? setting + 1 : 3);
    }
    rom_put8(image, 0, 0xB5BC, 0x00), rom_put8(image, 0, 0xB5BD, 0x02);
    rom_put8(image, 0, 0xB5BE, 0x00), rom_put8(image, 0, 0xB5BF, 0x30);
    for (uint32_t t = 0; t < 198; ++t) rom_put8(image, 0, 0xBE56 + t, 8 * (t % 12) + 7);
}

// Bank 04: the list offsets at $8000 (stages 0-19), the lists from $8040, the
// column steps and the axis selectors.
void put_object_lists(std::vector<uint8_t>& image) {
    uint32_t p = 0x40;
    for (uint32_t s = 0; s < 20; ++s) {
        const bool listed = s < kScrollStages || s == kScreensListStage;
        rom_put16(image, 4, 0x8000 + 2 * s, listed ? p : 0x3F);
        if (!listed) continue;
        const std::vector<PlacedObject> list = stage_list_as_written(s);
        rom_put8(image, 4, 0x8000 + p, static_cast<uint32_t>(list.size()));
        ++p;
        for (const PlacedObject& o : list) {
            rom_put8(image, 4, 0x8000 + p, o.type);
            rom_put8(image, 4, 0x8001 + p, o.parameter);
            rom_put16(image, 4, 0x8002 + p, o.x);
            rom_put16(image, 4, 0x8004 + p, o.y);
            p += 6;
        }
    }
    rom_put8(image, 4, 0x803F, 0);  // the empty list of stages 11-19
    if (0x8000 + p > 0x8AD3) throw std::logic_error("the object lists reach the column steps");
    rom_put16(image, 4, 0x8AD3, static_cast<uint16_t>(-32));
    rom_put16(image, 4, 0x8AD5, 32);
    rom_put8(image, 4, 0x8AD7, 1);
    rom_put8(image, 4, 0x8AD9, 0xFF);
    for (uint32_t s = 0; s < 21; ++s) rom_put8(image, 4, 0x8C2B + s, 0);
}

}  // namespace

uint32_t block_kind(uint32_t stage, uint32_t section, uint32_t column, uint32_t row) {
    if (section == 0) {
        if (column >= play_columns(stage) || row >= play_rows(stage)) return 0;
        if (stage == kFamiliesStage && column >= kFamiliesLowColumn && row + 1 < kFamiliesStageRows) return 0;
        if (stage == kWaterStage && row + 1 < kWaterStageRows && (column != 0 || row != 0)) return 0;
        return 1 + (column + 3 * row + stage) % kBlockKinds;
    }
    return column < kPlaneColumns && row < kPlaneRows ? 1 + (column * 2 + stage) % kBlockKinds : 0;
}

uint16_t stage_tile(uint32_t stage, uint32_t section, uint32_t tx, uint32_t ty) {
    return kind_tile(block_kind(stage, section, tx / 32, ty / 32), tx % 32, ty % 32);
}

SectionStart section_start(uint32_t stage, uint32_t section) {
    if (mode7_stage(stage)) return {0x0180, 0x0180};
    return section == 0 ? SectionStart{0x0080, 0x00C0} : SectionStart{kSectionEnd, 0x00C0};
}

const std::vector<PlacedObject>& stage_objects(uint32_t stage) {
    static const std::array<std::vector<PlacedObject>, kScrollStages> kLists = [] {
        std::array<std::vector<PlacedObject>, kScrollStages> lists;
        const uint8_t types[3] = {0x9A, 27, 28};
        for (uint32_t s = 0; s < kScrollStages; ++s)
            for (uint32_t k = 0; k < 12 && s != kFamiliesStage; ++k)
                lists[s].push_back({types[(k + s) % 3], static_cast<uint8_t>(k % 4),
                                    static_cast<uint16_t>(0x0200 + 0xA0 * k), static_cast<uint16_t>(0x00A0 + 8 * (k % 3))});
        // The stage where every enemy family and generator meets: one each,
        // 0x90 apart from x 0x0200, 16 pixels above the ground.
        for (uint32_t k = 0; k < kEnemyFamilies; ++k)
            lists[kFamiliesStage].push_back({kEnemyFamilyList[k].type, kEnemyFamilyList[k].parameter,
                                             static_cast<uint16_t>(0x0200 + 0x90 * k), 0x00B0});
        for (uint32_t s = 0; s < kScrollStages; ++s) {
            append_enemy_placements(s, lists[s]);
            for (const PlacedObject& o : machinery_stage_objects(s)) lists[s].push_back(o);
            for (const PlacedObject& o : boss_placements(s)) lists[s].push_back(o);
        }
        return lists;
    }();
    return kLists.at(stage);
}

std::vector<PlacedObject> stage_list_as_written(uint32_t stage) {
    std::vector<PlacedObject> list = stage < kScrollStages ? stage_objects(stage) : screens_objects();
    std::stable_sort(list.begin(), list.end(), [](const PlacedObject& a, const PlacedObject& b) { return a.x < b.x; });
    return list;
}

const std::vector<PlacedObject>& screens_objects() {
    static const std::vector<PlacedObject> kList = {{kScreensChoiceType, 0, 0x0080, kScreensChoiceY}};
    return kList;
}

std::string stage_text(uint32_t stage) { return "STAGE " + std::to_string(stage + 1); }

// The stages' text lists (bank 00 $D900: a word per stage, the lists after
// the ten words): each one string, stage_text(s) at kStageTextOffset.
static void put_stage_texts(std::vector<uint8_t>& image) {
    uint32_t at = kStageTextTable + 2 * kScrollStages;
    for (uint32_t s = 0; s < kScrollStages; ++s) {
        rom_claim8(image, 0, kStageTextTable + 2 * s, at & 0xFF, "stage texts");
        rom_claim8(image, 0, kStageTextTable + 2 * s + 1, at >> 8, "stage texts");
        std::vector<uint8_t> list = {kStageTextOffset & 0xFF, kStageTextOffset >> 8};
        for (char c : stage_text(s)) list.push_back(static_cast<uint8_t>(c));
        list.insert(list.end(), {0, 0xFF, 0xFF});
        for (uint8_t v : list) rom_claim8(image, 0, at++, v, "stage texts");
    }
}

void put_stage_maps(std::vector<uint8_t>& image) {
    put_blocks(image);
    put_sections(image);
    put_layers(image);
    put_stage_cells(image);
    put_stage_texts(image);
    put_object_lists(image);
}

}  // namespace morevant::writer
