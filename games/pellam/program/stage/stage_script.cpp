// The stage script and the squad generators.
#include "games/pellam/program/stage/stage_script.h"

#include "games/pellam/data/squad_formations.h"
#include "games/pellam/program/stage/extra_lives.h"
#include "games/pellam/program/core/game_routines.h"
#include "games/pellam/program/core/machine.h"
#include "games/pellam/program/core/objects.h"
#include "games/pellam/program/core/random.h"
#include "games/pellam/program/core/routine.h"
#include "games/pellam/program/enemies/shared_object_routines.h"
#include "games/pellam/program/stage/stage_music.h"

namespace pellam {

namespace {

// The script of the game: one entry a page of 256 pixels, {mask high, mask
// low, a parameter for every set bit, lowest bit first}; bit k switches
// generator k + 1 (gen_a first).
constexpr uint8_t kEntry0[] = {0x00, 0xC0, 129, 1};  // pages 0
// Mask 0x00A0 has bits 5 and 7 set, so the sixth generator record gets 5, the eighth gets 10 and
// the others are switched off. An entry needs exactly one parameter for each set bit, because
// tr_script_apply reads the next byte for each without checking a length.
constexpr uint8_t kEntry1[] = {0x00, 0xA0, 5, 10};  // pages 1-3
constexpr uint8_t kEntry2[] = {0x00, 0x30, 8, 7};  // pages 4
constexpr uint8_t kEntry3[] = {0x00, 0x30, 8, 5};  // pages 5-6
constexpr uint8_t kEntry4[] = {0x04, 0x20, 8, 0};  // pages 7
constexpr uint8_t kEntry5[] = {0x00, 0x30, 8, 5};  // pages 8-9
constexpr uint8_t kEntry6[] = {0x00, 0xC0, 4, 6};  // pages 10-11
constexpr uint8_t kEntry7[] = {0x00, 0x01, 1};  // pages 12
constexpr uint8_t kEntry8[] = {0x00, 0x90, 5, 6};  // pages 13
constexpr uint8_t kEntry9[] = {0x00, 0x04, 1};  // pages 14
constexpr uint8_t kEntry10[] = {0x01, 0x04, 1, 1};  // pages 15
constexpr uint8_t kEntry11[] = {0x00, 0x10, 6};  // pages 16
constexpr uint8_t kEntry12[] = {0x02, 0x00, 0};  // pages 17
constexpr uint8_t kEntry13[] = {0x00, 0x10, 6};  // pages 18
constexpr uint8_t kEntry14[] = {0x00, 0x58, 4, 11, 5};  // pages 19
constexpr uint8_t kEntry15[] = {0x00, 0x46, 16, 7, 11};  // pages 20-23
constexpr uint8_t kEntry16[] = {0x00, 0x26, 16, 7, 5};  // pages 24
constexpr uint8_t kEntry17[] = {0x00, 0x4A, 16, 7, 11};  // pages 25-26
// An empty mask takes no parameters and switches the generators off for the page.
constexpr uint8_t kEntry18[] = {0x00, 0x00};  // pages 27
constexpr uint8_t kEntry19[] = {0x00, 0xB0, 8, 5, 10};  // pages 28
constexpr uint8_t kEntry20[] = {0x00, 0x66, 9, 7, 5, 11};  // pages 29
constexpr uint8_t kEntry21[] = {0x00, 0xD0, 8, 5, 10};  // pages 30-31
constexpr uint8_t kEntry22[] = {0x00, 0xA0, 5, 3};  // pages 32
constexpr uint8_t kEntry23[] = {0x00, 0x24, 1, 1};  // pages 33
constexpr uint8_t kEntry24[] = {0x01, 0x24, 1, 129, 1};  // pages 34
constexpr uint8_t kEntry25[] = {0x02, 0x00, 1};  // pages 35
constexpr uint8_t kEntry26[] = {0x00, 0x00};  // pages 36
constexpr uint8_t kEntry27[] = {0x00, 0xA0, 130, 1};  // pages 37
constexpr uint8_t kEntry28[] = {0x00, 0x34, 2, 3, 4};  // pages 38
constexpr uint8_t kEntry29[] = {0x00, 0x00};  // pages 39
constexpr uint8_t kEntry30[] = {0x02, 0x00, 2};  // pages 40
constexpr uint8_t kEntry31[] = {0x00, 0x00};  // pages 41
constexpr uint8_t kEntry32[] = {0x00, 0x52, 4, 11, 5};  // pages 42
constexpr uint8_t kEntry33[] = {0x00, 0x52, 4, 11, 133};  // pages 43
constexpr uint8_t kEntry34[] = {0x00, 0x01, 1};  // pages 44
constexpr uint8_t kEntry35[] = {0x00, 0x64, 7, 5, 3};  // pages 45-47
constexpr uint8_t kEntry36[] = {0x00, 0x68, 14, 7, 10};  // pages 48
constexpr uint8_t kEntry37[] = {0x00, 0x00};  // pages 49
constexpr uint8_t kEntry38[] = {0x00, 0x01, 1};  // pages 50
constexpr uint8_t kEntry39[] = {0x00, 0x00};  // pages 51
constexpr uint8_t kEntry40[] = {0x00, 0x24, 1, 4};  // pages 52
constexpr uint8_t kEntry41[] = {0x01, 0x24, 1, 132, 1};  // pages 53
constexpr uint8_t kEntry42[] = {0x00, 0xC0, 4, 6};  // pages 54
constexpr uint8_t kEntry43[] = {0x04, 0xC0, 4, 5, 0};  // pages 55
constexpr uint8_t kEntry44[] = {0x00, 0x70, 10, 5, 7};  // pages 56
constexpr uint8_t kEntry45[] = {0x00, 0x6C, 1, 8, 129, 1};  // pages 57-60
constexpr uint8_t kEntry46[] = {0x00, 0x34, 10, 7, 4};  // pages 61
constexpr uint8_t kEntry47[] = {0x00, 0x0A, 1, 4};  // pages 62
constexpr uint8_t kEntry48[] = {0x00, 0x6A, 8, 6, 5, 129};  // pages 63-66
constexpr uint8_t kEntry49[] = {0x00, 0x66, 16, 7, 5, 7};  // pages 67
constexpr uint8_t kEntry50[] = {0x00, 0x00};  // pages 68
constexpr uint8_t kEntry51[] = {0x00, 0xC4, 8, 5, 10};  // pages 69-71
constexpr uint8_t kEntry52[] = {0x01, 0x44, 1, 132, 1};  // pages 72
constexpr uint8_t kEntry53[] = {0x00, 0x01, 2};  // pages 73
constexpr uint8_t kEntry54[] = {0x00, 0x00};  // pages 74
constexpr uint8_t kEntry55[] = {0x00, 0x44, 1, 1};  // pages 75
constexpr uint8_t kEntry56[] = {0x01, 0x44, 1, 129, 1};  // pages 76
constexpr uint8_t kEntry57[] = {0x00, 0xC0, 4, 6};  // pages 77
constexpr uint8_t kEntry58[] = {0x04, 0xC0, 4, 6, 0};  // pages 78
constexpr uint8_t kEntry59[] = {0x00, 0x44, 10, 5};  // pages 79
constexpr uint8_t kEntry60[] = {0x01, 0x44, 1, 129, 1};  // pages 80
constexpr uint8_t kEntry61[] = {0x00, 0x00};  // pages 81
constexpr uint8_t kEntry62[] = {0x02, 0x00, 1};  // pages 82-83
constexpr uint8_t kEntry63[] = {0x00, 0x00};  // pages 84
constexpr uint8_t kEntry64[] = {0x04, 0x00, 1};  // pages 85-86

// Indexed by page number. Pages that share an entry still apply it again on each page change; a
// generator that is already on then keeps its state and only gets its parameter written again.
const uint8_t* const kPages[kDefinedPages] = {
    kEntry0, kEntry1, kEntry1, kEntry1, kEntry2, kEntry3, kEntry3, kEntry4, kEntry5, kEntry5, kEntry6,
    kEntry6, kEntry7, kEntry8, kEntry9, kEntry10, kEntry11, kEntry12, kEntry13, kEntry14, kEntry15, kEntry15,
    kEntry15, kEntry15, kEntry16, kEntry17, kEntry17, kEntry18, kEntry19, kEntry20, kEntry21, kEntry21,
    kEntry22, kEntry23, kEntry24, kEntry25, kEntry26, kEntry27, kEntry28, kEntry29, kEntry30, kEntry31,
    kEntry32, kEntry33, kEntry34, kEntry35, kEntry35, kEntry35, kEntry36, kEntry37, kEntry38, kEntry39,
    kEntry40, kEntry41, kEntry42, kEntry43, kEntry44, kEntry45, kEntry45, kEntry45, kEntry45, kEntry46,
    kEntry47, kEntry48, kEntry48, kEntry48, kEntry48, kEntry49, kEntry50, kEntry51, kEntry51, kEntry51,
    kEntry52, kEntry53, kEntry54, kEntry55, kEntry56, kEntry57, kEntry58, kEntry59, kEntry60, kEntry61,
    kEntry62, kEntry62, kEntry63, kEntry64, kEntry64,
};

// Formations: pairs {y, start delay (+39)}.
constexpr uint8_t kFormationsB[8][12] = {
    {0xC0, 0x00, 0xC0, 0x18, 0xC0, 0x30, 0xC0, 0x48, 0xC0, 0x60, 0xC0, 0x78},
    {0xA0, 0x00, 0xA0, 0x18, 0xA0, 0x30, 0xA0, 0x48, 0xA0, 0x60, 0xA0, 0x78},
    {0x80, 0x00, 0x80, 0x18, 0x80, 0x30, 0x80, 0x48, 0x80, 0x60, 0x80, 0x78},
    {0x60, 0x00, 0x60, 0x18, 0x60, 0x30, 0x60, 0x48, 0x60, 0x60, 0x60, 0x78},
    {0xC8, 0x00, 0xC8, 0x18, 0xC8, 0x30, 0xC8, 0x48, 0xC8, 0x60, 0xC8, 0x78},
    {0xA8, 0x00, 0xA8, 0x18, 0xA8, 0x30, 0xA8, 0x48, 0xA8, 0x60, 0xA8, 0x78},
    {0x88, 0x00, 0x88, 0x18, 0x88, 0x30, 0x88, 0x48, 0x88, 0x60, 0x88, 0x78},
    {0x68, 0x00, 0x68, 0x18, 0x68, 0x30, 0x68, 0x48, 0x68, 0x60, 0x68, 0x78},
};
// One pair for each member, so a row must hold at least kWaveC pairs; tr_send_c reads it without a
// bound of its own. The last row is a slanting line: each member starts 0x20 higher or lower in y
// than the one before, and 0x18 later.
constexpr uint8_t kFormationsC[8][8] = {
    {0x88, 0x00, 0x88, 0x18, 0x88, 0x30, 0x88, 0x48}, {0x68, 0x00, 0x68, 0x18, 0x68, 0x30, 0x68, 0x48},
    {0x28, 0x00, 0x28, 0x18, 0x28, 0x30, 0x28, 0x48}, {0xA0, 0x00, 0xA0, 0x18, 0xA0, 0x30, 0xA0, 0x48},
    {0xC8, 0x00, 0xC8, 0x18, 0xC8, 0x30, 0xC8, 0x48}, {0xC0, 0x00, 0xC0, 0x18, 0x20, 0x00, 0x20, 0x00},
    {0xC0, 0x00, 0xC0, 0x18, 0x60, 0x18, 0x80, 0x00}, {0xC0, 0x00, 0xA0, 0x18, 0x80, 0x30, 0x60, 0x48},
};
constexpr uint8_t kFormationsD[8][4] = {
    {0x18, 0x00, 0xB8, 0x00}, {0x20, 0x00, 0xBA, 0x00}, {0x28, 0x00, 0xB8, 0x00}, {0x30, 0x00, 0xB8, 0x00},
    {0x38, 0x00, 0xB8, 0x00}, {0x40, 0x00, 0x45, 0x10}, {0x80, 0x00, 0x88, 0x30}, {0xC0, 0x00, 0x20, 0x50},
};
// Group E: four equal sets of four formations.
constexpr uint8_t kFormationsESet[4][12] = {
    {0x88, 0x10, 0x88, 0x16, 0x88, 0x00, 0x68, 0x00, 0x48, 0x00, 0x28, 0x00},
    {0xC8, 0x00, 0xA8, 0x00, 0x88, 0x00, 0x68, 0x00, 0x48, 0x18, 0x28, 0x18},
    {0xC8, 0x00, 0xA8, 0x00, 0x88, 0x18, 0x68, 0x18, 0x48, 0x18, 0x28, 0x18},
    {0xC8, 0x30, 0xA8, 0x18, 0x88, 0x00, 0x68, 0x18, 0x48, 0x30, 0x28, 0x48},
};

uint8_t frame_low() { return mem.frame_count[1]; }
uint8_t aggression_high() { return mem.aggression[0]; }
uint16_t camera() { return be16(mem.camera_x); }

uint8_t* g(int n) { return generator_record(n); }

// Runs the generator's state handler, which runs its step.
void run_generator(int n, const Routine (&states)[2]) {
    uint8_t* r = g(n);
    // Being off only stops new squads. Members already sent live in their own records and are not
    // touched here.
    if (r[gen::kOn] == 0) return;
    // The handler is chosen by state; state and step are also left in a and b for it.
    cpu.a = r[gen::kState];
    cpu.b = r[gen::kStep];
    tr_dispatch(states, cpu.a);
}

template <size_t N>
void run_step(int n, const Routine (&steps)[N]) {
    tr_dispatch(steps, g(n)[gen::kStep]);
}

void arm(int n, uint8_t& squad_left, uint8_t members) {
    // The generator was already dispatched this frame, so the send state first runs on its next
    // call.
    squad_left = members;
    g(n)[gen::kState] = 1;
    g(n)[gen::kStep] = 0;
}

void back_to_wait(int n) {
    // The generator stays on with its parameter, so it loads the delay again and repeats squad
    // after squad until the script switches it off.
    g(n)[gen::kState] = 0;
    g(n)[gen::kStep] = 0;
}

// Delays of groups B and C: units of 30 frames.
void arm_delay_30(int n) {
    uint8_t* r = g(n);
    r[gen::kDelay] = r[gen::kParam];
    // Step 0 also counts in the frame it loads, so a parameter of 5 ends on the 150th call, the
    // loading one included.
    r[gen::kUnitFrames] = 30;
    r[gen::kStep] = 1;
}

// True when the delay has run out this frame.
bool count_30(int n) {
    uint8_t* r = g(n);
    if (--r[gen::kUnitFrames] != 0) return false;
    r[gen::kUnitFrames] = 30;
    // The byte is lowered before the test, so a delay of 0 would wrap to 255 and run for 256
    // units.
    return --r[gen::kDelay] == 0;
}

// Delays of the other groups: 32-frame periods of the frame counter, at the
// group's phase.
bool count_32(int n, uint8_t phase) {
    // The phases spread the groups over different frames: D and H count when the low frame byte is
    // a multiple of 32, F one frame earlier, E two and G three.
    if (((frame_low() + phase) & 0x1F) != 0) return false;
    // The first period is usually a partial one, as the count follows the frame counter and not
    // the moment of loading: a delay of 5 ends after four full periods and up to 31 frames more.
    return --g(n)[gen::kDelay] == 0;
}

// One member placed from a formation pair.
void place_member(uint8_t* rec, const uint8_t* pair, uint16_t x) {
    // Only these five fields are written. Whatever else the record held stays, so each send
    // routine sets the heading, goal or saved byte its group needs.
    rec[obj::kY] = pair[0];
    rec[obj::kTimer] = pair[1];
    set_be16(rec + obj::kX, x);
    rec[obj::kState] = 0x80;
    set_be16(rec + obj::kAction, 0);
}

// Positions are world coordinates, so the camera is added: with the camera at 0x1200 the right
// edge is 0x12F8 and the left edge 0x11F8.
uint16_t right_edge() { return static_cast<uint16_t>(camera() + 248); }
uint16_t left_edge() { return static_cast<uint16_t>(camera() - 8); }

// --- the squad generators' steps

// Group B and C: step 0 loads the delay and counts at once; step 1 counts.
void tr_gen_b_arm_delay() {
    arm_delay_30(kGenB);
    tr_gen_b_count();
}
void tr_gen_c_arm_delay() {
    arm_delay_30(kGenC);
    tr_gen_c_count();
}
// Groups D and H: step 0 loads the delay and counts at once.
void tr_gen_d_arm_delay() {
    g(kGenD)[gen::kDelay] = g(kGenD)[gen::kParam];
    g(kGenD)[gen::kStep] = 1;
    tr_gen_d_count();
}
void tr_gen_h_arm_delay() {
    g(kGenH)[gen::kDelay] = g(kGenH)[gen::kParam];
    g(kGenH)[gen::kStep] = 1;
    tr_gen_h_count();
}
// Group F: step 0 loads the delay and counts at once; E and G count from the
// next frame.
void tr_gen_f_load_delay() {
    // The parameter has two parts: 133 (0x85) is a delay of 5, and its bit 7 makes tr_send_f bring
    // the squad in from the left.
    g(kGenF)[gen::kDelay] = g(kGenF)[gen::kParam] & 0x7F;
    g(kGenF)[gen::kStep] = 1;
    tr_gen_f_count();
}
void tr_gen_e_load_delay() {
    // Split as for group F; tr_send_e reads bit 7 from the parameter again when it sends.
    g(kGenE)[gen::kDelay] = g(kGenE)[gen::kParam] & 0x7F;
    g(kGenE)[gen::kStep] = 1;
}
void tr_gen_g_load_delay() {
    g(kGenG)[gen::kDelay] = g(kGenG)[gen::kParam] & 0x7F;
    g(kGenG)[gen::kStep] = 1;
}

const Routine kGenBWaitSteps[] = {tr_gen_b_arm_delay, tr_gen_b_count};
const Routine kGenCWaitSteps[] = {tr_gen_c_arm_delay, tr_gen_c_count};
const Routine kGenDWaitSteps[] = {tr_gen_d_arm_delay, tr_gen_d_count};
const Routine kGenHWaitSteps[] = {tr_gen_h_arm_delay, tr_gen_h_count};
// The table index is the step number the handlers store in kStep, so the order is fixed. E, F and
// G arm in a step of their own, one call after the delay ends, where B, C, D and H arm in the
// counting step itself.
const Routine kGenEWaitSteps[] = {tr_gen_e_load_delay, tr_gen_e_count, tr_gen_e_arm};
const Routine kGenFWaitSteps[] = {tr_gen_f_load_delay, tr_gen_f_count, tr_gen_f_arm};
const Routine kGenGWaitSteps[] = {tr_gen_g_load_delay, tr_gen_g_count, tr_gen_g_arm};
// Group G stays in its send state over many frames, switching between these two steps; the other
// groups place their whole squad in one call.
const Routine kGenGSendSteps[] = {tr_send_g_member, tr_gen_g_spacing};

// Every wait handler first waits for its group to be gone.
void tr_gen_b_wait() { if (mem.live_b == 0) run_step(kGenB, kGenBWaitSteps); }
void tr_gen_c_wait() { if (mem.live_c == 0) run_step(kGenC, kGenCWaitSteps); }
void tr_gen_d_wait() { if (mem.live_d == 0) run_step(kGenD, kGenDWaitSteps); }
void tr_gen_h_wait() { if (mem.live_h == 0) run_step(kGenH, kGenHWaitSteps); }
void tr_gen_e_wait() { if (mem.live_e == 0) run_step(kGenE, kGenEWaitSteps); }
void tr_gen_f_wait() { if (mem.live_f == 0) run_step(kGenF, kGenFWaitSteps); }
void tr_gen_g_wait() { if (mem.live_g == 0) run_step(kGenG, kGenGWaitSteps); }

void tr_gen_b_send_state() { tr_send_b(); }
void tr_gen_c_send_state() { tr_send_c(); }
void tr_gen_d_send_state() { tr_send_d(); }
void tr_gen_h_send_state() { tr_send_h(); }
void tr_gen_e_send_state() { tr_send_e(); }
void tr_gen_f_send_state() { tr_send_f(); }
void tr_gen_g_send_state() { run_step(kGenG, kGenGSendSteps); }

const Routine kGenBStates[2] = {tr_gen_b_wait, tr_gen_b_send_state};
const Routine kGenCStates[2] = {tr_gen_c_wait, tr_gen_c_send_state};
const Routine kGenDStates[2] = {tr_gen_d_wait, tr_gen_d_send_state};
const Routine kGenHStates[2] = {tr_gen_h_wait, tr_gen_h_send_state};
const Routine kGenEStates[2] = {tr_gen_e_wait, tr_gen_e_send_state};
const Routine kGenFStates[2] = {tr_gen_f_wait, tr_gen_f_send_state};
const Routine kGenGStates[2] = {tr_gen_g_wait, tr_gen_g_send_state};

// State 0 waits for a page change, state 1 then switches one generator record a call until the
// entry is used up.
const Routine kScriptStates[2] = {tr_script_watch, tr_script_apply};

}  // namespace

// The counting steps (named in the handler tables above).
void tr_gen_b_count() {
    if (!count_30(kGenB)) return;
    arm(kGenB, mem.squad_left_b, kWaveB);
    // tr_send_b copies this byte into each member, so it has to be set before the send state runs.
    g(kGenB)[gen::kSaved] = 0;
}
void tr_gen_c_count() {
    if (!count_30(kGenC)) return;
    arm(kGenC, mem.squad_left_c, kWaveC);
    g(kGenC)[gen::kSaved] = 0;
}
void tr_gen_d_count() {
    if (!count_32(kGenD, 0)) return;
    // The state is set here and not through arm, since no squad count is set for group D.
    g(kGenD)[gen::kState] = 1;
    g(kGenD)[gen::kStep] = 0;
}
void tr_gen_h_count() {
    if (count_32(kGenH, 0)) arm(kGenH, mem.squad_left_h, kWaveH);
}
void tr_gen_f_count() {
    if (count_32(kGenF, 1)) g(kGenF)[gen::kStep] = 2;
}
void tr_gen_e_count() {
    if (count_32(kGenE, 2)) g(kGenE)[gen::kStep] = 2;
}
void tr_gen_g_count() {
    if (count_32(kGenG, 3)) g(kGenG)[gen::kStep] = 2;
}
void tr_gen_f_arm() { arm(kGenF, mem.squad_left_f, kWaveF); }
void tr_gen_e_arm() { arm(kGenE, mem.squad_left_e, kWaveE); }
void tr_gen_g_arm() {
    // The members leave one by one from the first record on, but the squad count is set to the
    // full wave at once.
    set_ref_field(g(kGenG) + gen::kNext, mem.wave_g);
    g(kGenG)[gen::kToSend] = kWaveG;
    arm(kGenG, mem.squad_left_g, kWaveG);
}

// Records lie kGeneratorPitch bytes apart, and tr_script_apply steps through them by the same
// distance. n is not checked.
uint8_t* generator_record(int n) { return mem.generators + n * kGeneratorPitch; }

// The caller's page number can reach 127, so the pages behind the defined ones give null.
const uint8_t* stage_page(unsigned n) { return n < static_cast<unsigned>(kDefinedPages) ? kPages[n] : nullptr; }

void tr_generators_frame() {
    // Runs before the generators, so one that is switched on in this call already takes its first
    // step in the same frame.
    tr_stage_script();
    tr_gen_a();
    tr_gen_b();
    tr_gen_c();
    tr_gen_d();
    tr_gen_h();
    tr_gen_i();
    tr_gen_f();
    tr_gen_e();
    tr_gen_g();
    tr_gen_large();
    tr_gen_items();
    tr_music_sequencer();
    tr_extend_check();
}

void tr_stage_script() {
    if (mem.script_delay != 0) {
        // Lowered once every 64 frames. Until it is 0 the script neither looks for a new page nor
        // goes on with an entry, while the generators keep running.
        if ((frame_low() & 0x3F) == 0) --mem.script_delay;
        return;
    }
    tr_dispatch(kScriptStates, g(kStageScript)[script::kState]);
}

void tr_script_watch() {
    uint8_t* s = g(kStageScript);
    const uint8_t page = mem.camera_x[0];
    // Any change counts, not just a step forward. A change that comes while an entry is being
    // applied is noticed only after that entry is finished.
    if (page == s[script::kPage]) return;
    // Stored before the lookup, so a page without an entry is looked up once and not in every
    // frame.
    s[script::kPage] = page;
    // Bit 7 is dropped, so page 129 uses the entry of page 1. The stored page keeps the full byte,
    // so going from 1 to 129 is still a change.
    const uint8_t* entry = stage_page(page & 0x7F);
    if (entry == nullptr) return;  // past the world: nothing switches
    s[script::kMask] = entry[0];
    s[script::kMask + 1] = entry[1];
    set_ref_field(s + script::kStream, entry + 2);
    set_ref_field(s + script::kTarget, g(kGenA));
    s[script::kLeft] = kGenerators - 1;
    // The first record is switched on the next call, when the dispatch finds state 1.
    s[script::kState] = 1;
}

void tr_script_apply() {
    uint8_t* s = g(kStageScript);
    uint16_t mask = be16(s + script::kMask);
    // Bit 0 belongs to the current target. For mask 0x00A0 the first five calls switch records
    // off, the sixth takes parameter 5, the seventh switches off and the eighth takes 10.
    const bool on = (mask & 1) != 0;
    mask = static_cast<uint16_t>(mask >> 1);
    // Saved because the next bit is looked at only on the next call.
    set_be16(s + script::kMask, mask);
    uint8_t* target = ref_field(s + script::kTarget);
    // The target walks the twelve generator records; a damaged reference
    // switches nothing and ends the entry.
    if (target < g(kGenA) || target > g(kGenSpare)) {
        s[script::kState] = 0;
        return;
    }
    if (on) {
        const uint8_t* stream = ref_field(s + script::kStream);
        // A running generator gets the new parameter too, but a delay it is already counting goes
        // on; the new value counts from the next load. The side bit of groups E and F is read at
        // sending, so it takes effect at once.
        target[gen::kParam] = *stream;
        set_ref_field(s + script::kStream, stream + 1);
        // State and step are reset only when the generator comes on, so a page change does not
        // restart one that is waiting or sending.
        if (target[gen::kOn] == 0) {
            target[gen::kState] = 0;
            target[gen::kStep] = 0;
            target[gen::kOn] = 1;
        }
    } else {
        target[gen::kOn] = 0;
        // Drops a squad that was armed but not yet sent, and the rest of a group G wave that is
        // partly out.
        target[gen::kState] = 0;
        target[gen::kStep] = 0;
    }
    set_ref_field(s + script::kTarget, target + kGeneratorPitch);
    if (--s[script::kLeft] == 0) s[script::kState] = 0;
}

void tr_gen_b() { run_generator(kGenB, kGenBStates); }
void tr_gen_c() { run_generator(kGenC, kGenCStates); }
void tr_gen_d() { run_generator(kGenD, kGenDStates); }
void tr_gen_h() { run_generator(kGenH, kGenHStates); }
void tr_gen_e() { run_generator(kGenE, kGenEStates); }
void tr_gen_f() { run_generator(kGenF, kGenFStates); }
void tr_gen_g() { run_generator(kGenG, kGenGStates); }

uint16_t squad_aim_word() {
    tr_pick_target();
    // tr_pick_target leaves the chosen record in cpu.y. Only the low byte of its distance from the
    // camera is kept.
    const uint8_t s = static_cast<uint8_t>(be16(cpu.y + obj::kX) - camera());
    // Aims one 64-pixel band beyond the target and wraps in the last band. With the 0x10 added
    // below, s = 0x50 gives 0x90, s = 0x80 gives 0xD0 and s from 0xC0 up gives 0x20.
    const uint8_t v = s >= 0xC0 ? 0x10 : static_cast<uint8_t>((s & 0xC0) + 0x40);
    return static_cast<uint16_t>(v + 0x10);
}

void tr_send_b() {
    // Bits 5 to 7 of the frame byte change the choice every 32 frames. Aggression 0x0A with frame
    // 0x64 gives 0x0A ^ 3 = 9, so row 1, the line at y 0xA0.
    const uint8_t* f = kFormationsB[(aggression_high() ^ (frame_low() >> 5)) & 7];
    for (int i = 0; i < kWaveB; ++i) {
        uint8_t* rec = mem.wave_b + i * kObjectRecordSize;
        // The whole squad is placed at the same x; the start delays in the pairs, 0x18 apart,
        // string the members out.
        place_member(rec, f + 2 * i, right_edge());
        rec[obj::kSaved] = g(kGenB)[gen::kSaved];
    }
    back_to_wait(kGenB);
}

void tr_send_c() {
    const uint8_t* f = kFormationsC[((frame_low() >> 5) ^ aggression_high()) & 7];
    // Worked out once before the loop, so the whole squad shares one goal. The call overwrites
    // cpu.y.
    const uint16_t aim = squad_aim_word();
    for (int i = 0; i < kWaveC; ++i) {
        uint8_t* rec = mem.wave_c + i * kObjectRecordSize;
        place_member(rec, f + 2 * i, right_edge());
        set_be16(rec + obj::kGoalX, aim);
        rec[obj::kSaved] = g(kGenC)[gen::kSaved];
        rec[obj::kHeading] = 9;
    }
    back_to_wait(kGenC);
}

void tr_send_d() {
    // Bits 3 to 5 choose the row: 0x28 gives row 5, with y 0x40 and 0x45 and delays 0 and 0x10.
    const uint8_t* f = kFormationsD[(aggression_high() >> 3) & 7];
    for (int i = 0; i < kWaveD; ++i) {
        uint8_t* rec = mem.wave_d + i * kObjectRecordSize;
        place_member(rec, f + 2 * i, right_edge());
        rec[obj::kHeading] = 9;
    }
    back_to_wait(kGenD);
}

void tr_send_h() {
    // Bits 4 and 5 choose the set, bits 1 to 3 the formation in it: 0x2C gives set 2, formation 6.
    const uint8_t* f = formations_h[(aggression_high() >> 4) & 3][(aggression_high() >> 1) & 7];
    // Bit 5 is also the upper bit of the set number, so sets 2 and 3 come from the left and sets 0
    // and 1 from the right. A set can therefore be laid out for one side.
    const bool from_left = (aggression_high() & 0x20) != 0;
    for (int i = 0; i < kWaveH; ++i) {
        uint8_t* rec = mem.wave_h + i * kObjectRecordSize;
        place_member(rec, f + 2 * i, from_left ? left_edge() : right_edge());
        rec[obj::kHeading] = from_left ? 1 : 5;
        // Keeps the starting y; it must follow place_member, which writes that y.
        rec[obj::kTimer2] = rec[obj::kY];
    }
    back_to_wait(kGenH);
}

void tr_send_e() {
    tr_random();
    const uint8_t* f = kFormationsESet[cpu.b & 3];  // the four sets are equal
    const bool from_left = (g(kGenE)[gen::kParam] & 0x80) != 0;
    for (int i = 0; i < kWaveE; ++i) {
        uint8_t* rec = mem.wave_e + i * kObjectRecordSize;
        place_member(rec, f + 2 * i, from_left ? left_edge() : right_edge());
        rec[obj::kHeading] = from_left ? 1 : 3;
    }
    // The aim is kept once in the generator record, where group C writes it into each member.
    set_be16(g(kGenE) + gen::kAim, squad_aim_word());
    back_to_wait(kGenE);
}

void tr_send_f() {
    tr_random();
    // The random number shifts the start by 0 to 3 pairs within the set, so neighbouring choices
    // overlap and a set must hold at least kWaveF + 3 pairs.
    const uint8_t* f = formations_f[(aggression_high() >> 4) & 3] + 2 * (cpu.b & 3);
    const bool from_left = (g(kGenF)[gen::kParam] & 0x80) != 0;
    for (int i = 0; i < kWaveF; ++i) {
        uint8_t* rec = mem.wave_f + i * kObjectRecordSize;
        place_member(rec, f + 2 * i, from_left ? left_edge() : right_edge());
        rec[obj::kHeading] = from_left ? 1 : 3;
        // place_member leaves this flag alone, so a value from the record's last use would
        // otherwise carry over.
        rec[obj::kFlag3] = 0;
    }
    back_to_wait(kGenF);
}

void tr_send_g_member() {
    uint8_t* r = g(kGenG);
    uint8_t* rec = ref_field(r + gen::kNext);
    // The whole record must lie within wave_g before anything is written through the stored
    // reference; if not, the wave ends as if all were sent.
    const bool inside = rec >= mem.wave_g && rec + kObjectRecordSize <= mem.wave_g + sizeof mem.wave_g;
    // Reached after the last member's spacing has run out, so the return to waiting comes 13 calls
    // after that member.
    if (r[gen::kToSend] == 0 || !inside) {
        back_to_wait(kGenG);
        return;
    }
    rec[obj::kHeading] = 3;
    // Read anew for each member, so later ones start at the edge where the camera is by then.
    set_be16(rec + obj::kX, right_edge());
    rec[obj::kY] = 248;
    set_be16(rec + obj::kAction, 0);
    rec[obj::kState] = 0x80;
    set_ref_field(r + gen::kNext, rec + kObjectRecordSize);
    --r[gen::kToSend];
    // The spacing step uses up 12 calls and the next one sends, so members leave 13 frames apart.
    r[gen::kDelay] = 12;
    r[gen::kStep] = 1;
}

void tr_gen_g_spacing() {
    uint8_t* r = g(kGenG);
    // Back to step 0, whose handler either sends the next member or ends the wave.
    if (--r[gen::kDelay] == 0) r[gen::kStep] = 0;
}

}  // namespace pellam
