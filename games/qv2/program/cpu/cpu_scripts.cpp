#include "games/qv2/program/cpu/cpu_scripts.h"

namespace qv2 {

namespace {

template <unsigned N>
constexpr Script script(const uint8_t (&bytes)[N]) {
    return Script{bytes, uint16_t(N)};
}

// Head byte first. 0x8E p: reactions armed with a chance; an approach to
// 32 past the half width and a light punch; 0x82: into the sub-script; 0x84
// (in the sub-scripts): back to the main script.
constexpr uint8_t kMain[] = {0x00, 0x8E, 0x00, 0x04, 0x01, 0x00, 0x0A, 0x00, 0x00, 0x00, 0x82};
// Approach to 48 past the half width, a medium punch, a short random wait.
constexpr uint8_t kSub0[] = {0x00, 0x04, 0x02, 0x00, 0x0A, 0x02, 0x00, 0x00, 0x00, 0x84, 0x84};
// Walk 32 away, wait.
constexpr uint8_t kSub1[] = {0x00, 0x02, 0x82, 0x00, 0x84, 0x84};
// A forward jump with a heavy kick.
constexpr uint8_t kSub2[] = {0x00, 0x08, 0x32, 0x04, 0x00, 0x00, 0x00, 0x84, 0x84};
// Approach to 32, a heavy kick.
constexpr uint8_t kSub3[] = {0x00, 0x04, 0x01, 0x00, 0x0C, 0x04, 0x00, 0x84};
// A reaction: step away, then end.
constexpr uint8_t kReact[] = {0x00, 0x02, 0x82, 0x80};

constexpr Script kMainScripts[1] = {script(kMain)};
constexpr Script kSubScripts[4] = {script(kSub0), script(kSub1), script(kSub2), script(kSub3)};
constexpr Script kReactScripts[1] = {script(kReact)};

constexpr uint8_t kSubPicks[32] = {0, 1, 0, 3, 2, 0, 3, 1, 0, 3, 0, 2, 1, 0, 3, 0,
                                   0, 3, 1, 0, 2, 3, 0, 1, 3, 0, 0, 2, 3, 1, 0, 3};
constexpr uint8_t kReactPicks[64] = {};

constexpr SubScriptSet kSets[1] = {{kSubPicks, kSubScripts, 4}};
constexpr ReactionEntry kReactions[2] = {{kReactPicks, kReactScripts, 1}, {kReactPicks, kReactScripts, 1}};

constexpr ScriptTables kTables = {kMainScripts, kSets, 1, kReactions, 2};

}  // namespace

const ScriptTables& cpu_scripts(int) { return kTables; }

}  // namespace qv2
