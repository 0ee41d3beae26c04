// The confirmed save of the system data (CSaveFlow) and the memory-stick
// requests under it (CMsRequest): a first save and an overwrite, every
// injected fault of the stick in the middle of a save (the previous files stay
// as they were, the flow shows its message), the road that gives saving up,
// the system data read back, damaged system-data files refused, the requests
// that finish without the utility, and the status texts.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "console/kernel/kernel_testhooks.h"
#include "console/utility/savedata.h"
#include "console/utility/savedata_testhooks.h"
#include "shell/platform/game_interface.h"
#include "shell/platform/power/callback_hold.h"
#include "shell/platform/power/power_control.h"
#include "shell/platform/startup/callback_thread.h"
#include "console/kernel/power.h"
#include "shell/platform/settings_store.h"
#include "shell/platform/static_areas.h"
#include "shell/platform/util/singleton.h"
#include "shell/save/archive.h"
#include "shell/save/checkpoint_file.h"
#include "shell/save/checksum16.h"
#include "shell/save/ms_request.h"
#include "shell/save/save_flow.h"
#include "shell/save/save_icon.h"
#include "shell/save/system_data.h"
#include "shell/save/tests/save_run.h"
#include "testing/fake_game/fake_game.h"

namespace {

using save_test::Bytes;
namespace t = console::test;

void module_fresh() {
    fake_game::reset();
    game_interface_attach();
    settings_reset_defaults();
    save_content_reset();
    CSharedRef<CSystemData> sd;
    *sd = CSystemData();
    sd->playMode = 3;
}

struct Visit {
    int32_t state;
    int32_t kind;
    int32_t message;
    bool operator==(const Visit&) const = default;
};

// Runs the flow as the save scene does, a frame at a time, answering every
// question with `yes_no` (the answers in order, then yes) and acknowledging
// every message, until it finishes or reaches `stop`. The states seen, with
// their prompts, in order (each once per stay).
std::vector<Visit> run_flow(CSaveFlow& flow, std::vector<int32_t> yes_no = {}, int32_t stop = -1,
                            const std::function<void(CSaveFlow&)>& each = nullptr) {
    std::vector<Visit> seen;
    for (int frames = 0; frames < 2000; ++frames) {
        int32_t file = 0, message = 0;
        flow.Message(&file, &message);
        if (seen.empty() || seen.back().state != flow.state) seen.push_back({flow.state, flow.PromptKind(), message});
        if (flow.state == kFlowFinished || flow.state == stop) return seen;
        if (flow.PromptKind() == kPromptQuestion) {
            flow.answer = yes_no.empty() ? kAnswerYes : yes_no.front();
            if (!yes_no.empty()) yes_no.erase(yes_no.begin());
        } else if (flow.PromptKind() == kPromptTell) {
            flow.answer = kAnswerAcknowledged;
        }
        flow.Step();
        if (each) each(flow);
        save_test::frame();
    }
    ADD_FAILURE() << "the flow did not end";
    return seen;
}

void PrintTo(const Visit& v, std::ostream* os) {
    *os << "{state " << v.state << ", kind " << v.kind << ", message " << v.message << "}";
}

std::vector<int32_t> states(const std::vector<Visit>& v) {
    std::vector<int32_t> s;
    for (const Visit& x : v) s.push_back(x.state);
    return s;
}

// The system data's stream as it stands.
Bytes stream_now() {
    CSharedRef<CSystemData> sd;
    CArchive a;
    a.WriteObject(*sd);
    return a.Buffer();
}

void expect_system_file_whole() {
    const auto file = save_test::stored(kSaveSystemSlot);
    ASSERT_TRUE(file.has_value());
    ASSERT_EQ(file->size(), 14216u + 1744u);
    const uint16_t sum = static_cast<uint16_t>((*file)[14212] | (*file)[14213] << 8);
    EXPECT_EQ(checksum16(file->data(), 14212), sum);
    EXPECT_EQ(checksum16_check(file->data(), 14212, sum), 1);
    EXPECT_EQ(Bytes(file->begin() + 14216, file->end()), stream_now());
}

TEST(SaveFlow, FirstSaveAsksToCreateThenWritesTheSystemDataFile) {
    harness::run_console([] {
        savedata_init();
        module_fresh();
        CSharedRef<CSystemData> sd;
        sd->coinBalance = 777;
        CSaveFlow flow;
        EXPECT_EQ(flow.Start(), 0);
        const std::vector<Visit> seen = run_flow(flow);
        // Size query (no data yet), "create?", the save through the dialog's screens.
        EXPECT_EQ(seen, (std::vector<Visit>{{0, 0, -1}, {3, 1, 6}, {15, 0, -1}, {16, 4, -1}, {18, 3, -1}}));
        EXPECT_EQ(flow.messageFile, 2);
        expect_system_file_whole();
        EXPECT_EQ(callbacks_held(), 0);

        // The next save overwrites without a question.
        sd->coinBalance = 778;
        CSaveFlow again;
        again.Start();
        EXPECT_EQ(states(run_flow(again)), (std::vector<int32_t>{0, 1, 18}));
        expect_system_file_whole();
    });
}

TEST(SaveFlow, EachFaultInTheMiddleOfASaveKeepsThePreviousFilesAndShowsItsMessage) {
    struct Case {
        const char* name;
        std::function<void()> before;             // before the flow starts
        std::function<void(CSaveFlow&)> during;   // once the save itself runs (state 1, dialog open)
        int32_t state;
        int32_t message;
    };
    const Case cases[] = {
        {"no stick", [] { t::memstick_set_present(false); }, nullptr, 14, 32},
        {"removed during the save", nullptr,
         [](CSaveFlow& f) {
             if (f.state == 1 && save_request.params.mode == console::kSaveModeAutoSave &&
                 console::SavedataGetStatus() != console::kDialogNone)
                 t::memstick_remove();
         },
         7, 14},
        {"full", [] { t::savedata_inject_result(console::kSaveModeAutoSave, 0x80110383); }, nullptr, 5, 12},
        {"write-protected", [] { t::memstick_set_write_protected(true); }, nullptr, 9, 16},
        {"broken data on write", [] { t::savedata_inject_result(console::kSaveModeAutoSave, 0x80110386); }, nullptr, 8,
         15},
        {"broken data found first", [] { t::savedata_inject_result(console::kSaveModeAutoLoad, 0x80110306); }, nullptr,
         4, 7},
        {"access error", [] { t::savedata_inject_result(console::kSaveModeSizes, 0x80110345); }, nullptr, 6, 13},
        {"no stick answer", [] { t::savedata_inject_result(console::kSaveModeSizes, 0x80110341); }, nullptr, 2, 1},
    };
    const console::RunConfig config = harness::test_config();
    // The files as an earlier save left them: U000 through a flow, U001 directly.
    save_test::run(config, [] {
        module_fresh();
        CSharedRef<CSystemData> sd;
        sd->coinBalance = 5;
        CSaveFlow flow;
        flow.Start();
        run_flow(flow);
        std::memset(CheckpointBlock, 0, kCheckpointBlockSize);
        CMsRequest req;
        req.Rearm(13);
        ASSERT_TRUE(save_test::frames_until([&] { return req.Step() == 0; }));
    });
    save_test::StickFiles before;
    save_test::run(config, [&] { before = save_test::stick_files(); });
    ASSERT_TRUE(before.u000.has_value());
    ASSERT_TRUE(before.u001.has_value());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto r = save_test::run(config, [&] {
            module_fresh();
            CSharedRef<CSystemData> sd;
            sd->coinBalance = 99;  // what the failed save would have written
            if (c.before) c.before();
            bool during_done = false;
            CSaveFlow flow;
            flow.Start();
            const auto seen = run_flow(flow, {}, c.state, [&](CSaveFlow& f) {
                if (c.during && !during_done) {
                    c.during(f);
                    during_done = ms_stick_inserted() == 0;
                }
            });
            ASSERT_EQ(flow.state, c.state);
            EXPECT_EQ(seen.back().message, c.message);
            EXPECT_EQ(callbacks_held(), 0);
            t::memstick_set_present(true);
            t::memstick_set_write_protected(false);
            EXPECT_EQ(save_test::stick_files(), before);
        });
        EXPECT_EQ(r.end, console::RunEnd::EntryReturned) << r.message;
    }
    // A power cut after the new files are written aside but before they take
    // the old ones' place ends the run; the old files stand.
    auto cut = save_test::run(config, [] {
        module_fresh();
        CSharedRef<CSystemData> sd;
        sd->coinBalance = 12345;
        t::savedata_cut_power_before_rename();
        CSaveFlow flow;
        flow.Start();
        run_flow(flow);
    });
    EXPECT_EQ(cut.end, console::RunEnd::Fatal);
    save_test::run(config, [&] { EXPECT_EQ(save_test::stick_files(), before); });
}

