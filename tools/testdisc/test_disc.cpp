/*
 * Joins the loading image and the member lists of the other shell areas into one pack, writes it
 * as DATA.DPC in a folder on the host, and puts the sound files out after it.
 */
#include "tools/testdisc/test_disc.h"

#include "tools/testdisc/disc_results.h"
#include "tools/testdisc/disc_windows.h"
#include "tools/testdisc/disc_wireless.h"
#include "tools/testdisc/file_writer.h"
#include "tools/testdisc/test_images.h"

namespace testdisc {

std::vector<PackMember> shell_pack_members() {
    std::vector<PackMember> members = {
        {"DATA/LOADING/LOADING.AIM", loading_aim()},
    };
    // Paths must differ across all these lists, since build_pack throws on a path given twice,
    // whatever its case.
    for (auto* more : {window_pack_members, graphics_pack_members, message_pack_members, results_pack_members,
                       wireless_pack_members})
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
