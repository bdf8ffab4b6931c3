#include "reports/report_sets/report_site_changes.h"

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string_view>
#include <type_traits>
#include <utility>

#include "model/database/database.h"
#include "model/database/player_league_leader.h"
#include "model/database/player_summary.h"
#include "model/mail/mail_message.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/people/scouting_tasks.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/basic_fielding_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/batting_stats.h"
#include "model/players/fielding_stats.h"
#include "model/players/pitching_stats.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/division.h"
#include "model/world/league.h"
#include "model/world/scheduled_game.h"
#include "model/world/sub_league.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "platform/folder_scan.h"
#include "platform/ptrarray.h"
#include "reports/frame/report_page_frame.h"
#include "reports/person/player_report.h"
#include "reports/report_sets/report_page_marks.h"
#include "reports/report_sets/report_state_stream.h"
#include "reports/team/scouted_ratings_tables.h"
#include "util/open_game.h"
#include "util/txt_file_cache.h"
#include "util/vocabulary_texts.h"

namespace report_site_changes_impl
{
std::map<std::string, REPORT_SITE_SNAPSHOT> snapshots;

int32_t day_number(int32_t year, int32_t month, int32_t day)
{
    return year * 10000 + month * 100 + day;
}

int32_t day_number(const CALENDAR_DATE& date)
{
    return day_number(date.get_year(), date.get_month(), date.get_day());
}

// What a run saw of a game. A played game the schedule dropped stays one the site lists
// (the game that decides a series early drops with the series' unplayed games, before
// its own end marks it played): the update writes its log as a full run does, once.
constexpr uint8_t PLAYED_NOT = 0, PLAYED_LISTED = 1, PLAYED_DROPPED = 2;

uint8_t played_state(const SCHEDULED_GAME& game)
{
    if (!game.played)
        return PLAYED_NOT;
    return game.deleted ? PLAYED_DROPPED : PLAYED_LISTED;
}

// The id in a history file's name: "league_3_news.txt" gives ("league", 3).
bool parse_text_file_name(const std::string& name, std::string* kind, int32_t* id)
{
    const size_t first = name.find('_');
    if (first == std::string::npos)
        return false;
    *kind = name.substr(0, first);
    char* end = nullptr;
    const long value = std::strtol(name.c_str() + first + 1, &end, 10);
    if (end == name.c_str() + first + 1 || value <= 0 || value > INT32_MAX)
        return false;
    *id = static_cast<int32_t>(value);
    return true;
}

void mark_team(REPORT_SITE_CHANGES& changes, const DATABASE& database, int32_t team_id)
{
    if (const TEAM* team = database.get_team(team_id))
    {
        changes.teams.insert(team_id);
        changes.leagues.insert(team->league_id);
    }
}
} // namespace report_site_changes_impl

bool REPORT_SITE_SNAPSHOT::is_of(const DATABASE* database) const
{
    return taken && database != nullptr && database->instance_serial == database_serial;
}

void REPORT_SITE_SNAPSHOT::clear()
{
    *this = REPORT_SITE_SNAPSHOT();
}

std::map<std::string, REPORT_SITE_SNAPSHOT::FILE_STATE> REPORT_SITE_SNAPSHOT::read_text_files()
{
    std::map<std::string, FILE_STATE> files;
    flush_txt_file_cache();
    // Each folder's history files are named for its kind. The game logs beside the
    // league files (thousands by mid-season) mark nothing, so the scan passes over them
    // by name without reading their status.
    static constexpr struct
    {
        OPEN_GAME_FOLDER folder;
        const char* prefix;
    } FOLDERS[] = {{OPEN_GAME_FOLDER_TXT_LEAGUES, "league_"},
                   {OPEN_GAME_FOLDER_TXT_TEAMS, "team_"},
                   {OPEN_GAME_FOLDER_TXT_PLAYERS, "player_"}};
    for (const auto& [which, prefix] : FOLDERS)
    {
        const FOLDER* folder = get_open_game_folder(which);
        if (folder == nullptr)
            continue;
        // The scan reads each file's status already: a second look per file would double
        // the calls on every update. Its entries are taken as they come, with no copy of
        // the folder's path into each; they come in name order, so each goes in at the end.
        FOLDER_SCAN* scan = folder->begin_scan(prefix, false, FOLDER_MATCH_BEGIN, true);
        if (scan == nullptr)
            continue;
        FOLDER_SCAN_ENTRY entry;
        while (scan->get_next_entry(&entry))
            if (!entry.info.is_folder)
                files.insert_or_assign(files.end(), entry.name,
                                       FILE_STATE{entry.info.size, entry.info.modified});
        scan->destroy();
    }
    return files;
}

std::map<int32_t, uint64_t> REPORT_SITE_SNAPSHOT::read_messages(const DATABASE& database)
{
    std::map<int32_t, uint64_t> texts;
    for (int32_t i = 0; i < database.messages.count; ++i)
        if (const auto* mail = static_cast<const MAIL_MESSAGE*>(database.messages.items[i]))
        {
            const std::hash<std::string> hash;
            texts[mail->message_id] =
                hash(mail->subject.c_str()) ^ (hash(mail->body.c_str()) << 1) ^ mail->deleted;
        }
    return texts;
}

