/*
 * Names the dump profiles and their numbered items, and writes a profile file with default values.
 * An item's id is its position in the name list, which both the name lookup and the writer rely
 * on. The writer pairs each name with 0 or 1 in a SETTINGS_PROFILE and saves it; the overload
 * without a folder takes the one of the open game and hands over to the first.
 */
#include "data_io/sql_dump/dump_profiles.h"

#include <string>

#include "model/database/database.h"
#include "platform/folder.h"
#include "util/settings_profile.h"

// The order of the formats is not the same in each group: access stands at 0, 4 and 7. A position
// therefore cannot be worked out from group and format.
const char* const DUMP_PROFILE_NAMES[9] = {
    "db_dump_standard_access", "db_dump_standard_mysql", "db_dump_standard_csv",
    "db_monthly_dump_csv",     "db_monthly_dump_access", "db_monthly_dump_mysql",
    "db_yearly_dump_csv",      "db_yearly_dump_access",  "db_yearly_dump_mysql",
};

namespace
{
// A name inserted in the middle shifts the id of every later item, and a name too few still
// compiles, leaving a null pointer at the end. These are item labels, not table names:
// "players_career_batting" here is the table "players_career_batting_stats".
constexpr const char* ITEM_NAMES[DUMP_PROFILE_ITEMS] = {
    "Replace accents",
    "Dump only cities in use",
    "Dump only nations in use",
    "leagues_basic",
    "league_events",
    "league_history",
    "league_history_all_star",
    "league_history_batting_stats",
    "league_history_pitching_stats",
    "league_history_fielding_stats",
    "league_playoff_fixtures",
    "league_playoffs",
    "sub_leagues",
    "divisions",
    "team_relations",
    "games_basic",
    "games_score",
    "human_managers_basic",
    "human_managers_history_basic",
    "human_managers_batting_stats",
    "human_managers_pitching_stats",
    "human_managers_fielding_stats",
    "human_managers_record",
    "human_managers_financials",
    "coaches",
    "parks",
    "nations",
    "cities",
    "players_basic",
    "players_batting",
    "players_pitching",
    "players_fielding",
    "players_roster_status",
    "players_contract",
    "players_contract_extension",
    "players_player_value",
    "players_career_batting",
    "players_game_batting",
    "players_individual_batting_stats",
    "players_at_bat_batting_stats",
    "players_career_pitching",
    "players_game_pitching",
    "players_career_fielding",
    "players_awards",
    "players_streak",
    "players_league_leader",
    "teams_basic",
    "teams_batting_stats",
    "teams_pitching_stats",
    "teams_bullpen_pitching_stats",
    "teams_starting_pitching_stats",
    "teams_fielding_stats",
    "teams_record",
    "teams_financials",
    "teams_last_financials",
    "teams_affiliated_teams",
    "teams_roster",
    "teams_roster_staff",
    "team_history_basic",
    "team_history_batting_stats",
    "team_history_pitching_stats",
    "team_history_fielding_stats",
    "team_history_record",
    "team_history_financials",
};
} // namespace

const char* get_dump_profile_item_name(int32_t id)
{
    return id >= 0 && id < DUMP_PROFILE_ITEMS ? ITEM_NAMES[id] : "";
}

int32_t write_default_dump_profile(const FOLDER& settings_folder, const char* profile_name)
{
    // Tested before the std::string is built, which must not be given a null pointer.
    if (profile_name == nullptr || *profile_name == '\0')
        return 0;
    SETTINGS_PROFILE profile;
    profile.set_file(settings_folder, (std::string(profile_name) + ".cfg").c_str());
    // Ids 0 to 2 get 0 and ids 3 to 63 get 1.
    for (int32_t id = 0; id < DUMP_PROFILE_ITEMS; ++id)
        profile.add_item(id, ITEM_NAMES[id], id < DUMP_FIRST_TABLE_SWITCH ? 0 : 1);
    return profile.save() ? 1 : 0;
}

int32_t write_default_dump_profile(const char* profile_name)
{
    // The game is tested before its folder, and both before the folder is dereferenced for the
    // call below.
    if (db == nullptr || db->settings_folder == nullptr)
        return 0;
    return write_default_dump_profile(*db->settings_folder, profile_name);
}
