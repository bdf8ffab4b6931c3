/*
 * Answers lookups from two constant tables, statistic names by id and accomplishment titles by
 * category number, and gives an empty text where there is no entry. The honours tally stands apart
 * from them: it finds the players who were with a club in a year, from the run's cache when there
 * is one and otherwise from the whole database, and adds up their awards through that year. It
 * writes its results through the caller's pointers.
 */
#include "reports/history/history_catalogue.h"

#include "model/database/database.h"
#include "model/database/player_award.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "platform/app_hooks.h"
#include "reports/history/history_cache.h"

namespace history_catalogue_impl
{
struct STAT_NAME
{
    int32_t id;
    const char* name;
    const char* abbr;
};

// The team ranges have no long names: the full name is the abbreviation.
constexpr STAT_NAME STAT_NAMES[] = {
    {101, "Batting Average", "AVG"},
    {102, "On-Base Pct", "OBP"},
    {103, "Slugging Pct", "SLG"},
    {104, "On-Base plus Slugging Pct", "OPS"},
    {105, "VORP", "VORP"},
    {106, "Games", "G"},
    {107, "At-Bats", "AB"},
    {108, "Runs", "R"},
    {109, "Hits", "H"},
    {110, "Total Bases", "TB"},
    {111, "Singles", "1B"},
    {112, "Doubles", "2B"},
    {113, "Triples", "3B"},
    {114, "Home Runs", "HR"},
    {115, "RBIs", "RBI"},
    {116, "Stolen Bases", "SB"},
    {117, "Caught Stealing", "CS"},
    {118, "Walks", "BB"},
    {119, "Strikeouts", "SO"},
    {201, "Earned Run Average", "ERA"},
    {202, "Wins", "W"},
    {203, "Losses", "L"},
    {204, "Winning Percentage", "WPCT"},
    {205, "Saves", "SV"},
    {206, "Games", "G"},
    {207, "Games Started", "GS"},
    {208, "Complete Games", "CG"},
    {209, "Shutouts", "SHO"},
    {210, "Innings Pitched", "IP"},
    {211, "Hits Allowed", "H"},
    {212, "Home Runs Allowed", "HR"},
    {213, "Strikeouts", "K"},
    {214, "Bases on Balls", "BB"},
    {215, "Bases on Balls / 9 IP", "B9"},
    {216, "Hits Allowed / 9 IP", "H9"},
    {217, "Strikeouts / 9 IP", "K9"},
    {218, "VORP", "VORP"},
    {219, "Walks + Hits / IP", "WHIP"},
    {220, "Opponents AVG", "OAVG"},
    {221, "Opponents OBP", "OOBP"},
    {222, "Opponents SLG", "OSLG"},
    {223, "Opponents OPS", "OOPS"},
    {301, "Games", "G"},
    {302, "Games Started", "GS"},
    {303, "Assists", "A"},
    {304, "Putouts", "PO"},
    {305, "Total Chances", "TC"},
    {306, "Double Plays", "DP"},
    {307, "Errors", "E"},
    {308, "Fielding Percentage", "PCT"},
    {309, "Innings Played", "IP"},
    {310, "Range Factor", "RANGE"},
    {311, "Passed Balls", "PB"},
    {312, "Runners Thrown Out", "RTO"},
    {313, "Runners Thrown Out PCT", "RTOPCT"},
    {401, "W", "W"},
    {402, "L", "L"},
    {403, "WPCT", "WPCT"},
    {404, "SV", "SV"},
    {405, "ATT", "ATT"},
    {501, "AVG", "AVG"},
    {502, "OBP", "OBP"},
    {503, "SLG", "SLG"},
    {504, "AB", "AB"},
    {505, "R", "R"},
    {506, "H", "H"},
    {507, "2B", "2B"},
    {508, "3B", "3B"},
    {509, "HR", "HR"},
    {510, "BB", "BB"},
    {511, "K", "K"},
    {601, "ERA", "ERA"},
    {602, "IP", "IP"},
    {603, "H", "H"},
    {604, "R", "R"},
    {605, "ER", "ER"},
    {606, "BB", "BB"},
    {607, "K", "K"},
    {608, "BB9", "BB9"},
    {609, "H9", "H9"},
    {610, "K9", "K9"},
    {611, "WHIP", "WHIP"},
};

// Scans for the id and hands back a pointer into the table, which stays valid because the table is
// constant and static. The ids have gaps, such as 120 to 200, so an id cannot serve as an index.
const STAT_NAME* find_stat(int32_t id)
{
    for (const STAT_NAME& s : STAT_NAMES)
        if (s.id == id)
            return &s;
    return nullptr;
}

struct ACCOMPLISHMENT_TITLE
{
    const char* title;
    const char* short_title;
};

// The order is the key: category n is entry n - 1, so 5 reads entry 4, "No-Hitters". An entry put
// in the middle would shift the titles after it, and one added at the end needs the upper bound in
// find_accomplishment raised too.
constexpr ACCOMPLISHMENT_TITLE ACCOMPLISHMENT_TITLES[] = {
    {"Home Runs", "3+ HRs"},
    {"Hits", "6+ Hits"},
    {"Strikeouts", "15+ Ks"},
    {"Cycles", "Cycles"},
    {"No-Hitters", "No-Hitters"},
    {"HR Seasons", "50+ HR Seasons"},
    {"RBI Seasons", "150+ RBI Seasons"},
    {"Win Seasons", "20+ Win Seasons"},
    {"Triple Crowns", "Triple Crowns"},
    {"Milestones", "Milestones"},
    {"Hitting Streaks", "Hitting Streaks"},
};

// Both title getters share this check, so the error text comes from the caller. A type of 12 or -1
// shows it and returns null; 0 returns null without it.
const ACCOMPLISHMENT_TITLE* find_accomplishment(int32_t type, const char* message)
{
    if (type >= 1 && type <= 11)
        return &ACCOMPLISHMENT_TITLES[type - 1];
    if (type != 0)
        error_msgbox(message);
    return nullptr;
}

// The award kinds the honours tally counts.
constexpr uint8_t AWARD_PITCHER = 4, AWARD_HITTER = 5, AWARD_ROOKIE = 6, AWARD_FIELDER = 7, AWARD_ALL_STAR = 9;
} // namespace history_catalogue_impl

