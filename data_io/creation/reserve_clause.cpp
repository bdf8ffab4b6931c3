#include "data_io/creation/reserve_clause.h"

#include <cstdlib>
#include <string>

#include "model/world/league.h"
#include "platform/folder.h"
#include "platform/kwel_string.h"
#include "platform/text_file.h"
#include "util/csv_fields.h"
#include "util/log_file.h"

namespace reserve_clause_impl
{
constexpr const char* TAG = "season_binds_players_to_clubs";
constexpr int16_t LINE_LIMIT = 255;

bool open_file(TEXT_FILE* file)
{
    FOLDER folder("$APP");
    if (!folder.set_from_path("$MYCUSTDATA") || !folder.enter("database", false))
        return false;
    if (!folder.open_text_file_into(ERA_RESERVE_CLAUSE_FILE, 0, false, file))
        return false;
    file->line_limit = LINE_LIMIT;
    return true;
}

// The year whose line a league's year takes: its own when the file has it, else the
// nearest; the answer of that line in *binds. False without a usable line.
bool find_line(int32_t year, bool* binds)
{
    TEXT_FILE file;
    if (!open_file(&file))
        return false;
    char buffer[LINE_LIMIT];
    int32_t best_year = 0;
    int32_t best_distance = 0;
    bool found = false;
    while (file.read_line(buffer))
    {
        if (buffer[0] == 0)
            continue;
        KWEL_STRING line(buffer);
        line.append(",");
        const int32_t line_year = get_csv_field_long(0, line, ",");
        const int32_t value = get_csv_field_long(1, line, ",");
        // A line from a user's or a download's file that is not a year and a 0 or 1 is
        // damaged: passed over with a word in the log.
        if (line_year <= 0 || (value != 0 && value != 1))
        {
            add_to_log_file(TAG, (std::string("Error: skipped the line \"") + buffer + "\"").c_str());
            continue;
        }
        const int32_t distance = std::abs(line_year - year);
        if (!found || distance < best_distance || (distance == best_distance && line_year < best_year))
        {
            found = true;
            best_year = line_year;
            best_distance = distance;
            *binds = value == 1;
        }
    }
    file.close();
    if (found && best_year != year)
        add_to_log_file(
            TAG, ("No line for " + std::to_string(year) + ": took " + std::to_string(best_year)).c_str());
    return found;
}
} // namespace reserve_clause_impl

bool season_binds_players_to_clubs(int32_t year)
{
    bool binds = false;
    return reserve_clause_impl::find_line(year, &binds) && binds;
}

bool era_decides_inaugural_draft(const LEAGUE& league)
{
    return !league.deleted && league.parent_league_id == 0 && !league.historical_league && !league.was_vorn6 &&
           !league.players_supplied;
}

void give_inaugural_draft_tick(LEAGUE& league, bool binds, bool drafts_otherwise)
{
    if (!era_decides_inaugural_draft(league))
        return;
    const bool draft = drafts_otherwise && !binds;
    if (draft == league.start_fantasy_draft)
        return;
    // As the tick itself does: the league's next draft is the inaugural one or none.
    league.start_fantasy_draft = draft;
    league.next_draft_type = draft ? 1 : 0;
}