std::map<int32_t, REPORT_SITE_SNAPSHOT::PLAYER_PRINTS>
REPORT_SITE_SNAPSHOT::read_players(const DATABASE& database, const std::vector<int32_t>* only,
                                   const std::map<int32_t, PLAYER_PRINTS>* before)
{
    std::map<int32_t, PLAYER_PRINTS> prints;
    std::map<int32_t, const LEAGUE*> leagues;
    if (database.world != nullptr)
        for (int32_t i = 0; i < database.world->leagues.count; ++i)
            if (const auto* league = static_cast<const LEAGUE*>(database.world->leagues.items[i]))
                leagues.emplace(league->league_id, league);
    const auto find_league = [&leagues](int32_t id) -> const LEAGUE*
    {
        auto at = leagues.find(id);
        return at == leagues.end() ? nullptr : at->second;
    };
    // The scales' words of each rating, found once a call: thousands of men's pages show
    // some forty ratings each from a few hundred values.
    std::vector<uint64_t> scale_words[2];
    std::vector<uint8_t> scale_found[2];
    const auto rating_words = [&scale_words, &scale_found](int16_t rating, bool talent) -> uint64_t
    {
        const auto word_print = [](const char* text)
        { return static_cast<uint64_t>(std::hash<std::string_view>{}(std::string_view(text ? text : ""))); };
        const int32_t slot = rating + 32768;
        std::vector<uint64_t>& words = scale_words[talent ? 1 : 0];
        std::vector<uint8_t>& found = scale_found[talent ? 1 : 0];
        if (words.empty())
        {
            words.assign(65536, 0);
            found.assign(65536, 0);
        }
        if (found[static_cast<size_t>(slot)] == 0)
        {
            words[static_cast<size_t>(slot)] =
                word_print(talent ? get_potential_rating_text(rating) : get_actual_rating_text(rating));
            found[static_cast<size_t>(slot)] = 1;
        }
        return words[static_cast<size_t>(slot)];
    };
    const int32_t count = only != nullptr ? static_cast<int32_t>(only->size()) : database.players.count;
    for (int32_t i = 0; i < count; ++i)
        if (const auto* player = only != nullptr ? get_player_summary(database, (*only)[static_cast<size_t>(i)])
                                                 : static_cast<const PLAYER*>(database.players.items[i]))
        {
            // What his lists kept on disk show: while they are there (a retired man's, until
            // a page reads them) they are as he held them when they were let go, so the
            // print takes them as then read rather than as the empty lists he holds.
            LISTS_PRINT lists{player->league_leaders.count, player->yearly_fielding_records.count, 0};
            for (int32_t l = 0; l < player->league_leaders.count; ++l)
                if (const auto* leader =
                        static_cast<const PLAYER_LEAGUE_LEADER*>(player->league_leaders.items[l]))
                {
                    uint64_t amount = 0;
                    static_assert(sizeof amount == sizeof leader->amount);
                    std::memcpy(&amount, &leader->amount, sizeof amount);
                    for (uint64_t part :
                         {static_cast<uint64_t>(static_cast<uint32_t>(leader->league_id)),
                          uint64_t{leader->sub_league_id}, static_cast<uint64_t>(leader->year),
                          uint64_t{leader->category}, uint64_t{leader->place}, amount})
                        lists.leaders = lists.leaders * 1000003u + part;
                }
            if (player->records_loaded == 0 && before != nullptr)
                if (const auto at = before->find(player->id); at != before->end())
                    lists = at->second.lists;
            lists.retired = player->retired != 0;
            // `place` holds all of him that the pages of his club and league may read (his
            // true ratings, the days an injury has left); `page` what his own page shows,
            // which is the scouts' ratings as the rating scale writes them and the injury's
            // time as a duration: a day's development moves many true ratings by a point
            // and many injuries by a day without a letter of his page moving.
            uint64_t place = static_cast<uint32_t>(player->league_id);
            place = place * 1000003u + static_cast<uint32_t>(player->team_id);
            place = place * 1000003u + static_cast<uint32_t>(player->draft_league_id);
            place = place * 31u + player->retired;
            place = place * 31u + player->is_deleted();
            place = place * 31u + player->hidden;
            place = place * 31u + player->draft_eligible;
            // What his own page shows beyond his place: health, readiness and morale
            // bands, contract, service, age and ratings (he develops).
            PLAYER* shown = const_cast<PLAYER*>(player); // morale only clamps its parts
            for (int32_t part :
                 {static_cast<int32_t>(player->injury_is_injured),
                  static_cast<int32_t>(player->injury_dtd_injury),
                  static_cast<int32_t>(player->injury_career_ending),
                  static_cast<int32_t>(
                      player->injury_is_injured ? 0 : get_readiness_band(player->get_fatigue(false).percent)),
                  static_cast<int32_t>(get_morale_band(shown->calculate_morale())),
                  static_cast<int32_t>(player->free_agent),
                  static_cast<int32_t>(player->contract.is_major),
                  player->contract.season_year,
                  static_cast<int32_t>(player->contract.years),
                  static_cast<int32_t>(player->contract.current_year),
                  player->contract.get_total_value(),
                  static_cast<int32_t>(player->contract_extension.years),
                  player->contract_extension.get_total_value(),
                  static_cast<int32_t>(player->mlb_service_years),
                  static_cast<int32_t>(player->mlb_service_days),
                  static_cast<int32_t>(player->mlb_service_days_this_year),
                  static_cast<int32_t>(player->secondary_service_years),
                  static_cast<int32_t>(player->secondary_service_days),
                  static_cast<int32_t>(player->pro_service_years),
                  static_cast<int32_t>(player->options_used),
                  static_cast<int32_t>(player->option_used_this_year),
                  static_cast<int32_t>(player->age),
                  static_cast<int32_t>(player->height),
                  static_cast<int32_t>(player->weight),
                  static_cast<int32_t>(player->local_pop),
                  static_cast<int32_t>(player->national_pop),
                  static_cast<int32_t>(player->position),
                  static_cast<int32_t>(player->role),
                  static_cast<int32_t>(player->uniform_number),
                  player->scouting_reports.count,
                  lists.leader_lines,
                  lists.fielding_lines})
                place = place * 1000003u + static_cast<uint32_t>(part);
            // Who he is, as an editor may change it between two days: his names, his
            // birth and where he comes from, and how he bats and throws.
            for (int32_t part : {static_cast<int32_t>(player->date_of_birth.get_year()),
                                 static_cast<int32_t>(player->date_of_birth.get_month()),
                                 static_cast<int32_t>(player->date_of_birth.get_day()), player->city_of_birth_id,
                                 player->nation_id, player->second_nation_id, static_cast<int32_t>(player->bats),
                                 static_cast<int32_t>(player->throws)})
                place = place * 1000003u + static_cast<uint32_t>(part);
            uint64_t names = 0;
            for (const char* name : {player->get_first_name(), player->get_last_name(), player->get_nick_name()})
                names = names * 1000003u + std::hash<std::string_view>{}(std::string_view(name ? name : ""));
            place = place * 1000003u + names;
            // From here the two prints part.
            uint64_t page = place;
            place = place * 1000003u + static_cast<uint32_t>(player->injury_left);
            const auto fold_text = [](uint64_t& print, const char* text)
            { print = print * 1000003u + std::hash<std::string_view>{}(std::string_view(text ? text : "")); };
            if (player->injury_is_injured)
                fold_text(page, get_duration_string(player->injury_left, false).c_str());
            for (const auto* ratings : {&player->batting_ratings_overall, &player->batting_ratings_talent,
                                        &player->batting_ratings_vsl, &player->batting_ratings_vsr})
                for (int32_t part :
                     {static_cast<int32_t>(ratings->contact), static_cast<int32_t>(ratings->gap),
                      static_cast<int32_t>(ratings->eye), static_cast<int32_t>(ratings->strikeouts),
                      static_cast<int32_t>(ratings->power)})
                    place = place * 131u + static_cast<uint32_t>(part);
            for (const auto* ratings : {&player->pitching_ratings_overall, &player->pitching_ratings_talent,
                                        &player->pitching_ratings_vsl, &player->pitching_ratings_vsr})
                for (int32_t part :
                     {static_cast<int32_t>(ratings->stuff), static_cast<int32_t>(ratings->control),
                      static_cast<int32_t>(ratings->movement)})
                    place = place * 131u + static_cast<uint32_t>(part);
            // The rest of what he is as rated: bunting and pitches, holding runners,
            // fielding, experience at each position and running, both as they are and as
            // the scouts show them. Each is a run of bytes with no padding.
            const auto fold_bytes = [](uint64_t& print, const auto& ratings)
            {
                using RATINGS = std::remove_cvref_t<decltype(ratings)>;
                static_assert(std::has_unique_object_representations_v<RATINGS>);
                unsigned char bytes[sizeof(RATINGS)];
                std::memcpy(bytes, &ratings, sizeof(RATINGS));
                for (unsigned char b : bytes)
                    print = print * 131u + b;
            };
            fold_bytes(place, player->batting_ratings_misc);
            fold_bytes(place, player->pitching_ratings_misc);
            fold_bytes(place, player->fielding_ratings);
            fold_bytes(place, player->running_ratings);
            fold_bytes(place, player->shown_batting_misc);
            fold_bytes(place, player->shown_pitching_misc);
            fold_bytes(place, player->shown_fielding_ratings);
            fold_bytes(place, player->shown_running_ratings);
            for (const auto* ratings : {&player->shown_batting_overall, &player->shown_batting_vsl,
                                        &player->shown_batting_vsr, &player->shown_batting_talent})
                fold_bytes(place, *ratings);
            for (const auto* ratings : {&player->shown_pitching_overall, &player->shown_pitching_vsl,
                                        &player->shown_pitching_vsr, &player->shown_pitching_talent})
                fold_bytes(place, *ratings);
            for (uint64_t* print : {&place, &page})
                fold_bytes(*print, player->fielding_experience);
            // His page's ratings are the league-wide scouts' view of him (his true ratings
            // where the world keeps no such scouting), put in place for the page alone as
            // the page does it; the main sets as the rating scales write them.
            {
                PLAYER* rated = const_cast<PLAYER*>(player);
                const SHOWN_RATINGS_KEEPER keep(rated);
                // As he is held: a retired man's records on disk are not read for it (every
                // retired man's, every day, read through the whole history).
                if (db == &database)
                    apply_scouting_report(*rated, -1);
                else
                    rated->reset_shown_ratings();
                for (const auto& [ratings, talent] :
                     {std::pair{&player->shown_batting_overall, false}, std::pair{&player->shown_batting_vsl, false},
                      std::pair{&player->shown_batting_vsr, false}, std::pair{&player->shown_batting_talent, true}})
                    for (int16_t rating : {int16_t{ratings->contact}, int16_t{ratings->gap}, ratings->power,
                                           int16_t{ratings->eye}, int16_t{ratings->strikeouts}})
                        page = page * 1000003u + rating_words(rating, talent);
                for (const auto& [ratings, talent] :
                     {std::pair{&player->shown_pitching_overall, false},
                      std::pair{&player->shown_pitching_vsl, false}, std::pair{&player->shown_pitching_vsr, false},
                      std::pair{&player->shown_pitching_talent, true}})
                    for (int16_t rating :
                         {int16_t{ratings->stuff}, int16_t{ratings->control}, int16_t{ratings->movement}})
                        page = page * 1000003u + rating_words(rating, talent);
                fold_bytes(page, player->shown_batting_misc);
                fold_bytes(page, player->shown_pitching_misc);
                fold_bytes(page, player->shown_fielding_ratings);
                fold_bytes(page, player->shown_running_ratings);
            }
            // Of his true bunting and pitching he shows only his hitter type and which
            // pitches he throws.
            page = page * 131u + player->batting_ratings_misc.hitter_type;
            {
                const PITCHING_MISC_RATINGS& m = player->pitching_ratings_misc;
                for (uint8_t pitch : {m.fastball, m.slider, m.curveball, m.screwball, m.forkball, m.changeup,
                                      m.sinker, m.splitter, m.knuckleball, m.cutter, m.circlechange,
                                      m.knucklecurve})
                    page = page * 3u + (pitch != 0 ? 1u : 0u);
            }
            // His leader-board appearances with their places and values: another man's
            // games may move his rank while he sits.
            const uint64_t leaders = lists.leaders;
            // His club's box and his league's header: their names, logo and league, and his
            // league's season and its part (the season's rows follow them).
            uint64_t around = 0;
            const auto fold_name = [&around](const KWEL_STRING& text)
            { around = around * 1000003u + std::hash<std::string_view>{}(std::string_view(text.c_str())); };
            if (const TEAM* team = database.get_team(player->team_id))
            {
                fold_name(team->name);
                fold_name(team->nickname);
                fold_name(team->logo_file);
                around = around * 1000003u + static_cast<uint32_t>(team->league_id);
                if (const LEAGUE* league = find_league(team->league_id))
                    fold_name(league->abbr);
            }
            if (const LEAGUE* league = find_league(player->league_id))
            {
                fold_name(league->abbr);
                around = around * 1000003u + static_cast<uint32_t>(league->season_year);
                around = around * 31u + league->league_state;
            }
            for (uint64_t* print : {&place, &page})
                *print = (*print * 1000003u + leaders) * 1000003u + around;
            // A statistics row shows his name and position beside his lines, while he is
            // listed at all.
            uint64_t rows = static_cast<uint32_t>(player->team_id);
            for (int32_t part : {static_cast<int32_t>(player->retired), static_cast<int32_t>(player->is_deleted()),
                                 static_cast<int32_t>(player->hidden), static_cast<int32_t>(player->position),
                                 static_cast<int32_t>(player->role)})
                rows = rows * 1000003u + static_cast<uint32_t>(part);
            // Both his full and his short name are made of these two.
            rows = rows * 31u + (player->first_name != nullptr && player->last_name != nullptr ? 1u : 0u);
            for (const char* name : {player->get_first_name(), player->get_last_name()})
                rows = rows * 1000003u + std::hash<std::string_view>{}(std::string_view(name ? name : ""));
            prints[player->id] = PLAYER_PRINTS{place, page, rows, player->team_id, names, lists};
        }
    return prints;
}

