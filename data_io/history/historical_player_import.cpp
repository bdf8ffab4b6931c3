// The import of one real player into a running game: the commissioner types his id and
// a season, and he joins the league the user sees as a free agent, rated on his lines
// around that season against the fielding of the game's own players.
#include <cctype>
#include <string>

#include "data_io/history/historical_columns.h"
#include "data_io/history/historical_database_file.h"
#include "data_io/history/historical_files.h"
#include "data_io/history/historical_importer.h"
#include "model/database/database.h"
#include "model/people/scouting_tasks.h"
#include "model/players/basic_fielding_stats.h"
#include "model/players/player.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "platform/app_hooks.h"

namespace historical_player_import_impl
{
// The cast to unsigned char matters: std::tolower is undefined for a negative value, which a plain
// char above 0x7F can be.
std::string lower_case(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}
} // namespace historical_player_import_impl

namespace hpii = historical_player_import_impl;

// Fills the importer's record sets with the rows of one player, so that create_player can then
// work as it does for a whole league. The master record comes first, because the ids found there
// choose the rows of every later read. The first read that fails ends the selection with false.
bool HISTORICAL_IMPORTER::select_player()
{
    HISTORICAL_IMPORT_OPTIONS& o = database->historical_import_options;
    const std::string wanted = hpii::lower_case(o.historical_player_id.c_str());
    // The option keeps the lower-case form, so the stored id may differ in case from the one
    // typed.
    o.historical_player_id = wanted.c_str();
    const int32_t y = year;
    HISTORICAL_FILES csv(o.source_folder.get_path());
    HISTORICAL_DATABASE_FILE packed;
    // Four step calls follow on the way to success: after the master record, the batting and
    // pitching, the fielding, and the honours.
    show_progress("Loading Database", 4);
    HISTORICAL_RECORD_READER* files = open_records(&csv, &packed);
    if (files == nullptr)
        return false;

    master_rows.clear();
    player_ids.clear();
    if (!files->read_rows(
            HISTORICAL_MASTER,
            [&wanted](const HISTORICAL_RECORD& r) { return hpii::lower_case(r.field(MASTER_COL::PLAYER_ID)) == wanted; },
            &master_rows))
        return fail(files->get_error());
    // An empty id would match master rows whose id is blank, so it is refused even when rows were
    // found.
    if (master_rows.empty() || wanted.empty())
    {
        master_rows.clear();
        return fail("HISTORICAL_IMPORTER::select_player - no player " + wanted.substr(0, HISTORICAL_ID_LIMIT));
    }
    // The ids are kept as the master file spells them, not in lower case, because the reads below
    // compare them exactly.
    for (const HISTORICAL_ROW& row : master_rows)
        player_ids.insert(std::string(row.field(MASTER_COL::PLAYER_ID)));
    app_hooks().step_progress_bar();

    // His lines of the window; his honours only up to the season, as a later one was not
    // won yet at the age he joins with.
    auto read = [&](HISTORICAL_SOURCE source, HISTORICAL_RECORD_SET& set, int32_t year_field, int32_t id_field,
                    bool honour)
    {
        // Rows of an earlier import must go first, or they would be indexed together with his.
        set.rows.clear();
        const bool ok = files->read_rows(
            source,
            [&, year_field, id_field, honour](const HISTORICAL_RECORD& r)
            {
                const int32_t row_year = r.field_year(year_field);
                // For the season 1985 his lines run from 1960 to 2010, but his honours stop at
                // 1985.
                return row_year >= y - 25 && row_year <= (honour ? y : y + 25) &&
                       player_ids.count(std::string(r.field(id_field))) != 0;
            },
            &set.rows);
        if (!ok)
            return fail(files->get_error());
        // Indexed only once the rows are complete, on the same id column the filter tested; the
        // import looks his rows up by player.
        set.index(id_field);
        return true;
    };
    if (!read(HISTORICAL_BATTING, batting, BATTING_COL::YEAR, BATTING_COL::PLAYER_ID, false) ||
        !read(HISTORICAL_PITCHING, pitching, PITCHING_COL::YEAR, PITCHING_COL::PLAYER_ID, false))
        return false;
    app_hooks().step_progress_bar();
    if (!read(HISTORICAL_FIELDING, fielding, FIELDING_COL::YEAR, FIELDING_COL::PLAYER_ID, false) ||
        !read(HISTORICAL_FIELDING_OF, outfield, FIELDING_OF_COL::YEAR, FIELDING_OF_COL::PLAYER_ID, false))
        return false;
    // The neutral sets are read only when they are used; the line imports skip their second pass
    // otherwise.
    if (use_neutralized_stats &&
        (!read(HISTORICAL_BATTING2, neutral_batting, BATTING_COL::YEAR, BATTING_COL::PLAYER_ID, false) ||
         !read(HISTORICAL_PITCHING2, neutral_pitching, PITCHING_COL::YEAR, PITCHING_COL::PLAYER_ID, false) ||
         !read(HISTORICAL_FIELDING2, neutral_fielding, FIELDING_COL::YEAR, FIELDING_COL::PLAYER_ID, false) ||
         !read(HISTORICAL_FIELDING_OF2, neutral_outfield, FIELDING_OF_COL::YEAR, FIELDING_OF_COL::PLAYER_ID, false)))
        return false;
    app_hooks().step_progress_bar();
    if (!read(HISTORICAL_ALLSTAR, allstars, ALLSTAR_COL::YEAR, ALLSTAR_COL::PLAYER_ID, true) ||
        !read(HISTORICAL_AWARDS, awards, AWARD_COL::YEAR, AWARD_COL::PLAYER_ID, true))
        return false;
    app_hooks().step_progress_bar();
    close_progress();
    return true;
}

