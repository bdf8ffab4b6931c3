// The life of one game: the roster checks, starters and lineups, the start, the pitch
// loop of a game nobody watches, and the bookkeeping once it is over.
#include "sim/engine/game_driver.h"

#include <algorithm>
#include <vector>

#include "util/pending_alert.h"
#include "model/database/database.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "platform/app_hooks.h"
#include "sim/engine/game.h"
#include "sim/engine/leader_rank_cache.h"
#include "sim/playbyplay/game_event_dispatch.h"
#include "sim/engine/game_helpers.h"
#include "util/random_numbers.h"

namespace game_helpers
{
// Whether a game nobody watches keeps a record by one of the world's "from" settings:
// 0 all games, 1 games of leagues with a human team, 2 games of human organisations,
// 3 games of human teams, anything else none.
bool setting_covers_game(int32_t setting, const GAME& game)
{
    return setting_covers_clubs(setting, game.league, game.teams);
}

bool setting_covers_clubs(int32_t setting, const LEAGUE* league, const TEAM* const* teams)
{
    switch (setting)
    {
    case 0:
        return true;
    case 1:
        if (db != nullptr && league != nullptr)
            for (int32_t i = 0; i < db->teams.count; ++i)
            {
                const TEAM* team = static_cast<const TEAM*>(db->teams.items[i]);
                if (team != nullptr && !team->deleted && team->league_id == league->league_id && is_human(team))
                    return true;
            }
        return false;
    case 2:
        for (int32_t side = 0; side < GAME_SIDES; ++side)
            if (is_human(teams[side]) || (teams[side] != nullptr && is_human(teams[side]->get_parent_team(db))))
                return true;
        return false;
    case 3:
        return is_human(teams[0]) || is_human(teams[1]);
    default:
        return false;
    }
}

bool may_be_told(const SCHEDULED_GAME& scheduled)
{
    // As a game's start decides whether it keeps its play-by-play: a watched game (a human
    // club's may be), an all-star game, or one the world's replay setting covers.
    if (db == nullptr || scheduled.game_type == GAME_TYPE_ALL_STAR)
        return true;
    const TEAM* const teams[GAME_SIDES] = {db->get_team(scheduled.away_team), db->get_team(scheduled.home_team)};
    if (is_human(teams[0]) || is_human(teams[1]))
        return true;
    const LEAGUE* league = teams[1] != nullptr ? db->get_league(teams[1]->league_id) : nullptr;
    return db->world != nullptr && setting_covers_clubs(db->world->replays_from, league, teams);
}
} // namespace game_helpers