std::map<int32_t, uint64_t> REPORT_SITE_SNAPSHOT::read_schedules(const DATABASE& database)
{
    std::map<int32_t, uint64_t> schedules;
    if (database.world == nullptr)
        return schedules;
    const PTRARRAY& games = database.world->scheduled_games;
    for (int32_t i = 0; i < games.count; ++i)
        if (const auto* game = static_cast<const SCHEDULED_GAME*>(games.items[i]))
        {
            uint64_t& print = schedules[game->league_id];
            for (int32_t part : {game->game_id, static_cast<int32_t>(game->year),
                                 static_cast<int32_t>(game->month), static_cast<int32_t>(game->day),
                                 static_cast<int32_t>(game->time), game->home_team, game->away_team,
                                 static_cast<int32_t>(game->deleted)})
                print = print * 1000003u + static_cast<uint32_t>(part);
        }
    return schedules;
}

std::map<int32_t, std::pair<int32_t, int32_t>>
REPORT_SITE_SNAPSHOT::read_scores_years(const DATABASE& database)
{
    std::map<int32_t, std::pair<int32_t, int32_t>> years;
    if (database.world == nullptr)
        return years;
    std::map<int32_t, int32_t> last_games;
    const PTRARRAY& games = database.world->scheduled_games;
    for (int32_t i = 0; i < games.count; ++i)
        if (const auto* game = static_cast<const SCHEDULED_GAME*>(games.items[i]);
            game != nullptr && !game->deleted)
        {
            int32_t& last = last_games[game->league_id];
            last = std::max<int32_t>(last, game->year);
        }
    const int32_t world_year = database.world->date.get_year();
    const PTRARRAY& leagues = database.world->leagues;
    for (int32_t i = 0; i < leagues.count; ++i)
        if (const auto* league = static_cast<const LEAGUE*>(leagues.items[i]);
            league != nullptr && league->season_year > 0)
            if (const auto at = last_games.find(league->league_id); at != last_games.end())
                years[league->league_id] = {league->season_year, std::max(at->second, world_year)};
    return years;
}

std::map<int32_t, uint64_t> REPORT_SITE_SNAPSHOT::read_teams(const DATABASE& database)
{
    std::map<int32_t, uint64_t> teams;
    auto mix = [](uint64_t& print, int64_t part) { print = print * 1000003u + static_cast<uint64_t>(part); };
    for (int32_t i = 0; i < database.teams.count; ++i)
    {
        const auto* team = static_cast<const TEAM*>(database.teams.items[i]);
        if (team == nullptr)
            continue;
        uint64_t& print = teams[team->team_id];
        for (const TEAM_FINANCES* f : {&team->finances, &team->last_finances})
            for (int64_t part :
                 {int64_t{f->gate_revenue}, int64_t{f->media_revenue}, int64_t{f->merchandising_revenue},
                  int64_t{f->other_revenue}, int64_t{f->revenue_sharing}, int64_t{f->playoff_revenue},
                  int64_t{f->cash}, int64_t{f->player_expenses}, int64_t{f->staff_expenses},
                  int64_t{f->stadium_expenses}, int64_t{f->attendance}, int64_t{f->fan_interest},
                  int64_t{f->fan_loyalty}, static_cast<int64_t>(f->ticket_price * 100.0), int64_t{f->media_contract},
                  int64_t{f->media_contract_expires}, int64_t{f->budget}, int64_t{f->market},
                  int64_t{f->scouting_budget}})
                mix(print, part);
        // Its focus, which its management sets as the season goes, stands on its money page.
        mix(print, team->team_focus);
    }
    for (int32_t i = 0; i < database.coaches.count; ++i)
    {
        const auto* coach = static_cast<const COACH*>(database.coaches.items[i]);
        if (coach == nullptr || coach->team_id == 0)
            continue;
        uint64_t& print = teams[coach->team_id];
        for (int64_t part : {int64_t{coach->id}, int64_t{coach->contract_salary}, int64_t{coach->contract_years},
                             int64_t{coach->contract_extension_salary}, int64_t{coach->contract_extension_years}})
            mix(print, part);
    }
    return teams;
}

