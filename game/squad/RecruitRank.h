#pragma once

#include <cstdint>

// A soldier's rank and the skills table it selects. The rank alone decides how
// well a soldier shoots and how fast it walks; everyone reads the row of the
// current rank at the moment of use, so a promotion takes effect at once.
using RecruitRank = uint8_t;

constexpr RecruitRank RecruitRankPrivate = 0;
constexpr RecruitRank RecruitRankGeneral = 6;
constexpr int RecruitRankCount = 7;

// Columns of a skills row. The first four serve the controlled soldier, the
// next four every soldier run by its squad behaviour.
namespace RecruitSkill {
constexpr int ControlledRange = 0;
constexpr int ControlledFireInterval = 1;
constexpr int ControlledDamage = 2;
constexpr int ControlledScatter = 3;
constexpr int SquadRange = 4;
constexpr int SquadFireInterval = 5;
constexpr int SquadDamage = 6;
constexpr int SquadScatter = 7;
constexpr int GrenadeScatter = 8;
constexpr int SquadSpeed = 9;
constexpr int ControlledSpeed = 10;
constexpr int PlanInterval = 11;
constexpr int Regeneration = 12;
constexpr int Count = 13;

// The controlled column of a paired skill, or its squad twin.
constexpr int paired(int controlledColumn, bool controlled) {
    return controlled ? controlledColumn : controlledColumn + 4;
}
}

extern float const recruitRankSkills[RecruitRankCount][RecruitSkill::Count];

// The row of a rank. A rank beyond the table (damaged saved data) reads the
// general's row rather than memory past the table.
float const* Skills(RecruitRank r);

// One rank up; a general stays a general.
RecruitRank NextRank(RecruitRank r);

// "pv" ... "gen"; "?" for a value beyond the table.
char const* RecruitRankAbbreviation(RecruitRank r);

// A rank as read from saved data, brought into the table's range.
RecruitRank ClampRecruitRank(int64_t saved);
