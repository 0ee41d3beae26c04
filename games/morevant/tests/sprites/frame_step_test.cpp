// The frame step over 64 frames of five objects (one mirrored, one blinking,
// one colour-cycling, one walking in from off the screen, one whose script
// holds a 0x85 jump frame): after every step the sprite-table image
// $F100-$F31F is byte-exact against a model of the builder's rules kept by
// the test (camera-relative places, mirrored offsets and bit 14, inverted
// priorities, the high table's bits, the 128-piece budget, the rest at y
// 0xE1), the objects' on-screen bits are the model's, and the frame's
// graphics changes are the queue's records from $037C with the frame-ready
// counts. The system task runs the frame step; the frame routine's work
// takes the queue away as the frame interrupt's transfers do.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "games/morevant/port/tasks/object_tasks.h"
#include "games/morevant/port/tasks/run_abort.h"
#include "games/morevant/port/tasks/system_tasks.h"
#include "games/morevant/program/objects/object_record.h"
#include "games/morevant/program/runtime/frame_step.h"
#include "games/morevant/program/sprites/anim_scripts.h"
#include "games/morevant/program/sprites/frame_changes.h"
#include "games/morevant/program/sprites/sprite_builder.h"
#include "games/morevant/tests/objects/runtime_fixture.h"
#include "games/morevant/tests/sprites/queue_records.h"
#include "games/morevant/tests/sprites/script_writer.h"
#include "games/morevant/tests/tasks/task_fixture.h"