std::map<int32_t, int32_t> REPORT_SITE_SNAPSHOT::read_history_seasons(const DATABASE& database)
{
    std::map<int32_t, int32_t> seasons;
    if (database.world == nullptr)
        return seasons;
    const PTRARRAY& leagues = database.world->leagues;
    for (int32_t i = 0; i < leagues.count; ++i)
        if (const auto* league = static_cast<const LEAGUE*>(leagues.items[i]))
            seasons[league->league_id] = league->history.count;
    return seasons;
}

uint64_t REPORT_SITE_SNAPSHOT::read_team_names(const DATABASE& database)
{
    uint64_t print = 0;
    for (int32_t i = 0; i < database.teams.count; ++i)
        if (const auto* team = static_cast<const TEAM*>(database.teams.items[i]))
            for (const KWEL_STRING* text : {&team->name, &team->nickname, &team->abbr, &team->logo_file})
                print = print * 1000003u + std::hash<std::string_view>{}(std::string_view(text->c_str()));
    // A league's and sub-league's names stand in its clubs' page frames as a club's own do.
    if (database.world != nullptr)
        for (int32_t i = 0; i < database.world->leagues.count; ++i)
            if (const auto* league = static_cast<const LEAGUE*>(database.world->leagues.items[i]))
            {
                for (const KWEL_STRING* text : {&league->name, &league->abbr})
                    print = print * 1000003u + std::hash<std::string_view>{}(std::string_view(text->c_str()));
                for (int32_t s = 0; s < league->sub_leagues.count; ++s)
                    if (const auto* sub = static_cast<const SUB_LEAGUE*>(league->sub_leagues.items[s]))
                        print = print * 1000003u + std::hash<std::string_view>{}(std::string_view(sub->name.c_str()));
            }
    return print;
}

std::map<int32_t, uint64_t> REPORT_SITE_SNAPSHOT::read_league_tables(const DATABASE& database)
{
    std::map<int32_t, uint64_t> tables;
    if (database.world == nullptr)
        return tables;
    const auto fold = [](uint64_t& print, std::string_view text)
    { print = print * 1000003u + std::hash<std::string_view>{}(text); };
    const auto mix = [](uint64_t& print, int64_t part)
    { print = print * 1000003u + static_cast<uint64_t>(part); };
    const auto fold_team = [&](uint64_t& print, int32_t team_id)
    {
        mix(print, team_id);
        const TEAM* team = database.get_team(team_id);
        if (team == nullptr)
            return;
        for (bool with_nickname : {false, true})
            fold(print, team->get_name(with_nickname).c_str());
        fold(print, team->name.c_str());
        fold(print, team->nickname.c_str());
        // Its record and season totals are kept from its games (which mark the league
        // above already); they stand here too, so that anything else that moves them
        // makes the tables again. So does the power rank the weekly ranking stored.
        const TEAM_RECORD& r = team->record;
        const BATTING_STATS& b = team->batting_stats;
        const PITCHING_STATS& p = team->pitching_stats[0];
        const FIELDING_STATS& f = team->fielding_stats;
        const auto rate = [](double value) { return static_cast<int64_t>(std::llround(value * 1e6)); };
        for (int64_t part : {int64_t{r.g},      int64_t{r.w},
                             int64_t{r.l},      int64_t{r.pos},
                             int64_t{r.streak}, int64_t{r.magic_number},
                             rate(r.gb),        rate(r.pct),
                             int64_t{b.g},      int64_t{b.pa},
                             int64_t{b.ab},     int64_t{b.h},
                             int64_t{b.hr},     int64_t{b.r},
                             int64_t{b.bb},     int64_t{b.k},
                             int64_t{b.sb},     rate(b.avg),
                             int64_t{p.ip},     int64_t{p.ipf},
                             int64_t{p.er},     int64_t{p.ha},
                             int64_t{p.bb},     int64_t{p.k},
                             int64_t{p.s},      rate(p.era),
                             int64_t{f.g},      int64_t{f.po},
                             int64_t{f.a},      int64_t{f.e},
                             int64_t{f.dp},     int64_t{team->last_power_rank}})
            mix(print, part);
    };
    for (int32_t i = 0; i < database.world->leagues.count; ++i)
    {
        const auto* league = static_cast<const LEAGUE*>(database.world->leagues.items[i]);
        if (league == nullptr)
            continue;
        uint64_t& print = tables[league->league_id];
        for (const KWEL_STRING* text : {&league->name, &league->abbr, &league->logo_file})
            fold(print, text->c_str());
        for (int64_t part : {int64_t{league->season_year}, int64_t{league->league_state},
                             int64_t{league->playoffs.num_wild_cards}, int64_t{league->deleted}})
            mix(print, part);
        for (int32_t s = 0; s < league->sub_leagues.count; ++s)
        {
            const auto* sub = static_cast<const SUB_LEAGUE*>(league->sub_leagues.items[s]);
            mix(print, sub != nullptr ? sub->divisions.count : -1);
            if (sub == nullptr)
                continue;
            fold(print, sub->name.c_str());
            fold(print, sub->abbr.c_str());
            for (int32_t d = 0; d < sub->divisions.count; ++d)
            {
                const DIVISION* division = sub->get_division(d);
                mix(print, division != nullptr ? division->teams.count : -1);
                if (division == nullptr)
                    continue;
                fold(print, division->name.c_str());
                for (int32_t t = 0; t < division->teams.count; ++t)
                    fold_team(print, division->get_team_id(t));
            }
        }
        // The clubs of the league as it lists them (the team against team table).
        PTRARRAY clubs(30);
        league->get_teams(&clubs);
        mix(print, clubs.count);
        for (int32_t t = 0; t < clubs.count; ++t)
            if (const auto* team = static_cast<const TEAM*>(clubs.items[t]))
                fold_team(print, team->team_id);
    }
    return tables;
}

std::map<int64_t, uint64_t> REPORT_SITE_SNAPSHOT::read_staff(const DATABASE& database)
{
    std::map<int64_t, uint64_t> staff;
    int64_t kind = 0;
    for (const PTRARRAY* people : {&database.coaches, &database.human_managers})
    {
        for (int32_t i = 0; i < people->count; ++i)
            if (const auto* person = static_cast<const PERSON*>(people->items[i]))
            {
                uint64_t print = 0;
                for (const char* name : {person->get_first_name(), person->get_last_name(), person->get_nick_name()})
                    print = print * 1000003u + std::hash<std::string_view>{}(std::string_view(name ? name : ""));
                for (int64_t part :
                     {int64_t{person->date_of_birth.get_year()}, int64_t{person->date_of_birth.get_month()},
                      int64_t{person->date_of_birth.get_day()}, int64_t{person->city_of_birth_id},
                      int64_t{person->nation_id}})
                    print = print * 1000003u + static_cast<uint64_t>(part);
                staff.insert_or_assign(kind << 32 | static_cast<uint32_t>(person->id), print);
            }
        ++kind;
    }
    return staff;
}

