// Save data on the memory stick, as the save-data dialog reads it: the load,
// delete and size modes on a save folder whose files (the side file, the data
// file, an icon) are written from the input, and request fields (names, file
// name, key, buffer size) taken from it, inside a console run. Whatever lies on
// the stick, the dialog answers with a result code.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "console/kernel/kernel.h"
#include "console/utility/dialogs.h"
#include "console/utility/savedata.h"
#include "console/utility/savedata_side_file.h"
#include "fuzz/support/console_session.h"
#include "testing/harness/run_console.h"

namespace {

using namespace console;

// The block and the buffers the dialog refers to have console addresses.
SaveDataParams g_params;
uint8_t g_data[8192];
SaveName g_list[4];
SaveDataFreeSpace g_free;
SaveDataStickData g_stick;
SaveDataUtilityData g_utility;

constexpr int32_t kModes[] = {kSaveModeAutoLoad,   kSaveModeLoad,   kSaveModeListLoad, kSaveModeListDelete,
                              kSaveModeDelete,     kSaveModeSizes,  kSaveModeAutoDelete};

// A field from the input: up to its full size, so that a name may fill it
// with no terminating zero.
template <size_t N>
void fill(char (&field)[N], FuzzedDataProvider& in) {
    std::memset(field, 0, N);
    const std::string s = in.ConsumeBytesAsString(in.ConsumeIntegralInRange<size_t>(0, N));
    std::memcpy(field, s.data(), s.size());
}

int32_t run_dialog(SaveDataParams& p) {
    const int r = SavedataInitStart(&p);
    if (r < 0) return r;
    for (int frame = 0; frame < 100; ++frame) {
        const int s = SavedataGetStatus();
        if (s == kDialogVisible) SavedataUpdate(2);
        else if (s == kDialogQuit) SavedataShutdownStart();
        else if (s == kDialogNone) return p.header.result;
        DelayThread(16667);
    }
    std::abort();  // the dialog never closed
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    const RunConfig& config = fuzz::session_config();
    const std::string saves = config.memstick_dir + "/PSP/SAVEDATA";
    std::filesystem::remove_all(saves);

    // The save on the stick: "GAME00001" + "U000", with a side file that is
    // either well formed (its fields and data check from the input) or raw.
    const std::string folder = saves + "/GAME00001U000";
    const uint8_t flags = in.ConsumeIntegral<uint8_t>();
    const std::string stored_file = in.ConsumeBool() ? "SAVE.DAT" : in.ConsumeRandomLengthString(16);
    const std::vector<uint8_t> contents = in.ConsumeBytes<uint8_t>(in.ConsumeIntegralInRange<size_t>(0, 6000));
    std::vector<uint8_t> side;
    uint8_t key[16] = {'K', 'E', 'Y'};
    if (flags & 1) {
        side = in.ConsumeBytes<uint8_t>(in.ConsumeIntegralInRange<size_t>(0, 2000));
    } else {
        internal::SideRecord r;
        r.title = in.ConsumeRandomLengthString(200);
        r.savedata_title = in.ConsumeRandomLengthString(200);
        r.detail = in.ConsumeRandomLengthString(1100);
        r.parental_level = in.ConsumeIntegral<uint8_t>();
        r.secure_version = in.ConsumeIntegral<uint32_t>();
        internal::side_key_digest(key, r.key_digest);
        r.data_file = stored_file;
        internal::side_describe_data(r, contents.data(), contents.size());
        if (flags & 2) r.data_size = in.ConsumeIntegral<uint32_t>();
        if (flags & 32) r.data_digest[in.ConsumeIntegralInRange<size_t>(0, 31)] ^= in.ConsumeIntegral<uint8_t>();
        side = internal::encode_side_record(r);
        if (flags & 4) {
            // Damage: one byte flipped and the record cut.
            const size_t at = in.ConsumeIntegralInRange<size_t>(0, side.size());
            if (at < side.size()) side[at] ^= in.ConsumeIntegral<uint8_t>();
            side.resize(in.ConsumeIntegralInRange<size_t>(0, side.size()));
        }
    }
    if (!(flags & 8)) {
        harness::write_file(folder + "/PARAM.BIN", side.data(), side.size());
        if (!stored_file.empty() && stored_file.find('/') == std::string::npos && stored_file != "." &&
            stored_file != "..")
            harness::write_file(folder + "/" + stored_file, contents.data(), contents.size());
        if (flags & 16) harness::write_file(folder + "/ICON0.PNG", contents.data(), contents.size() / 2);
    }

    // The request.
    g_params = SaveDataParams{};
    g_params.header.size = sizeof g_params;
    g_params.mode = in.PickValueInArray(kModes);
    if (in.ConsumeBool()) {
        std::strcpy(g_params.game_name, "GAME00001");
        std::strcpy(g_params.save_name, "U000");
        std::strcpy(g_params.file_name, "SAVE.DAT");
    } else {
        fill(g_params.game_name, in);
        fill(g_params.save_name, in);
        fill(g_params.file_name, in);
    }
    std::memset(g_list, 0, sizeof g_list);
    std::strcpy(g_list[0], "U000");
    if (in.ConsumeBool()) fill(g_list[1], in);
    g_params.save_name_list = g_list;
    g_params.data_buffer = g_data;
    g_params.data_buffer_size = in.ConsumeIntegralInRange<uint32_t>(0, sizeof g_data);
    std::memcpy(g_params.key, key, 16);
    if (in.ConsumeBool()) g_params.key[in.ConsumeIntegralInRange<int>(0, 15)] ^= 1;
    g_params.free_space = &g_free;
    g_params.utility_data = &g_utility;
    g_params.stick_data = &g_stick;
    g_stick = SaveDataStickData{};
    if (in.ConsumeBool()) {
        std::strcpy(g_stick.game_name, "GAME00001");
        std::strcpy(g_stick.save_name, "U000");
    } else {
        fill(g_stick.game_name, in);
        fill(g_stick.save_name, in);
    }

    fuzz::run_in_console([] {
        const int32_t r = run_dialog(g_params);
        if (r == 0 && g_params.data_size > g_params.data_buffer_size) std::abort();
        if (r != 0 && r != kSaveResultCancelled && r != kSaveResultIncomplete &&
            (static_cast<uint32_t>(r) & 0xFFFFFF00u) != 0x80110300u)
            std::abort();
    });
    return 0;
}
