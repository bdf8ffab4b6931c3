/*
 * Sets up a team's names, frees the scouting reports it owns, and takes a player off its four
 * roster lists.
 */
#include "model/team.h"

#include "model/scouting_report.h"

TEAM::TEAM(const char* name_text, const char* abbr_text, const char* nickname_text)
    : name(name_text), abbr(abbr_text), nickname(nickname_text)
{
}

TEAM::~TEAM()
{
    for (int32_t i = 0; i < scouting_reports.count; ++i)
        delete static_cast<SCOUTING_REPORT*>(scouting_reports.items[i]);
    scouting_reports.free_all();
}

void TEAM::remove_player_from_rosters(int32_t player_id)
{
    if (player_id <= 0)
        return;
    int32_t* lists[4] = {roster, active_roster, forty_man_roster, disabled_list};
    for (int32_t* list : lists)
    {
        int32_t kept = 0;
        // kept never passes i, so packing in place overwrites no unread slot: removing 7 from 5,
        // 7, 9 leaves 5, 9, 0.
        for (int32_t i = 0; i < TEAM_ROSTER_SIZE; ++i)
            if (list[i] != player_id)
                list[kept++] = list[i];
        while (kept < TEAM_ROSTER_SIZE)
            list[kept++] = 0;
    }
}