namespace game_driver_impl
{
using game_helpers::is_human;
using game_helpers::setting_covers_game;

// A game that has not ended after this many pitches is stuck (a side without a batter
// or a pitcher): it is reported and ended instead of holding up the day.
constexpr int32_t MAX_PITCHES = 20000;

void post_roster_notice(const TEAM* team, const char* problem, int32_t count)
{
    KWEL_STRING text = team->get_name(false);
    text.append(problem).append("(").append_long(count).append(")");
    raise_pending_alert(text.c_str(), 0);
}

// The crowd's base noise by the kind of game, the home side's season and the attendance.
int32_t starting_crowd_level(const GAME& game)
{
    int32_t level = 30;
    switch (game.get_game_type())
    {
    case GAME_TYPE_SPRING_TRAINING:
        level = 10;
        break;
    case GAME_TYPE_ALL_STAR:
        level = 40;
        break;
    case GAME_TYPE_PLAYOFF:
        level = 50;
        break;
    default:
        if (const TEAM* home = game.teams[1]; home != nullptr)
        {
            const int32_t third = game.league != nullptr ? game.league->rules_schedule_games_per_team / 3 : 0;
            if (home->record.g > third)
            {
                const double pct = home->record.pct;
                if (pct > 0.6)
                    level = 35;
                else if (pct < 0.4)
                    level = 20;
                else if (pct < 0.45)
                    level = 25;
            }
            if (!game_helpers::has_played_regular_home_game(*home))
                level += 5; // the home opener
        }
        break;
    }
    level += (game.attendance - 5000) / 1000;
    return std::clamp(level, 30, 90);
}

double injury_rate_factor(int32_t setting)
{
    switch (setting)
    {
    case -2:
        return 0.1;
    case -1:
        return 0.3;
    case 1:
        return 0.8;
    case 2:
        return 1.5;
    default:
        return 0.55;
    }
}

// The active players of the side's club and, among them, the pitchers.
struct ROSTER_COUNT
{
    int32_t players = 0;
    int32_t pitchers = 0;
};

ROSTER_COUNT count_roster(const TEAM* team)
{
    ROSTER_COUNT count;
    count.players = team->player_list.count;
    for (int32_t i = 0; i < count.players; ++i)
        if (const PLAYER* player = game_helpers::active_player(team, i); player != nullptr &&
                                                                         player->position == POSITION_PITCHER)
            ++count.pitchers;
    return count;
}

bool is_computer_run(const TEAM* team)
{
    return team != nullptr && !is_human(team);
}

// The free agents a club of the league may sign are those of its governing league (the
// parent league of a minor league).
void refresh_free_agent_pool(LEAGUE& league)
{
    LEAGUE* governing =
        league.parent_league_id != 0 && db != nullptr ? db->get_league(league.parent_league_id) : nullptr;
    (governing != nullptr ? governing : &league)->get_eligible_free_agents(nullptr);
}
// A limit under 20 is taken for unset and never enforced.
bool roster_over_limit(int32_t limit, int32_t players)
{
    return limit >= 20 && players > limit;
}

bool roster_too_short(int32_t players)
{
    return players <= 8;
}

// Calls visit with each id a roster's slots hold, in slot order. A roster has two hundred
// slots and a few dozen men, most of them in the first slots: the empty slots are passed
// over eight at a time.
template <typename VISIT> void for_each_roster_id(const int32_t (&slots)[TEAM_ROSTER_SIZE], VISIT visit)
{
    constexpr int32_t GROUP = 8;
    static_assert(TEAM_ROSTER_SIZE % GROUP == 0, "the slots come in whole groups");
    for (int32_t first = 0; first < TEAM_ROSTER_SIZE; first += GROUP)
    {
        int32_t held = 0;
        for (int32_t k = 0; k < GROUP; ++k)
            held |= slots[first + k];
        if (held == 0)
            continue;
        for (int32_t k = 0; k < GROUP; ++k)
            if (slots[first + k] != 0)
                visit(slots[first + k]);
    }
}

// A suspended man serves a game of his suspension; one who has served them all is free.
void serve_suspended_game(int32_t id)
{
    PLAYER* player = game_helpers::find_player(id);
    if (player == nullptr || !player->suspended)
        return;
    if (player->games_suspended <= 0)
    {
        player->suspended = 0;
        player->games_suspended = 0;
    }
    else
        --player->games_suspended;
}
} // namespace game_driver_impl

bool GAME::is_score_within(int32_t n) const
{
    const int32_t lead = get_runs(0) - get_runs(1);
    return (lead < 0 ? -lead : lead) <= n;
}

int32_t GAME::active_roster_limit() const
{
    if (league == nullptr)
        return 0;
    const int16_t type = get_game_type();
    if (type == GAME_TYPE_EXHIBITION || type == GAME_TYPE_SPRING_TRAINING)
        return 10000;
    return league->rosters_expanded ? league->rules_expanded_roster_limit : league->rules_active_roster_limit;
}

bool GAME::roster_check_may_mend(const TEAM& team, int32_t pitchers) const
{
    using namespace game_driver_impl;
    if (get_game_type() == GAME_TYPE_ALL_STAR || league == nullptr)
        return false;
    // Wider than check_roster's own tests: it asks them of a computer organisation only,
    // and of its pitchers as count_roster counts them.
    const int32_t players = team.player_list.count;
    return pitchers <= 2 || roster_too_short(players) || roster_over_limit(active_roster_limit(), players);
}