namespace morevant::test {
namespace {


constexpr int kSteps = 64;
constexpr uint8_t kType = 0x40;
constexpr uint16_t kCameraX = 0x0200, kCameraY = 0x0080;
constexpr uint32_t kScriptTable = 0x2100;
constexpr uint32_t kGraphicsTable = 0xC000;
constexpr uint8_t kAndMasks[5] = {0xFF, 0xF1, 0xF1, 0xF1, 0xF1};
constexpr uint8_t kOrValues[5] = {0x00, 0x02, 0x04, 0x06, 0x08};

std::vector<Piece> pieces(int n, int16_t y0, uint16_t tile0) {
    std::vector<Piece> v;
    for (int i = 0; i < n; ++i)
        v.push_back({static_cast<int16_t>(8 * (i % 4) - 16), static_cast<int16_t>(-8 * (i % 4) + 8),
                     static_cast<int16_t>(y0 + 8 * (i / 4)), static_cast<uint16_t>(tile0 + i + (i % 3 == 0 ? 0x2000 : 0))});
    return v;
}

struct Script {
    uint16_t address;
    std::vector<ScriptFrame> frames;
};

// Walking (three frames of two pieces, the second piece off the screen's rows
// for an object near the top), big (two frames of 25 pieces), and the one
// with the jump frame: frame 1 lasts 0x85 and continues at frame 3.
const std::vector<Script>& scripts() {
    static const std::vector<Script> s = {
        {0x2400,
         {{{{-8, 0, -8, 0x0100}, {0, -8, -70, 0x0101}}, 4, 1},
          {{{-8, 0, -8, 0x0102}, {0, -8, -70, 0x0103}}, 4, 2},
          {{{-8, 0, -8, 0x1104}, {0, -8, -8, 0x0105}}, 4, 3, 0}}},
        {0x2500, {{pieces(25, -16, 0x0200), 6, 1}, {pieces(25, -20, 0x0220), 6, 2, 0}}},
        {0x2800,
         {{pieces(1, -4, 0x0300), 3, 1},
          {pieces(100, -40, 0x0400), 0x85 & 0x7F, 2, 3},
          {pieces(1, -4, 0x0310), 9, 3},
          {pieces(1, -4, 0x0320), 2, 0, 0}}},
    };
    return s;
}

// The graphics frames' chunks: a step (0 for the first), source, count, bank.
struct Chunk {
    uint16_t step, source, count;
    uint8_t bank;
};
const std::vector<std::vector<Chunk>>& chunk_lists() {
    static const std::vector<std::vector<Chunk>> c = {
        {{0, 0x8000, 0x0040, 0x12}},
        {{0, 0x8100, 0x0080, 0x12}, {0x100, 0x8180, 0x0080, 0x12}},
        {{0, 0x8200, 0x0040, 0x13}},
        {{0, 0x8300, 0x0020, 0x13}, {0x40, 0x8320, 0x0020, 0x13}, {0x100, 0x8340, 0x0020, 0x14}},
    };
    return c;
}

struct Object {
    const char* what;
    int slot;
    uint8_t draw_flags;  // list and blink / cycle bits (set_params adds bit 3)
    uint8_t run_flags;
    uint16_t facing;
    int x0, dx, y;       // screen positions
    uint16_t tile_slot;
    int script;
};
const std::vector<Object>& objects() {
    static const std::vector<Object> o = {
        {"blinking", 19, 0x10 | 0, 0x30, 0, 40, 1, 100, 0x10, 0},
        {"mirrored", 20, 2, 0x10, 1, 120, -1, 20, 0x20, 0},
        {"colour-cycling", 21, 0x20 | 3, 0x00, 0, 200, 0, 150, 0x30, 0},
        {"walking in", 22, 4, 0x20, 0, 300, -2, 120, 0x40, 1},
        {"jump frame", 23, 5, 0x30, 0, 60, 0, 200, 0x80, 2},
    };
    return o;
}

// ---- What the program does (the objects' task) ----

void object_start() {
    const Object& o = objects()[obj::f(obj::kParameter)];
    *reg_a.w = static_cast<uint16_t>(2 * o.script);
    *reg_x.w = kScriptTable >> 8;
    *reg_y.w = kScriptTable & 0xFF;
    xr_obj_set_params3();
    for (;;) {
        object_task_wait(0, 0);
        xr_obj_tick_timer();
        xr_obj_update_animation_if_visible();
        obj::set_w(obj::kX, obj::w(obj::kX) + static_cast<uint16_t>(o.dx));
    }
}

void arm() {
    system_task_start(0, 0, 0);
    rom_words(0, 0xA4E9, {0x9F, 0x140, 0x7F, 0x120});
    for (int i = 0; i < 5; ++i) {
        rom_byte(0, 0x8000 + i, kAndMasks[i]);
        rom_byte(0, 0x8005 + i, kOrValues[i]);
    }
    uint32_t list = 0xC100;
    for (size_t id = 0; id < chunk_lists().size(); ++id) {
        rom_word(0, kGraphicsTable + 2 * id, list);
        const std::vector<Chunk>& chunks = chunk_lists()[id];
        for (size_t i = 0; i < chunks.size(); ++i) {
            if (i > 0) {
                rom_word(0, list, chunks[i].step);
                list += 2;
            }
            rom_words(0, list, {chunks[i].source, chunks[i].count});
            rom_byte(0, list + 4, chunks[i].bank);
            list += 5;
        }
        rom_byte(0, list++, 0xFF);
    }
    cells::set_w(0x15DD, kCameraX);
    cells::set_w(0x15E1, kCameraY);
    for (size_t i = 0; i < scripts().size(); ++i) {
        cells::set_w(kScriptTable + 2 * i, scripts()[i].address);
        write_script(scripts()[i].address, scripts()[i].frames);
    }
    for (size_t i = 0; i < objects().size(); ++i) {
        const Object& o = objects()[i];
        const uint32_t s = obj::slot(o.slot);
        obj::at(s, obj::kState) = kObjFirstStart;
        obj::at(s, obj::kType) = kType;
        obj::at(s, obj::kParameter) = static_cast<uint8_t>(i);
        obj::at(s, obj::kDrawFlags) = o.draw_flags;
        obj::at(s, obj::kRunFlags) = o.run_flags;
        obj::set_at_w(s, obj::kFacing, o.facing);
        obj::set_at_w(s, obj::kX, static_cast<uint16_t>(kCameraX + o.x0));
        obj::set_at_w(s, obj::kY, static_cast<uint16_t>(kCameraY + o.y));
        obj::set_at_w(s, obj::kTileSlot, o.tile_slot);
        obj::set_at_w(s, obj::kGfxTable, kGraphicsTable);
    }
}

// ---- The model ----

struct ModelState {
    int frame = 0;
    uint8_t timer = 0;
    uint8_t loaded = 0;
    bool visible = false;
};

struct Model {
    std::vector<ModelState> state;
    std::array<uint8_t, 0x220> image{};

