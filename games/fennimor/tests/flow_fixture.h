// The program's flow on the program fixture: whole frames as the port runs
// them, console runs for the steps that reach the shell's scenes, system data,
// sound and music, the texts drawn, the effects played and the tracks asked
// for, the cheats and the checkpoint content, a save on the memory stick and
// the scene requests queued.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "games/fennimor/interfaces/game_interface.h"
#include "games/fennimor/interfaces/result_evaluator.h"
#include "games/fennimor/port/display_records.h"
#include "games/fennimor/port/picture.h"
#include "games/fennimor/port/port_cells.h"
#include "games/fennimor/port/sound.h"
#include "games/fennimor/port/text_records.h"
#include "games/fennimor/tests/program_fixture.h"
#include "shell/graphics/scenes/scene_manager.h"
#include "shell/platform/draw/draw.h"
#include "shell/platform/game_interface.h"
#include "shell/platform/sound/bgm_internal.h"
#include "shell/platform/sound/se_mixer.h"
#include "shell/save/play_recorder.h"
#include "shell/save/save_content.h"
#include "shell/save/system_data.h"
#include "testing/harness/run_console.h"

namespace fennimor_test {

// One game frame: the per-frame work, then the ring drained.
inline void frame() {
    z80_vblank_work();
    z80_command_drain();
}

// The memory stick's folder of the last console run.
inline std::string& console_memstick() {
    static std::string dir;
    return dir;
}

// Forgets the texts drawn so far.
inline void texts_clear() { fennimor::text_record_count = 0; }

// How many text records of the port hold the first drawn character of this
// text-table entry in this colour at the entry's place on the screen.
inline int text_drawn(int colour, const char* entry) {
    auto digits = [&](int at) { return 100 * (entry[at] & 15) + 10 * (entry[at + 1] & 15) + (entry[at + 2] & 15); };
    int x = digits(0);
    const char* p = entry + 6;
    for (; *p == ' '; ++p) x += 8;
    int n = 0;
    for (int i = 0; i < fennimor::text_record_count; ++i) {
        const PsxGsSprite& r = fennimor::text_records[i].gs;
        n += r.x == x + fennimor::origin_x && r.y == digits(3) + fennimor::origin_y && r.clut_y == 480 + colour &&
             r.u == (*p & 15) * 8 && r.v == ((static_cast<uint8_t>(*p) >> 4) * 8);
    }
    return n;
}

// The port's sound started as at power-on (in a console run): the bank read
// from the disc, the volumes.
inline void sound_start() {
    fennimor::sound_init();
    fennimor::sound_volume_apply();
}

// Whether effect hook `hook` has played its tone on its voice since the voices
// were last cleared (effects_clear).
inline bool effect_played(int hook) {
    static constexpr int kVoices[11] = {0, 0, 0, 3, 7, 5, 6, 7, -1, 9, 10};
    const int tone = hook == 7 && fennimor::remix != 0 ? 11 : hook;
    const int voice = hook == 7 && fennimor::remix != 0 ? 11 : kVoices[hook];
    const SeVoice& v = se_voice(voice);
    return v.state != kSeVoiceFree && v.effect == tone;
}
inline void effects_clear() { se_stop_all_voices(); }

// The track the shell's music was last asked to play (-1: none since
// track_asked_clear).
inline int track_asked() { return bgm_state().request_track; }
inline void track_asked_clear() { bgm_state().request_track = -1; }

// Whether a SAVE.DAT stands in a save folder on the memory stick of the last
// console run.
inline bool saved_on_memstick() {
    std::error_code ec;
    for (const auto& e : std::filesystem::recursive_directory_iterator(console_memstick() + "/PSP/SAVEDATA", ec)) {
        if (e.path().filename() == "SAVE.DAT") return true;
    }
    return false;
}

// Runs `body` in a console run on the test disc (the shell's scenes, system
// data, save requests and music are live there), with the platform layer's
// graphics and the port's picture records set up as at start.
inline void in_console(const std::function<void()>& body) {
    console::RunConfig c = harness::test_config();
    c.disc_dir = harness::test_disc_dir();
    console_memstick() = c.memstick_dir;
    c.frames = 100000;  // a scene left waiting ends the run
    const console::RunResult r = harness::run_console(c, [&] {
        psx_gpu_reset(3);
        picture_start();
        body();
    });
    EXPECT_EQ(r.end, console::RunEnd::EntryReturned) << r.message;
}

// Runs `body` in a console run (as in_console) with the shell's side of a
// play: the start-up's system data in a play, with room for the cheat switches,
// FENNIMOR's game interface attached and the play recorder with FENNIMOR's
// evaluator.
inline void in_play(const std::function<void()>& body) {
    in_console([&] {
        SystemDataRef sd;
        sd->playMode = 0;
        UnlockSet set = sd->CopyUnlockSet();
        if (set.cheatUnlocks.size() < 64) set.cheatUnlocks.resize(64);
        if (set.cheatSwitches.Count() < 64) set.cheatSwitches.Allocate(64);
        sd->StoreUnlockSet(set);
        game_interface_attach();
        PlayRecorderRef recorder;
        recorder->evaluator = new CResultEvaluatorImpl;
        body();
        recorder->DropEvaluator();
        game_interface_detach();
    });
}

// The switch of the cheat with this id on or off, with FENNIMOR's game
// interface attached (in a console run: its start detaches the interface).
inline void cheat_switch(int32_t id, uint8_t on) {
    if (game_interface() == nullptr) game_interface_attach();
    SystemDataRef sd;
    UnlockSet set = sd->CopyUnlockSet();
    const int32_t index = game_interface()->UnlockIndex(id);
    if (static_cast<int32_t>(set.cheatUnlocks.size()) <= index) set.cheatUnlocks.resize(static_cast<size_t>(index) + 1);
    if (set.cheatSwitches.Count() <= index) set.cheatSwitches.Allocate(index + 1);
    set.cheatUnlocks[static_cast<size_t>(index)] = 1;
    set.cheatSwitches[index] = on;
    sd->StoreUnlockSet(set);
}

// Save content for this title that a restore has not consumed (or none).
inline void checkpoint_pending(int32_t on) { *CSharedRef<CSaveContent>()->DirtyFlag() = on != 0 ? 1 : 0; }

// The scene ids queued in the shell's scene manager, oldest first.
inline std::vector<int32_t> queued_scenes() {
    std::vector<int32_t> q;
    if (scene_manager() == nullptr) return q;
    for (int i = 0; i < kSceneQueueSize && scene_manager()->Request(i) != -1; ++i) q.push_back(scene_manager()->Request(i));
    return q;
}

inline uint8_t& sprite_byte(int sprite, int offset) {
    return Z80Memory[static_cast<uint16_t>(0xEEB0 + 4 * sprite + offset)];
}

}  // namespace fennimor_test
