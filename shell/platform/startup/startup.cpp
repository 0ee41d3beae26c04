#include "shell/platform/startup/startup.h"

#include <cstring>
#include <span>
#include <vector>

#include "console/io/io.h"
#include "console/kernel/program.h"
#include "shell/platform/disc/asset_pack.h"
#include "shell/platform/disc/disc_access.h"
#include "shell/platform/draw/loading_screen.h"
#include "shell/platform/startup/exits.h"
#include "shell/graphics/option_menu.h"
#include "shell/graphics/scenes/scene_manager.h"
#include "shell/platform/game_interface.h"
#include "shell/platform/replaceable.h"
#include "shell/platform/startup/handover.h"
#include "shell/platform/startup/stick_handover.h"
#include "shell/platform/settings_store.h"
#include "shell/platform/util/singleton.h"
#include "shell/platform/static_areas.h"
#include "shell/save/archive.h"
#include "shell/save/play_recorder.h"
#include "shell/save/save_content.h"
#include "shell/save/savedata/savedata_startup.h"
#include "shell/save/system_data.h"

namespace {

CSharedRef<CSystemData> g_system_data;
CSharedRef<CHandoverBuffer> g_handover;
StartKind g_kind = StartKind::Cold;

// The checksum bytes follow the NUL of "Return" in the raw argument block;
// false when the block ends before them.
bool checksum_from_arguments(uint16_t* checksum) {
    const console::StartArguments a = console::start_arguments();
    if (a.length < 9) return false;
    *checksum = static_cast<uint16_t>(a.data[7] | (a.data[8] << 8));
    return true;
}

// Unpacks an accepted block. False when its system-data stream is damaged (it
// does not read back to exactly its length), in which case nothing is taken:
// the stream is read into a copy, so a refused block leaves the system data as
// it was for a start-up that goes on.
bool unpack(CSystemData& sd, const std::vector<uint8_t>& block, uint32_t n) {
    CSystemData received = sd;
    size_t used = 0;
    if (!system_data_read_stream(received, std::span<const uint8_t>(block.data(), n), &used) || used != n)
        return false;
    const uint8_t* p = block.data() + n;
    received.SetRelayRecordBytes(std::span<const uint8_t, kRelayRecordSize>(p, kRelayRecordSize));
    p += kRelayRecordSize;
    std::memcpy(SettingsStoreBlock, p, kSettingsStoreSize);
    p += kSettingsStoreSize;
    std::memcpy(CheckpointBlock, p, kCheckpointBlockSize);
    p += kCheckpointBlockSize;
    received.SetFrontEndWordBytes(std::span<const uint8_t, kFrontEndWordsSize>(p, kFrontEndWordsSize));
    sd = received;
    return true;
}

void receive_handover(CSystemData& sd, bool checksum_given) {
    CArchive probe;
    probe.WriteObject(sd);
    const uint32_t n = static_cast<uint32_t>(probe.Buffer().size());
    const uint32_t total = n + kHandoverFixedSize;
    std::vector<uint8_t> block(total);
    CHandoverBuffer* hb = g_handover.get();
    bool accepted = checksum_given && hb->Read(block.data(), total) == 1;
    if (accepted && !unpack(sd, block, n)) {
        hb->receiveFailed = 1;
        accepted = false;
    } else if (!checksum_given) {
        hb->receiveFailed = 1;
    }
    if (!accepted) {
        // Starts the front end with "Reboot"; comes back only when the console
        // refuses the start, and then the start-up goes on with the system
        // data, settings store and checkpoint block as they are.
        reboot_frontend();
        return;
    }
    settings_apply_to_game();
}

}  // namespace

StartKind shell_start_kind() { return g_kind; }

void session_begin() {
    g_system_data->ResetPlayState();
    cheats_validate();
    pack_open("DATA.DPC");
}

SHELL_REPLACEABLE void shell_startup(int argc, char** argv) { shell_startup_run(argc, argv); }

void shell_startup_run(int argc, char** argv) {
    // Every disc open from here on advances the loading screen.
    async_file_set_open_step(loading_screen_step);
    // A scene asked for while the system data asks for the exit ends the game.
    scene_manager_set_exit(exit_game);
    // A failed checkpoint operation opens the memory-stick scene.
    save_content_set_scene_request(scene_request);
    // A resumed checkpoint's option values are checked against the game's.
    save_content_set_option_check(option_value_in_range);
    CSystemData& sd = *g_system_data.get();
    savedata_startup();
    game_interface_attach();

    // Started without start arguments where the run does the front end's part
    // (the front end is not part of the project): the stick's system data
    // come as the front end hands them over, in the block handover_build lays
    // out, and the module starts as the front end starts it ("Return" and the
    // block's checksum).
    char return_word[] = "Return";
    char* stand_in_argv[] = {return_word, nullptr};
    if ((argc <= 0 || argv == nullptr || argv[0] == nullptr) && console::front_end_stand_in() &&
        stick_handover_build()) {
        argc = 1;
        argv = stand_in_argv;
    }

    g_kind = StartKind::Cold;
    bool checksum_given = false;
    if (argc <= 0 || argv == nullptr || argv[0] == nullptr) {
        sd.fromFrontEnd = 0;
    } else if (std::strcmp(argv[0], "Return") == 0) {
        sd.fromFrontEnd = 1;
        uint16_t checksum = 0;
        checksum_given = checksum_from_arguments(&checksum);
        g_handover->checksum = checksum;
        g_kind = StartKind::Handover;
    } else if (std::strcmp(argv[0], "Reboot") == 0) {
        sd.fromFrontEnd = 1;
    } else {
        sd.fromFrontEnd = 0;
    }

    std::memset(SaveDataBuffer, 0, kSaveDataBufferSize);
    if (g_kind == StartKind::Cold) {
        // A cold start never reads the stick's system data ("U000"): the
        // settings start from their defaults.
        settings_reset_defaults();
        settings_apply_to_game();
        checkpoint_clear();
    } else {
        receive_handover(sd, checksum_given);
    }
    settings_apply_key_config(0, 0);
    play_recorder_startup();
    save_content_load_from_checkpoint();
    session_begin();
    // Without the asset pack no menu, text or picture of the shell shows: the
    // run ends naming it (a pack that is missing ends it inside the open).
    if (!pack_is_open())
        console::io::DiscFileRequired(file_loader_make_path("DATA.DPC", 1), "the shell cannot run without its asset pack");
}