// Makes the running game's own players the measure a newcomer is rated against: their fielding
// lines are summed by position into league_fielding, and each position gets its plays per nine
// innings. It has to run before rate_player_fielding, which divides his range by these.
void HISTORICAL_IMPORTER::sum_game_fielding()
{
    for (FIELDING_STATS& total : league_fielding)
        total = FIELDING_STATS();
    const int32_t now = database->world != nullptr ? database->world->date.get_year() : year;
    auto add_lines = [&](bool any_year)
    {
        for (int32_t i = 0; i < database->active_players.count; ++i)
        {
            const auto* player = static_cast<const PLAYER*>(database->active_players.items[i]);
            for (int32_t k = 0; k < player->yearly_fielding_records.count; ++k)
            {
                const auto* line = static_cast<const BASIC_FIELDING_STATS*>(player->yearly_fielding_records.items[k]);
                // The position is the index into league_fielding, so a line outside 0 to 10 is
                // left out.
                if (line->position < 0 || line->position > 10)
                    continue;
                // In a game standing in 2024 the first pass takes the lines of 2023 and 2024.
                if (any_year || line->year == now || line->year == now - 1)
                    add_league_fielding(league_fielding[line->position], *line);
            }
        }
    };
    // The putouts at first base stand for the whole league in the test that follows: none there
    // means the recent seasons hold nothing to measure by.
    add_lines(false);
    // A game without fielding of the last two seasons (a new game's first spring) measures
    // against all the fielding its players have.
    if (league_fielding[3].po == 0 && database->active_players.count > 0)
        add_lines(true);
    // With 300 putouts, 450 assists and 100 double plays in 1275 innings the range is 850 * 9 /
    // 1275 = 6.0. A position without innings is passed over, as it would divide by zero.
    for (int32_t p = 1; p <= 9; ++p)
        if (league_fielding[p].ip != 0)
            league_fielding[p].range =
                (league_fielding[p].a + league_fielding[p].po + league_fielding[p].dp) * 9.0 / league_fielding[p].ip;
}

// Selects the player, measures the game's fielding, creates him and moves his birth date into the
// game's present. It returns true only when a player with an id was made, and leaves that id in
// player_id.
bool HISTORICAL_IMPORTER::import_historical_players()
{
    if (database == nullptr || database->world == nullptr)
        return fail("HISTORICAL_IMPORTER::import_historical_players - no game to import into");
    APP_BATCH_SCOPE batch;
    // Set before select_player, which counts its window of seasons from it.
    year = database->historical_import_options.start_year;
    if (!select_player())
        return false;
    const int32_t shown = database_persistence_hooks().get_current_league_id(database);
    LEAGUE* league = database->get_league(shown);
    if (league == nullptr)
        return fail("HISTORICAL_IMPORTER::import_historical_players - no league to import into");
    // The player joins an existing league: a failure must not take it away with him.
    league_id = league->league_id;
    // create_player reads the league from the options when it sets the draft league, so both must
    // name the same one.
    database->historical_import_options.league_id = league_id;
    import_league_averages(false);
    sum_game_fielding();

    const int32_t world_year = database->world->date.get_year();
    std::vector<PLAYER*> made;
    for (const HISTORICAL_ROW& master : master_rows)
    {
        PLAYER* player = create_player(master);
        if (player == nullptr)
        {
            // Undoes the players already added. The one that failed is not among them, as
            // create_player deletes him itself. The others are marked deleted here and not freed.
            for (PLAYER* p : created_players)
            {
                database->remove_active_player(p);
                p->set_deleted(true);
            }
            created_players.clear();
            database->invalidate_free_slot_hints();
            league_id = 0;
            return fail("HISTORICAL_IMPORTER::import_historical_players - cannot add the player");
        }
        player->free_agent = 1;
        player->league_id = league_id;
        rate_player_fielding(player);
        scout_player(player->id, -1, false, true);
        // He comes in at the age he had in the season typed.
        const int32_t born = player->date_of_birth.get_year() + world_year - year;
        // Born in 1960 and typed with the season 1985, he gets 1999 as his birth year in a game
        // standing in 2024: 25 in both. Day and month stay, and 29 February cannot turn up in a
        // common year, as create_player has made it the 28th.
        player->date_of_birth.set_date(player->date_of_birth.get_day(), player->date_of_birth.get_month(),
                                       static_cast<int16_t>(born));
        // create_player counted his age at the start of the typed season, so it is taken again
        // from the moved birth date before his values are calculated.
        player->update_age(database->world->date);
        player->calculate_values(nullptr, nullptr, false, false);
        made.push_back(player);
    }
    player_id = made.empty() ? 0 : made.front()->id;
    return player_id != 0;
}
