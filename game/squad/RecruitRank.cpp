/*
 * Holds the skill values of each rank and the helpers that keep a rank within the table.
 */
#include "game/squad/RecruitRank.h"

// Rows are indexed by rank, lowest first, and columns by RecruitSkill, so the order must match
// both.
float const recruitRankSkills[RecruitRankCount][RecruitSkill::Count] = {
    {160, 0.15f, 0.22f, 25, 160, 0.25f, 0.22f, 35, 50, 170, 190, 0.4f, 0.1f},
    {164, 0.14f, 0.24f, 25, 164, 0.24f, 0.24f, 35, 45, 175, 192, 0.36f, 0.11f},
    {168, 0.13f, 0.26f, 20, 168, 0.23f, 0.26f, 30, 40, 180, 194, 0.32f, 0.12f},
    {172, 0.12f, 0.28f, 15, 172, 0.22f, 0.28f, 25, 30, 185, 196, 0.28f, 0.13f},
    {176, 0.11f, 0.3f, 10, 176, 0.21f, 0.3f, 20, 20, 190, 198, 0.26f, 0.14f},
    {180, 0.1f, 0.32f, 5, 180, 0.2f, 0.32f, 15, 10, 195, 200, 0.24f, 0.15f},
    {184, 0.09f, 0.34f, 2, 184, 0.19f, 0.34f, 12, 5, 200, 200, 0.22f, 0.16f},
};

// Clamping first keeps the row index in range.
float const* Skills(RecruitRank r) { return recruitRankSkills[ClampRecruitRank(r)]; }

// The top rank returns itself, so repeated promotion stops there.
RecruitRank NextRank(RecruitRank r) { return r >= RecruitRankGeneral ? RecruitRankGeneral : RecruitRank(r + 1); }

char const* RecruitRankAbbreviation(RecruitRank r) {
    static char const* const names[RecruitRankCount] = {"pv", "sgt", "cpt", "lt", "maj", "col", "gen"};
    return r < RecruitRankCount ? names[r] : "?";
}

// The wide parameter lets the range check precede the narrowing cast: -5 becomes the lowest rank.
RecruitRank ClampRecruitRank(int64_t saved) {
    if (saved < RecruitRankPrivate)
        return RecruitRankPrivate;
    if (saved > RecruitRankGeneral)
        return RecruitRankGeneral;
    return RecruitRank(saved);
}