// A suspend arriving while the save runs waits for the power lock to be given
// back: the save ends whole first.
TEST(SaveFlow, APowerEventDuringTheSaveWaitsForTheLock) {
    harness::run_console([] {
        savedata_init();
        module_fresh();
        callback_thread_start();
        console::DelayThread(50000);  // it registers its callbacks
        CSharedRef<CPowerControl> power;
        bool sent = false;
        bool serviced_while_saving = false;
        CSaveFlow flow;
        flow.Start();
        run_flow(flow, {}, -1, [&](CSaveFlow& f) {
            if (!sent && f.state == 16 && console::SavedataGetStatus() != console::kDialogNone) {
                ASSERT_EQ(callbacks_held(), 1);
                t::power_event(console::power::kSuspending | 50);
                sent = true;
            }
            if (sent && callbacks_held() == 1 && power->suspending) serviced_while_saving = true;
        });
        ASSERT_TRUE(sent);
        EXPECT_FALSE(serviced_while_saving);
        EXPECT_EQ(flow.state, kFlowFinished);
        expect_system_file_whole();
        console::DelayThread(50000);
        EXPECT_EQ(power->suspending, 1);  // serviced once the lock was given back
    });
}

// A first save onto a stick that cannot take the new data: "create?" yes,
// the making fails, and the flow tells the stick's fault as a failed save of
// existing data would, instead of asking to create them again; the player
// goes on without saving and the automatic save is off.
TEST(SaveFlow, AFirstSaveThatCannotMakeTheDataTellsTheFaultAndGoesOnWithoutSaving) {
    struct Case {
        const char* name;
        std::function<void()> fault;
        std::vector<int32_t> answers;  // to the questions in order, then yes
        std::vector<Visit> seen;
    };
    // "Create?" yes, the making; then the fault's prompts; then "go on without
    // saving? auto-save will be turned off" yes, "really?" yes, "auto-save is
    // now off" acknowledged.
    const Visit created[] = {{0, 0, -1}, {3, 1, 6}, {15, 0, -1}, {16, 4, -1}};
    const Visit given_up[] = {{12, 1, 34}, {13, 2, 35}, {18, 3, -1}};
    const auto road = [&](std::vector<Visit> fault) {
        std::vector<Visit> v(std::begin(created), std::end(created));
        v.insert(v.end(), fault.begin(), fault.end());
        v.insert(v.end(), std::begin(given_up), std::end(given_up));
        return v;
    };
    const Visit without_saving = {10, 1, 17};
    const Case cases[] = {
        {"write-protected", [] { t::memstick_set_write_protected(true); }, {}, road({{9, 2, 16}, without_saving})},
        // "Delete other data?" no.
        {"full", [] { t::savedata_inject_result(console::kSaveModeSave, 0x80110383); }, {kAnswerYes, kAnswerNo},
         road({{5, 1, 12}, without_saving})},
        {"access error", [] { t::savedata_inject_result(console::kSaveModeSave, 0x80110385); }, {},
         road({{6, 2, 13}, without_saving})},
        // Its own question to go on without saving, yes.
        {"broken data on write", [] { t::savedata_inject_result(console::kSaveModeSave, 0x80110386); }, {},
         road({{8, 1, 15}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = harness::run_console([&] {
            savedata_init();
            module_fresh();
            c.fault();
            CSaveFlow flow;
            EXPECT_EQ(flow.Start(), 0);
            EXPECT_EQ(run_flow(flow, c.answers), c.seen);
            EXPECT_EQ(flow.state, kFlowFinished);
            EXPECT_EQ(settings_auto_save(), 0);
            EXPECT_EQ(callbacks_held(), 0);
            t::memstick_set_write_protected(false);
            EXPECT_FALSE(save_test::stored(kSaveSystemSlot).has_value());
        });
        EXPECT_EQ(r.end, console::RunEnd::EntryReturned) << r.message;
    }
}

TEST(SaveFlow, GivingUpEndsWithAutoSaveOff) {
    harness::run_console([] {
        savedata_init();
        module_fresh();
        ASSERT_EQ(settings_auto_save(), 1);
        CSaveFlow flow;
        flow.Start();
        // "create?" no, "give up?" yes, "auto-save off?" yes, then acknowledged.
        const auto seen = run_flow(flow, {kAnswerNo, kAnswerYes, kAnswerYes});
        EXPECT_EQ(states(seen), (std::vector<int32_t>{0, 3, 10, 12, 13, 18}));
        EXPECT_EQ(settings_auto_save(), 0);
        EXPECT_FALSE(save_test::stored(kSaveSystemSlot).has_value());
        // A finished flow's step changes nothing, the answer neither.
        flow.answer = kAnswerYes;
        flow.Step();
        EXPECT_EQ(flow.state, kFlowFinished);
        EXPECT_EQ(flow.answer, kAnswerYes);
    });
}

TEST(SaveFlow, RotatedDisplayTakesTheSecondMessageFile) {
    harness::run_console([] {
        savedata_init();
        module_fresh();
        settings_set_display_mode(2);
        CSaveFlow flow;
        flow.Start();
        int32_t file = 0, number = 0;
        flow.Message(&file, &number);
        EXPECT_EQ(file, 3);
        flow.ReleaseRequest();
        EXPECT_EQ(flow.messageFile, -1);
    });
}

// Reads U000 through a mode-1 request; whether it was taken.
bool read_system_data() {
    CMsRequest req;
    req.Rearm(1);
    EXPECT_TRUE(save_test::frames_until([&] { return req.Step() == 0; }));
    return req.loaded == 1;
}

TEST(MsRequest, TheSystemDataReadsBackInALaterRun) {
    const console::RunConfig config = harness::test_config();
    Bytes saved_stream;
    save_test::run(config, [&] {
        module_fresh();
        CSharedRef<CSystemData> sd;
        sd->coinBalance = 31337;
        sd->artUnlocks[10] = 1;
        settings_set_se_master_volume(0.5f);
        CSaveFlow flow;
        flow.Start();
        run_flow(flow);
        saved_stream = stream_now();
    });
    save_test::run(config, [&] {
        module_fresh();
        CSharedRef<CSystemData> sd;
        settings_set_se_master_volume(1.0f);
        EXPECT_TRUE(read_system_data());
        EXPECT_EQ(sd->coinBalance, 31337u);
        EXPECT_EQ(sd->artUnlocks[10], 1);
        EXPECT_EQ(stream_now(), saved_stream);
        EXPECT_EQ(settings_se_master_volume(), 0.5f);
    });
}

TEST(MsRequest, ADamagedSystemDataFileIsRefusedAndWhatIsInForceStays) {
    struct Case {
        const char* name;
        std::function<void(Bytes&)> damage;
    };
    const Case cases[] = {
        {"settings checksum wrong", [](Bytes& f) { f[100] ^= 0x01; }},
        {"checksum field wrong", [](Bytes& f) { f[14212] ^= 0x80; }},
        {"stream cut short", [](Bytes& f) { f.resize(f.size() - 10); }},
        {"stream with bytes after it", [](Bytes& f) { f.push_back(0); }},
        {"settings store only", [](Bytes& f) { f.resize(14216); }},
        {"vector count too large", [](Bytes& f) { f[14216 + 240] = 0xFF; f[14216 + 243] = 0x7F; }},
        // The stream's own checks: values the system data never holds.
        {"coin balance above 9 999 999 999", [](Bytes& f) { f[14216 + 5] = 0x10; }},
        {"play count above 99 999 999", [](Bytes& f) { f[14216 + 160 + 3] = 0x10; }},
        {"play days 0", [](Bytes& f) { std::memset(&f[14216 + 232], 0, 4); }},
        {"play days 366", [](Bytes& f) { f[14216 + 232] = 0x6E; f[14216 + 233] = 0x01; }},
        {"best time above the initial one", [](Bytes& f) { f[14216 + 8 + 7] = 0x01; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        harness::run_console([&] {
            savedata_init();
            module_fresh();
            CSharedRef<CSystemData> sd;
            sd->coinBalance = 1;
            settings_set_se_master_volume(0.75f);
            const uint32_t n = system_image_build();
            Bytes file(SaveDataBuffer, SaveDataBuffer + n);
            c.damage(file);
            // The damaged image goes on the stick as a save would write it.
            system_save_prepare();
            savedata_set_data(file.data(), static_cast<uint32_t>(file.size()));
            savedata_set_operation(console::kSaveModeAutoSave);
            ASSERT_EQ(savedata_start(), 0);
            ASSERT_TRUE(save_test::frames_until([] { return savedata_status() == 0; }));
            // What is in force now differs from the file.
            sd->coinBalance = 2;
            settings_set_se_master_volume(0.25f);
            const Bytes store_before(SettingsStoreBlock, SettingsStoreBlock + kSettingsStoreSize);
            const Bytes stream_before = stream_now();
            EXPECT_FALSE(read_system_data());
            EXPECT_EQ(sd->coinBalance, 2u);
            EXPECT_EQ(stream_now(), stream_before);
            EXPECT_EQ(Bytes(SettingsStoreBlock, SettingsStoreBlock + kSettingsStoreSize), store_before);
            EXPECT_EQ(settings_se_master_volume(), 0.25f);
        });
    }
}

// One byte of the stream changed on the stick (the coin balance, still a
// possible value): the save-data utility's check of the file refuses it as
// broken data, and nothing of it is taken.
TEST(MsRequest, ASystemDataFileChangedOnTheStickIsRefusedAsBroken) {
    const console::RunConfig config = harness::test_config();
    save_test::run(config, [&] {
        module_fresh();
        CSharedRef<CSystemData> sd;
        sd->coinBalance = 31337;
        CSaveFlow flow;
        flow.Start();
        run_flow(flow);
        ASSERT_TRUE(save_test::stored(kSaveSystemSlot).has_value());
    });
    const std::string path =
        config.memstick_dir + "/PSP/SAVEDATA/" + kSaveProductCode + kSaveSystemSlot + "/" + kSaveFileName;
    {
        std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
        ASSERT_TRUE(f.good()) << path;
        f.seekp(14216);
        f.put(static_cast<char>((31337 & 0xFF) ^ 0x02));  // 31339 coins
    }
    save_test::run(config, [&] {
        module_fresh();
        CSharedRef<CSystemData> sd;
        EXPECT_FALSE(read_system_data());
        EXPECT_EQ(savedata_result(), 9);
        EXPECT_EQ(sd->coinBalance, 0u);
    });
}

TEST(MsRequest, AStreamTooLargeForTheBufferIsNeverSavedAndTheFlowSaysSo) {
    harness::run_console([] {
        savedata_init();
        module_fresh();
        CSaveFlow first;
        first.Start();
        run_flow(first);
        const auto before = save_test::stick_files();
        CSharedRef<CSystemData> sd;
        sd->artUnlocks.assign(20000, 1);  // read so from some stream: 14216 + N > 30720
        EXPECT_EQ(system_image_build(), 0u);
        CSaveFlow flow;
        flow.Start();
        run_flow(flow, {}, 8);
        EXPECT_EQ(flow.state, 8);  // the save's failure question, not "saved"
        EXPECT_EQ(savedata_result(), 12);
        EXPECT_EQ(save_test::stick_files(), before);
    });
}

TEST(MsRequest, FinishesAtOnceWithoutTheUtilityInASharingCopyOrAroundWirelessPlay) {
    struct Case {
        const char* name;
        int32_t gameSharing, playMode, mode;
    };
    const Case cases[] = {
        {"game-sharing copy", 1, 0, 0},
        {"wireless game", 0, 1, 0},
        {"wireless game ended", 0, 2, 14},
        {"no play, checkpoint save", 0, 3, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        harness::run_console([&] {
            savedata_init();
            module_fresh();
            CSharedRef<CSystemData> sd;
            sd->gameSharing = c.gameSharing;
            sd->playMode = c.playMode;
            t::keep_logs(true);
            for (const int32_t earlier : {0, 10}) {
                save_util_state.result = earlier;  // an earlier request's result
                CMsRequest req;
                req.Rearm(c.mode);
                EXPECT_EQ(req.Step(), 0);
                EXPECT_EQ(savedata_result(), kSaveResultNoOperation) << earlier;
            }
            EXPECT_TRUE(t::savedata_requests().empty());
            EXPECT_TRUE(t::power_calls().empty());
        });
    }
}

// Around wireless play every request ends without an operation. The flow
// never takes an earlier request's result for its own: it neither ends as
// saved nor goes round without end, but asks whether to give saving up.
TEST(SaveFlow, AroundWirelessPlayNothingIsSavedAndTheFlowSaysSo) {
    for (const int32_t playMode : {1, 2}) {
        for (const int32_t earlier : {0, 10}) {
            SCOPED_TRACE(testing::Message() << "play mode " << playMode << ", earlier result " << earlier);
            harness::run_console([&] {
                savedata_init();
                module_fresh();
                CSharedRef<CSystemData> sd;
                sd->playMode = playMode;
                save_util_state.result = earlier;
                t::keep_logs(true);
                CSaveFlow flow;
                flow.Start();
                const auto seen = run_flow(flow);
                EXPECT_EQ(states(seen), (std::vector<int32_t>{0, 1, 8, 12, 13, 18}));
                EXPECT_TRUE(t::savedata_requests().empty());
                EXPECT_FALSE(save_test::stored(kSaveSystemSlot).has_value());
                EXPECT_EQ(callbacks_held(), 0);
            });
        }
    }
}

TEST(MsRequest, ADelayWaitsThatManyFramesBeforeTheLock) {
    harness::run_console([] {
        savedata_init();
        module_fresh();
        t::keep_logs(true);
        CMsRequest req;
        req.Rearm(14);
        req.delay = 3;
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(req.Step(), 1);
            EXPECT_TRUE(t::power_calls().empty()) << i;
        }
        EXPECT_EQ(req.Step(), 1);
        EXPECT_EQ(t::power_calls(), std::vector<std::string>{"lock 0"});
        EXPECT_EQ(callbacks_held(), 1);
        ASSERT_TRUE(save_test::frames_until([&] { return req.Step() == 0; }));
        EXPECT_EQ(t::power_calls(), (std::vector<std::string>{"lock 0", "unlock 0"}));
    });
}

TEST(MsRequest, TheAskedSystemDataModesEndWithAnError) {
    for (const int32_t mode : {8, 9}) {
        SCOPED_TRACE(mode);
        harness::run_console([&] {
            savedata_init();
            module_fresh();
            CSaveFlow writer;  // a file to read
            writer.Start();
            run_flow(writer);
            CSharedRef<CSystemData> sd;
            sd->coinBalance = 4;
            CMsRequest req;
            req.Rearm(mode);
            bool ended = false;
            for (int i = 0; i < 600 && !ended; ++i) {
                req.pendingAnswer = (savedata_status() & kSaveAsk) ? 0 : 2;
                ended = req.Step() == 0;
                save_test::frame();
            }
            EXPECT_TRUE(ended);
            EXPECT_NE(savedata_result(), 0);
            EXPECT_EQ(sd->coinBalance, 4u);  // nothing taken
            EXPECT_EQ(callbacks_held(), 0);
        });
    }
}

TEST(MsRequest, CheckpointMergeTakesThisTitlesBlockFromTheFileAndKeepsTheOthers) {
    harness::run_console([] {
        savedata_init();
        module_fresh();
        constexpr int kTitle = fake_game::kTitleIndex;
        // On the stick: this title's block (88 bytes of 0x77) after title 1's.
        Bytes file(kCheckpointFileMax, 0);
        checkpoint_set_record(file.data(), 1, {1, 844, 20, 0});
        checkpoint_set_record(file.data(), kTitle, {1, 864, 88, 2});
        checkpoint_set_row_value(file.data(), kTitle, 3, 33);
        std::memset(file.data() + 844, 0x11, 20);
        std::memset(file.data() + 864, 0x77, 88);
        checkpoint_set_total(file.data(), 952);
        checkpoint_refresh_checksum(file.data());
        std::memcpy(CheckpointBlock, file.data(), file.size());
        CMsRequest writer;
        writer.Rearm(13);
        ASSERT_TRUE(save_test::frames_until([&] { return writer.Step() == 0; }));
        // In memory: title 4's block (30 bytes of 0x44) and an older block of this title.
        std::memset(CheckpointBlock, 0, kCheckpointBlockSize);
        checkpoint_set_record(CheckpointBlock, 4, {1, 844, 30, 1});
        checkpoint_set_record(CheckpointBlock, kTitle, {1, 874, 88, 0});
        std::memset(CheckpointBlock + 844, 0x44, 30);
        std::memset(CheckpointBlock + 874, 0x22, 88);
        checkpoint_set_total(CheckpointBlock, 962);
        CMsRequest req;
        req.Rearm(11);
        ASSERT_TRUE(save_test::frames_until([&] { return req.Step() == 0; }));
        const CheckpointRecord r4 = checkpoint_record(CheckpointBlock, 4);
        const CheckpointRecord r7 = checkpoint_record(CheckpointBlock, kTitle);
        EXPECT_EQ(r4.offset, 844);
        EXPECT_EQ(r7.offset, 874);
        EXPECT_EQ(r7.level, 2);
        EXPECT_EQ(checkpoint_record(CheckpointBlock, 1).size, 0);  // the file's other titles are not taken
        EXPECT_EQ(checkpoint_row_value(CheckpointBlock, kTitle, 3), 33);
        EXPECT_EQ(Bytes(CheckpointBlock + 844, CheckpointBlock + 874), Bytes(30, 0x44));
        EXPECT_EQ(Bytes(CheckpointBlock + 874, CheckpointBlock + 962), Bytes(88, 0x77));
        EXPECT_EQ(checkpoint_total(CheckpointBlock), 962);
        EXPECT_TRUE(checkpoint_image_whole(CheckpointBlock, kCheckpointBlockSize, true));
    });
}

// The system-data slot's two set-ups: the save's with the list texts and the
// new data's title, the size query's without any text.
TEST(MsRequest, TheSizeQuerysSetUpCarriesNoTexts) {
    harness::run_console([] {
        savedata_init();
        module_fresh();
        const auto new_title = [] {
            const char* t = save_request.newData.title.get();
            return std::string(t != nullptr ? t : "");
        };
        ASSERT_TRUE(system_save_prepare());
        EXPECT_STREQ(save_request.params.savedata_title, "SYSTEM DATA");
        EXPECT_EQ(new_title(), "NEW SYSTEM DATA");
        savedata_request_reset();
        ASSERT_TRUE(system_save_prepare_plain());
        EXPECT_STREQ(save_request.params.title, "");
        EXPECT_STREQ(save_request.params.savedata_title, "");
        EXPECT_STREQ(save_request.params.detail, "");
        EXPECT_EQ(new_title(), "");
        EXPECT_EQ(save_request.params.icon0.size, kSaveIconSize);  // the icon still counts in the sizes
    });
}

TEST(MsRequest, StatusTexts) {
    const std::pair<int32_t, const char*> cases[] = {
        {16, "NOW SAVING..."},
        {17, "NOW LOADING..."},
        {kSaveTell | 0x13, "SAVE COMPLETE"},
        {kSaveTell | 0x17, "LOAD ERROR"},
        {kSaveTell | 0x18, "DELETE ERPOR"},
        {kSaveAsk | 0x19, "OVERWRITE OK?"},
        {kSaveAsk | 0x1A, "NEW CREATE OK?"},
        {kSaveAsk | 0x1E, "NO EMPTY CAPACITY IN MEMORY STICK."},
        {kSaveAsk | 0x1F, "NO GAME DATA IN MEMORY STICK."},
        {0, nullptr},
        {1, nullptr},
        {kSaveTell | 0x20, nullptr},
        {kSaveTell | 0x21, nullptr},
        {0x13, nullptr},
    };
    for (const auto& [status, text] : cases) {
        SCOPED_TRACE(status);
        const char* got = ms_status_text(status);
        if (text == nullptr) EXPECT_EQ(got, nullptr);
        else EXPECT_STREQ(got, text);
    }
}

}  // namespace
