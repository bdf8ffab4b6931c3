// The real debutants of a season: the draft pool of a league that takes its rookies from
// the historical database, or, in a league without an amateur draft, newcomers who join
// the clubs they really debuted with.
#include <cctype>
#include <cstring>
#include <filesystem>
#include <string>

#include "data_io/history/historical_columns.h"
#include "data_io/history/historical_database_file.h"
#include "data_io/history/historical_files.h"
#include "data_io/history/historical_importer.h"
#include "model/database/database.h"
#include "model/people/scouting_tasks.h"
#include "model/players/basic_fielding_stats.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "platform/app_hooks.h"
#include "platform/folder.h"
#include "platform/ptrarray.h"
#include "platform/translation.h"
#include "util/pending_alert.h"
#include "util/safe_file_name.h"

namespace historical_draft_pool_impl
{
// The year of a debut date written either year-month-day or month/day/year.
int32_t debut_year(std::string_view text)
{
    if (const size_t slash = text.rfind('/'); slash != std::string_view::npos)
        text.remove_prefix(slash + 1);
    return parse_leading_long(text);
}

// The photo name of a player: "A. B." and "D'Orsay Jr." give "a_b_d_orsay_jr".
std::string photo_name(const char* first, const char* last)
{
    std::string name = std::string(first) + "_" + last;
    std::string out;
    for (const char c : name)
    {
        if (c == '.')
            continue;
        out.push_back(c == ' ' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    return make_safe_file_name(out.c_str()).c_str();
}

// Copies a photo only when it is a regular file inside the photos folder: a link there
// would otherwise be copied as a link and make the report pages send what it points at.
bool copy_photo(const FOLDER& photos, const FOLDER& images, const std::string& name)
{
    std::error_code code;
    const std::filesystem::path path = std::filesystem::path(photos.path_text()) / name;
    if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(path, code)))
        return false;
    return photos.copy_file(name.c_str(), images, name.c_str());
}
} // namespace historical_draft_pool_impl

namespace hdpi = historical_draft_pool_impl;

bool HISTORICAL_IMPORTER::select_draft_class()
{
    const HISTORICAL_IMPORT_OPTIONS& o = database->historical_import_options;
    const int32_t y = year;
    HISTORICAL_FILES csv(o.source_folder.get_path());
    HISTORICAL_DATABASE_FILE packed;
    show_progress("Loading Database", 4);
    HISTORICAL_RECORD_READER* files = open_records(&csv, &packed);
    if (files == nullptr)
        return false;
    if (!used_packed_file && !csv.has(HISTORICAL_MASTER))
    {
        raise_pending_alert(
            translate("Could not find Historical Database! Please check your database path in the league options!"), 21);
        return fail("HISTORICAL_IMPORTER::select_draft_class - no master file in the historical folder");
    }
    master_rows.clear();
    player_ids.clear();
    if (!files->read_rows(
            HISTORICAL_MASTER,
            [y](const HISTORICAL_RECORD& r) { return hdpi::debut_year(r.field(MASTER_COL::DEBUT)) == y; },
            &master_rows))
        return fail(files->get_error());
    for (const HISTORICAL_ROW& row : master_rows)
        player_ids.insert(std::string(row.field(MASTER_COL::PLAYER_ID)));
    if (master_rows.empty())
        return fail("HISTORICAL_IMPORTER::select_draft_class - nobody debuted in " + std::to_string(y));
    app_hooks().step_progress_bar();
    auto read = [&](HISTORICAL_SOURCE source, HISTORICAL_RECORD_SET& set, int32_t year_field, int32_t id_field)
    {
        set.rows.clear();
        const bool ok = files->read_rows(
            source,
            [&, year_field, id_field](const HISTORICAL_RECORD& r)
            {
                const int32_t row_year = r.field_year(year_field);
                return row_year >= y - 25 && row_year <= y + 25 && player_ids.count(std::string(r.field(id_field))) != 0;
            },
            &set.rows);
        if (!ok)
            return fail(files->get_error());
        set.index(id_field);
        app_hooks().step_progress_bar();
        return true;
    };
    if (!read(HISTORICAL_BATTING, batting, BATTING_COL::YEAR, BATTING_COL::PLAYER_ID) ||
        !read(HISTORICAL_PITCHING, pitching, PITCHING_COL::YEAR, PITCHING_COL::PLAYER_ID) ||
        !read(HISTORICAL_FIELDING, fielding, FIELDING_COL::YEAR, FIELDING_COL::PLAYER_ID) ||
        !read(HISTORICAL_FIELDING_OF, outfield, FIELDING_OF_COL::YEAR, FIELDING_OF_COL::PLAYER_ID))
        return false;
    if (use_neutralized_stats &&
        (!read(HISTORICAL_BATTING2, neutral_batting, BATTING_COL::YEAR, BATTING_COL::PLAYER_ID) ||
         !read(HISTORICAL_PITCHING2, neutral_pitching, PITCHING_COL::YEAR, PITCHING_COL::PLAYER_ID) ||
         !read(HISTORICAL_FIELDING2, neutral_fielding, FIELDING_COL::YEAR, FIELDING_COL::PLAYER_ID) ||
         !read(HISTORICAL_FIELDING_OF2, neutral_outfield, FIELDING_OF_COL::YEAR, FIELDING_OF_COL::PLAYER_ID)))
        return false;
    close_progress();
    return true;
}