bool GAME::check_roster(int32_t side)
{
    using namespace game_driver_impl;
    const int16_t type = get_game_type();
    if (type == GAME_TYPE_ALL_STAR)
        return true;
    TEAM* team = teams[side];
    if (league == nullptr || team == nullptr)
        return false;

    const int32_t limit = active_roster_limit();
    TEAM* parent = team->get_parent_team(db);
    TEAM* organisation = parent != nullptr ? parent : team;

    // A short roster of a computer organisation is filled from the free agents its
    // league may sign, listed afresh for the purpose.
    const ROSTER_COUNT roster = count_roster(team);
    if (!is_human(team) && !is_human(parent) && (roster.pitchers <= 2 || roster_too_short(roster.players)))
    {
        refresh_free_agent_pool(*league);
        if (is_computer_run(team) && team->sign_needed_free_agents())
            team->run_computer_manager(false, false);
        team->build_active_roster_player_list();
    }
    if (roster_over_limit(limit, team->player_list.count))
    {
        organisation->run_computer_manager(true, false);
        team->build_active_roster_player_list();
    }
    if (roster_over_limit(limit, team->player_list.count) || roster_too_short(team->player_list.count))
    {
        if (is_computer_run(team))
            team->sign_needed_free_agents();
        team->run_computer_manager(true, false);
        team->build_active_roster_player_list();
    }
    const int32_t count = team->player_list.count;
    if (roster_over_limit(limit, count) || roster_too_short(count))
    {
        post_roster_notice(team, " has an illegal number of players on the active roster! ", count);
        return false;
    }
    if (count_roster(team).pitchers == 0 && is_computer_run(team))
    {
        // The organisation's players are dealt out again before anyone is signed.
        TEAM* reviewer = is_computer_run(parent) ? parent : team;
        reviewer->reorganize_minor_leagues(true);
        team->sign_needed_free_agents();
        team->run_computer_manager(true, false);
        team->build_active_roster_player_list();
    }
    for (int32_t i = 0; i < team->player_list.count; ++i)
    {
        const PLAYER* player = game_helpers::active_player(team, i);
        if (player != nullptr && player->pitching_ratings_misc.endurance > 0)
            return true;
    }
    post_roster_notice(team, " has no pitchers on the active roster!", team->player_list.count);
    return false;
}

bool GAME::prepare_game()
{
    for (int32_t side = 0; side < GAME_SIDES; ++side)
    {
        if (!dh_in_use)
            pitcher_spot[side] = -1;
        // The set-up prepared the men on the list (and counted its pitchers); the check may
        // sign or call up others.
        const TEAM* team = teams[side];
        const bool may_mend = team != nullptr && roster_check_may_mend(*team, pitchers_on_roster[side]);
        std::vector<PLAYER*> prepared;
        if (may_mend)
            for (int32_t i = 0; i < team->player_list.count; ++i)
                prepared.push_back(game_helpers::active_player(team, i));
        if (!check_roster(side))
            return false;
        if (may_mend)
            prepare_after_roster_check(side, prepared);
        choose_rotation_starter(side);
        if (options == nullptr || !options->manual_lineup[side])
            choose_starting_pitcher(side);
    }
    for (int32_t side = 0; side < GAME_SIDES; ++side)
    {
        set_game_lineup(side);
        if (options != nullptr && options->manual_lineup[side])
            rest_regulars(side);
        else
            build_lineup(side);
    }
    return true;
}

