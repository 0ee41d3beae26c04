/*
 * Turns typed descriptors into the numbered words of the side table and installs them for the
 * current fighter. A module's init starts from a descriptor holding its character's data, adds its
 * own routines, and passes it to the install, which lays the words out in a local array and copies
 * them over. The array may be local because the words are copied, but the data tables they address
 * must outlive the install.
 */
#include "games/galvo/engine/characters/descriptors.h"

#include "games/galvo/engine/characters/character_module.h"

namespace galvo {

namespace {

namespace w = fighter_table_word;

uint32_t data_word(const void* table) { return console::Ref32<const uint8_t>(static_cast<const uint8_t*>(table)).raw(); }

// Unused routine words get the init's own word, which the engine's calls recognise by comparing
// with word 0 and skip.
template <class Fn>
uint32_t routine_or(Fn fn, uint32_t filler) {
    return fn != nullptr ? routine_word(fn) : filler;
}

void common_words(const PadDescriptor& d, uint32_t (&words)[w::used]) {
    const uint32_t filler = routine_word(d.init);
    words[w::init] = filler;
    words[w::stand_check] = routine_or(d.stand_check, filler);
    words[w::crouch_check] = routine_or(d.crouch_check, filler);
    words[w::air_check] = routine_or(d.air_check, filler);
    words[w::move_end_check] = routine_or(d.move_end_check, filler);
    words[w::input_track] = routine_or(d.input_track, filler);
    words[w::special_move] = routine_or(d.special_move, filler);
    words[w::normal_attack] = routine_or(d.normal_attack, filler);
    words[w::victory] = routine_or(d.victory, filler);
    words[w::throw_boxes] = data_word(d.throw_boxes);
    words[w::hold_points] = data_word(d.hold_points);
    words[w::anim_sets] = data_word(d.anim_sets);
    // These three words have no descriptor member, so they take the filler directly.
    for (int i = 12; i <= 14; ++i) words[i] = filler;
    words[w::body_boxes] = data_word(d.body_boxes);
    words[w::reaction_boxes] = data_word(d.reaction_boxes);
    words[w::extra] = data_word(d.extra);
}

}  // namespace

// The value-initialised descriptor leaves its routines null, so one the module does not set ends
// up as the filler.
PadDescriptor pad_descriptor(CharRoutine init, const CharacterData& data) {
    PadDescriptor p{};
    p.init = init;
    p.throw_boxes = data.throw_boxes;
    p.hold_points = data.hold_points;
    p.anim_sets = data.anim_sets;
    p.body_boxes = data.body_boxes;
    p.reaction_boxes = data.reaction_boxes;
    p.extra = data.extra;
    return p;
}

CpuDescriptor cpu_descriptor(CharRoutine init, const CharacterData& data) {
    CpuDescriptor c{};
    c.common = pad_descriptor(init, data);
    return c;
}

void descriptor_words(const PadDescriptor& d, uint8_t character, uint32_t (&words)[w::used]) {
    // The common words stop at word 17; this clears the slots after them, which a pad descriptor
    // does not fill.
    for (uint32_t& word : words) word = 0;
    common_words(d, words);
    // A character with 17 words ends at word 16, so its word 17 is cleared here; one with 18 keeps
    // its extra table.
    if (pad_descriptor_words(character) <= w::extra) words[w::extra] = 0;
}

void descriptor_words(const CpuDescriptor& d, uint32_t (&words)[w::used]) {
    // Must come first, since the filler is read back from word 0. No clearing is needed: this
    // fills words 0 to 17 and the lines below fill 18 to 32.
    common_words(d.common, words);
    const uint32_t filler = words[w::init];
    words[w::cpu_attack_start] = routine_or(d.cpu_attack_start, filler);
    words[19] = routine_or(d.word19, filler);
    words[20] = routine_or(d.word20, filler);
    // The position in this list decides the word, so its order must match the word numbers, from
    // the chance script up to the delays.
    const void* const data[] = {d.cpu_chance_script,  d.cpu_choices_a,     d.cpu_chance_grid,   d.cpu_chance_attack,
                                d.cpu_chance_react,   d.cpu_chance_follow, d.cpu_chance_counter, d.cpu_scripts,
                                d.cpu_script_choices, d.cpu_distances,     d.cpu_choices_b,     d.cpu_delays};
    for (int i = 0; i < 12; ++i) words[w::cpu_chance_script + i] = data_word(data[i]);
}

void descriptor_install(const PadDescriptor& d, uint8_t character) {
    uint32_t words[w::used];
    descriptor_words(d, character, words);
    // The count stops the copy at the character's last word, so a cleared word 17 does not reach
    // the side table.
    character_descriptor_install(words, pad_descriptor_words(character));
}

void descriptor_install(const CpuDescriptor& d) {
    uint32_t words[w::used];
    descriptor_words(d, words);
    character_descriptor_install(words, kCpuDescriptorWords);
}

}  // namespace galvo
