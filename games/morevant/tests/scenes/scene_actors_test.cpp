// Object type 179, the scene actor: the group leader's eight figures at
// entries 0-7, its 256 scroll frames and its report 76 frames later; the
// presentation leader's scroll, report and first figure; the appearing
// figure's delays; the falling figure of the closing scene, its closing
// screen and the two system tasks it starts before it sets the ending's mode;
// the parameters without a role; the position table's bound and our tables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/morevant/data/writer/program_image.h"
#include "games/morevant/data/writer/objects/scene_tables.h"
#include "games/morevant/port/tasks/object_tasks.h"
#include "games/morevant/program/objects/spawning.h"
#include "games/morevant/program/scenes/scene_actors.h"
#include "games/morevant/tests/objects/runtime_fixture.h"
#include "games/morevant/tests/tasks/task_fixture.h"

namespace morevant::test {
namespace {

// The position table as the scenes place their figures (x, y).
constexpr uint16_t kTable[14][2] = {{0xFFF0, 191}, {96, 185},  {272, 185}, {272, 185}, {192, 88},
                                    {320, 96},     {384, 56},  {448, 80},  {312, 192}, {384, 32},
                                    {376, 200},    {432, 32},  {448, 208}, {400, 32}};

// Writes the positions and the four delay bytes into bank 0 at the addresses the actors read, so
// the run tests use these numbers and not the built image. An entry takes four bytes, x word then
// y word: entry 9 lies at kScenePositions + 36.
void table_rom() {
    for (uint32_t n = 0; n < 14; ++n) rom_words(0, kScenePositions + 4 * n, {kTable[n][0], kTable[n][1]});
    rom_bytes(0, kSceneDelays, {60, 90, 200, 170});
}

// Claims a slot and fills in just what a first start needs, returning the slot as the object's
// address. In the arm functions it must follow xr_init_object_slots; the first actor made there is
// then found at obj::slot(19), where the tests look for it.
uint32_t actor(uint8_t parameter, uint8_t facing = 0) {
    uint16_t slot = 0;
    xr_alloc_object_slot(slot);
    obj::at(slot, obj::kType) = kSceneActorType;
    obj::at(slot, obj::kState) = kObjFirstStart;
    obj::at(slot, obj::kParameter) = parameter;
    obj::at(slot, obj::kDirection) = facing;
    return slot;
}

TEST(SceneTablesTest, OurPositionTableAndDelaysLieWhereTheActorsReadThem) {
    const std::vector<uint8_t> image = writer::program_image();
    const uint32_t at = writer::rom_offset(0, kScenePositions);
    for (uint32_t n = 0; n < 14; ++n) {
        // Words are stored low byte first, so the x 0xFFF0 of entry 0 is expected as the bytes F0
        // FF.
        EXPECT_EQ(image[at + 4 * n] | image[at + 4 * n + 1] << 8, kTable[n][0]) << n;
        EXPECT_EQ(image[at + 4 * n + 2] | image[at + 4 * n + 3] << 8, kTable[n][1]) << n;
    }
    const uint32_t delays = writer::rom_offset(0, kSceneDelays);
    EXPECT_EQ((std::vector<uint8_t>(image.begin() + delays, image.begin() + delays + 4)),
              (std::vector<uint8_t>{60, 90, 200, 170}));
    // Our ending's interludes: each with its own picture.
    for (uint32_t n = 0; n < 12; ++n) {
        EXPECT_EQ(image[writer::rom_offset(0, writer::kInterludeParameterTable + n)], n) << n;
        // The picture numbers go up in twos, from 24 for the first interlude to 46 for the
        // twelfth.
        EXPECT_EQ(image[writer::rom_offset(0, writer::kInterludePictureTable + n)], 24 + 2 * n) << n;
        EXPECT_EQ(image[writer::rom_offset(0, writer::kInterludeScreenTable + n)], 0x04) << n;
    }
    // Scenes 20-23's lists: 22 holds the demo's walker, the others none.
    for (uint32_t scene = 20; scene < 24; ++scene) {
        // The list is reached in two steps: the word at 0x8000 + 2 * scene holds an offset, and
        // the list starts at 0x8000 plus that offset. For scene 22 the word is read at 0x802C.
        const uint32_t d = writer::rom_offset(4, 0x8000 + 2 * scene);
        const uint32_t list = writer::rom_offset(4, 0x8000 + (image[d] | image[d + 1] << 8));
        EXPECT_EQ(image[list], scene == 22 ? 2 : 0) << scene;
        if (scene == 22) {
            EXPECT_EQ(image[list + 1], 180);
            EXPECT_EQ(image[list + 2], 2);
        }
    }
}

class ScenePositionTest : public RuntimeTest {};

TEST_F(ScenePositionTest, EachUseTakesTheNextEntryAndAnIndexPastTheTableMovesNothing) {
    table_rom();
    use_slot(30);
    struct Case {
        uint16_t index;
        uint16_t x, y;  // after the call
    } const cases[] = {{0, 0xFFF0, 191}, {7, 448, 80}, {13, 400, 32}, {0x0100, 0xFFF0, 191},
                       {14, 0x1234, 0x5678}, {0xFF, 0x1234, 0x5678}};
    for (const Case& c : cases) {
        // Only the low byte of this word picks the entry: 0x0100 takes entry 0 again, while 14,
        // the first index past the table, and 0xFF take none.
        obj::set_w(0x0F, c.index);
        // Marker values that no table entry holds, so a position left alone can be told from one
        // that was written.
        obj::set_w(obj::kX, 0x1234);
        obj::set_w(obj::kY, 0x5678);
        xr_obj_scene_next_position();
        EXPECT_EQ(obj::w(obj::kX), c.x) << c.index;
        EXPECT_EQ(obj::w(obj::kY), c.y) << c.index;
        // The count goes up even when nothing was moved, and as a whole word: 0xFF becomes 0x0100,
        // which would select entry 0 on the next call.
        EXPECT_EQ(obj::w(0x0F), static_cast<uint16_t>(c.index + 1)) << c.index;
    }
}

class SceneRunTest : public TaskRunTest {
protected:
    void SetUp() override {
        TaskRunTest::SetUp();
        // The tests start this body as system task 0 in their arm function; it keeps the object
        // passes coming frame after frame.
        test_program().bodies[0] = pass_every_frame;
    }
};

struct ScrollWatch {
    std::vector<uint16_t> scroll;  // word $15DD a frame
    int first_progress = -1;       // frame in which $1FB3 first reads non-zero
};
// The arm and frame_work lambdas capture nothing, so they leave their readings in a static object.
// It outlives a run, which is why the test resets it first.
ScrollWatch& watch() {
    static ScrollWatch w;
    return w;
}

TEST_F(SceneRunTest, TheLeaderPlacesEightFiguresScrolls256FramesAndReports76FramesLater) {
    watch() = {};
    test_program().arm = [] {
        system_task_start(0, 0, 0);
        xr_init_object_slots();
        // Starting at 0x80 puts the wrap in the middle of the scroll: the 128th step turns 0x00FF
        // into 0x0100, the reading the high byte check below waits for.
        cells::set_w(0x15DD, 0x0080);
        cells::b(kSceneProgress) = 0;
        actor(0);
    };
    test_program().frame_work = [] {
        watch().scroll.push_back(cells::w(0x15DD));
        if (watch().first_progress < 0 && cells::b(kSceneProgress) != 0) watch().first_progress = frames_run();
    };
    // Long enough for the report, which comes 331 frames after the first step.
    run(360, table_rom);
    // The figures: slots 20-27 in spawn order, at entries 0-7.
    static constexpr uint8_t kFacing[8] = {0, 0, 1, 0, 0, 1, 2, 3}, kParameter[8] = {20, 4, 4, 4, 18, 18, 18, 18};
    int figures = 0;
    for (int k = 19; k < 53; ++k) figures += obj::at(obj::slot(k), obj::kType) == kSceneActorType ? 1 : 0;
    for (int i = 0; i < 8; ++i) {
        // The leader holds slot 19, so its figures follow from slot 20 and figure i stands at
        // table entry i.
        const uint32_t s = obj::slot(20 + i);
        EXPECT_EQ(obj::at(s, obj::kType), kSceneActorType) << i;
        EXPECT_EQ(obj::at(s, obj::kParameter), kParameter[i]) << i;
        EXPECT_EQ(obj::at(s, obj::kDirection), kFacing[i]) << i;
        // Only x may differ from the table, since these three figures drift sideways. Entries 2
        // and 3 share the place (272, 185) and differ in their facing.
        if (kParameter[i] == 4) {  // the drifting figures stay near their entry
            EXPECT_EQ(obj::at_w(s, obj::kY), kTable[i][1]) << i;
            EXPECT_NEAR(obj::at_w(s, obj::kX), kTable[i][0], 90) << i;
        }
    }
    // The scroll: 256 steps of one, one frame each; the high byte reads 1
    // only in the frame in which the low byte wrapped.
    const std::vector<uint16_t>& sc = watch().scroll;
    int first = -1, steps = 0, high_frames = 0;
    for (size_t f = 1; f < sc.size(); ++f) {
        // Steps are counted on the low byte alone, because the high byte falls back to 0 after the
        // wrap and would otherwise count as a step of its own. The mask below lets 0xFF to 0x00
        // pass as a step of one.
        if ((sc[f] & 0xFF) != (sc[f - 1] & 0xFF)) {
            EXPECT_EQ(sc[f] & 0xFF, (sc[f - 1] + 1) & 0xFF) << f;
            if (first < 0) first = static_cast<int>(f);
            ++steps;
        }
        high_frames += (sc[f] >> 8) == 1 ? 1 : 0;
        EXPECT_LE(sc[f] >> 8, 1) << f;
    }
    EXPECT_EQ(steps, 256);
    EXPECT_EQ(high_frames, 1);
    EXPECT_EQ(sc.back() & 0xFF, 0x80) << "back at its starting low byte";
    // The difference taken next needs a real first step. With step 1 in frame first, step 256
    // falls 255 frames later and the report another 76 after that.
    ASSERT_GE(first, 0);
    // frame_work sees frames_run() before the frame's end counts it: watch
    // index f is frames_run() f.
    EXPECT_EQ(watch().first_progress - first, 255 + 76);
    EXPECT_EQ(cells::b(kSceneProgress), 1);
    EXPECT_EQ(obj::at(obj::slot(19), obj::kState), 0) << "the leader ended itself";
}

TEST_F(SceneRunTest, ParametersWithoutARoleStartMarkThemselvesAndDoNothingElse) {
    for (const uint8_t parameter : {2, 3, 6, 7, 26, 27, 0x80, 0xFF}) {
        // Several runs share one test, so the frame count has to start again for each parameter.
        frames_run() = 0;
        // Static so that the arm lambda can read it without a capture. The value is assigned
        // separately because a static's initializer runs only once, not once per loop pass.
        static uint8_t s_parameter = 0;
        s_parameter = parameter;
        test_program().arm = [] {
            system_task_start(0, 0, 0);
            xr_init_object_slots();
            const uint32_t s = actor(s_parameter);
            // A known x, so that any placing from the position table would show.
            obj::set_at_w(s, obj::kX, 0x40);
        };
        run(5, table_rom);
        const uint32_t s = obj::slot(19);
        EXPECT_EQ(obj::at(s, obj::kRunFlags), 0x10) << int{parameter};
        EXPECT_EQ(obj::at_w(s, obj::kX), 0x40) << int{parameter};
        // Slot 20 is where a leader's first figure lands.
        EXPECT_NE(obj::at(obj::slot(20), obj::kType), kSceneActorType) << int{parameter} << ": no figure spawned";
    }
}

// Frame numbers stay at -1 until the event is seen; the values beside them are taken in the frame
// of the report, before the leader goes on.
struct PresentWatch {
    int first_step = -1, progress = -1, spawned = -1;
    uint16_t copy_at_end = 0, half_at_end = 0, scroll_at_end = 0;
    uint8_t main_screen_before = 0;
};
PresentWatch& present() {
    static PresentWatch w;
    return w;
}

TEST_F(SceneRunTest, ThePresentationLeaderScrollsReportsWaitsForTheClearThenShowsItsFirstFigure) {
    present() = {};
    test_program().arm = [] {
        system_task_start(0, 0, 0);
        xr_init_object_slots();
        // Unlike the group leader's, this scroll carries into the high byte: 256 steps lead from
        // 0x01F0 to 0x02F0, and the second layer ends at 0x0178.
        cells::set_w(0x15DD, 0x01F0);
        cells::b(kSceneProgress) = 0;
        *direct_cell(0x4E) = 0x13;
        actor(12);
    };
    test_program().frame_work = [] {
        const int f = frames_run();
        if (present().first_step < 0 && cells::w(0x15DD) != 0x01F0) present().first_step = f;
        if (present().progress < 0 && cells::b(kSceneProgress) != 0) {
            present().progress = f;
            present().copy_at_end = cells::w(0x1733);
            present().half_at_end = cells::w(0x1889);
            present().scroll_at_end = cells::w(0x15DD);
            present().main_screen_before = *direct_cell(0x4E);
        }
        // The test plays the scene's part here. Without this clear the leader would go on waiting
        // and no figure would appear.
        if (present().progress >= 0 && f == present().progress + 10) cells::b(kSceneProgress) = 0;  // the scene's clear
        if (present().spawned < 0 && obj::at(obj::slot(20), obj::kType) == kSceneActorType) present().spawned = f;
    };
    run(360, table_rom);
    ASSERT_GE(present().first_step, 0);
    EXPECT_EQ(present().progress - present().first_step, 255 + 60);
    EXPECT_EQ(present().scroll_at_end, 0x01F0 + 256);
    EXPECT_EQ(present().copy_at_end, 0x01F0 + 256) << "the copy follows the scroll";
    EXPECT_EQ(present().half_at_end, (0x01F0 + 256) / 2) << "the second layer at half";
    EXPECT_EQ(present().main_screen_before, 0x13) << "not cleared before the scene's clear";
    // The clear is written in the tenth frame after the report and the leader answers it in the
    // frame after, hence 11.
    EXPECT_EQ(present().spawned - present().progress, 10 + 1) << "the first figure after the clear";
    const uint32_t figure = obj::slot(20), leader = obj::slot(19);
    EXPECT_EQ(obj::at(figure, obj::kParameter), 14);
    EXPECT_EQ(obj::at(figure, obj::kDirection), 1);
    EXPECT_EQ(*direct_cell(0x4E), 0x17) << "the flash on";
    // The word at 0x0F is the leader's index into the position table and already points at the
    // next entry. The leader itself keeps the place it took last, entry 9 at (384, 32).
    EXPECT_EQ(obj::at_w(leader, 0x0F), 10) << "entries 8 and 9 taken";
    EXPECT_EQ(obj::at_w(leader, obj::kX), kTable[9][0]);
    EXPECT_EQ(obj::at_w(leader, obj::kY), kTable[9][1]);
}

struct BlinkWatch {
    int started = -1, shown = -1, hidden = -1;
    uint16_t y_after = 0;
};
BlinkWatch& blink() {
    static BlinkWatch w;
    return w;
}

TEST_F(SceneRunTest, TheAppearingFigureWaitsItsDelayThenShowsTwiceMovingUp8PixelsInTheLowByte) {
    static constexpr uint16_t kDelay[4] = {60, 90, 200, 170};
    for (uint8_t facing = 0; facing < 4; ++facing) {
        frames_run() = 0;
        blink() = {};
        static uint8_t s_facing = 0;
        s_facing = facing;
        test_program().arm = [] {
            system_task_start(0, 0, 0);
            xr_init_object_slots();
            const uint32_t s = actor(18, s_facing);
            // The low byte 0x04 less 8 gives 0xFC. With the high byte untouched that makes 0x01FC,
            // where a word subtraction would give 0x00FC.
            obj::set_at_w(s, obj::kY, 0x0104);
        };
        test_program().frame_work = [] {
            const uint32_t s = obj::slot(19);
            const uint8_t state = obj::at(s, obj::kState);
            // Started means the state has left kObjFirstStart without being 0, the value of an
            // ended object.
            if (blink().started < 0 && state != kObjFirstStart && state != 0) blink().started = frames_run();
            if (blink().shown < 0 && obj::at_w(s, obj::kScriptTableLo) == 0x21A4) {
                blink().shown = frames_run();
                // Cuts the animation short, so that the figure hides one frame after it is shown
                // and the run need not wait for the whole script.
                obj::at(s, obj::kTimer) = 0x71;  // its frame timer one tick from 0x70
            }
            if (blink().shown >= 0 && blink().hidden < 0 && obj::at(s, obj::kRunFlags) == 0) blink().hidden = frames_run();
            // Read late enough for the move to have happened and still inside the run: with facing
            // 0 this is 60 + 1 + 91 = 152 frames after the start, out of 170.
            if (blink().hidden >= 0 && frames_run() == blink().hidden + 91) blink().y_after = obj::at_w(s, obj::kY);
        };
        run(kDelay[facing] + 100 + 10, table_rom);
        EXPECT_EQ(blink().shown - blink().started, kDelay[facing]) << int{facing};
        EXPECT_EQ(blink().hidden - blink().shown, 1) << int{facing};
        EXPECT_EQ(blink().y_after, 0x01FC) << int{facing} << ": 8 up in the low byte, no borrow";
        // In this role the word at 0x0F counts passes, while a leader uses it as its table index.
        EXPECT_EQ(obj::at_w(obj::slot(19), 0x0F), 1) << "the first pass counted; the second one shows it again";
    }
}

struct FallWatch {
    int landed = -1, reported = -1;
    std::vector<std::string> tasks;
};
FallWatch& fall() {
    static FallWatch w;
    return w;
}

TEST_F(SceneRunTest, TheFallingFigureLandsWalksAndItsClosingScreenStartsTasks0x18Then0x0C) {
    fall() = {};
    test_program().arm = [] {
        system_task_start(0, 0, 0);
        xr_init_object_slots();
        // Values other than the final ones, so that 0x0B and 0 at the end prove that both cells
        // were written.
        cells::b(0x0278) = 4;
        cells::b(0x0279) = 3;
        cells::b(kSceneFallCount) = 0;
        const uint32_t s = actor(22);
        obj::set_at_w(s, obj::kX, 0x80);
    };
    // The closing screen's two tasks: each noted with its parameter, each
    // running 10 frames.
    test_program().bodies[6] = [] {
        // A body's index is the task number divided by four: 6 for 0x18 here and 3 for 0x0C below.
        // Both tasks are expected in the same slot, at 0x90, so the parameter is read from one
        // address.
        fall().tasks.push_back("0x18 " + std::to_string(cells::b(kSystemTaskSlots + 0x90 + kTaskParameter)));
        system_task_wait(1, 10);
    };
    test_program().bodies[3] = [] {
        fall().tasks.push_back("0x0C " + std::to_string(cells::b(kSystemTaskSlots + 0x90 + kTaskParameter)));
        system_task_wait(1, 10);
    };
    test_program().frame_work = [] {
        const uint32_t s = obj::slot(19);
        // Compares y byte by byte with 0x01A0, the landing height: 0xF0 + 44 * 4 = 0x1A0.
        if (fall().landed < 0 && obj::at(s, obj::kY) == 0xA0 && obj::at(s, obj::kY + 1) == 1) fall().landed = frames_run();
        if (fall().reported < 0 && cells::b(kSceneFallCount) != 0) fall().reported = frames_run();
        // Frames 250 and 260 lie well after the report, which comes near frame 147 (44 of falling
        // and 103 after landing), so these writes cannot hasten it.
        if (frames_run() == 250) obj::at(s, 0x2D) = 1;  // what the scene writes
        if (frames_run() == 260) obj::at(s, 0x2D) = 2;
    };
    run(400, [] {
        table_rom();
        rom_bytes(0, 0xA5FD + 0x42, {0x00, 0x04, 0x00});  // falling 4 pixels a frame
        rom_bytes(0, 0xA561, {0x00, 0x01, 0x00});          // then walking 1 a frame
    });
    const uint32_t s = obj::slot(19);
    // From y 0xF0 at 4 a frame: past 0x1A0 after 44 frames; then 63 + 40.
    ASSERT_GT(fall().landed, 0);
    EXPECT_EQ(fall().reported - fall().landed, 63 + 40);
    EXPECT_EQ(cells::b(kSceneFallCount), 1);
    // The number and the parameter are noted together when a task begins, so this one comparison
    // covers the order, the parameters and that neither task started twice.
    EXPECT_EQ(fall().tasks, (std::vector<std::string>{"0x18 2", "0x0C 8"}));
    EXPECT_EQ(cells::b(0x0278), 0x0B);
    EXPECT_EQ(cells::b(0x0279), 0);
    EXPECT_EQ(*direct_cell(0x4E), 0x16);
    EXPECT_EQ(*direct_cell(0x50), 0x16);
    EXPECT_EQ(*direct_cell(0x5A), 5);
    EXPECT_NE(*direct_cell(0x52) & 8, 0);
    EXPECT_EQ(cells::w(0x0318), 0x1800);
    EXPECT_EQ(cells::w(0x031A), 0x0800);
    // Only the buffer's first word is read, as a sample of the fill.
    EXPECT_EQ(rd16(emu_at(kWram7F + 0x9000)), 0x21BF) << "the map buffer filled";
    EXPECT_NE(obj::at(s, obj::kRunFlags) & 0x80, 0) << "its hook on";
    EXPECT_EQ(obj::at(s, obj::kState) != 0, true) << "it sleeps on";
}

}  // namespace
}  // namespace morevant::test