uint64_t REPORT_SITE_SNAPSHOT::read_settings(const DATABASE& database)
{
    uint64_t print = 0;
    const auto fold = [&print](std::string_view text)
    { print = print * 1000003u + std::hash<std::string_view>{}(text); };
    const auto mix = [&print](int64_t part) { print = print * 1000003u + static_cast<uint64_t>(part); };
    const auto rate = [&mix](double value) { mix(std::llround(value * 1e6)); };
    // The templates a page is made from: a game's own folder of them, where it has one,
    // before the data folder's. Each file by its change time to the nanosecond and its
    // file number too, so that an edit within a second, or a copy put in its place,
    // is seen.
    FOLDER shipped("$MYCUSTDATA");
    const bool has_shipped = shipped.enter("templates");
    FOLDER own;
    bool has_own = false;
    if (const FOLDER* game = get_open_game_folder(OPEN_GAME_FOLDER_GAME))
    {
        own = *game;
        has_own = own.enter("templates");
    }
    for (const auto& [folder, present] : {std::pair{&own, has_own}, std::pair{&shipped, has_shipped}})
    {
        mix(present ? 1 : 0);
        if (!present)
            continue;
        fold(folder->path_text());
        FOLDER_SCAN* scan = folder->begin_scan("", false, FOLDER_MATCH_BEGIN, true);
        if (scan == nullptr)
            continue;
        std::string path = folder->path_text();
        path += '/';
        const size_t stem = path.size();
        FOLDER_SCAN_ENTRY entry;
        while (scan->get_next_entry(&entry))
        {
            if (entry.info.is_folder)
                continue;
            fold(entry.name);
            path.resize(stem);
            path += entry.name;
            struct stat info{};
            if (::stat(path.c_str(), &info) != 0)
            {
                mix(-1);
                continue;
            }
            for (int64_t part : {static_cast<int64_t>(info.st_size), static_cast<int64_t>(info.st_mtim.tv_sec),
                                 static_cast<int64_t>(info.st_mtim.tv_nsec), static_cast<int64_t>(info.st_ino)})
                mix(part);
        }
        scan->destroy();
    }
    // The world's settings as pages write ratings, money and scouting.
    if (const WORLD* world = database.world)
    {
        rate(world->currency_factor);
        for (int64_t part :
             {int64_t{world->complete_scouting_system}, int64_t{world->complete_coaching_system},
              int64_t{world->actual_ratings_scale}, int64_t{world->potential_ratings_scale},
              int64_t{world->coach_ratings_scale}, int64_t{world->other_ratings_scale},
              int64_t{world->overall_rating_display}, int64_t{world->cut_off_ratings_at_max},
              int64_t{world->overall_rating_all_players}, int64_t{world->dynamic_top_prospects},
              int64_t{world->scouting_accuracy}, int64_t{world->personality_ratings}, int64_t{world->morale_system},
              int64_t{world->hidden_players}, int64_t{world->injuries_enabled}, int64_t{world->online_league_mode},
              int64_t{world->box_scores_from}, int64_t{world->game_logs_from}, int64_t{world->keep_career_splits},
              int64_t{world->keep_career_fielding}, int64_t{world->keep_career_postseason}})
            mix(part);
        // Each league's rules, awards and playoffs as its pages show them.
        for (int32_t i = 0; i < world->leagues.count; ++i)
        {
            const auto* league = static_cast<const LEAGUE*>(world->leagues.items[i]);
            if (league == nullptr)
                continue;
            mix(league->league_id);
            for (const KWEL_STRING* text : {&league->pitcher_award_name, &league->hitter_award_name,
                                            &league->rookie_award_name, &league->defense_award_name,
                                            &league->custom_award_name})
                fold(text->c_str());
            for (int64_t part :
                 {int64_t{league->rules_rule_5}, int64_t{league->rules_minor_league_options},
                  int64_t{league->rules_trading}, int64_t{league->rules_financials},
                  int64_t{league->rules_amateur_draft}, int64_t{league->rules_fa_compensation},
                  int64_t{league->rules_spring_training}, int64_t{league->rules_active_roster_limit},
                  int64_t{league->rules_secondary_roster_limit}, int64_t{league->rules_expanded_roster_limit},
                  int64_t{league->rules_min_service_days}, int64_t{league->rules_waiver_period_length},
                  int64_t{league->rules_dfa_period_length}, int64_t{league->rules_fa_minimum_years},
                  int64_t{league->rules_salary_arbitration_minimum_years},
                  int64_t{league->rules_minor_league_fa_minimum_years}, int64_t{league->rules_schedule_games_per_team},
                  int64_t{league->rules_amateur_draft_rounds}, int64_t{league->rules_disabled_list_days},
                  int64_t{league->rules_minimum_salary}, int64_t{league->rules_salary_cap},
                  int64_t{league->rules_disable_playoffs}, int64_t{league->stats_detail},
                  int64_t{league->allstar_game}, int64_t{league->league_level}, int64_t{league->parent_league_id},
                  int64_t{league->playoffs.num_wild_cards}, int64_t{league->playoffs.split_season},
                  int64_t{league->playoffs.custom_playoffs}})
                mix(part);
            // The playoffs' mode and last round are not here: the season's end sets them
            // as it sets up its playoffs, which its games mark already.
            for (int32_t r = 0; r < PLAYOFF_ROUNDS; ++r)
            {
                mix(league->playoffs.best_of[r]);
                fold(league->playoffs.round_names[r].c_str());
            }
        }
    }
    // Each club's home, colours and level.
    for (int32_t i = 0; i < database.teams.count; ++i)
        if (const auto* team = static_cast<const TEAM*>(database.teams.items[i]))
            for (int64_t part : {int64_t{team->team_id}, int64_t{team->city_id}, int64_t{team->park_id},
                                 int64_t{team->nation_id}, int64_t{team->level}, int64_t{team->background_color},
                                 int64_t{team->third_color}, int64_t{team->text_color}})
                mix(part);
    return print;
}

void REPORT_SITE_SNAPSHOT::take(const DATABASE& database)
{
    take_game(database, false);
}

void REPORT_SITE_SNAPSHOT::take_after_update(const DATABASE& database)
{
    take_game(database, true);
}

void REPORT_SITE_SNAPSHOT::take_game(const DATABASE& database, bool kept_players)
{
    using namespace report_site_changes_impl;
    // The men's lists on disk read as this game's last snapshot held them.
    const bool same_game = is_of(&database);
    database_serial = database.instance_serial;
    taken = true;
    played.clear();
    if (database.world != nullptr)
    {
        const PTRARRAY& games = database.world->scheduled_games;
        for (int32_t i = 0; i < games.count; ++i)
            if (const auto* game = static_cast<const SCHEDULED_GAME*>(games.items[i]);
                game && game->game_id > 0)
            {
                if (played.size() < static_cast<size_t>(game->game_id))
                    played.resize(static_cast<size_t>(game->game_id));
                played[static_cast<size_t>(game->game_id - 1)] = report_site_changes_impl::played_state(*game);
            }
        world_day = day_number(database.world->date);
    }
    flush_txt_file_cache();
    if (compared && compared_serial == database.instance_serial &&
        compared_writes == get_history_write_count())
        text_files = std::move(compared_text_files);
    else
        text_files = read_text_files();
    compared_text_files.clear();
    compared = false;
    messages = read_messages(database);
    if (kept_players && compared_players_serial == database.instance_serial)
    {
        players = std::move(compared_players);
        // A retired man's lists come back from disk when a page first reads them, and his
        // print counts them: the men whose lists were out at the compare are read again.
        std::map<int32_t, PLAYER_PRINTS> read_again = read_players(database, &compared_unloaded, &players);
        for (const int32_t id : compared_unloaded)
            players.erase(id);
        for (auto& [id, print] : read_again)
            players[id] = print;
    }
    else
        players = read_players(database, nullptr, same_game ? &players : nullptr);
    compared_players.clear();
    compared_players_serial = 0;
    compared_unloaded.clear();
    schedules = read_schedules(database);
    scores_years = read_scores_years(database);
    teams = read_teams(database);
    history_seasons = read_history_seasons(database);
    team_names = read_team_names(database);
    league_tables = read_league_tables(database);
    settings = read_settings(database);
    staff = read_staff(database);
}

