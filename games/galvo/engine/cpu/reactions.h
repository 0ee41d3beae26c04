// The computer's reactions: the timed sub-script chance, the threat and
// opportunity detectors that arm them each frame, the decisions that start,
// switch or end a threat (level 2) or opportunity (level 3) reaction, and the
// resume policy when the fighter is back to neutral.
#pragma once

namespace galvo {

void ai_sub_timer_tick();
void ai_threat_tick();
// A threat of the opponent within reach (its projectile first): the kind
// into `ai_threat_kind_seen`.
bool ai_threat_detect();
int ai_threat_kind_remap(int kind);
void ai_opp_scan();

// 0 nothing, 1 start, 2 switch to another kind, 3 end the running reaction.
int ai_opp_decide();
void ai_opp_start(int r);
int ai_threat_decide();
void ai_threat_start(int r);
// A recovery ended: 1 when an opportunity reaction of `cpu_opp_check_kind`
// was started.
int ai_opp_check_recovery();

// Ends (a nonzero: back to the level the reaction came from, fresh scripts)
// or starts (a = 0) a reaction; re-state unless a is 2.
void ai_reaction_end(int a);
void ai_reaction_abort();

void ai_resume_policy();

}  // namespace galvo
