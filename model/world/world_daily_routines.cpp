// The world's daily passes over its players and its computer-run clubs.
#include <algorithm>
#include <optional>
#include <vector>

#include "model/database/database.h"
#include "model/generation/player_development.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/player.h"
#include "model/players/season_player_index.h"
#include "model/teams/team.h"
#include "model/teams/team_gm_hooks.h"
#include "model/teams/team_judged_values.h"
#include "model/world/hall_of_fame_totals_scope.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "platform/ptrarray.h"
#include "util/random_numbers.h"

namespace world_daily_routines_impl
{
constexpr int32_t SATURDAY = 7;
// A series is looked for this far back and its games this far ahead.
constexpr int32_t SERIES_LOOK_BACK_DAYS = 10;
constexpr int32_t SERIES_LOOK_AHEAD_DAYS = 11;
constexpr int16_t SPRING_TRAINING_GAME = 2;

bool is_mid_or_start_of_month(const CALENDAR_DATE& date)
{
    return date.get_day() == 1 || date.get_day() == 15;
}

// The walk over the active players waits on memory more than it computes: each player's
// day reads parts of his large record, his latest season lines and his kept judgement,
// each a chain of loads. They are asked for some players ahead, in three steps, so that
// each step finds what the one before asked for already come, and only the parts his day
// will read: a pitcher's ratings or a hitter's, his season lines only when something
// reads them today.
constexpr int32_t FAR_AHEAD = 12;
constexpr int32_t MID_AHEAD = 6;
constexpr int32_t NEAR_AHEAD = 3;
// His season lines read back from the newest: this year's and last year's.
constexpr int32_t LATEST_LINES = 6;

const PLAYER* player_ahead(const DATABASE& database, int32_t index)
{
    if (index >= database.active_players.count)
        return nullptr;
    return static_cast<const PLAYER*>(database.active_players.items[index]);
}

// Asks for every cache line the field lies on: a field that straddles two lines is read
// from both.
template <typename FIELD> void prefetch_field(const FIELD& field)
{
    const char* first = reinterpret_cast<const char*>(&field);
    __builtin_prefetch(first);
    __builtin_prefetch(first + sizeof(FIELD) - 1);
}

const PTRARRAY& season_lines_of(const PLAYER& player)
{
    return player.position == POSITION_PITCHER ? player.yearly_pitching_records
                                               : player.yearly_batting_records;
}

// Whether the player at this place of the walk may read his season lines today: every
// player on a day his statistics parts are refreshed, a developing player (his season
// performance), any hitter (his season performance, unless the kept one answers; asking
// which, this far ahead, waits longer than the needless fetch). A wrong guess costs a
// wait or a needless fetch, never a different day.
struct LINE_READERS
{
    DEVELOPMENT_SLICE slice;
    bool developing = false;
    bool refreshing = false;