// Both ends are inclusive. The ranges must be kept in step with STAT_NAMES, which has a row for
// each id from first to last, so that a walk over them meets no unnamed statistic.
const HISTORY_STAT_RANGE HISTORY_STAT_RANGES[6] = {{101, 119}, {201, 223}, {301, 313},
                                                   {401, 405}, {501, 511}, {601, 611}};

KWEL_STRING get_history_stat_name(int32_t stat_id)
{
    const auto* s = history_catalogue_impl::find_stat(stat_id);
    return KWEL_STRING(s ? s->name : "");
}

KWEL_STRING get_history_stat_abbr(int32_t stat_id)
{
    const auto* s = history_catalogue_impl::find_stat(stat_id);
    return KWEL_STRING(s ? s->abbr : "");
}

bool is_history_stat_id(int32_t stat_id)
{
    return history_catalogue_impl::find_stat(stat_id) != nullptr;
}

KWEL_STRING get_accomplishments_title(int32_t accomplishment_type)
{
    const auto* a = history_catalogue_impl::find_accomplishment(
        accomplishment_type, "get_accomplishments_title - unknown accomplishment_type");
    return KWEL_STRING(a ? a->title : "");
}

KWEL_STRING get_accomplishments_short_title(int32_t accomplishment_type)
{
    const auto* a = history_catalogue_impl::find_accomplishment(
        accomplishment_type, "get_accomplishments_title - unknown accomplishment_type");
    return KWEL_STRING(a ? a->short_title : "");
}

// The six pointers are written without a check, so all must be valid. An award's club is not
// looked at: one won with another club of the same league counts too.
void count_team_year_honours(int32_t year, int32_t team_id, int32_t* all_stars, int32_t* all_stars_to_date,
                             int32_t* batting_awards, int32_t* pitching_awards, int32_t* rookie_awards,
                             int32_t* fielding_awards)
{
    using namespace history_catalogue_impl;
    *all_stars = *all_stars_to_date = *batting_awards = *pitching_awards = *rookie_awards = *fielding_awards = 0;
    const TEAM* team = db ? db->get_team(team_id) : nullptr;
    // The counters are already zeroed here, so a missing database or team leaves zeros and not the
    // caller's old values.
    if (team == nullptr)
        return;
    const int32_t league_id = team->league_id;
    // In a report run a past or running year asks only the club's players, found once
    // for all its pages; the current season by 0 may know a player by his game lines.
    HISTORY_CACHE* cache = year > 0 ? get_history_cache(db->get_league(league_id)) : nullptr;
    // Points at the cache's own list, with null meaning a walk over the database. The count and
    // the item fetch below both test this pointer, so they cannot come from different lists.
    const std::vector<PLAYER*>* club_players = cache != nullptr ? &cache->get_players_of_team(team_id) : nullptr;
    const int32_t count = club_players != nullptr ? static_cast<int32_t>(club_players->size()) : db->players.count;
    for (int32_t i = 0; i < count; ++i)
    {
        auto* player = club_players != nullptr ? (*club_players)[static_cast<size_t>(i)]
                                               : static_cast<PLAYER*>(db->players.items[i]);
        // The club list spans all years, so each player still has to be asked about this one.
        if (player == nullptr || !player->has_played_for_team_in_year(team_id, year))
            continue;
        for (int32_t k = 0; k < player->awards.count; ++k)
        {
            const auto* award = static_cast<const PLAYER_AWARD*>(player->awards.items[k]);
            // For the year 2001 an award of 1998 passes and one of 2003 does not; awards from a
            // league other than the club's present one are left out.
            if (award == nullptr || award->year > year || award->league_id != league_id)
                continue;
            switch (award->award_id)
            {
            // An All-Star pick feeds two counters: picks in 1999, 2000 and 2001 add 3 to the
            // running total for 2001 and 1 to that year's own. The other kinds have a running
            // total alone.
            case AWARD_ALL_STAR:
                ++*all_stars_to_date;
                if (award->year == year)
                    ++*all_stars;
                break;
            case AWARD_HITTER:
                ++*batting_awards;
                break;
            case AWARD_PITCHER:
                ++*pitching_awards;
                break;
            case AWARD_ROOKIE:
                ++*rookie_awards;
                break;
            case AWARD_FIELDER:
                ++*fielding_awards;
                break;
            default:
                break;
            }
        }
    }
}