void GAME::start_game()
{
    using namespace game_driver_impl;
    if (!auto_play)
        for (int32_t side = 0; side < GAME_SIDES; ++side)
            if (!manual_substitutions[side])
            {
                set_game_lineup(side);
                build_lineup(side);
            }
    put_in_starting_pitchers();
    // The starters warmed up before the game.
    for (const PTRARRAY& used : pitchers_used)
        if (used.count > 0)
            static_cast<PLAYER*>(used.items[0])->game.game_warmed_up = 1;
    put_lineups_in_game();
    not_started = 0;
    batting_side = 0;
    fielding_side = 1;
    current_pitcher = teams[1] != nullptr ? teams[1]->game_position_player[POSITION_PITCHER] : nullptr;
    current_batter = get_lineup_player(0, lineup_spot[0]);
    if (current_batter != nullptr)
        current_batter->game.game_responsible_pitcher = current_pitcher;
    set_batter_side();
    set_league_reference_rates();
    new_pa_pending = 1;
    // The scoring log names the starting fielders with the lineup, not before a pitch.
    for (TEAM* team : teams)
        if (team != nullptr)
            for (int32_t position = 2; position < GAME_POSITION_CODES; ++position)
                if (PLAYER* player = team->game_position_player[position]; player != nullptr)
                    player->game.game_logged_at_position = 1;

    compute_attendance();
    crowd_mood = starting_crowd_level(*this);
    crowd_mood_extra = 0;
    crowd_level = crowd_mood;
    if (!auto_play)
        start_crowd_sound();
    injury_factor = injury_rate_factor(db != nullptr && db->world != nullptr ? db->world->injury_frequency : 0);

    // A watched game and an all-star game keep everything; a game nobody watches what
    // the world's settings ask for.
    const WORLD* world = db != nullptr ? db->world : nullptr;
    const bool always = !auto_play || get_game_type() == GAME_TYPE_ALL_STAR;
    if (always || (world != nullptr && setting_covers_game(world->replays_from, *this)))
        pbp_on = 1;
    scoring_log_on = always || (world != nullptr && setting_covers_game(world->game_logs_from, *this)) ? 1 : 0;
    add_pbp_event(GAME_EVENT_HALF_INNING_STARTS);
}

void GAME::finish_game()
{
    if (!auto_play)
        stop_ballpark_sound();
    recycle_pitches();
    finish_other_games();
    // The page and the log read the players' game lines, which end below.
    write_box_score();
    if (scoring_log_on)
        write_game_log();
    scoring_log.delete_all();
    LEADER_RANK_CACHE& ranks = leader_rank_cache();
    // Totals taken now only spare the next places their reading: a league whose places
    // nobody reads today leaves them to the next day that builds them.
    const bool places_read = league != nullptr && ranks.may_be_read_today(*league, false);
    for (TEAM* team : teams)
    {
        if (team == nullptr)
            continue;
        TEAM_PITCHING_STAFF& staff = team->pitching_staff;
        if (staff.rotation_size > 0)
            staff.next_starter =
                static_cast<uint8_t>(staff.next_starter >= staff.rotation_size ? 1 : staff.next_starter + 1);
        // The game's lines end with it (those the league keeps stay in the player's
        // lists), and so does the players' in-game state.
        for (int32_t i = 0; i < team->player_list.count; ++i)
            if (PLAYER* player = game_helpers::active_player(team, i); player != nullptr)
            {
                // Whoever played has his season totals for the leader places taken now.
                const bool played = player->game_batting_line != nullptr || player->game_pitching_line != nullptr;
                player->clear_game_links();
                player->game = PLAYER_GAME_BLOCK{};
                if (played && places_read)
                    ranks.take_after_game(*league, *player);
            }
        // A game off for every suspended player; exhibitions do not count.
        const int16_t type = get_game_type();
        if (type == GAME_TYPE_EXHIBITION || type == GAME_TYPE_SPRING_TRAINING)
            continue;
        game_driver_impl::for_each_roster_id(team->roster, game_driver_impl::serve_suspended_game);
        team->build_active_roster_player_list_unless_built();
    }
    if (scheduled_game != nullptr)
    {
        scheduled_game->played = 1;
        // A replay is offered once the game object has stored its file.
        scheduled_game->has_replay = 0;
    }
}