    bool reads_lines(const PLAYER& player, int32_t index) const
    {
        if (refreshing || (developing && index >= slice.first && index <= slice.last))
            return true;
        return player.position != POSITION_PITCHER;
    }
};

void prefetch_far(const PLAYER* player)
{
    if (player == nullptr)
        return;
    // The parts of the record every player's day reads: whether he is still on the list,
    // age and club; injuries and fatigue; values and position; the day's own counters,
    // offers and the judgement's statistics flags, together on their line and the next.
    // Nothing of his day reads his contract unless an offer is answered.
    __builtin_prefetch(&player->deleted);
    __builtin_prefetch(&player->signing_hold_days);
    __builtin_prefetch(&player->date_of_birth);
    __builtin_prefetch(&player->team_id);
    __builtin_prefetch(&player->injury_dl_left);
    __builtin_prefetch(&player->fatigue_pitches);
    __builtin_prefetch(&player->position);
    __builtin_prefetch(&player->values);
    __builtin_prefetch(&player->free_agent_wait_days);
    __builtin_prefetch(&player->stats_value_cached);
    __builtin_prefetch(&player->contract_offers);
    __builtin_prefetch(&player->cached_main_position);
    __builtin_prefetch(&player->id);
    // His lists' slots and counts, both on one line (their heads' first line holds only
    // what no day reads): every hitter's kept season performance checks them, and the
    // steps below find his latest lines through them.
    __builtin_prefetch(&player->yearly_batting_records.items);
    __builtin_prefetch(&player->yearly_pitching_records.items);
}

// The slots of his latest season lines, when something reads them today: their list's
// count and slots came with the far step.
void prefetch_latest_slots(const PLAYER& player, int32_t index, const LINE_READERS& readers)
{
    if (!readers.reads_lines(player, index))
        return;
    const PTRARRAY& lines = season_lines_of(player);
    if (lines.items == nullptr || lines.count <= 0)
        return;
    __builtin_prefetch(&lines.items[lines.count - 1]);
    __builtin_prefetch(&lines.items[std::max(lines.count - LATEST_LINES, 0)]);
}

void prefetch_mid(const PLAYER* player, int32_t index, const LINE_READERS& readers)
{
    if (player == nullptr)
        return;
    prefetch_uncoached_judgement(player);
    // His position has come: the ratings his judgement reads, and his latest lines' slots. The
    // judgement copies each of his ratings whole, also those that straddle two lines, and
    // a short rating it may copy by a wider read that begins before it.
    if (player->position == POSITION_PITCHER)
    {
        prefetch_field(player->pitching_ratings_overall);
        prefetch_field(player->pitching_ratings_vsl);
        prefetch_field(player->pitching_ratings_talent);
        prefetch_field(player->pitching_ratings_misc);
        prefetch_latest_slots(*player, index, readers);
        return;
    }
    // What his season performance's checks read of the clock of his lines.
    season_line_clock().prefetch_player(player->id);
    __builtin_prefetch(&player->batting_ratings_overall);
    prefetch_field(player->batting_ratings_talent);
    __builtin_prefetch(reinterpret_cast<const char*>(&player->batting_ratings_talent) - sizeof(uint64_t));
    __builtin_prefetch(&player->fielding_ratings);
    __builtin_prefetch(&player->best_position_memo);
    // The kept season performance's check reads the memo's two ends: its clock readings
    // at the start and what it was kept for (list, year, position, held) further on, on
    // a line of its own. Asked for by its start alone, the check's first read waited on
    // the second line for nearly every hitter.
    __builtin_prefetch(&player->season_performance_memo);
    __builtin_prefetch(&player->season_performance_memo.held);
    // The season before's kept parts: what they were noted under, then the first part.
    __builtin_prefetch(&player->season_performance_memo.season_before);
    __builtin_prefetch(&player->season_performance_memo.season_before.parts[0]);
    prefetch_latest_slots(*player, index, readers);
}

void prefetch_near(const PLAYER* player, int32_t index, const LINE_READERS& readers)
{
    if (player == nullptr)
        return;
    // The season before's kept parts beyond the first, each read to score them and to
    // bound the walk of his present season: a man who played for two clubs or levels
    // that season has them on lines of their own.
    if (player->position != POSITION_PITCHER)
    {
        const SEASON_PERFORMANCE_PARTS& before = player->season_performance_memo.season_before;
        for (int32_t i = 1; i < before.count && i < SEASON_PERFORMANCE_PARTS::MOST; ++i)
            prefetch_field(before.parts[i]);
    }
    if (!readers.reads_lines(*player, index))
        return;
    // Each line whole: what his day reads of a line (its keys, then its counts) lies on
    // two cache lines for most lines.
    const PTRARRAY& lines = season_lines_of(*player);
    const size_t line_size =
        player->position == POSITION_PITCHER ? sizeof(BASIC_PITCHING_STATS) : sizeof(BASIC_BATTING_STATS);
    if (lines.items != nullptr)
        for (int32_t i = lines.count - 1; i >= 0 && i >= lines.count - LATEST_LINES; --i)
            if (const char* line = static_cast<const char*>(lines.items[i]); line != nullptr)
            {
                __builtin_prefetch(line);
                __builtin_prefetch(line + line_size - 1);
            }
}
} // namespace world_daily_routines_impl

