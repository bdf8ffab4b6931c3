/*
 * Turns one league's games into the text of a schedule file. After checking its arguments it
 * gathers the league's undeleted games, adds an entry for the all-star date if no such game
 * exists, sorts by day and writes one GAME element for each. Dates become day numbers counted from
 * the league's start date and team ids become places in the list_schedule_teams order, so the file
 * makes sense only to a reader that uses the same order. Nothing in the league or the world is
 * changed.
 */
#include "season/engine/schedule_export.h"

#include <algorithm>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/world/league.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "platform/app_hooks.h"
#include "platform/folder.h"
#include "platform/text_file.h"
#include "season/engine/schedule_importer.h"

namespace schedule_export_impl
{
constexpr int16_t ALL_STAR_GAME = 4;

// Team ids of the whole league in file order: a team's number is its place plus one.
std::vector<int32_t> numbered_teams(const LEAGUE* league)
{
    std::vector<int32_t> ids;
    for (const SCHEDULE_TEAM_ENTRY& entry : list_schedule_teams(league, -1))
        ids.push_back(entry.team_id);
    return ids;
}

// Zero means the id is not in the list, which is why numbering starts at one. With ids 12, 5 and
// 30, team 5 has number 2.
int32_t team_number(const std::vector<int32_t>& ids, int32_t team_id)
{
    const auto at = std::find(ids.begin(), ids.end(), team_id);
    return at == ids.end() ? 0 : static_cast<int32_t>(at - ids.begin()) + 1;
}

// Year, month, day: the order the file lists games in.
int32_t day_key(const SCHEDULED_GAME* game)
{
    // April 9, 2024 becomes 20240409, so comparing the numbers compares the dates.
    return game->year * 10000 + game->month * 100 + game->day;
}
} // namespace schedule_export_impl

bool export_schedule(int32_t league_id, const FOLDER* folder, const char* file_name)
{
    using namespace schedule_export_impl;
    LEAGUE* league = db != nullptr && db->world != nullptr ? db->get_league(league_id) : nullptr;
    if (league == nullptr)
    {
        error_msgbox("export_schedule - invalid league_id");
        return false;
    }
    if (folder == nullptr)
    {
        error_msgbox("export_schedule - invalid path");
        return false;
    }
    if (file_name == nullptr || file_name[0] == '\0')
    {
        error_msgbox("export_schedule - invalid file name");
        return false;
    }
    TEXT_FILE* file = folder->open_text_file(file_name, 1, false);
    if (file == nullptr)
    {
        error_msgbox("export_schedule - could not create text file");
        return false;
    }
    const std::vector<int32_t> ids = numbered_teams(league);
    file->printf("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n\n");
    file->printf("<SCHEDULE type=\"%s\" inter_league=\"%d\" balanced_games=\"%d\" games_per_team=\"%d\"",
                 league->get_schedule_file_code(-1).c_str(), league->rules_schedule_inter_league ? 1 : 0,
                 league->rules_schedule_balanced ? 1 : 0, static_cast<int>(league->rules_schedule_games_per_team));
    // The attribute is left out altogether when no start day is forced, so its absence carries the
    // setting.
    if (league->rules_schedule_force_start_day)
        file->printf(" preferred_start_day=\"%d\"", static_cast<int>(league->rules_schedule_preferred_start_day));
    file->printf(">\n\t<GAMES>\n");

    std::vector<const SCHEDULED_GAME*> games;
    const PTRARRAY& list = db->world->scheduled_games;
    for (int32_t i = 0; i < list.count; ++i)
    {
        const auto* game = static_cast<const SCHEDULED_GAME*>(list.items[i]);
        // Played games are written too, but only as fixtures: their results do not go into the
        // file.
        if (game != nullptr && !game->deleted && game->league_id == league_id)
            games.push_back(game);
    }
    // The all-star date travels as the format's all-star GAME, so that reading the file
    // back keeps the date and adds no second break to a schedule that has one.
    SCHEDULED_GAME all_star_day;
    const bool has_all_star_game = std::any_of(games.begin(), games.end(), [](const SCHEDULED_GAME* game)
                                               { return game->game_type == ALL_STAR_GAME; });
    // An all-star game already in the list wins over the league's date, so at most one is added
    // here.
    if (league->allstar_game && league->allstar_date.is_set() && !has_all_star_game)
    {
        all_star_day.game_type = ALL_STAR_GAME;
        all_star_day.day = static_cast<uint8_t>(league->allstar_date.get_day());
        all_star_day.month = static_cast<uint8_t>(league->allstar_date.get_month());
        all_star_day.year = league->allstar_date.get_year();
        // The list holds only the address, so all_star_day has to live until the writing loop is
        // done. That is why it is declared outside this block.
        games.push_back(&all_star_day);
    }
    // Stable, so games of the same day stay in the order of the world's list.
    std::stable_sort(games.begin(), games.end(), [](const SCHEDULED_GAME* a, const SCHEDULED_GAME* b)
                     { return day_key(a) < day_key(b); });
    for (const SCHEDULED_GAME* game : games)
    {
        // The start date itself is day 1, and a game three days later is on day 4.
        const int32_t day = league->start_date.days_until(game->get_date()) + 1;
        int32_t away = 0;
        int32_t home = 0;
        // An all-star game has no clubs to look up and is written with 0 for both.
        if (game->game_type != ALL_STAR_GAME)
        {
            away = team_number(ids, game->away_team);
            home = team_number(ids, game->home_team);
            // The game is skipped after its message and the export goes on, so the answer can
            // still be true with games left out.
            if (away == 0 || home == 0)
            {
                error_msgbox("export_schedule - could not find team id");
                continue;
            }
        }
        file->printf("\t\t<GAME day=\"%d\" time=\"%d\" away=\"%d\" home=\"%d\"", static_cast<int>(day),
                     static_cast<int>(game->time), static_cast<int>(away), static_cast<int>(home));
        // Regular games, type 0, carry no type attribute.
        if (game->game_type != 0)
            file->printf(" type=\"%d\"", static_cast<int>(game->game_type));
        file->printf(" />\n");
    }
    file->printf("\t</GAMES>\n</SCHEDULE>\n");
    // The results of the single writes are not looked at, so this answer decides whether the
    // export counts as done.
    if (!close_text_file(file))
    {
        error_msgbox("export_schedule - could not write text file");
        return false;
    }
    return true;
}