bool HISTORICAL_IMPORTER::create_draft_pool(bool sign_with_real_team)
{
    if (database == nullptr || database->world == nullptr)
        return fail("HISTORICAL_IMPORTER::create_draft_pool - no game to import into");
    APP_BATCH_SCOPE batch;
    year = database->historical_import_options.start_year;
    LEAGUE* league = database->get_league(database->historical_import_options.league_id);
    if (league == nullptr)
        return fail("HISTORICAL_IMPORTER::create_draft_pool - the league is missing");
    if (!select_draft_class())
        return false;
    league_id = league->league_id;
    import_league_averages(false);
    // The season the game's own fielding is measured in: the last one played.
    const int32_t reference = league->season_year - (league->league_state < 2 ? 1 : 0);
    PTRARRAY teams(30);
    league->get_teams(&teams);
    // His club of the season by its code, for the lines and for the signing.
    team_by_code.clear();
    for (int32_t i = 0; i < teams.count; ++i)
        if (const auto* team = static_cast<const TEAM*>(teams.items[i]); team != nullptr && team->historical_id.length() != 0)
            team_by_code.emplace(team->historical_id.c_str(), team->team_id);

    const int32_t world_year = database->world->date.get_year();
    show_progress("Importing Players", static_cast<int32_t>(master_rows.size() / 10));
    std::vector<PLAYER*> pool;
    for (size_t i = 0; i < master_rows.size(); ++i)
    {
        PLAYER* player = create_player(master_rows[i]);
        if (player == nullptr)
            break;
        pool.push_back(player);
        player->free_agent = 1;
        player->league_id = league_id;
        int32_t born = player->date_of_birth.get_year() + world_year - year;
        if (sign_with_real_team)
        {
            TEAM* club = nullptr;
            for (int32_t t = 0; t < teams.count && club == nullptr; ++t)
            {
                auto* team = static_cast<TEAM*>(teams.items[t]);
                const bool keyless = player->historical_team_id.length() == 0;
                if (team != nullptr && (keyless ? team->historical_id.length() == 0
                                                : std::strcmp(team->historical_id.c_str(), player->historical_team_id.c_str()) == 0))
                    club = team;
            }
            if (club != nullptr)
                club->sign_free_agent(player, nullptr, 0, false, true, true);
            player->draft_eligible = 0;
        }
        else
        {
            player->draft_eligible = 1;
            player->draft_league_id = league_id;
            // In the pool the year before his debut, at the age he had then.
            ++born;
        }
        player->date_of_birth.set_date(player->date_of_birth.get_day(), player->date_of_birth.get_month(),
                                       static_cast<int16_t>(born));
        player->update_age(database->world->date);
        player->college = player->age > 19 ? 1 : 0;
        if (i % 10 == 0)
            app_hooks().step_progress_bar();
    }

    show_progress("Calculating Player Ratings", 0);
    for (FIELDING_STATS& total : league_fielding)
        total = FIELDING_STATS();
    league_catcher_throws = FIELDING_STATS();
    for (int32_t i = 0; i < database->active_players.count; ++i)
    {
        const auto* player = static_cast<const PLAYER*>(database->active_players.items[i]);
        for (int32_t k = 0; k < player->real_fielding_records.count; ++k)
        {
            const auto* line = static_cast<const BASIC_FIELDING_STATS*>(player->real_fielding_records.items[k]);
            if (line->year == reference && line->position >= 0 && line->position <= 10)
                add_league_fielding(league_fielding[line->position], *line);
        }
        // A newcomer's throwing is summed over the seasons about his first (the fielding
        // basis), where the season last played may hold none of his: the league's
        // catchers are summed over the same seasons from their real lines.
        add_catcher_throws(use_neutralized_stats ? player->neutral_fielding_records : player->real_fielding_records);
    }
    for (int32_t p = 1; p <= 9; ++p)
        if (league_fielding[p].ip != 0)
            league_fielding[p].range =
                (league_fielding[p].a + league_fielding[p].po + league_fielding[p].dp) * 9.0 / league_fielding[p].ip;
    for (PLAYER* player : pool)
        rate_player_fielding(player);
    league_catcher_throws = FIELDING_STATS();
    // A league that rebuilds its ratings each season rates its newcomers by the same
    // rules, against the same league of the season they come into.
    if (const LEAGUE* league = database->get_league(league_id); league != nullptr && league->rules_recalc_ratings)
        recalculate_league_ratings(league_id, year, &pool);
    for (PLAYER* player : pool)
    {
        player->calculate_values(nullptr, nullptr, false, false);
        scout_player(player->id, -1, false, true);
    }

    // Their photos, when the user keeps them, go with the game's report pages.
    show_progress("Copying Images", static_cast<int32_t>(pool.size() / 2));
    const FOLDER photos("$MYCUSTDATA/photos");
    for (size_t i = 0; i < pool.size(); ++i)
    {
        PLAYER* player = pool[i];
        if (player->historical_id.length() != 0 && database->html_images_folder != nullptr)
        {
            const std::string name = hdpi::photo_name(player->get_first_name(), player->get_last_name());
            if (!hdpi::copy_photo(photos, *database->html_images_folder, name + ".png"))
                hdpi::copy_photo(photos, *database->html_images_folder, name + ".jpg");
        }
        if (i % 2 == 0)
            app_hooks().step_progress_bar();
    }
    close_progress();
    created_count = static_cast<int32_t>(pool.size());
    return true;
}