namespace report_site_changes_impl
{
// More entries of one kind than any world has are a damaged file.
constexpr int32_t MOST_STATE_ENTRIES = 1 << 24;

void put_key(REPORT_STATE_WRITER& out, int32_t key)
{
    out.put_long(key);
}
void put_key(REPORT_STATE_WRITER& out, int64_t key)
{
    out.put_int64(static_cast<uint64_t>(key));
}
void put_key(REPORT_STATE_WRITER& out, const std::string& key)
{
    out.put_text(key);
}
bool get_key(REPORT_STATE_READER& in, int32_t* key)
{
    return in.get_long(key);
}
bool get_key(REPORT_STATE_READER& in, int64_t* key)
{
    return in.get_int64(key);
}
bool get_key(REPORT_STATE_READER& in, std::string* key)
{
    return in.get_text(key);
}

// A map as its count and its entries in key order; `each` is the fewest bytes an entry
// takes. A key out of order (or twice) is a damaged file.
template <class KEY, class VALUE, class PUT>
void put_map(REPORT_STATE_WRITER& out, const std::map<KEY, VALUE>& entries, PUT&& put_value)
{
    out.put_long(static_cast<int32_t>(entries.size()));
    for (const auto& [key, value] : entries)
    {
        put_key(out, key);
        put_value(value);
    }
}
template <class KEY, class VALUE, class GET>
bool get_map(REPORT_STATE_READER& in, std::map<KEY, VALUE>* entries, int32_t each, GET&& get_value)
{
    int32_t count = 0;
    if (!in.get_count(&count, each, MOST_STATE_ENTRIES))
        return false;
    entries->clear();
    for (int32_t i = 0; i < count; ++i)
    {
        KEY key{};
        VALUE value{};
        if (!get_key(in, &key) || !get_value(&value) || (!entries->empty() && !(entries->rbegin()->first < key)))
        {
            in.fail();
            return false;
        }
        entries->emplace_hint(entries->end(), std::move(key), std::move(value));
    }
    return true;
}
} // namespace report_site_changes_impl

bool REPORT_SITE_SNAPSHOT::read_retired_lists(REPORT_STATE_READER& in, std::map<int32_t, PLAYER_PRINTS>* prints)
{
    using namespace report_site_changes_impl;
    std::map<int32_t, LISTS_PRINT> retired_lists;
    if (!get_map(in, &retired_lists, 20,
                 [&in](LISTS_PRINT* lists)
                 {
                     return in.get_long(&lists->leader_lines) && in.get_long(&lists->fielding_lines) &&
                            in.get_int64(&lists->leaders);
                 }))
        return false;
    for (auto& [id, lists] : retired_lists)
    {
        const auto at = prints->find(id);
        if (at == prints->end())
        {
            in.fail();
            return false;
        }
        at->second.lists = lists;
        at->second.lists.retired = true;
    }
    return true;
}

void REPORT_SITE_SNAPSHOT::write_state(REPORT_STATE_WRITER& out) const
{
    using namespace report_site_changes_impl;
    const auto put_print = [&out](uint64_t print) { out.put_int64(print); };
    out.put_long(world_day);
    out.put_int64(selection);
    out.put_int64(team_names);
    out.put_int64(settings);
    out.put_long(static_cast<int32_t>(played.size()));
    for (const uint8_t state : played)
        out.put_byte(state);
    put_map(out, text_files,
            [&out](const FILE_STATE& file)
            {
                out.put_long(file.size);
                out.put_long(file.modified);
            });
    put_map(out, messages, put_print);
    put_map(out, players,
            [&out](const PLAYER_PRINTS& prints)
            {
                out.put_int64(prints.place);
                out.put_int64(prints.page);
                out.put_int64(prints.rows);
                out.put_long(prints.team_id);
                out.put_int64(prints.names);
            });
    std::map<int32_t, LISTS_PRINT> retired_lists;
    for (const auto& [id, prints] : players)
        if (prints.lists.retired)
            retired_lists.emplace_hint(retired_lists.end(), id, prints.lists);
    put_map(out, retired_lists,
            [&out](const LISTS_PRINT& lists)
            {
                out.put_long(lists.leader_lines);
                out.put_long(lists.fielding_lines);
                out.put_int64(lists.leaders);
            });
    put_map(out, schedules, put_print);
    put_map(out, scores_years,
            [&out](const std::pair<int32_t, int32_t>& years)
            {
                out.put_long(years.first);
                out.put_long(years.second);
            });
    put_map(out, teams, put_print);
    put_map(out, history_seasons, [&out](int32_t count) { out.put_long(count); });
    put_map(out, league_tables, put_print);
    put_map(out, staff, put_print);
}

bool REPORT_SITE_SNAPSHOT::read_state(REPORT_STATE_READER& in, const DATABASE& database)
{
    using namespace report_site_changes_impl;
    REPORT_SITE_SNAPSHOT read;
    const auto get_print = [&in](uint64_t* print) { return in.get_int64(print); };
    int32_t games = 0;
    if (!in.get_long(&read.world_day) || !in.get_int64(&read.selection) || !in.get_int64(&read.team_names) ||
        !in.get_int64(&read.settings) || !in.get_count(&games, 1, MOST_STATE_ENTRIES))
        return false;
    read.played.resize(static_cast<size_t>(games));
    for (uint8_t& state : read.played)
        if (!in.get_byte(&state) || state > PLAYED_DROPPED)
        {
            in.fail();
            return false;
        }
    const bool whole =
        get_map(in, &read.text_files, 12,
                [&in](FILE_STATE* file) { return in.get_long(&file->size) && in.get_long(&file->modified); }) &&
        get_map(in, &read.messages, 12, get_print) &&
        get_map(in, &read.players, 40,
                [&in](PLAYER_PRINTS* prints)
                {
                    return in.get_int64(&prints->place) && in.get_int64(&prints->page) &&
                           in.get_int64(&prints->rows) && in.get_long(&prints->team_id) &&
                           in.get_int64(&prints->names);
                }) &&
        read_retired_lists(in, &read.players) &&
        get_map(in, &read.schedules, 12, get_print) &&
        get_map(in, &read.scores_years, 12,
                [&in](std::pair<int32_t, int32_t>* years)
                { return in.get_long(&years->first) && in.get_long(&years->second); }) &&
        get_map(in, &read.teams, 12, get_print) &&
        get_map(in, &read.history_seasons, 8, [&in](int32_t* count) { return in.get_long(count); }) &&
        get_map(in, &read.league_tables, 12, get_print) && get_map(in, &read.staff, 16, get_print);
    if (!whole)
        return false;
    read.database_serial = database.instance_serial;
    read.taken = true;
    *this = std::move(read);
    return true;
}