namespace game_driver_impl
{
// Minutes since midnight: the start time (hhmm) and the game's clock.
int32_t time_of_day(const GAME& game)
{
    const int32_t start = game.scheduled_game != nullptr ? game.scheduled_game->time : 0;
    return start / 100 * 60 + start % 100 + game.get_game_clock();
}

// A game nobody watches, played to its end; the pitch limit keeps a game that cannot
// end from holding up the day.
void play_to_end(GAME& game)
{
    // Nothing outside the game runs before it ends: the league's rates wait for its end,
    // and its scoring log keeps the names it has built.
    game.plays_in_one_go = 1;
    // The substitute pools are compared with the rosters once more, then kept.
    for (GAME::SUBSTITUTE_POOL& pool : game.substitute_pools)
        pool.settled = false;
    int32_t pitches = 0;
    while (!game.game_over)
    {
        if (++pitches > MAX_PITCHES)
        {
            error_msgbox("GAME::step - the game does not end");
            game.game_over = 1;
            break;
        }
        game.step(0);
    }
    game.settle_waiting_lines();
    game.plays_in_one_go = 0;
}
} // namespace game_driver_impl

void GAME::advance_other_games()
{
    if (other_games.games.count == 0)
        return;
    const int32_t now = game_driver_impl::time_of_day(*this);
    for (int32_t i = 0; i < other_games.games.count; ++i)
    {
        GAME* other = static_cast<GAME*>(other_games.games.items[i]);
        if (other != nullptr && !other->game_over && now >= game_driver_impl::time_of_day(*other))
        {
            COMMENTARY_RANDOM_SCOPE own_draws(other->alongside_stream);
            other->step(0);
        }
    }
}

void GAME::finish_other_games()
{
    for (int32_t i = 0; i < other_games.games.count; ++i)
    {
        GAME* other = static_cast<GAME*>(other_games.games.items[i]);
        if (other == nullptr)
            continue;
        COMMENTARY_RANDOM_SCOPE own_draws(other->alongside_stream);
        game_driver_impl::play_to_end(*other);
        other->finish_game();
    }
    // Finished games are deleted with their options, and the list is left empty so that
    // nothing is played or freed twice.
    other_games.delete_all();
}

GAME::OTHER_GAMES::~OTHER_GAMES()
{
    delete_all();
}

void GAME::OTHER_GAMES::delete_all()
{
    for (int32_t i = 0; i < games.count; ++i)
    {
        GAME* other = static_cast<GAME*>(games.items[i]);
        if (other == nullptr)
            continue;
        GAME_OPTIONS* other_options = other->options;
        delete other;
        delete other_options;
    }
    games.clear();
}

uint8_t game_warmup_rule_switch = 0;

namespace game_driver_impl
{
// The park and the designated-hitter rule of the home team's sub-league.
void set_home_options(GAME_OPTIONS& options, const SCHEDULED_GAME* scheduled)
{
    const TEAM* home = db != nullptr ? db->get_team(scheduled->home_team) : nullptr;
    const LEAGUE* league = db != nullptr ? db->get_league(scheduled->league_id) : nullptr;
    if (home == nullptr)
        return;
    options.park_id = home->park_id;
    if (league != nullptr)
        options.designated_hitter = league->sub_league_uses_dh(home->sub_league_id) ? 1 : 0;
}
} // namespace game_driver_impl

GAME* create_scheduled_game(SCHEDULED_GAME* scheduled)
{
    using namespace game_driver_impl;
    if (scheduled == nullptr)
        return nullptr;
    auto* options = new GAME_OPTIONS();
    set_home_options(*options, scheduled);
    options->auto_play = 0;
    options->live_display = game_warmup_rule_switch;
    const int32_t team_ids[GAME_SIDES] = {scheduled->away_team, scheduled->home_team};
    for (int32_t side = 0; side < GAME_SIDES; ++side)
        if (is_human(db != nullptr ? db->get_team(team_ids[side]) : nullptr))
            options->manual_lineup[side] = options->manual_batting[side] = options->manual_positioning[side] =
                options->manual_pitching[side] = options->manual_substitutions[side] = 1;
    auto* game = new GAME(scheduled, options);
    if (game->prepare_game())
        return game;
    delete game;
    delete options;
    return nullptr;
}

