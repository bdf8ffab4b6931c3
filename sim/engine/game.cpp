// Building a game: teams, league, park, weather, every active player's per-game state,
// whether a box score is kept, and the league-leader ranks the commentary quotes.
#include "sim/engine/game.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "model/database/database.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/player.h"
#include "model/players/season_lines.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/park.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "sim/engine/game_helpers.h"
#include "sim/engine/game_text_hooks.h"
#include "sim/engine/leader_rank_cache.h"
#include "sim/engine/play_chance.h"
#include "sim/playbyplay/game_event_dispatch.h"
#include "util/random_numbers.h"

uint8_t game_pitch_by_pitch_switch = 0;

namespace game_impl
{
// How the heat or cold of the day shortens a pitch limit; 1 between 40 and 90 degrees.
double pitch_limit_temperature_factor(int32_t temperature)
{
    if (temperature > 100)
        return 0.85;
    if (temperature >= 96)
        return 0.9;
    if (temperature >= 91)
        return 0.95;
    if (temperature >= 40)
        return 1.0;
    return 0.95;
}

// The set-up reads and writes a score of places of each active player's record, far
// apart from each other and from the next player's: those of a player a few places on
// are asked for while one is set up, and the season lines kept on the next one.
constexpr int32_t RECORDS_AHEAD = 3;
// The active players of a game, both sides, whose season lines room is made for ahead.
constexpr int32_t ACTIVE_PLAYERS_EXPECTED = 64;

// The askers are taken into the set-up: a call of a routine that only asks for memory
// changes nothing, and the compiler would drop it.
[[gnu::always_inline]] inline void ask_for_set_up_record(const PTRARRAY& players, int32_t at)
{
    if (at >= players.count)
        return;
    const PLAYER* player = static_cast<const PLAYER*>(players.items[at]);
    if (player == nullptr)
        return;
    for (const void* place :
         {static_cast<const void*>(&player->id), static_cast<const void*>(&player->fatigue_pitches),
          static_cast<const void*>(&player->pitching_ratings_misc),
          static_cast<const void*>(&player->fielding_experience), static_cast<const void*>(&player->position),
          static_cast<const void*>(&player->game), static_cast<const void*>(&player->games_on_active_roster),
          static_cast<const void*>(&player->kept_season_lines),
          static_cast<const void*>(&player->yearly_batting_records),
          static_cast<const void*>(&player->yearly_pitching_records),
          static_cast<const void*>(&player->game_batting_record),
          static_cast<const void*>(&player->game_batting_line),
          static_cast<const void*>(&player->game_fielding_line)})
        __builtin_prefetch(place);
}

[[gnu::always_inline]] inline void ask_for_kept_season_lines(const PTRARRAY& players, int32_t at)
{
    if (at >= players.count)
        return;
    const PLAYER* player = static_cast<const PLAYER*>(players.items[at]);
    if (player == nullptr)
        return;
    // A batting line is read for its home runs first, when the totals wait: they lie in
    // the line's second cache line as often as not (the lines are not cache-aligned).
    const PLAYER_KEPT_SEASON_LINES& kept = player->kept_season_lines;
    for (int32_t side = 0; side < 2; ++side)
        for (int32_t k = 0; k < kept.count[side] && k < 2; ++k)
            if (const void* line = kept.lines[side][k]; line != nullptr)
            {
                __builtin_prefetch(line);
                if (side == 0)
                    __builtin_prefetch(&static_cast<const BASIC_BATTING_STATS*>(line)->hr);
            }
}
// The club facts a pitcher's fatigue reads, looked up once for the pitchers of one club
// and organisation in a row instead of once for each: nothing a game's set-up does
// changes the clubs, leagues or coaches the answer comes from.
class CLUB_FATIGUE_CONTEXT
{
  public:
    const PLAYER_FATIGUE_CONTEXT& of(const PLAYER& player)
    {
        if (!held || player.team_id != team_id || player.organization_id != organization_id)
        {
            context = look_up_player_fatigue_context(&player);
            team_id = player.team_id;
            organization_id = player.organization_id;
            held = true;
        }
        return context;
    }