    void start() {
        state.assign(objects().size(), {});
        for (size_t i = 0; i < objects().size(); ++i) state[i].timer = frames_of(i)[0].duration;
    }
    static const std::vector<ScriptFrame>& frames_of(size_t i) { return scripts()[objects()[i].script].frames; }
    static int screen_x(size_t i, int step) { return objects()[i].x0 + objects()[i].dx * (step - 1); }

    // One tick of object i's timer (22.103's rules on the test's frames).
    void tick(size_t i) {
        ModelState& s = state[i];
        s.timer = static_cast<uint8_t>(s.timer - 1);
        if (s.timer != 0) return;
        const ScriptFrame& f = frames_of(i)[s.frame];
        s.frame = f.jump_to >= 0 ? f.jump_to : s.frame + 1;
        s.timer = frames_of(i)[s.frame].duration;
    }

    // Step `step`: the objects' pass (ticks and frame changes), the sort, the
    // emit; the records the pass queued.
    std::vector<Record> run(int step, uint8_t counter) {
        std::vector<Record> records;
        for (size_t i = 0; i < objects().size(); ++i) {
            if (step == 1) continue;  // the start: the script installed, no tick
            tick(i);
            const uint8_t wanted = frames_of(i)[state[i].frame].gfx;
            if (!state[i].visible || wanted == state[i].loaded) continue;
            state[i].loaded = wanted;
            uint16_t destination = static_cast<uint16_t>(0x6000 + 16 * objects()[i].tile_slot);
            for (const Chunk& c : chunk_lists()[wanted]) {
                destination = static_cast<uint16_t>(destination + c.step);
                records.push_back({destination, c.source, c.bank, c.count, 0x80});
            }
        }
        for (size_t i = 0; i < objects().size(); ++i) {
            const int sx = screen_x(i, step), sy = objects()[i].y;
            state[i].visible = sx >= -32 && sx <= 287 && sy >= -32 && sy <= 255;
        }
        emit(step, counter);
        return records;
    }

    void put_w(uint32_t at, uint32_t v) {
        image[at] = static_cast<uint8_t>(v);
        image[at + 1] = static_cast<uint8_t>(v >> 8);
    }