void play_scheduled_game(SCHEDULED_GAME* scheduled)
{
    using namespace game_driver_impl;
    if (scheduled == nullptr)
        return;
    GAME_OPTIONS options;
    options.auto_play = 1;
    options.live_display = 0;
    set_home_options(options, scheduled);
    GAME game(scheduled, &options);
    if (!game.prepare_game())
        return;
    game.start_game();
    play_to_end(game);
    game.finish_game();
}

namespace game_driver_impl
{
int32_t start_minutes(const SCHEDULED_GAME* scheduled)
{
    const int32_t start = scheduled != nullptr ? scheduled->time : 0;
    return start / 100 * 60 + start % 100;
}

bool shares_team(const SCHEDULED_GAME* a, const SCHEDULED_GAME* b)
{
    return a->away_team == b->away_team || a->away_team == b->home_team || a->home_team == b->away_team ||
           a->home_team == b->home_team;
}

// The games that join a watched one: not itself, not played, no all-star game, only
// computer-run clubs, and no club twice on the field at once.
bool may_play_alongside(const GAME& watched, const SCHEDULED_GAME* other)
{
    if (other == nullptr || other == watched.scheduled_game || other->played || other->game_type == GAME_TYPE_ALL_STAR)
        return false;
    if (is_human(db->get_team(other->away_team)) || is_human(db->get_team(other->home_team)))
        return false;
    if (watched.scheduled_game != nullptr && shares_team(watched.scheduled_game, other))
        return false;
    for (int32_t i = 0; i < watched.other_games.games.count; ++i)
        if (const GAME* started = static_cast<const GAME*>(watched.other_games.games.items[i]);
            started != nullptr && started->scheduled_game != nullptr && shares_team(started->scheduled_game, other))
            return false;
    return true;
}
} // namespace game_driver_impl

void GAME::start_other_games()
{
    using namespace game_driver_impl;
    if (db == nullptr || db->world == nullptr)
        return;
    PTRARRAY games_of_date;
    db->world->get_games_on_date(&games_of_date, 0, db->world->date);
    for (int32_t i = 0; i < games_of_date.count; ++i)
    {
        SCHEDULED_GAME* scheduled = static_cast<SCHEDULED_GAME*>(games_of_date.items[i]);
        if (!may_play_alongside(*this, scheduled))
            continue;
        auto* other_options = new GAME_OPTIONS();
        set_home_options(*other_options, scheduled);
        other_options->auto_play = 1;
        other_options->live_display = 0;
        COMMENTARY_RANDOM_STREAM own;
        own.seed(get_alongside_stream_seed(scheduled->game_id));
        GAME* other = nullptr;
        bool prepared = false;
        {
            COMMENTARY_RANDOM_SCOPE own_draws(own);
            other = new GAME(scheduled, other_options);
            // The roster check has posted its notice for a game that cannot be played.
            prepared = other->prepare_game();
            if (prepared)
                other->start_game();
        }
        if (!prepared || !other_games.games.add(other))
        {
            delete other;
            delete other_options;
            continue;
        }
        other->alongside_stream = own;
        // A game that began earlier in the day is brought level with this one's first
        // pitch; one that starts later waits for the clock.
        const int32_t lead = start_minutes(scheduled_game) - start_minutes(scheduled);
        COMMENTARY_RANDOM_SCOPE own_draws(other->alongside_stream);
        for (int32_t pitches = 0; lead > 0 && !other->game_over && other->get_game_clock() < lead; ++pitches)
        {
            if (pitches > MAX_PITCHES)
                break;
            other->step(0);
        }
    }
    games_of_date.clear();
}
