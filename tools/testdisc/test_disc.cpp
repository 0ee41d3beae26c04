#include "tools/testdisc/test_disc.h"

#include "tools/testdisc/file_writer.h"
#include "tools/testdisc/test_images.h"

namespace testdisc {

std::vector<PackMember> shell_pack_members() {
    using F = AimFormat;
    std::vector<PackMember> members = {
        {"DATA/LOADING/LOADING.AIM", loading_aim()},
        // Window skin: its pieces reach u 241 and v 283.
        {"DATA/WINDOW/WINDOW.AIM", checker_aim(F::kIndex8, 256, 288, 0xFF803010, 0xFFC06020, 8)},
        {"DATA/WINDOW/B_PSPBUTTON.AIM", checker_aim(F::kIndex4, 128, 64, 0xFF2040E0, 0xFFE0E0E0, 16)},
        {"DATA/WINDOW/WHITE.AIM", checker_aim(F::k8888, 16, 16, 0xFFFFFFFF, 0xFFFFFFFF, 8)},
        {"DATA/WINDOW/PAUSETILE.AIM", checker_aim(F::k5551, 32, 32, 0xFF600000, 0xFF900000, 8)},
        {"DATA/WINDOW/TITLETILE.AIM", checker_aim(F::k4444, 32, 32, 0xFF006060, 0xFF009090, 8)},
        {"DATA/WINDOW/USA/KYARAMOJI.AIM", checker_aim(F::kIndex4, 128, 256, 0xFF00C0C0, 0xFF000000, 6)},
        {"DATA/WIRELESS/USA/COM_MOJI.AIM", checker_aim(F::k5650, 256, 64, 0xFFC000C0, 0xFF000000, 4)},
    };
    for (auto* more : {graphics_pack_members, message_pack_members})
        for (PackMember& m : more()) members.push_back(std::move(m));
    return members;
}

std::vector<std::string> disc_folders() { return {"COMMON_SOUND", "KMODULE", "MODULE"}; }

void write_test_disc(const std::string& out_dir) {
    make_folder(out_dir);
    for (const std::string& f : disc_folders()) make_folder(out_dir + "/" + f);
    write_file(out_dir + "/DATA.DPC", build_pack(shell_pack_members()).bytes);
    write_sound_files(out_dir);
}

}  // namespace testdisc