DEVELOPMENT_SLICE get_daily_development_slice(int32_t active_count, int32_t weekday)
{
    using namespace world_daily_routines_impl;
    DEVELOPMENT_SLICE slice;
    if (weekday < 1 || weekday > SATURDAY || active_count <= 0)
        return slice;
    const int32_t share = active_count / SATURDAY;
    slice.first = share * (weekday - 1);
    // Saturday takes the remainder of the division.
    slice.last = weekday == SATURDAY ? active_count - 1 : share * weekday - 1;
    return slice;
}

void WORLD::update_players_daily()
{
    using namespace world_daily_routines_impl;
    if (db == nullptr)
        return;
    const DEVELOPMENT_SLICE slice = get_daily_development_slice(db->active_players.count, date.get_day_of_week());
    normalize_evaluation_weights();
    const bool blend = is_mid_or_start_of_month(date);
    // Most hitters' lines are as they were yesterday: their season performance too.
    const SEASON_PERFORMANCE_DAY season_performance_day;
    LINE_READERS readers;
    readers.slice = slice;
    readers.developing = player_development_disabled == 0;
    readers.refreshing = blend;
    // By index, re-reading the count: a daily update may change the list.
    for (int32_t i = 0; i < db->active_players.count; ++i)
    {
        prefetch_far(player_ahead(*db, i + FAR_AHEAD));
        prefetch_mid(player_ahead(*db, i + MID_AHEAD), i + MID_AHEAD, readers);
        prefetch_near(player_ahead(*db, i + NEAR_AHEAD), i + NEAR_AHEAD, readers);
        PLAYER* player = static_cast<PLAYER*>(db->active_players.items[i]);
        if (player == nullptr || player->is_deleted() || player->retired != 0)
        {
            // Retired while still on the list: the sweep below looks at him too.
            if (player != nullptr && player->retired != 0)
                db->note_retired_records_read(player);
            continue;
        }
        player->do_daily_update();
        player->update_season_performance();
        if (i >= slice.first && i <= slice.last && player_development_disabled == 0)
        {
            player->develop();
            develop_current_player();
            // The split ratings moved: the overall ones follow now, as loading the game
            // would derive them (else a save, reopened and saved again, differs).
            player->derive_overall_ratings();
        }
        if (blend)
            player->refresh_stats_values();
        // Most players' ratings, age and statistics parts are as they were yesterday: the
        // kept judgement without a coach answers for them.
        judge_player_values(nullptr, 0, player, &player->values);
    }
    // Offers left unanswered too long are withdrawn now, as a reopened save would have them.
    db->withdraw_stale_contract_offers();
    // Retired players read back from retired.dat for a page give their records up again.
    // Only those noted as read can hold them: the world's other retired players, more
    // every year, are not looked at. The database gives each back to his summary, so that
    // the next save knows him unchanged as a reopened game, which reads him as a summary,
    // does (freed here behind its back, he looked changed and retired.dat was written anew);
    // one it holds no record of has his lists freed all the same.
    for (const int32_t id : db->take_retired_records_read())
    {
        PLAYER* player = id <= db->players.count ? static_cast<PLAYER*>(db->players.items[id - 1]) : nullptr;
        if (player != nullptr && player->id == id && player->retired != 0 && player->records_loaded != 0 &&
            player->retired_record_offset > 0)
            if (!db->release_retired_player(player))
                player->free_stats_records();
    }
}