  private:
    bool held = false;
    int32_t team_id = 0;
    int32_t organization_id = 0;
    PLAYER_FATIGUE_CONTEXT context;
};

// What the set-up of every active man reads from the game, the same for each of them.
struct PLAYER_SET_UP
{
    double relief_endurance = 1.0;
    double heat_factor = 1.0;
    int32_t league_id = 0;
    bool totals_may_wait = false;
    CLUB_FATIGUE_CONTEXT club_fatigue;
};

PLAYER_SET_UP player_set_up(const GAME& game, bool totals_may_wait)
{
    PLAYER_SET_UP set_up;
    set_up.relief_endurance =
        std::min(game.league != nullptr ? game.league->league_totals_mod_rp_endurance : 1.0, 4.0);
    set_up.heat_factor = pitch_limit_temperature_factor(game.temperature);
    set_up.league_id = game.league != nullptr ? game.league->league_id : 0;
    set_up.totals_may_wait = totals_may_wait;
    return set_up;
}

// Readies one man of the active list for the game: his game block afresh, his season in
// the league (or its lines kept until first needed), one more game on the active roster,
// his pitch limit and readiness by his fatigue, and his fielding ratings. Every man who
// may play the game goes through here, whenever he joined the list.
void prepare_player(GAME& game, PLAYER& player, PLAYER_SET_UP& set_up)
{
    // Yesterday's game lines are not today's.
    player.clear_game_links();
    player.game = PLAYER_GAME_BLOCK{};
    // Commentary quotes his season from his working totals, made when first needed.
    const uint16_t waiting =
        set_up.totals_may_wait ? game.waiting_season_totals.take(player, set_up.league_id) : 0;
    if (waiting == 0)
        total_season_in_league(player, set_up.league_id);
    player.game.game_season_totals_waiting = waiting;
    ++player.games_on_active_roster;
    const int32_t home_runs =
        waiting != 0 ? game.waiting_season_totals.home_runs(waiting) : player.batting_stats.hr;
    player.game.game_season_home_runs = static_cast<uint8_t>(std::clamp(home_runs, 0, 255));
    // A position player's readiness reads no club facts.
    const PLAYER_FATIGUE fatigue = player.position == POSITION_PITCHER
                                       ? player.get_fatigue_in(set_up.club_fatigue.of(player), false)
                                       : player.get_fatigue(false);
    int32_t limit = round_play_value(set_up.relief_endurance * fatigue.current);
    if (set_up.heat_factor != 1.0)
        limit = round_play_value(set_up.heat_factor * limit);
    player.game.game_pitch_limit = static_cast<int16_t>(std::clamp(limit, 0, 32767));
    player.game.game_tired = fatigue.tired ? 1 : 0;
    player.game.game_readiness = fatigue.percent;
    game_helpers::take_fielding_ratings(&player);
}

// The slot storage of a game's lists of players (the holders of each lineup spot, the
// pitchers used), handed on from one game to the next: every game fills all twenty, and
// growing them afresh cost an allocation and a free per lineup player per game. Each
// thread keeps its own, as the engine's other kept values are; games alive at once (a
// watched game and those played alongside) each take their own blocks.
class SPARE_PLAYER_SLOTS
{
  public:
    SPARE_PLAYER_SLOTS() = default;
    SPARE_PLAYER_SLOTS(const SPARE_PLAYER_SLOTS&) = delete;
    SPARE_PLAYER_SLOTS& operator=(const SPARE_PLAYER_SLOTS&) = delete;
    ~SPARE_PLAYER_SLOTS()
    {
        for (const BLOCK& block : blocks)
            std::free(block.items);
    }

    // Gives the empty list a kept block, when one waits.
    void lend_to(PTRARRAY& list)
    {
        if (blocks.empty() || list.items != nullptr)
            return;
        list.items = blocks.back().items;
        list.capacity = blocks.back().capacity;
        list.count = 0;
        blocks.pop_back();
    }

    // Takes the list's block back (the list is left empty and without storage); a block
    // that cannot be kept is left to the list to free.
    void take_back(PTRARRAY& list)
    {
        if (list.items == nullptr || list.delete_callback != nullptr)
            return;
        try
        {
            blocks.push_back(BLOCK{list.items, list.capacity});
        }
        catch (...)
        {
            return;
        }
        list.items = nullptr;
        list.capacity = 0;
        list.count = 0;
    }

  private:
    struct BLOCK
    {
        void** items;
        int32_t capacity;
    };
    std::vector<BLOCK> blocks;
};

thread_local SPARE_PLAYER_SLOTS spare_player_slots;

// Only the commentary reads the leader places (a pitcher's as the set-up marks them): a
// game nobody can follow, on a day when nobody can follow a game of its league, has them
// neither marked nor built. A game somebody may follow marks them as every game of its
// league that day does, so that the day's places are those its first game found.
bool leader_places_may_be_read(const GAME& game)
{
    if (game.league == nullptr)
        return false;
    const bool told = !game.auto_play || game_dump_commentary_switch != 0 || !are_game_event_outlets_default() ||
                      (game.scheduled_game != nullptr && game_helpers::may_be_told(*game.scheduled_game));
    return leader_rank_cache().may_be_read_today(*game.league, told);
}

// The game's lists whose storage is handed on.
template <typename VISIT> void visit_player_lists(GAME& game, VISIT visit)
{
    for (int32_t side = 0; side < GAME_SIDES; ++side)
    {
        visit(game.pitchers_used[side]);
        for (PTRARRAY& history : game.spot_history[side])
            visit(history);
    }
}
} // namespace game_impl

