/*
 * Puts a league's games into the world's list of scheduled games and has its calendar laid out
 * afterwards. WORLD::generate_schedule is the common path: a regular season tries a schedule file
 * first, then SCHEDULE_GENERATOR2, and ends with the events builder, while other game types go
 * straight to the generator. LEAGUE::alter_schedule picks between a file, that path and a
 * reshuffle of the games already in the list. schedule_rebuild takes the common path only after
 * checking that nothing has been played. The file attempt can touch the league's start dates, so
 * they are kept and put back around it.
 */
#include "season/engine/schedule_creation.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "model/database/database.h"
#include "model/world/division.h"
#include "model/world/league.h"
#include "model/world/scheduled_game.h"
#include "model/world/sub_league.h"
#include "model/world/world.h"
#include "platform/app_hooks.h"
#include "season/engine/schedule_generator2.h"
#include "season/engine/season_calendar.h"
#include "util/log_file.h"
#include "util/random_numbers.h"

namespace schedule_creation_impl
{
constexpr const char* LOG_TAG = "Schedule";
constexpr int16_t REGULAR_SEASON = 0;
constexpr int32_t SPRING_TRAINING = 2;
constexpr int32_t SPRING_GAMES_PER_TEAM = 24;

void build_season_events(LEAGUE* league, bool with_spring_training, bool keep_draft_year)
{
    create_season_events(*league, with_spring_training, keep_draft_year);
}

// Never null after install_season_events_builder, which puts build_season_events in place of a
// null argument.
SEASON_EVENTS_BUILDER season_events_builder = build_season_events;

void log_line(const LEAGUE* league, const std::string& text)
{
    const std::string line = "League = " + std::string(league->name.c_str()) + text;
    add_to_log_file(LOG_TAG, line.c_str());
}

std::string start_date_text(const LEAGUE* league)
{
    return league->start_date.get_text_relative_to_today(8, true, nullptr);
}

// Whether the game was played is not asked, so last season's finished games pass as well.
bool is_open_regular_game(const SCHEDULED_GAME* game, int32_t league_id)
{
    return game != nullptr && !game->deleted && game->league_id == league_id && game->game_type == REGULAR_SEASON;
}

// Each division's existing teams in a random order: team id -> the id whose games it
// takes over. Ids that name no team get no partner, so their games are dropped.
std::vector<std::pair<int32_t, int32_t>> shuffle_division_teams(const LEAGUE* league)
{
    std::vector<std::pair<int32_t, int32_t>> mapping;
    for (int32_t s = 0; s < league->sub_leagues.count; ++s)
    {
        const SUB_LEAGUE* sub = league->get_sub_league(s);
        for (int32_t d = 0; sub != nullptr && d < sub->divisions.count; ++d)
        {
            const DIVISION* division = sub->get_division(d);
            std::vector<int32_t> teams;
            for (int32_t t = 0; division != nullptr && t < division->teams.count; ++t)
                if (db->get_team(division->get_team_id(t)) != nullptr)
                    teams.push_back(division->get_team_id(t));
            std::vector<int32_t> candidates = teams;
            // Each draw takes its partner out of the candidates, so the mapping is one to one and
            // two different teams never become the same one. A team may draw itself. With teams 4,
            // 7 and 9 a draw of 2 maps 4 to 7 and leaves 4 and 9 for the next team.
            for (const int32_t id : teams)
            {
                // The draw runs from 1 to the number of candidates, hence the k - 1 below.
                const int32_t k = get_random_number(static_cast<int32_t>(candidates.size()));
                mapping.emplace_back(id, candidates[static_cast<size_t>(k - 1)]);
                candidates.erase(candidates.begin() + (k - 1));
            }
        }
    }
    return mapping;
}

// Zero means no partner, and permute_last_season drops the game on it.
int32_t mapped_id(const std::vector<std::pair<int32_t, int32_t>>& mapping, int32_t id)
{
    for (const auto& pair : mapping)
        if (pair.first == id)
            return pair.second;
    return 0;
}

void set_game_date(SCHEDULED_GAME* game, const CALENDAR_DATE& date)
{
    game->day = static_cast<uint8_t>(date.get_day());
    game->month = static_cast<uint8_t>(date.get_month());
    game->year = date.get_year();
}

// Last season's games again, with each division's teams shuffled, from the new start
// date on and in the old rhythm.
void permute_last_season(LEAGUE* league)
{
    log_line(league, " - alter_schedule() could not load default schedule (load_default_schedule() returned "
                     "FALSE). Teams of each division have been mixed randomly now.");
    // Drawn once for all games, so a team takes over one other team's whole schedule and not a mix
    // of several.
    const std::vector<std::pair<int32_t, int32_t>> mapping = shuffle_division_teams(league);
    PTRARRAY& games = db->world->scheduled_games;
    // The earliest date has to be known before the second loop, which overwrites the dates it is
    // measured from.
    CALENDAR_DATE earliest;
    for (int32_t i = 0; i < games.count; ++i)
    {
        const auto* game = static_cast<const SCHEDULED_GAME*>(games.items[i]);
        if (!is_open_regular_game(game, league->league_id))
            continue;
        const CALENDAR_DATE date = game->get_date();
        if (date.is_set() && (!earliest.is_set() || date.is_before(earliest)))
            earliest = date;
    }
    // Without a single dated game there is no rhythm to copy, so the list is left untouched.
    if (!earliest.is_set())
        return;
    for (int32_t i = 0; i < games.count; ++i)
    {
        auto* game = static_cast<SCHEDULED_GAME*>(games.items[i]);
        if (!is_open_regular_game(game, league->league_id))
            continue;
        const int32_t home = mapped_id(mapping, game->home_team);
        const int32_t away = mapped_id(mapping, game->away_team);
        // The game is only marked deleted and keeps its place in the list, so the running index
        // stays valid.
        if (home == 0 || away == 0)
        {
            game->deleted = 1;
            continue;
        }
        game->home_team = home;
        game->away_team = away;
        const CALENDAR_DATE old_date = game->get_date();
        CALENDAR_DATE date = league->start_date;
        // The distance from the old first day is kept. If the old season began on April 1 and the
        // new one begins on April 5, a game of April 4 moves to April 8. A game without a date
        // lands on the start date.
        date.add_days(old_date.is_set() ? old_date.get_days_since(earliest) : 0);
        set_game_date(game, date);
    }
    // Games were changed in place, without going through the world, so the world has to be told.
    db->world->note_schedule_changed();
}
} // namespace schedule_creation_impl