REPORT_SITE_CHANGES REPORT_SITE_SNAPSHOT::compare(const DATABASE& database)
{
    using namespace report_site_changes_impl;
    REPORT_SITE_CHANGES changes;
    if (read_settings(database) != settings)
    {
        changes.whole_site = true;
        return changes;
    }
    // Clubs whose games changed: their men's lines and last games moved; an all-star
    // game's league: every man of it may have played. Of those clubs, the ones with a
    // game changed otherwise than played anew (dropped, or taken back with its lines):
    // every man of theirs may show it.
    std::set<int32_t> played_teams, all_star_leagues, whole_club_teams;
    if (database.world != nullptr)
    {
        const PTRARRAY& games = database.world->scheduled_games;
        for (int32_t i = 0; i < games.count; ++i)
        {
            const auto* game = static_cast<const SCHEDULED_GAME*>(games.items[i]);
            if (game == nullptr || game->game_id <= 0)
                continue;
            const auto slot = static_cast<size_t>(game->game_id - 1);
            const uint8_t now = played_state(*game);
            const uint8_t before = slot < played.size() ? played[slot] : PLAYED_NOT;
            if (now == before)
                continue;
            changes.leagues.insert(game->league_id);
            changes.records.insert(game->league_id);
            played_teams.insert(game->home_team);
            played_teams.insert(game->away_team);
            // An all-star side holds men of every club of the league.
            for (int32_t side : {game->home_team, game->away_team})
                if (const TEAM* team = database.get_team(side); team != nullptr && team->allstar_team)
                    all_star_leagues.insert(game->league_id);
            mark_team(changes, database, game->home_team);
            mark_team(changes, database, game->away_team);
            if (now != PLAYED_NOT && before == PLAYED_NOT)
                changes.games.push_back(game->game_id);
            else
            {
                whole_club_teams.insert(game->home_team);
                whole_club_teams.insert(game->away_team);
            }
            const int32_t day = day_number(game->year, game->month, game->day);
            auto [at, added] = changes.first_changed_day.emplace(game->league_id, day);
            if (!added && day < at->second)
                at->second = day;
        }
    }
    for (const auto& [league_id, print] : read_schedules(database))
        if (auto at = schedules.find(league_id); at == schedules.end() || at->second != print)
        {
            changes.leagues.insert(league_id);
            changes.records.insert(league_id);
            changes.schedules.insert(league_id);
        }
    // A new year past the last game's (1 January before the next schedule is made) or a
    // new season moves the span every scores page lists: each day's page of it is made
    // again, the new days' first among them.
    for (const auto& [league_id, span] : read_scores_years(database))
        if (auto at = scores_years.find(league_id); at == scores_years.end() || at->second != span)
        {
            changes.leagues.insert(league_id);
            changes.schedules.insert(league_id);
            changes.first_changed_day[league_id] = 0;
        }
    // A club whose books or staff moved shows it on its money and staff pages.
    for (const auto& [team_id, print] : read_teams(database))
        if (auto at = teams.find(team_id); at == teams.end() || at->second != print)
            mark_team(changes, database, team_id);
    for (const auto& [league_id, count] : read_history_seasons(database))
        if (auto at = history_seasons.find(league_id); at == history_seasons.end() || at->second != count)
        {
            changes.leagues.insert(league_id);
            changes.records.insert(league_id);
            changes.archived_seasons.insert(league_id);
        }
    // Any history file that grew, shrank, appeared or went away.
    std::map<std::string, FILE_STATE> files = read_text_files();
    const uint64_t writes = get_history_write_count();
    // Both listings are in name order: one walk side by side finds them, with no search
    // of one listing for each of the thousands of names of the other.
    std::set<std::string> changed_files;
    auto now = files.begin();
    auto before = text_files.begin();
    while (now != files.end() || before != text_files.end())
        if (before == text_files.end() || (now != files.end() && now->first < before->first))
            changed_files.insert((now++)->first);
        else if (now == files.end() || before->first < now->first)
            changed_files.insert((before++)->first);
        else
        {
            if (!(now->second == before->second))
                changed_files.insert(now->first);
            ++now;
            ++before;
        }
    compared_text_files = std::move(files);
    compared_serial = database.instance_serial;
    compared_writes = writes;
    compared = true;
    for (const std::string& name : changed_files)
    {
        std::string kind;
        int32_t id = 0;
        if (!parse_text_file_name(name, &kind, &id))
            continue;
        if (kind == "league")
            changes.leagues.insert(id);
        else if (kind == "team")
            mark_team(changes, database, id);
        else if (kind == "player")
            if (PLAYER* player = database.get_player(id))
            {
                changes.players.insert(id);
                changes.leagues.insert(player->league_id);
                mark_team(changes, database, player->team_id);
            }
    }
    for (const auto& [id, text] : read_messages(database))
        if (auto at = messages.find(id); at == messages.end() || at->second != text)
        {
            changes.messages.insert(id);
            if (const MAIL_MESSAGE* mail = database.get_message(id))
                for (int32_t league_id : mail->league_ids)
                    if (league_id != 0)
                        changes.leagues.insert(league_id);
        }
    // A coach or manager edited: his page, his club's staff page and his league's (and
    // the last league he was in, whose set lists him) are made again.
    for (const auto& [key, print] : read_staff(database))
        if (auto at = staff.find(key); at != staff.end() && at->second != print)
        {
            const PTRARRAY& people = (key >> 32) == 0 ? database.coaches : database.human_managers;
            const auto id = static_cast<int32_t>(key & 0xFFFFFFFF);
            for (int32_t i = 0; i < people.count; ++i)
                if (const auto* person = static_cast<const PERSON*>(people.items[i]); person && person->id == id)
                {
                    for (int32_t league_id : {person->league_id, person->last_league_id})
                        if (league_id != 0)
                            changes.leagues.insert(league_id);
                    mark_team(changes, database, person->team_id);
                    break;
                }
        }
    // Leagues with a man renamed: every day's scores page of theirs may name him.
    std::set<int32_t> renamed_leagues;
    // A player who moved, retired, came or went shows it on his page, and the leagues
    // and teams he left and joined on theirs.
    // His own page is made again only when what it shows moved.
    compared_players = read_players(database, nullptr, &players);
    compared_players_serial = database.instance_serial;
    compared_unloaded.clear();
    for (int32_t i = 0; i < database.players.count; ++i)
        if (const auto* player = static_cast<const PLAYER*>(database.players.items[i]);
            player != nullptr && player->records_loaded == 0)
            compared_unloaded.push_back(player->id);
    for (const auto& [id, print] : compared_players)
    {
        const auto at = players.find(id);
        if (at != players.end() && at->second == print)
            continue;
        if (at == players.end() || at->second.page != print.page)
            changes.players.insert(id);
        PLAYER* player = database.get_player(id);
        if (player != nullptr)
        {
            changes.leagues.insert(player->league_id);
            mark_team(changes, database, player->team_id);
            // A man renamed stands so on the scores pages of the days he played, long
            // past ones too.
            if (at != players.end() && at->second.names != print.names)
            {
                renamed_leagues.insert(player->league_id);
                if (const TEAM* team = database.get_team(player->team_id))
                    renamed_leagues.insert(team->league_id);
            }
        }
        if (at != players.end() && at->second.rows == print.rows)
            continue;
        // The clubs whose rows of him may show it: the one he left, the one he is with,
        // and every club he played for.
        if (at != players.end())
            changes.team_lines.insert(at->second.team_id);
        if (player != nullptr)
        {
            changes.team_lines.insert(player->team_id);
            player->load_records_if_needed();
            for (int32_t r = 0; r < player->yearly_batting_records.count; ++r)
                if (const auto* record =
                        static_cast<const BASIC_BATTING_STATS*>(player->yearly_batting_records.items[r]))
                    changes.team_lines.insert(record->team_id);
            for (int32_t r = 0; r < player->yearly_pitching_records.count; ++r)
                if (const auto* record =
                        static_cast<const BASIC_PITCHING_STATS*>(player->yearly_pitching_records.items[r]))
                    changes.team_lines.insert(record->team_id);
            for (int32_t r = 0; r < player->yearly_fielding_records.count; ++r)
                if (const auto* record =
                        static_cast<const BASIC_FIELDING_STATS*>(player->yearly_fielding_records.items[r]))
                    changes.team_lines.insert(record->team_id);
        }
    }
    // A player's page splits his season by this week and last week: when a new week has
    // begun, every player with a record may show other rows without having played (and
    // every club's statistics pages theirs).
    bool new_week = false;
    if (database.world != nullptr)
    {
        CALENDAR_DATE last_seen;
        last_seen.set_date_and_time(static_cast<int8_t>(world_day % 100),
                                    static_cast<int8_t>(world_day / 100 % 100),
                                    static_cast<int16_t>(world_day / 10000), 0, 0, 0);
        const CALENDAR_DATE& now = database.world->date;
        new_week = last_seen.get_year() != now.get_year() || last_seen.get_week_of_year() != now.get_week_of_year();
        if (new_week)
            for (int32_t i = 0; i < database.players.count; ++i)
                if (const auto* player = static_cast<const PLAYER*>(database.players.items[i]);
                    player != nullptr &&
                    (player->yearly_batting_records.count > 0 || player->yearly_pitching_records.count > 0))
                    changes.players.insert(player->id);
    }
    // A league with news shows it on every page of its teams. A player's page shows of
    // his club and league only what his own print above holds, and his own lines (their
    // values over a replacement player are kept with the line, set after each game he
    // played): the men of a club that played, or of a league that archived a season, are
    // made again, each other man only when his own print moved (a day of few games or
    // none leaves the pages of thousands of men who did not change as they stand).
    // A club renamed is named in the rows of men who played for it on other clubs' pages.
    const bool renamed = read_team_names(database) != team_names;
    for (int32_t i = 0; i < database.teams.count; ++i)
        if (const auto* team = static_cast<const TEAM*>(database.teams.items[i]))
        {
            if (changes.leagues.count(team->league_id) != 0)
                changes.teams.insert(team->team_id);
            if (renamed || new_week || played_teams.count(team->team_id) != 0 ||
                changes.archived_seasons.count(team->league_id) != 0 ||
                all_star_leagues.count(team->league_id) != 0)
                changes.team_lines.insert(team->team_id);
        }
    // Every club whose statistics pages are made is one whose other pages are made.
    for (int32_t team_id : changes.team_lines)
        if (database.get_team(team_id) != nullptr)
            mark_team(changes, database, team_id);
    // Of a club that played, a man's page shows the club's new games only in his own
    // lines, records and last games: the men with a line of a game played anew are made
    // again, and a man who sat keeps his page unless his own print moved (above). Where a
    // new game's club has no man with a line of it, every man of that club is made again.
    std::vector<int32_t> new_games = changes.games;
    std::sort(new_games.begin(), new_games.end());
    // Every line of every man of a club that played is asked: a mark by game id answers
    // without a search of the day's games for each.
    std::vector<uint8_t> new_game_marks;
    for (const int32_t game_id : new_games)
        if (game_id > 0)
        {
            if (new_game_marks.size() <= static_cast<size_t>(game_id))
                new_game_marks.resize(static_cast<size_t>(game_id) + 1, 0);
            new_game_marks[static_cast<size_t>(game_id)] = 1;
        }
    const auto is_new_game = [&new_game_marks](int32_t game_id)
    {
        return game_id > 0 && static_cast<size_t>(game_id) < new_game_marks.size() &&
               new_game_marks[static_cast<size_t>(game_id)] != 0;
    };
    std::set<std::pair<int32_t, int32_t>> lined; // a new game and a club of a man with a line of it
    std::vector<const PLAYER*> sat;               // men of clubs that played, without such a line
    for (int32_t i = 0; i < database.players.count; ++i)
        if (const auto* player = static_cast<const PLAYER*>(database.players.items[i]))
        {
            const TEAM* team = database.get_team(player->team_id);
            const auto whole_league = [&](int32_t league_id) {
                return changes.archived_seasons.count(league_id) != 0 ||
                       all_star_leagues.count(league_id) != 0;
            };
            if (whole_league(player->league_id) || (team != nullptr && whole_league(team->league_id)) ||
                whole_club_teams.count(player->team_id) != 0)
            {
                changes.players.insert(player->id);
                continue;
            }
            if (played_teams.count(player->team_id) == 0)
                continue;
            bool played_anew = false;
            const auto look = [&]<typename LINE>(const PTRARRAY& lines)
            {
                for (int32_t l = 0; l < lines.count; ++l)
                    if (const auto* line = static_cast<const LINE*>(lines.items[l]);
                        line != nullptr && is_new_game(line->game_id))
                    {
                        played_anew = true;
                        lined.emplace(line->game_id, player->team_id);
                    }
            };
            look.template operator()<BASIC_BATTING_STATS>(player->game_batting_lines);
            look.template operator()<BASIC_PITCHING_STATS>(player->game_pitching_lines);
            if (played_anew)
                changes.players.insert(player->id);
            else
                sat.push_back(player);
        }
    std::set<int32_t> unlined_teams;
    for (int32_t game_id : new_games)
        if (const SCHEDULED_GAME* game = database.get_scheduled_game(game_id))
            for (int32_t side : {game->home_team, game->away_team})
                if (lined.count({game_id, side}) == 0)
                    unlined_teams.insert(side);
    for (const PLAYER* player : sat)
        if (unlined_teams.count(player->team_id) != 0)
            changes.players.insert(player->id);
    // A club's record is kept from its own games, whichever league scheduled them.
    for (int32_t team_id : played_teams)
        if (const TEAM* team = database.get_team(team_id))
            changes.records.insert(team->league_id);
    for (const auto& [league_id, print] : read_league_tables(database))
        if (auto at = league_tables.find(league_id); at == league_tables.end() || at->second != print)
            changes.records.insert(league_id);
    for (int32_t league_id : changes.records)
        changes.leagues.insert(league_id);
    // Scores pages show the day before too, and from the last run's day on the next
    // games' probable starters.
    for (int32_t league_id : changes.leagues)
    {
        CALENDAR_DATE last_seen;
        last_seen.set_date_and_time(static_cast<int8_t>(world_day % 100),
                                    static_cast<int8_t>(world_day / 100 % 100),
                                    static_cast<int16_t>(world_day / 10000), 0, 0, 0);
        last_seen.subtract_days(1);
        const int32_t seen = last_seen.is_set() ? day_number(last_seen) : 0;
        auto [at, added] = changes.first_changed_day.emplace(league_id, seen);
        if (!added && seen < at->second)
            at->second = seen;
        if (renamed_leagues.count(league_id) != 0)
            at->second = 0;
    }
    return changes;
}

REPORT_SITE_SNAPSHOT& get_report_site_snapshot(const char* set_name)
{
    return report_site_changes_impl::snapshots[set_name ? set_name : ""];
}

void reset_report_site_snapshots()
{
    report_site_changes_impl::snapshots.clear();
    forget_report_page_marks();
}