GAME::GAME(SCHEDULED_GAME* scheduled, GAME_OPTIONS* game_options)
{
    using namespace game_impl;
    // Step 1: the lists and working lines are members, cleared by their initialisers;
    // the lists of players take the storage an earlier game left.
    visit_player_lists(*this, [](PTRARRAY& list) { spare_player_slots.lend_to(list); });
    scheduled_game = scheduled;
    if (scheduled_game != nullptr)
    {
        scheduled_game->innings = 1;
        const LEAGUE* game_league = db != nullptr ? db->get_league(scheduled_game->league_id) : nullptr;
        league_game_logs = game_league != nullptr ? game_league->stats_detail : 0;
    }

    commentary_stream.seed(get_commentary_stream_seed(scheduled_game != nullptr ? scheduled_game->game_id : 0));
    options = game_options;
    if (options != nullptr)
    {
        dh_in_use = options->designated_hitter;
        auto_play = options->auto_play;
        for (int32_t side = 0; side < GAME_SIDES; ++side)
        {
            manual_batting[side] = options->manual_batting[side];
            manual_positioning[side] = options->manual_positioning[side];
            manual_pitching[side] = options->manual_pitching[side];
            manual_substitutions[side] = options->manual_substitutions[side];
        }
    }
    pitch_by_pitch_mode = game_pitch_by_pitch_switch;

    if (db != nullptr && scheduled_game != nullptr)
    {
        teams[0] = db->get_team(scheduled_game->away_team);
        teams[1] = db->get_team(scheduled_game->home_team);
        if (teams[1] != nullptr)
            league = db->get_league(teams[1]->league_id);
    }

    if (db != nullptr)
    {
        park = options != nullptr ? db->get_park(options->park_id) : nullptr;
        if (park == nullptr && db->parks.count > 0)
            park = static_cast<PARK*>(db->parks.items[0]);
    }
    if (park != nullptr && !auto_play)
        park->load_picture(scheduled_game != nullptr && scheduled_game->time > 1899);

    temperature = draw_play_number(3) + 73;
    compute_temperature();
    attendance = 30000 + draw_play_number(10000);

    const LEAGUE* parent_league = league != nullptr && league->parent_league_id != 0 && db != nullptr
                                      ? db->get_league(league->parent_league_id)
                                      : nullptr;
    // A watched game's screens read the totals of anyone on the rosters: there they are
    // made now.
    const bool totals_may_wait = auto_play != 0;
    bool totals_must_be_made = false;
    waiting_season_totals.clear(totals_may_wait ? ACTIVE_PLAYERS_EXPECTED : 0);

    for (int32_t side = 0; side < GAME_SIDES; ++side)
    {
        seven_day_lineup_used[side] = 0;
        pitchers_on_roster[side] = 0;
        double_plays_turned[side] = 0;
        pitcher_spot_hit_for[side] = 0;
        warming_pitchers[side][0] = warming_pitchers[side][1] = 0;
        pitcher_spot[side] = -1;

        TEAM* team = teams[side];
        if (team == nullptr)
            continue;
        // The ghost fill builds the list of active players itself and adds its
        // single-game players to it.
        if (parent_league != nullptr && parent_league->rules_allow_ghost_players)
            team->fill_with_ghost_players();
        else
            team->build_active_roster_player_list_unless_built();

        PLAYER_SET_UP set_up = player_set_up(*this, totals_may_wait);
        for (int32_t at = 0; at < RECORDS_AHEAD; ++at)
            ask_for_set_up_record(team->player_list, at);
        for (int32_t i = 0; i < team->player_list.count; ++i)
        {
            ask_for_set_up_record(team->player_list, i + RECORDS_AHEAD);
            ask_for_kept_season_lines(team->player_list, i + 1);
            PLAYER* player = game_helpers::active_player(team, i);
            if (player == nullptr)
                continue;
            if (player->position == POSITION_PITCHER)
                ++pitchers_on_roster[side];
            prepare_player(*this, *player, set_up);
        }

        if (totals_may_wait && roster_check_may_mend(*team, pitchers_on_roster[side]))
            totals_must_be_made = true;

        for (TEAM_LINEUP_SPOT& entry : team->game_lineup)
            entry = TEAM_LINEUP_SPOT{};
        std::fill(std::begin(team->game_position_player), std::end(team->game_position_player), nullptr);
        team->game_starting_pitcher_id = 0;
        substitution_count[side] = 0;
    }

    if (totals_must_be_made)
        for (TEAM* team : teams)
            if (team != nullptr)
                for (int32_t i = 0; i < team->player_list.count; ++i)
                    if (PLAYER* player = game_helpers::active_player(team, i); player != nullptr)
                        season_totals_ready(player);

    infield_positioning = outfield_positioning = 1;
    pitching_decision = batting_decision = 1;
    mound_visit_made[0] = mound_visit_made[1] = 0;
    not_started = 1;

    // The text engine reads games through hooks that the first game puts in place.
    install_game_text_hooks();

    // A watched game tells its commentary afresh; the day's news keeps its own usage.
    if (!auto_play)
        reset_commentary_text_usage();

    // team_played_on starts clear (member initialiser).

    const WORLD* world = db != nullptr ? db->world : nullptr;
    const int32_t setting = world != nullptr ? world->box_scores_from : 0;
    const bool always = !auto_play || (scheduled_game != nullptr && scheduled_game->game_type == GAME_TYPE_ALL_STAR);
    box_score_wanted = always || game_helpers::setting_covers_game(setting, *this) ? 1 : 0;

    if (box_score_wanted && game_impl::leader_places_may_be_read(*this))
        rank_league_leaders();
}

