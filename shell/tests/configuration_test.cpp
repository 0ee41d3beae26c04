// The three shell configurations as a module links them (built once per
// configuration with the fake module, SHELF_CONFIGURATION naming it): the
// system modules each loads, and whether it has the system-font text and the
// network dialogs; where it has not, their inert forms answer. Without network
// code the pause menu's leave calls no wireless code.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "console/kernel/kernel.h"
#include "console/kernel/kernel_testhooks.h"
#include "console/kernel/modules.h"
#include "console/utility/dialogs_testhooks.h"
#include "shell/graphics/menus/pause_menu_scene.h"
#include "shell/graphics/scenes/scene_manager.h"
#include "shell/graphics/text/message_manager.h"
#include "shell/graphics/text/system_font_text.h"
#include "shell/platform/dialogs/system_dialogs.h"
#include "shell/platform/game_interface.h"
#include "shell/platform/settings_store.h"
#include "shell/platform/startup/system_modules.h"
#include "shell/save/system_data.h"
#include "testing/harness/program_symbols.h"
#include "testing/harness/run_console.h"

namespace {

const char kSasCore[] = "disc0:/PSP_GAME/USRDIR/KMODULE/SC_SASCORE.PRX";
const char kAudioCodec[] = "disc0:/PSP_GAME/USRDIR/KMODULE/AUDIOCODEC.PRX";
const char kAtrac[] = "disc0:/PSP_GAME/USRDIR/MODULE/LIBATRAC3PLUS.PRX";
const char kFont[] = "disc0:/PSP_GAME/USRDIR/MODULE/LIBFONT.PRX";

struct Module {
    std::string path;
    int partition;
};

struct Configuration {
    std::string name;
    std::vector<Module> modules;  // loaded and started, in this order
    bool network_modules;
    bool system_font;
    bool network_dialogs;
    bool network_code;  // the network dialogs or the lobby: any network code at all
};

const Configuration& configuration() {
    static const std::vector<Configuration> kConfigurations = {
        {"lobby", {{kSasCore, 1}, {kAudioCodec, 1}, {kAtrac, 2}, {kFont, 2}}, true, true, true, true},
        {"netdialogs", {{kSasCore, 1}, {kAudioCodec, 1}, {kAtrac, 2}}, false, false, true, true},
        {"offline", {{kSasCore, 1}, {kAudioCodec, 1}, {kAtrac, 2}}, false, false, false, false},
    };
    for (const Configuration& c : kConfigurations)
        if (c.name == SHELF_CONFIGURATION) return c;
    ADD_FAILURE() << "no such configuration: " << SHELF_CONFIGURATION;
    return kConfigurations.back();
}

// The console refuses to load a network module twice.
bool network_module_loaded(int module) {
    const int r = console::UtilityLoadNetModule(module);
    if (r == 0) console::UtilityUnloadNetModule(module);
    return r != 0;
}

TEST(ShellConfiguration, LoadsTheSystemModulesItNames) {
    const Configuration& c = configuration();
    harness::run_console([&] {
        EXPECT_EQ(load_system_modules(), 0);
        const std::vector<console::test::ModuleLoad> loads = console::test::module_loads();
        ASSERT_EQ(loads.size(), c.modules.size());
        for (size_t i = 0; i < loads.size(); ++i) {
            EXPECT_EQ(loads[i].path, c.modules[i].path);
            EXPECT_EQ(loads[i].partition, c.modules[i].partition) << loads[i].path;
            EXPECT_TRUE(loads[i].started) << loads[i].path;
        }
        EXPECT_EQ(network_module_loaded(1), c.network_modules);
        EXPECT_EQ(network_module_loaded(2), c.network_modules);

        EXPECT_EQ(unload_system_modules(), 0);
        for (const Module& m : c.modules) EXPECT_FALSE(console::module_started(m.path.c_str())) << m.path;
        EXPECT_FALSE(network_module_loaded(1));
    });
}

TEST(ShellConfiguration, SystemFontTextOnlyWithTheLobby) {
    const Configuration& c = configuration();
    harness::run_console([&] {
        load_system_modules();
        static const uint16_t kName[] = {'K', 'I', 'T', 0};
        std::unique_ptr<CMessageTextObject> text(system_font_message_text(kName, 3));
        if (c.system_font) {
            ASSERT_NE(text, nullptr);
            EXPECT_GT(text->FontWidth(), 0);
        } else {
            EXPECT_EQ(text, nullptr) << "no system-font text, so no placeholder is ever replaced";
        }
        system_font_close_for_exit();
    });
    // Without the system font the program carries no renderer at all.
    const std::string symbols = harness::program_symbols();
    ASSERT_FALSE(symbols.empty()) << "nm could not be run";
    EXPECT_EQ(harness::symbol_type(symbols, "CSystemFont::Open()") != 0, c.system_font);
}

TEST(ShellConfiguration, NetworkDialogsOnlyWithNetworkCode) {
    const Configuration& c = configuration();
    harness::run_console([&] {
        console::test::keep_logs(true);
        const console::NetconfAdhoc adhoc = {{'S', 'H', 'E', 'L', 'F', 0, 0, 0}, 0};
        const int32_t request = netconf_request(2, &adhoc);
        utility_dialog_claim(kDialogSlotNetconf);
        for (int frame = 0; frame < 50 && netconf_state() != kDialogStateFinished; ++frame) {
            utility_dialog_update();
            console::DelayThread(16667);
        }
        utility_dialog_release();
        game_sharing_request("disc0:/PSP_GAME/USRDIR/SHARE.BIN", nullptr);
        utility_dialog_claim(kDialogSlotGameSharing);
        utility_dialog_update();
        utility_dialog_release();

        if (c.network_dialogs) {
            EXPECT_EQ(request, 0);
            EXPECT_EQ(netconf_state(), kDialogStateFinished);
            EXPECT_EQ(game_sharing_state(), kDialogStateRunning);
            const std::vector<std::string> log = console::test::dialog_log();
            ASSERT_EQ(log.size(), 2u);
            EXPECT_EQ(log[0].rfind("netconf 2", 0), 0u) << log[0];
            EXPECT_EQ(log[1], "sharing disc0:/PSP_GAME/USRDIR/SHARE.BIN");
        } else {
            EXPECT_EQ(request, -1);
            EXPECT_EQ(netconf_state(), kDialogStateIdle);
            EXPECT_EQ(game_sharing_state(), kDialogStateIdle);
            EXPECT_EQ(game_sharing_result(), 255);
            EXPECT_TRUE(console::test::dialog_log().empty()) << "no network dialog ever opens";
        }
    });
}

// The pause menu's plain leave (quitting with no play recorded, auto-save
// on): with network code it puts a wireless game's local settings back and
// begins a new session, which resets the system data's per-run words; the
// configuration without network code calls none of it and goes straight to
// the automatic save, the per-run words as they were.
TEST(ShellConfiguration, PauseMenuLeaveRunsNetworkStepsOnlyWithNetworkCode) {
    const Configuration& c = configuration();
    console::RunConfig config = harness::test_config();
    config.disc_dir = harness::test_disc_dir();  // a new session opens the disc's pack
    const console::RunResult r = harness::run_console(config, [&] {
        EXPECT_EQ(network_code_linked(), c.network_code ? 1 : 0);
        game_interface_attach();
        settings_set_auto_save(1);
        SystemDataRef sd;
        sd->playMode = 0;
        sd->localPlayer = 1;
        sd->gameSharing = 0;
        sd->quitRequested = 0;
        scene_request(-1);  // the manager, with no request waiting
        CSceneManager& m = *scene_manager();
        m.PopRequest();
        {
            // The menu after question 22 closed on "yes".
            CPauseMenuScene menu;
            menu.phase = kPausePhaseRunning;
            menu.step = kPauseStepOpen;
            menu.choice = kPauseChoiceQuit;
            m._answer = 1;
            EXPECT_EQ(menu.Update(), kSceneDraw);
        }
        EXPECT_EQ(sd->quitRequested, 1);
        EXPECT_EQ(m.Request(0), kSceneSaveFirst);
        if (c.network_code) {
            EXPECT_EQ(sd->playMode, 3) << "a new session begins";
            EXPECT_EQ(sd->localPlayer, 0);
        } else {
            EXPECT_EQ(sd->playMode, 0) << "no session begins without network code";
            EXPECT_EQ(sd->localPlayer, 1);
        }
        m.PopRequest();
        sd->quitRequested = 0;
        game_interface_detach();
    });
    EXPECT_EQ(r.end, console::RunEnd::EntryReturned) << r.message;
}

}  // namespace