// The earlier builder is handed back so that the caller can install it again later.
SEASON_EVENTS_BUILDER install_season_events_builder(SEASON_EVENTS_BUILDER builder)
{
    return std::exchange(schedule_creation_impl::season_events_builder,
                         builder != nullptr ? builder : schedule_creation_impl::build_season_events);
}

void rebuild_season_events(LEAGUE* league)
{
    // A null league is accepted because generate_schedule passes on its lookup unchecked.
    if (league != nullptr && schedule_creation_impl::season_events_builder != nullptr)
        schedule_creation_impl::season_events_builder(league, false, true);
}

bool WORLD::generate_schedule(int32_t league_id, int32_t games_per_team, const CALENDAR_DATE& start_date,
                              int32_t typical_series, bool balanced, bool inter_league, int32_t game_type,
                              bool refuse_unsupported)
{
    using namespace schedule_creation_impl;
    LEAGUE* league = db != nullptr ? db->get_league(league_id) : nullptr;
    if (game_type == REGULAR_SEASON && league != nullptr)
    {
        // A file deletes the games it replaces only once it has been accepted.
        const CALENDAR_DATE kept_start = league->start_date;
        const CALENDAR_DATE kept_preferred = league->preferred_start_date;
        // When a file is accepted the function ends here, without calling rebuild_season_events
        // itself.
        if (league->load_default_schedule(false))
            return true;
        // A failed attempt may have moved these dates; the generator and the calendar must work
        // from the earlier ones.
        league->start_date = kept_start;
        league->preferred_start_date = kept_preferred;
    }
    // The refusal comes after the file attempt, so a file can still serve such a league. When
    // refuse_unsupported is false the generator runs and takes no notice of the two settings.
    if (refuse_unsupported && (inter_league || !balanced))
    {
        error_msgbox("Cannot generate schedule for league with interleague play enabled or with unbalanced "
                     "schedule.\nSet 'Interleague Play' to Off, and 'Use Balanced Schedule Format' to On in the "
                     "league settings.");
        return false;
    }
    // Games already played stay: they are part of the season's record.
    if (game_type == REGULAR_SEASON && league != nullptr)
        league->delete_scheduled_games(-1, true);
    bool made = false;
    {
        SCHEDULE_GENERATOR2 generator(league_id, games_per_team, start_date, typical_series, balanced, inter_league,
                                      game_type);
        made = generator.generate_schedule();
    }
    // Only a regular season moves the calendar; spring games leave it alone.
    if (game_type != REGULAR_SEASON)
        return made;
    // The calendar is laid out again even when the generator failed, and the answer still reports
    // that failure.
    rebuild_season_events(db != nullptr ? db->get_league(league_id) : nullptr);
    return made;
}