    void emit(int step, uint8_t counter) {
        for (uint32_t i = 0x200; i < 0x220; ++i) image[i] = 0;
        uint32_t x = 0, acc = 0, left = 8, high = 0, budget = 0x80;
        for (int list : {0, 1, 2, 3, 4, 5, 6, 7}) {
            for (size_t i = 0; i < objects().size(); ++i) {
                const Object& o = objects()[i];
                if ((o.draw_flags & 7) != list || !state[i].visible) continue;
                if ((o.draw_flags & 0x10) != 0 && (counter & 1) != 0) continue;
                const uint32_t k = (o.draw_flags & 0x20) != 0 ? ((counter & 0x1Fu) >> 3) + 1 : 0;
                const std::vector<Piece>& ps = frames_of(i)[state[i].frame].pieces;
                const uint32_t n = static_cast<uint32_t>(ps.size());
                if (n == 0 || n >= budget) continue;
                budget -= n;
                const uint32_t priority = ((static_cast<uint32_t>(o.run_flags) << 8) ^ 0x3000) & 0x3000;
                const uint32_t and_mask = 0xFFu | kAndMasks[k] << 8, or_value = (kOrValues[k] << 8) | priority;
                const bool mirrored = (o.facing & 1) != 0;
                for (const Piece& p : ps) {
                    const auto px = static_cast<uint16_t>((mirrored ? p.mirrored_x : p.x) + screen_x(i, step));
                    const auto py = static_cast<uint16_t>(p.y + o.y);
                    put_w(x, px);
                    put_w(x + 1, py);
                    if (((py + 32) & 0xFFFF) >= 256) continue;
                    uint32_t tile = ((p.tile + o.tile_slot) & and_mask) | or_value;
                    if (mirrored) tile ^= 0x4000;
                    put_w(x + 2, tile);
                    acc = (acc >> 1 | (px >> 8 & 1u) << 15);
                    acc = (acc >> 1 | (p.tile >> 13 & 1u) << 15);
                    if (--left == 0) {
                        left = 8;
                        put_w(0x200 + high, acc);
                        high += 2;
                    }
                    x += 4;
                }
            }
        }
        if ((left & 7) != 0) put_w(0x200 + high, acc >> (2 * (left & 7)));
        for (uint32_t i = x; i <= 508; i += 4) image[i + 1] = 0xE1;
    }
};

// ---- The run ----

struct Seen {
    std::vector<uint8_t> image;
    std::vector<bool> visible;
    std::vector<Record> records;
    uint8_t counter, frame_ready, go;
};
std::vector<Seen>& seen() {
    static std::vector<Seen> s;
    return s;
}

void body() {
    for (int step = 1; step <= kSteps; ++step) {
        xr_wait_frame_and_run_objects();
        Seen s;
        s.image = ram_bytes(0xF100, 0x220);
        for (const Object& o : objects()) s.visible.push_back((obj::at(obj::slot(o.slot), obj::kRunFlags) & 0x40) != 0);
        s.records = queued();
        s.counter = cells::b(0x02C3);
        s.frame_ready = cells::b(0x0379);
        s.go = cells::b(kTileQueueGo);
        seen().push_back(s);
    }
    abort_game();
}

class FrameStepTest : public TaskRunTest {};

TEST_F(FrameStepTest, FiveObjectsForSixtyFourFramesGiveTheModelsSpriteTableAndTransfers) {
    seen().clear();
    test_program().arm = arm;
    test_program().bodies[0] = body;
    test_program().types[kType].start = object_start;
    run(kSteps + 8);
    ASSERT_EQ(seen().size(), static_cast<size_t>(kSteps));

    Model model;
    model.start();
    int dropped = 0, queued_frames = 0;
    for (int step = 1; step <= kSteps; ++step) {
        const Seen& s = seen()[static_cast<size_t>(step - 1)];
        const std::vector<Record> records = model.run(step, s.counter);
        ASSERT_EQ(s.image, std::vector<uint8_t>(model.image.begin(), model.image.end())) << "step " << step;
        for (size_t i = 0; i < objects().size(); ++i)
            EXPECT_EQ(s.visible[i], model.state[i].visible) << objects()[i].what << ", step " << step;
        EXPECT_EQ(s.records, records) << "step " << step;
        EXPECT_EQ(s.frame_ready, 1) << "step " << step;
        EXPECT_EQ(s.go, records.empty() ? 0 : 1) << "step " << step;
        queued_frames += records.empty() ? 0 : 1;
        // The jump frame's 100 pieces find no room once the walker is in.
        if (model.state[4].frame == 1 && model.state[3].visible) ++dropped;
    }
    // The scenario reached what it is about.
    EXPECT_GT(dropped, 0);
    EXPECT_GT(queued_frames, 8);
    EXPECT_FALSE(seen().front().visible[3]);
    EXPECT_TRUE(seen().back().visible[3]);
}

}  // namespace
}  // namespace morevant::test