void GAME::prepare_after_roster_check(int32_t side, const std::vector<PLAYER*>& prepared)
{
    using namespace game_impl;
    // The men the check signed or called up are prepared as the set-up prepared the
    // others. The check's computer manager works on the players' season totals, made for
    // it by the set-up, and leaves its own figures in them: those made are made again, on
    // both sides, and the new men's are made as theirs were for the manager.
    PLAYER_SET_UP set_up = player_set_up(*this, false);
    bool added = false;
    for (int32_t club = 0; club < GAME_SIDES; ++club)
    {
        TEAM* team = teams[club];
        if (team == nullptr)
            continue;
        int16_t pitchers = 0;
        for (int32_t i = 0; i < team->player_list.count; ++i)
        {
            PLAYER* player = game_helpers::active_player(team, i);
            if (player == nullptr)
                continue;
            if (club == side && std::find(prepared.begin(), prepared.end(), player) == prepared.end())
            {
                prepare_player(*this, *player, set_up);
                added = true;
            }
            else if (player->game.game_season_totals_waiting == 0)
                total_season_in_league(*player, set_up.league_id);
            pitchers += player->position == POSITION_PITCHER ? 1 : 0;
        }
        if (club == side)
            pitchers_on_roster[side] = pitchers;
    }
    // Those it took off the list are not on the active roster for this game.
    if (const TEAM* team = teams[side]; team != nullptr)
    {
        void* const* first = team->player_list.items;
        void* const* last = first + team->player_list.count;
        for (PLAYER* player : prepared)
            if (player != nullptr && std::find(first, last, player) == last)
                --player->games_on_active_roster;
    }
    // A fresh game block holds no leader places; they are marked where the set-up marks
    // them, on a day when somebody may read them.
    if (added && box_score_wanted && game_impl::leader_places_may_be_read(*this))
        rank_league_leaders();
}

void GAME::prepare_joining_player(PLAYER& player)
{
    game_impl::PLAYER_SET_UP set_up = game_impl::player_set_up(*this, false);
    game_impl::prepare_player(*this, player, set_up);
}

PLAYER* GAME::season_totals_ready(PLAYER* player)
{
    if (player == nullptr || player->game.game_season_totals_waiting == 0)
        return player;
    waiting_season_totals.make(*player, player->game.game_season_totals_waiting);
    player->game.game_season_totals_waiting = 0;
    return player;
}

void GAME::season_total_written_over(PLAYER* player, int32_t side)
{
    if (player != nullptr && player->game.game_season_totals_waiting != 0 &&
        waiting_season_totals.forget_side(player->game.game_season_totals_waiting, side))
        player->game.game_season_totals_waiting = 0;
}

GAME::~GAME()
{
    store_replay();
    free_pitches();
    clear_pbp_lists();
    game_impl::visit_player_lists(*this, [](PTRARRAY& list) { game_impl::spare_player_slots.take_back(list); });
}

void GAME::rank_league_leaders()
{
    if (league == nullptr || league->league_state < 2 || db == nullptr)
        return;
    int32_t first = 0;
    int32_t last = 0;
    bool any = false;
    for (const TEAM* team : teams)
    {
        if (team == nullptr)
            continue;
        const int32_t index = db->get_team_sub_league_index(team->team_id);
        first = any ? std::min(first, index) : index;
        last = any ? std::max(last, index) : index;
        any = true;
    }
    if (!any)
        return;

    // The day's lists, which every game of the date shares: building them again for
    // each game would total the season of every player of the league ten times a game.
    LEADER_RANK_CACHE& cache = leader_rank_cache();
    for (int32_t sub_league = first; sub_league <= last; ++sub_league)
        for (const LEADER_MARK& mark : cache.get_marks(league, sub_league))
            if (mark.category < GAME_LEADER_CATEGORIES)
                if (PLAYER* player = db->get_player(mark.player_id); player != nullptr)
                    player->game.game_leader_rank[mark.category] = mark.place;
}
