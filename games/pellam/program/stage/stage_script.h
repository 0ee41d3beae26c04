// The stage script and the squad generators. Every 256 pixels of travel the
// script applies its entry for the new page of the world: one generator a
// frame is switched on (with a parameter) or off. Each squad generator waits
// until the last squad of its group has gone, counts its delay and places its
// next squad at the edge of the screen, in a formation picked by bits of the
// difficulty counter and of the frame counter.
#pragma once
#include <cstdint>

namespace pellam {

// The 13 records of 28 bytes at a 32-byte pitch: the stage script, then the
// twelve generators in the script's target order.
enum GeneratorIndex {
    kStageScript = 0,
    kGenA, kGenB, kGenC, kGenD, kGenH, kGenE, kGenF, kGenG, kGenI, kGenLarge, kGenItems, kGenSpare,
};
uint8_t* generator_record(int n);

// Generator record fields.
namespace gen {
constexpr int kOn = 0;
constexpr int kDelay = 1;      // delay units left; gen_g: frames to the next member
constexpr int kState = 2;      // 0 wait, 1 send
constexpr int kStep = 3;
constexpr int kToSend = 6;     // gen_g: members still to send
constexpr int kSaved = 7;      // gen_b, gen_c: copied into each member's +38
constexpr int kAim = 10;       // 16-bit aim word (gen_e)
constexpr int kParam = 14;     // from the script: delay units; bit 7 enter from the left (e, f)
constexpr int kUnitFrames = 15;  // gen_b, gen_c: frames left in the delay unit
constexpr int kNext = 16;      // reference: gen_g's next record to fill
}  // namespace gen

// Stage script record fields.
namespace script {
constexpr int kPage = 0;       // camera_x high byte last acted on
constexpr int kState = 2;      // 0 watch, 1 apply
constexpr int kMask = 6;       // 16-bit switch mask still to apply
constexpr int kLeft = 8;       // targets left
constexpr int kStream = 16;    // reference: next parameter byte
constexpr int kTarget = 24;    // reference: the generator being switched
}  // namespace script

constexpr int kStagePages = 128;
constexpr int kDefinedPages = 87;
// The script entry of page n (0..127): mask high, mask low, parameters; null
// for a page the script does not define.
const uint8_t* stage_page(unsigned n);

// The generator pass, once a frame after the collision pass.
void tr_generators_frame();
void tr_stage_script();
void tr_script_watch();
void tr_script_apply();

void tr_gen_b();
void tr_gen_c();
void tr_gen_d();
void tr_gen_h();
void tr_gen_e();
void tr_gen_f();
void tr_gen_g();

// Delay steps of the wait states.
void tr_gen_b_count();
void tr_gen_c_count();
void tr_gen_d_count();
void tr_gen_h_count();
void tr_gen_f_count();
void tr_gen_e_count();
void tr_gen_g_count();
void tr_gen_f_arm();
void tr_gen_e_arm();
void tr_gen_g_arm();

void tr_send_b();
void tr_send_c();
void tr_send_d();
void tr_send_h();
void tr_send_e();
void tr_send_f();
void tr_send_g_member();
void tr_gen_g_spacing();

// The aim word of groups C and E from the target craft's place on screen:
// 0x0050, 0x0090, 0x00D0 or 0x0020.
uint16_t squad_aim_word();

}  // namespace pellam