bool LEAGUE::create_spring_training_schedule()
{
    using namespace schedule_creation_impl;
    if (db == nullptr || db->world == nullptr)
        return false;
    // Spring games start on the world's current date in series of one. Their game type keeps this
    // call away from schedule files, from deleting games and from the calendar.
    return db->world->generate_schedule(league_id, SPRING_GAMES_PER_TEAM, db->world->date, 1, true, true,
                                        SPRING_TRAINING, false);
}

void LEAGUE::alter_schedule(bool loading_allowed)
{
    using namespace schedule_creation_impl;
    if (db == nullptr || db->world == nullptr)
        return;
    if (loading_allowed)
    {
        log_line(this, " - alter_schedule() has been called, loading schedule from file is ALLOWED, start_date = " +
                           start_date_text(this));
        const bool alternative = !(historical_league && season_year == 1901);
        if (load_default_schedule(alternative))
        {
            log_line(this, " - alter_schedule() called load_default_schedule() which loaded an alternative schedule "
                           "file. Teams of each division will NOT be mixed randomly.");
            return;
        }
    }
    else
        log_line(this, " - alter_schedule() has been called, loading schedule from file is NOT allowed, start_date = " +
                           start_date_text(this));
    // The request holds for one season. It is cleared before the generator runs, so even after a
    // failure the next season change does not repeat it.
    if (regenerate_schedule_next_season)
    {
        regenerate_schedule_next_season = 0;
        // A copy, because generate_schedule takes the date by reference and its file attempt can
        // change the league's own start_date.
        const CALENDAR_DATE start = start_date;
        db->world->generate_schedule(league_id, rules_schedule_games_per_team, start, rules_schedule_typical_series,
                                     rules_schedule_balanced, rules_schedule_inter_league, REGULAR_SEASON, false);
        return;
    }
    permute_last_season(this);
}

void schedule_rebuild(int32_t league_id)
{
    using namespace schedule_creation_impl;
    LEAGUE* league = db != nullptr && db->world != nullptr ? db->get_league(league_id) : nullptr;
    if (league == nullptr)
    {
        error_msgbox("schedule_rebuild - league id not found");
        return;
    }
    const PTRARRAY& games = db->world->scheduled_games;
    for (int32_t i = 0; i < games.count; ++i)
    {
        const auto* game = static_cast<const SCHEDULED_GAME*>(games.items[i]);
        // Any played game of the league blocks the rebuild, whatever its game type, so a spring
        // game counts too.
        if (game != nullptr && !game->deleted && game->league_id == league_id && game->played)
        {
            error_msgbox("Could not rebuild schedule because games have already been played");
            return;
        }
    }
    // Copied for the same reason as in alter_schedule: the league's own date can change during the
    // call.
    const CALENDAR_DATE start = league->start_date;
    if (!db->world->generate_schedule(league_id, league->rules_schedule_games_per_team, start,
                                      league->rules_schedule_typical_series, league->rules_schedule_balanced,
                                      league->rules_schedule_inter_league, REGULAR_SEASON, false))
        error_msgbox("Error - could not generate schedule");
}
