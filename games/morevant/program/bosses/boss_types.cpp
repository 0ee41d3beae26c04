#include "games/morevant/program/bosses/boss_types.h"

#include "games/morevant/program/bosses/burrower/burrower.h"
#include "games/morevant/program/bosses/chain_creature/chain_creature.h"
#include "games/morevant/program/bosses/coil/coil_guardian.h"
#include "games/morevant/program/bosses/crawler/boss_crawler.h"
#include "games/morevant/program/bosses/four_part/four_part_boss.h"
#include "games/morevant/program/bosses/guardian/guardian_attacks.h"
#include "games/morevant/program/bosses/grabbers/grabbers.h"
#include "games/morevant/program/bosses/guardian/stage_guardian.h"
#include "games/morevant/program/bosses/layer_boss/layer_boss.h"
#include "games/morevant/program/bosses/rotor/rotor_boss.h"
#include "games/morevant/program/bosses/rotor/rotor_parts.h"
#include "games/morevant/program/bosses/segmented/segmented_boss.h"
#include "games/morevant/program/bosses/trihead/trihead.h"

namespace morevant {

TranslatedRoutine boss_type_routine(int type, TypeRole role) {
    switch (type) {
        case kCoilHeadType: return by_role(role, xr_coil_entry, xr_coil_head_end, xr_coil_head_frame);
        // The tables run type 119's start with A = 0, and with A = 1 as its
        // dying routine; type 110 dies by the tables' shared explosion.
        case kCoilSegmentType: return by_role(role, xr_coil_segment, xr_coil_segment, xr_coil_segment_frame);
        case kCoilShotType: return by_role(role, xr_coil_shot_entry, xr_coil_shot_end, xr_coil_shot_frame);
        // One routine in the three roles, A = 0, 1 or 2.
        case kCrawlerType: return by_role(role, xr_crawler, xr_crawler, xr_crawler);
        // The tables run type 87's start with A = 0, and with A = 1 as its
        // dying routine.
        case kTriheadType: return by_role(role, xr_trihead_task, xr_trihead_task, xr_trihead_frame);
        case kHeadCopyType: return by_role(role, xr_head_copy_task, nullptr, xr_head_copy_frame);
        // Type 56 dies by the tables' shared explosion.
        case kTriheadShotType: return by_role(role, xr_head_shot_task, xr_head_shot_end, xr_head_shot_frame);
        case kBossSpawnerType: return by_role(role, xr_boss_spawner_entry, nullptr, nullptr);
        // Types 97 and 103 die by the tables' common deletion.
        case kBossGuardType: return by_role(role, xr_boss_guard_entry, nullptr, xr_boss_guard_frame);
        case kBossCoverType: return by_role(role, xr_boss_cover_entry, nullptr, xr_boss_cover_frame);
        case kBossArmBaseType: return by_role(role, xr_boss_arm_base_entry, xr_boss_arm_base_end, nullptr);
        case kBossBodyType: return by_role(role, xr_boss_body_entry, xr_boss_body_end, xr_boss_body_frame);
        case kBossSegmentType: return by_role(role, xr_boss_segment_entry, xr_boss_segment_end, xr_boss_segment_frame);
        // One routine in the three roles, A = 0, 1 or 2.
        case kBossArmTipType: return by_role(role, xr_boss_arm_tip, xr_boss_arm_tip, xr_boss_arm_tip);
        // Type 0x87's hook and death are the tables' empty entry.
        case kBurrowerSpawnerType: return by_role(role, xr_obj_burrower_spawner_start, nullptr, nullptr);
        case kBurrowerType: return by_role(role, xr_obj_burrower_start, xr_obj_burrower_death, xr_obj_burrower_hook);
        // Type 0x8D has no death routine; type 0xAF's is the tables' empty
        // entry; type 0xAE dies by the tables' deletion.
        case kRotorBossType: return by_role(role, xr_obj_rotor_boss_start, xr_obj_rotor_boss_death, xr_obj_rotor_boss_hook);
        case kRingPieceType: return by_role(role, xr_obj_ring_satellite_start, nullptr, xr_obj_ring_satellite_hook);
        case kRotorCoreType:
            return by_role(role, xr_obj_core_satellite_start, xr_obj_core_satellite_death, xr_obj_core_satellite_hook);
        case kOuterPieceType: return by_role(role, xr_obj_core_satellite_start, nullptr, xr_obj_ring_satellite_hook);
        case kRotorShotType: return by_role(role, xr_obj_rotor_shot_start, nullptr, xr_obj_rotor_shot_hook);
        case kChainBuilderType: return by_role(role, xr_obj_chain_builder_start, xr_obj_chain_builder_death, nullptr);
        // One routine in the three roles, A = 0, 1 or 2.
        case kChainSegmentType: return by_role(role, xr_obj_chain_segment, xr_obj_chain_segment, xr_obj_chain_segment);
        // The tables run each form's start with A = 0 and its death with A = 1.
        case kGuardianAType: return by_role(role, xr_obj_guardian_a_entry, xr_obj_guardian_a_entry, xr_obj_guardian_a_hook);
        case kGuardianBType: return by_role(role, xr_obj_guardian_b_entry, xr_obj_guardian_b_entry, xr_obj_guardian_b_hook);
        // Types 0xBF's death is the tables' deletion.
        case kGuardianFollowerType: return by_role(role, xr_obj_guardian_follower, nullptr, xr_obj_guardian_follower_hook);
        case kGuardianShotType: return by_role(role, xr_obj_burst_shot, xr_obj_burst_shot_death, xr_obj_burst_shot_hook);
        case kGuardianChainType:
            return by_role(role, xr_obj_guardian_chain_entry, xr_obj_guardian_chain_death, xr_obj_guardian_chain_hook);
        case kGuardianBShotType: return by_role(role, xr_obj_ground_shot, xr_obj_ground_shot_end, xr_obj_ground_shot_hook);
        case kGuardianWaveType: return by_role(role, xr_obj_ground_wave, xr_obj_ground_wave_death, xr_obj_ground_wave_hook);
        case kFourPartAssemblerType: return by_role(role, xr_obj_assemble_four_part_boss, nullptr, nullptr);
        case kFourPartBodyType: return by_role(role, xr_obj_boss_body_main, xr_obj_boss_body_death, xr_obj_boss_body_hook);
        case kFourPartSensorType: return by_role(role, xr_obj_boss_sensor_main, nullptr, xr_obj_boss_sensor_hook);
        case kFourPartArmAType: return by_role(role, xr_obj_boss_arm_a_main, xr_obj_boss_arm_death, xr_obj_boss_arm_a_hook);
        case kFourPartArmBType: return by_role(role, xr_obj_boss_arm_b_main, xr_obj_boss_arm_death, xr_obj_boss_arm_b_hook);
        case kFourPartShellType: return by_role(role, xr_obj_boss_shell_main, nullptr, xr_obj_boss_shell_hook);
        case kFourPartFragmentType: return by_role(role, xr_obj_boss_fragment_main, nullptr, xr_obj_boss_fragment_hook);
        // The tables run type 0xC1's start with A = 0, and with A = 1 as its
        // dying routine; type 0x37's hook and death are the empty entry.
        case kLayerBossType: return by_role(role, xr_obj_walker_boss_entry, xr_obj_walker_boss_entry, xr_obj_walker_boss_hook);
        case kAltWalkerType: return by_role(role, xr_obj_alt_walker_main, nullptr, nullptr);
        case kGrabberType: return by_role(role, xr_obj_grabber_main, xr_obj_grabber_death, xr_obj_grabber_carry);
        // Type 0xC3 dies by the tables' deletion.
        case kLayerBossShotType: return by_role(role, xr_obj_walker_shot_main, nullptr, xr_obj_walker_shot_hook);
        default: return nullptr;
    }
}

}  // namespace morevant
