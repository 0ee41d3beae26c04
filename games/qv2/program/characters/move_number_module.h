// The design the first edition's human-player modules of characters 1 and 2
// share: every attack, throw and special is a numbered move (the move number
// in the fighter's `attack_variant`) with an entry of the character's flat
// animation table, and one main routine runs the routine of the current
// move. Specials come from repeated presses of one punch (the rapid move)
// and from a charge (hold away, let go, push toward and press a punch).
#pragma once
#include <cstdint>

#include "games/galvo/engine/characters/descriptors.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/qv2/program/characters/pad_inputs.h"

namespace qv2 {

// What the main routine runs for a move number.
enum class MoveKind : uint8_t {
    plain,         // a jumping attack: step the animation, end at its last frame
    move,          // the generic move: a ready charge starts the charge special in its first 5 frames
    light_punch,   // rapid check, then the chain into the next attack, else as `move`
    crouch_light,  // the chain without the rapid check
    jab,           // character 2's jab: a heavy punch restarts it on an active frame
    punch_chain,   // character 2: rapid check, then the chain
    chain,         // character 2: the chain alone
    rapid,         // the rapid move
    charge,        // the charge special
    hold_throw,    // the close hold throw
    throw_move,    // the close throw of character 1 (move 25)
};

// One record of an attack table: the far move is taken when `distance` is
// above the threshold.
struct AttackRecord {
    uint8_t threshold, sound, near_move, far_move;  // sound: swing sound + 1, 0 none
};
// One record of the close-move table; move 0 is none, threshold 0 a throw
// through the record's box.
struct CloseRecord {
    uint8_t threshold;
    int16_t box[4];
    uint8_t sound, move;
};
struct ChargeMove {
    uint8_t move;
    int16_t speed;
};
// Word 8, the round winner's sequence: a pose of the flat table by bit
// (random AND 15) of a mask (on the special stage, after the rounds won
// that pick the second mask, otherwise), then the frames' sounds; with an
// ending part, the walk-up object of the ending and the turn toward it.
struct MoveNumberVictory {
    uint8_t poses[2];  // the flat entries of a clear and a set bit
    uint16_t special_mask, won_mask, other_mask;
    bool won_any;  // the second mask after any round won, else after exactly one
    bool ending;   // the part in the ending when the run's last match is won
    uint8_t meet_entries[2];  // facing the object, turned round to it
};

struct MoveNumberCharacter {
    uint8_t character;
    uint8_t hold_times[4];
    uint8_t release_windows[32];
    ChargeMove charge[3];           // by strength
    uint8_t rapid_moves[3];         // by punch strength
    uint8_t refresh_thresholds[7];  // by the module's button index 1 to 6 (0 unused)
    AttackRecord attacks[4][6];     // standing, crouching, jumping straight, jumping across
    CloseRecord close[7];           // by button index 1 to 6
    uint16_t close_buttons;         // the new buttons a close move needs
    uint8_t press_timeouts[3];      // light, medium, heavy punch
    uint8_t move_count;
    const MoveKind* moves;          // by move number
    uint8_t rapid_end_entry;        // the flat entry of the rapid move's ending, 0 none
    // The first edition's forms that differ between the two characters.
    bool random_on_punch;           // the random value is drawn on punch frames (2), else on the others (1)
    uint8_t (*rapid_check)(const struct MoveNumberWork& w);
    // The hold throw: its struggle and drains, its frames, the flat entry its
    // release starts (0: it goes to stand at once).
    HoldNumbers hold;
    uint8_t hold_frames;
    uint8_t hold_release_entry;
    // The holder is placed every frame of the hold at the hold point of its
    // frame's hold index, in the list of the opponent's character (the side
    // table's hold points).
    bool hold_placed = false;
    MoveNumberVictory victory = {};
    // Character 2's rapid move: its sound every `tick` frames (0: character
    // 1's form, without), the facing it started with kept, the round's end
    // taking it to its last step.
    struct {
        uint8_t tick;
        int16_t sound;
    } rapid = {};
    // The charge special's form: character 2's hops back when hit and ends
    // at its travel's end in the landing state; character 1's recoils.
    bool charge_hops_back = false;
};

// The fighter's `char_work` for these characters.
#pragma pack(push, 1)
struct MoveNumberWork {
    uint8_t initialised;
    uint16_t new_buttons;
    uint16_t latched;
    uint8_t latch_flag;
    uint16_t random;        // 9 bits
    uint8_t hit_flag;       // a hit landed during the move
    StickCharge charge;
    uint8_t charge_strength;
    uint8_t frames_since;   // frames since the move began, to 5
    uint8_t refresh;        // rapid-move refresh counter
    uint8_t rapid_sound;    // character 2's rapid-sound timer
    PressCounter presses[3];
    uint8_t travel;
    uint8_t stored_facing;
    uint8_t hold_left;  // the hold throw's frames left
    uint32_t hold_list;  // the hold points of the opponent's character (0: none)
    uint32_t victory_object;  // the ending's object the victory walks up to (0: none)
};
#pragma pack(pop)
static_assert(sizeof(MoveNumberWork) <= sizeof(galvo::FighterRound::char_work));

MoveNumberWork& move_number_work(galvo::FighterRecord& f);

// A module's descriptor over our animation sets (move_anims.h): `d` with the
// move-number victory and the sets' throw boxes, hold points, animation sets
// and body boxes (the body boxes serve as the reaction boxes as well); the
// routines and `extra` stay as `d` has them.
galvo::PadDescriptor with_move_anims(galvo::PadDescriptor d);

// The descriptor of a move-number module: its routines over our animation
// sets (move_anims.h).
galvo::PadDescriptor move_number_descriptor(galvo::CharRoutine init, galvo::CharCheck stand,
                                            galvo::CharCheck crouch, galvo::CharAirCheck air,
                                            galvo::CharRoutine input, galvo::CharRoutine main,
                                            galvo::CharRoutine victory);

// The two characters' data (char1_pad.cpp, char2_pad.cpp).
extern const MoveNumberCharacter kChar1;
extern const MoveNumberCharacter kChar2;

// The shared routines over a character's data (the current fighter).
void mn_start_move(const MoveNumberCharacter& c, uint8_t move);
void mn_input(const MoveNumberCharacter& c);
uint8_t mn_attack_stand(const MoveNumberCharacter& c);
uint8_t mn_attack_crouch(const MoveNumberCharacter& c);
int8_t mn_attack_jump(const MoveNumberCharacter& c);
void mn_main(const MoveNumberCharacter& c);
// The move of an attack table's record by the distance (far past the
// threshold), played with its swing sound.
void mn_attack_record(const MoveNumberCharacter& c, int table, int index);
// The victory of the modules on our sets without one of their own (a pose of
// the victory set), and the move-number characters' word 8.
void mn_victory();
void mn_victory(const MoveNumberCharacter& c);
// The object of the ending that a victory walks up to, and how near it comes.
constexpr uint8_t kEndingObjectType = 37, kEndingObjectSubtype = 10, kEndingObjectLayer = 6;
constexpr int8_t kEndingPhase = 2;
constexpr int16_t kEndingMeet = 80;

}  // namespace qv2