void WORLD::run_daily_computer_managers()
{
    if (db == nullptr)
        return;
    // A full run on the first of the month, a light one on the other days.
    const bool light = date.get_day() != 1;
    // The clubs ask for today's events again and again: only those of today are looked at.
    struct KEPT_EVENTS
    {
        WORLD* world;
        explicit KEPT_EVENTS(WORLD* w) : world(w) { world->keep_todays_events(true); }
        ~KEPT_EVENTS() { world->keep_todays_events(false); }
        KEPT_EVENTS(const KEPT_EVENTS&) = delete;
        KEPT_EVENTS& operator=(const KEPT_EVENTS&) = delete;
    } kept_events(this);
    // No game is played in the managers' day: a veteran's career, weighed in every roster
    // walk, is totalled again only when his lines changed.
    const HALL_OF_FAME_TOTALS_SCOPE careers;
    std::vector<TEAM*> work;
    // An affiliate its parent's pass has just run quietly is not run again on its own
    // turn; the claims below change rosters, so the sweep ends before them.
    std::optional<MANAGER_SWEEP> sweep(std::in_place);
    for (int32_t i = 0; i < db->teams.count; ++i)
    {
        TEAM* team = static_cast<TEAM*>(db->teams.items[i]);
        if (team == nullptr)
            continue;
        if (team->deleted == 0 && team->allstar_team == 0)
        {
            team_gm_hooks().run_computer_manager(team, true, light);
            // The players' moods follow their roles once the club's manager has set them.
            team->update_player_roles_morale();
            work.push_back(team);
        }
        team->day_transactions_text.clear();
        team->day_all_transactions_text.clear();
        team->day_league_all_transactions_text.clear();
        team->day_league_transactions_text.clear();
    }
    sweep.reset();
    // Waiver claims and surplus releases in random order, so no club always claims first.
    while (!work.empty())
    {
        const int32_t index = get_random_number(static_cast<int32_t>(work.size())) - 1;
        TEAM* team = work[static_cast<size_t>(index)];
        const bool claimed = team->claim_players_off_waivers();
        const bool released = team->manage_roster_changes();
        if (claimed || released)
            team_gm_hooks().run_computer_manager(team, true, false);
        work.erase(work.begin() + index);
    }
}

void WORLD::get_next_series(int32_t team_id, NEXT_SERIES* series) const
{
    using namespace world_daily_routines_impl;
    if (series == nullptr)
        return;
    *series = NEXT_SERIES();
    const TEAM* team = db != nullptr ? db->get_team(team_id) : nullptr;
    if (team == nullptr)
        return;

    // The team's last game of the past ten days.
    int32_t last_opponent = 0;
    uint8_t last_at_home = 0;
    CALENDAR_DATE day = date;
    for (int32_t back = 0; back < SERIES_LOOK_BACK_DAYS && last_opponent == 0; ++back)
    {
        day.subtract_days(1);
        last_opponent = get_opponent_on_date(team_id, day, &last_at_home);
    }

    PTRARRAY games(16);
    get_games_on_date(&games, team->league_id, date);
    const SCHEDULED_GAME* today = nullptr;
    for (int32_t i = 0; i < games.count && today == nullptr; ++i)
    {
        const SCHEDULED_GAME* game = static_cast<const SCHEDULED_GAME*>(games.items[i]);
        if (game->game_type != SPRING_TRAINING_GAME && (game->home_team == team_id || game->away_team == team_id))
            today = game;
    }
    if (today == nullptr)
        return;
    const bool at_home = today->home_team == team_id;
    const int32_t opponent = at_home ? today->away_team : today->home_team;
    if (last_opponent != 0 && opponent == last_opponent && at_home == (last_at_home != 0))
        return;

    series->home_team_id = today->home_team;
    series->away_team_id = today->away_team;
    series->games = 1;
    day = date;
    for (int32_t ahead = 0; ahead < SERIES_LOOK_AHEAD_DAYS; ++ahead)
    {
        day.add_days(1);
        get_games_on_date(&games, team->league_id, day);
        for (int32_t i = 0; i < games.count; ++i)
        {
            const SCHEDULED_GAME* game = static_cast<const SCHEDULED_GAME*>(games.items[i]);
            const bool with_home = game->home_team == series->home_team_id || game->away_team == series->home_team_id;
            const bool with_away = game->home_team == series->away_team_id || game->away_team == series->away_team_id;
            if (game->home_team == series->home_team_id && game->away_team == series->away_team_id)
                ++series->games;
            else if (with_home != with_away)
                break; // one of the two plays another club: the day's walk ends
        }
    }
}
