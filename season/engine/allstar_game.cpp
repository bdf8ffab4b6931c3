// The all-star teams, their game and its events, and the choice of the all-stars.
#include "season/engine/allstar_game.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "model/database/database.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/division.h"
#include "model/world/league.h"
#include "model/world/league_event.h"
#include "model/world/scheduled_game.h"
#include "model/world/sub_league.h"
#include "model/world/world.h"
#include "platform/kwel_string.h"
#include "platform/ptrarray.h"
#include "platform/translation.h"
#include "util/date_texts.h"
#include "util/log_file.h"
#include "util/random_numbers.h"
#include "util/vocabulary_texts.h"

namespace allstar_game_impl
{
constexpr int16_t ALLSTAR_GAME_TYPE = 4;
constexpr int16_t ALLSTAR_GAME_TIME = 1905;
constexpr int32_t ALLSTAR_AWARD = 9;
// The announcement event is dated this many days before the league's allstar_date.
constexpr int32_t ANNOUNCEMENT_LEAD_DAYS = 2;
constexpr int8_t LOG_DATE_FORM = 2;
constexpr const char* LOG_TAG = "make_allstar_game_events";

// Team colours by palette index: red and blue backgrounds, black and white texts.
constexpr int32_t COLOR_BLACK = 0;
constexpr int32_t COLOR_WHITE = 1;
constexpr int32_t COLOR_BLUE_1 = 2;
constexpr int32_t COLOR_RED_1 = 10;

constexpr uint8_t PITCHER = 1;
constexpr uint8_t CATCHER = 2;
constexpr uint8_t RIGHT_FIELD = 9;
constexpr uint8_t DESIGNATED_HITTER = 10;
// Inclusive upper bound: a pitcher whose endurance is above it cannot take one of the reliever
// places in choose_players, though the last pass may still pick him.
constexpr uint8_t ENDURANCE_RELIEVER_MAX = 99;

// Ids of zero or below stand for no team, and a missing database gives null as well, so callers
// need just the one null test.
TEAM* find_team(int32_t team_id)
{
    return db != nullptr && team_id > 0 ? db->get_team(team_id) : nullptr;
}

// Decides how the sides are formed throughout: with two sub-leagues they play each other,
// otherwise the divisions of the first sub-league are split into halves.
bool has_two_sub_leagues(const LEAGUE& league)
{
    return league.sub_leagues.count == 2;
}

// The structure rule: clears allstar_game and answers true when the league cannot
// hold a game.
bool cannot_hold_game(LEAGUE& league)
{
    // Only a league of exactly one sub-league can be refused, and then when its divisions are odd
    // in number: two or four split evenly, one or three do not. Refusing also clears the league's
    // flag, so this test changes the league and does not merely ask.
    if (league.sub_leagues.count != 1)
        return false;
    const SUB_LEAGUE* only = league.get_sub_league(0);
    if (only == nullptr || only->divisions.count % 2 == 0)
        return false;
    league.allstar_game = false;
    return true;
}

// k is 1 or 2, the number shown in fallback names, while the sub-league or division behind it has
// index k - 1.
void name_team(const LEAGUE& league, TEAM& team, int32_t k)
{
    team.nickname = "All-Stars";
    const SUB_LEAGUE* first = league.get_sub_league(0);
    if (has_two_sub_leagues(league))
    {
        const SUB_LEAGUE* side = league.get_sub_league(k - 1);
        // An unnamed sub-league falls back to its number: for k = 2 the team is "Subleague 2" with
        // the abbreviation "SL2". The number is appended only to the fallback, not to a real name.
        team.name = side != nullptr && side->name.length() > 0 ? side->name : KWEL_STRING("Subleague ");
        if (side == nullptr || side->name.length() == 0)
            team.name.append_long(k);
        team.abbr = side != nullptr && side->abbr.length() > 0 ? side->abbr : KWEL_STRING("SL");
        if (side == nullptr || side->abbr.length() == 0)
            team.abbr.append_long(k);
        return;
    }
    team.abbr = "AS";
    team.abbr.append_long(k);
    // A division lends its name only when there are exactly two. With four, each side draws from
    // two of them, so no single name would fit and the teams become "Team 1" and "Team 2".
    const DIVISION* division =
        first != nullptr && first->divisions.count == 2 ? first->get_division(k - 1) : nullptr;
    if (division != nullptr)
    {
        team.name = division->name.length() > 0 ? division->name : KWEL_STRING("Divisions ");
        if (division->name.length() == 0)
            team.name.append_long(k);
        return;
    }
    team.name = "Team ";
    team.name.append_long(k);
}

// The teams each all-star team draws from, in structure order.
void fill_pools(const LEAGUE& league, PTRARRAY* pool1, PTRARRAY* pool2)
{
    pool1->clear();
    pool2->clear();
    if (has_two_sub_leagues(league))
    {
        league.get_sub_league_teams(pool1, 0);
        league.get_sub_league_teams(pool2, 1);
        return;
    }
    const SUB_LEAGUE* first = league.get_sub_league(0);
    // With fewer than two divisions there is nothing to split, and both pools stay empty.
    if (first == nullptr || first->divisions.count <= 1)
        return;
    // The lower half of the divisions goes to the first pool and the upper half to the second:
    // with four, divisions 0 and 1 against 2 and 3.
    const int32_t half = first->divisions.count / 2;
    PTRARRAY division_teams{30};
    for (int32_t i = 0; i < half; ++i)
    {
        league.get_division_teams(&division_teams, 0, i);
        for (int32_t t = 0; t < division_teams.count; ++t)
            pool1->add(division_teams.items[t]);
        league.get_division_teams(&division_teams, 0, i + half);
        for (int32_t t = 0; t < division_teams.count; ++t)
            pool2->add(division_teams.items[t]);
    }
}

// One player up for selection. The player is not owned here; chosen is set by SELECTION::choose,
// so later passes over the same list leave him out.
struct CANDIDATE
{
    PLAYER* player;
    double value;
    bool chosen;
};

// Works by side effect: it clears the player's batting_stats and pitching_stats and refills one of
// them with this season's totals, so whatever they held before is lost. Pitchers and batters are
// rated by different formulas, and the two scales meet only in the last pass of choose_players.
double rate_candidate(PLAYER& player, int32_t league_id)
{
    // Both working totals start empty; the one of his trade is filled below.
    player.batting_stats = BATTING_STATS();
    player.pitching_stats = PITCHING_STATS();
    if (player.position == PITCHER)
    {
        player.total_pitching_stats_this_season(league_id, 0, 0, 1, -1);
        const PITCHING_STATS& p = player.pitching_stats;
        // Five games or fewer give a flat -1.0, whatever the pitcher did in them. This lowers him
        // in the order but does not bar him from being chosen.
        if (p.g <= 5)
            return -1.0;
        // 90 innings, 30 earned runs, 100 strikeouts, 10 wins, 5 losses, no saves or blown saves
        // and a vorp of 20 give 50 - 30 + 10 + 40 - 10 + 20 = 80.
        return 5.0 * p.ip / 9.0 - p.er + p.k / 10.0 + 2.5 * p.s + 4.0 * p.w - 2.0 * p.l - 2.0 * p.bs + p.vorp;
    }
    player.total_batting_stats_this_season(league_id, 0, 0, 1, -1);
    const BATTING_STATS& b = player.batting_stats;
    if (b.g <= 0)
        return -1.0;
    // 80 runs batted in, 90 runs, 10 steals and a vorp of 30 give x = 8 + 30 + 9 + 1 = 48. An ops
    // of 0.900 then adds 43.2, for a value of 91.2.
    const double x = b.rbi / 10 + b.vorp + b.r / 10 + b.sb / 10;
    return x + x * b.ops;
}

std::vector<CANDIDATE> collect_candidates(const PTRARRAY& pool, int32_t league_id)
{
    std::vector<CANDIDATE> candidates;
    for (int32_t t = 0; t < pool.count; ++t)
    {
        TEAM* team = static_cast<TEAM*>(pool.items[t]);
        // The list is rebuilt before it is read, so the candidates come from the active roster as
        // it stands now.
        team->build_active_roster_player_list();
        for (int32_t i = 0; i < team->player_list.count; ++i)
        {
            PLAYER* player = static_cast<PLAYER*>(team->player_list.items[i]);
            if (player != nullptr)
                candidates.push_back({player, rate_candidate(*player, league_id), false});
        }
    }
    // Best first, which the selection passes depend on: each takes the first man who fits, and
    // that makes him the best who fits. The stable sort leaves equal values in pool order, so ties
    // fall the same way for the same rosters.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const CANDIDATE& a, const CANDIDATE& b) { return a.value > b.value; });
    return candidates;
}

// The places of one all-star team, filled pass by pass.
class SELECTION
{
  public:
    // Holds references only, so the candidate list and the team must outlive the selection.
    SELECTION(std::vector<CANDIDATE>& candidates, TEAM& team) : candidates(candidates), team(team) {}

    int32_t size() const { return chosen_count; }
    // The target size, asked by the last pass alone. The earlier passes go by their own quotas,
    // and choose has a separate hard stop at the end of the roster array.
    bool full() const { return chosen_count >= ALLSTAR_ROSTER_SIZE; }

    void choose(CANDIDATE& candidate)
    {
        // A rotation size far out of range must not run past the roster's slots.
        if (chosen_count >= TEAM_ROSTER_SIZE)
            return;
        // Slots are filled from the front without gaps. The caller must have zeroed the roster
        // first, or old ids would remain behind the last man chosen.
        team.active_roster[chosen_count++] = candidate.player->id;
        candidate.chosen = true;
    }

    std::vector<CANDIDATE>& candidates;
    TEAM& team;

  private:
    int32_t chosen_count = 0;
};

// Runs from the most specific places to the least: starters, relievers, fielders by position, one
// extra batter, reserves, then anyone. The order matters, because a man taken early is no longer
// there for a later pass. A quota that cannot be met is left short and made up by the last pass.
void choose_players(SELECTION& selection, int32_t rotation_size, int32_t league_id)
{
    // The two quotas add up to twelve pitchers whatever the rotation: a size of 5 gives 6 starters
    // and 6 relievers. A size above 11 makes the relievers negative, which the pass below treats
    // as none.
    int32_t starters = rotation_size + 1;
    int32_t relievers = 11 - rotation_size;
    // Indexed by position number. Two catchers and one man at each position from 3 to 9 make nine
    // places; entries left at zero ask for nobody.
    int32_t by_position[DESIGNATED_HITTER + 1] = {};
    by_position[CATCHER] = 2;
    for (uint8_t position = CATCHER + 1; position <= RIGHT_FIELD; ++position)
        by_position[position] = 1;
    int32_t infield_reserves = 3;
    int32_t outfield_reserves = 3;
    std::vector<CANDIDATE>& candidates = selection.candidates;

    // Takes the best starter-capable pitchers. One left over here can still become a reliever
    // below if his endurance is within the limit.
    for (CANDIDATE& c : candidates)
        if (!c.chosen && c.player->position == PITCHER && starters > 0 &&
            c.player->is_starter_capable(league_id))
        {
            selection.choose(c);
            --starters;
        }
    for (CANDIDATE& c : candidates)
    {
        if (relievers <= 0)
            break;
        if (!c.chosen && c.player->position == PITCHER &&
            c.player->pitching_ratings_misc.endurance <= ENDURANCE_RELIEVER_MAX)
        {
            selection.choose(c);
            --relievers;
        }
    }
    for (CANDIDATE& c : candidates)
    {
        const uint8_t position = c.player->position;
        if (!c.chosen && position >= CATCHER && position <= RIGHT_FIELD && by_position[position] > 0)
        {
            selection.choose(c);
            --by_position[position];
        }
    }
    // One more bat: the best remaining non-pitcher, whatever his position, and so the first chance
    // for a designated hitter.
    for (CANDIDATE& c : candidates)
        if (!c.chosen && c.player->position != PITCHER)
        {
            selection.choose(c);
            break;
        }
    for (CANDIDATE& c : candidates)
    {
        if (infield_reserves <= 0 && outfield_reserves <= 0)
            break;
        if (c.chosen || c.player->position == PITCHER)
            continue;
        const uint8_t position = c.player->position;
        // Positions 3 to 6 count as infield and 7 to 9 as outfield, each with its own quota.
        // Catchers and designated hitters match neither, so this pass skips them.
        if (position >= 3 && position <= 6 && infield_reserves > 0)
        {
            selection.choose(c);
            --infield_reserves;
        }
        else if (position >= 7 && position <= RIGHT_FIELD && outfield_reserves > 0)
        {
            selection.choose(c);
            --outfield_reserves;
        }
    }
    // Fills the remaining places by value alone, pitchers and batters together, which also makes
    // up for quotas that fell short.
    for (CANDIDATE& c : candidates)
    {
        if (selection.full())
            break;
        if (!c.chosen)
            selection.choose(c);
    }
}

// Besides publishing the names, this gives the award, so a selection made without an announcement
// gives none. The selection text is one of the league's own two texts and is replaced, not
// extended.
void announce_selection(LEAGUE& league, TEAM& team, int32_t k, KWEL_STRING& selection_text)
{
    KWEL_STRING heading(team.name);
    heading.append(translate(" All-Star Game Selections announced:"));
    league.add_to_news_log(heading.c_str());
    selection_text.clear();
    // In a league of one sub-league both teams belong to index 0; otherwise the first team goes
    // with 0 and the second with 1.
    const int32_t sub_league_index = league.sub_leagues.count == 1 ? 0 : k - 1;
    for (int32_t slot = 0; slot < TEAM_ROSTER_SIZE; ++slot)
    {
        PLAYER* player = db->get_player(team.active_roster[slot]);
        // Slots with no player behind them are skipped, so a short roster needs no count of its
        // own.
        if (player == nullptr)
            continue;
        player->give_award(league.league_id, sub_league_index, ALLSTAR_AWARD, 0);
        // A pitcher is listed by his role, anyone else by his position.
        const KWEL_STRING place = player->position == PITCHER ? get_pitcher_role_string(player->role, false)
                                                              : get_position_string(player->position, false);
        const KWEL_STRING club = db->get_team_abbr(player->team_id);
        selection_text.append(place).append(" ").append(player->get_link_markup(true));
        selection_text.append(" (").append(club).append(")\n");
        KWEL_STRING line(place);
        line.append(" ").append(player->get_html_link_string()).append(" (").append(club).append(")");
        league.add_to_news_log(line.c_str());
        // The player's own club carries the news as well; a player whose team is not found is
        // still in the league's log and the selection text.
        if (TEAM* own = find_team(player->team_id))
        {
            KWEL_STRING news(place);
            news.append(" ")
                .append(player->get_html_link_string())
                .append(translate(" was selected to the "));
            news.append(league.name).append(translate(" All-Star Game."));
            own->add_team_news(news.c_str(), false);
        }
    }
}

// Must run after the rosters have been written, since the player list is rebuilt from the active
// roster before the depth charts, line-ups and pitching staff are made.
void set_up_team(TEAM& team)
{
    team.build_active_roster_player_list();
    for (int32_t chart = 0; chart < TEAM_CHART_COUNT; ++chart)
        team.build_depth_chart(chart, false, false);
    team.build_all_lineups(false);
    team.build_pitching_staff(true, true);
}
// The persistence hooks with the all-star pair of the database check; every other
// service goes to the hooks that were installed before.
class ALLSTAR_CHECK_HOOKS final : public DATABASE_PERSISTENCE_HOOKS
{
  public:
    // The hooks this object stands in front of; null means it is not installed. The forwarding
    // methods use it without a test, so it has to be set before the object is put in place.
    DATABASE_PERSISTENCE_HOOKS* inner = nullptr;
    int32_t get_current_league_id(const DATABASE* database) override
    {
        return inner->get_current_league_id(database);
    }
    void set_current_league_id(DATABASE* database, int32_t league_id) override
    {
        inner->set_current_league_id(database, league_id);
    }
    void save_page_links(DATABASE* database) override { inner->save_page_links(database); }
    void free_page_links(DATABASE* database) override { inner->free_page_links(database); }
    void prepare_load(DATABASE* database) override { inner->prepare_load(database); }
    void finish_open(DATABASE* database) override { inner->finish_open(database); }
    void finalize_load(DATABASE* database) override { inner->finalize_load(database); }
    bool load_nations_txt(DATABASE* database) override { return inner->load_nations_txt(database); }
    HUMAN_MANAGER* make_default_manager(DATABASE* database) override
    {
        return inner->make_default_manager(database);
    }
    void create_allstar_teams(DATABASE* database, LEAGUE* league) override
    {
        // The leading colons are needed: without them the name would resolve to this member
        // function instead of the free one. The wrapped hooks are not asked, as this is the one
        // service replaced.
        if (league != nullptr)
            ::create_allstar_teams(*league, database);
    }
    void update_popularity(DATABASE* database, PLAYER* player) override
    {
        inner->update_popularity(database, player);
    }
    void add_generated_pool_player(DATABASE* database, NATION* nation) override
    {
        inner->add_generated_pool_player(database, nation);
    }
};

ALLSTAR_CHECK_HOOKS check_hooks;
} // namespace allstar_game_impl

// Returns the wrapped hooks, or null when asked to remove a check that is not installed. Both
// directions may be repeated without further effect.
DATABASE_PERSISTENCE_HOOKS* install_allstar_team_check(bool install)
{
    using namespace allstar_game_impl;
    if (!install)
    {
        if (check_hooks.inner == nullptr)
            return nullptr;
        DATABASE_PERSISTENCE_HOOKS* wrapped = check_hooks.inner;
        check_hooks.inner = nullptr;
        install_database_persistence_hooks(wrapped);
        return wrapped;
    }
    // A second installation must stop here. Otherwise inner would be set to check_hooks itself,
    // and a forwarded call would recurse without end.
    if (check_hooks.inner != nullptr)
        return check_hooks.inner;
    // The current hooks are fetched before the replacement, because afterwards the same call would
    // return this object.
    check_hooks.inner = &database_persistence_hooks();
    install_database_persistence_hooks(&check_hooks);
    return check_hooks.inner;
}

// Makes a new pair whenever the league may have a game, without looking for an earlier one, so the
// callers here first check that the teams are missing. A null database means the open one.
void create_allstar_teams(LEAGUE& league, DATABASE* database)
{
    using namespace allstar_game_impl;
    if (database == nullptr)
        database = db;
    // The structure test comes before the flag because it may clear that flag.
    if (database == nullptr || cannot_hold_game(league) || !league.allstar_game)
        return;
    for (int32_t k = 1; k <= 2; ++k)
    {
        TEAM* team = new TEAM();
        const int32_t id = database->add_team(team, false);
        if (id <= 0)
            return;
        team->league_id = league.league_id;
        // In a league without two sub-leagues the team keeps the sub_league_id it was constructed
        // with.
        if (has_two_sub_leagues(league))
            team->sub_league_id = k - 1;
        (k == 1 ? league.allstar_team_id0 : league.allstar_team_id1) = id;
        team->allstar_team = 1;
        team->level = league.league_level;
        team->set_background_color(k == 1 ? COLOR_RED_1 : COLOR_BLUE_1);
        team->set_text_color(k == 1 ? COLOR_BLACK : COLOR_WHITE);
        name_team(league, *team, k);
    }
}

// Replaces the league's game: the new one is added first and the old one then marked deleted. When
// the league can no longer hold a game, the old one is marked and no new one follows.
void schedule_allstar_game(LEAGUE& league)
{
    using namespace allstar_game_impl;
    if (db == nullptr || db->world == nullptr)
        return;
    if (league.allstar_team_id0 == 0 || league.allstar_team_id1 == 0)
        create_allstar_teams(league);
    WORLD& world = *db->world;
    SCHEDULED_GAME* existing = world.find_all_star_game(league.league_id);
    // The old game is found again by its id: nothing is held across the addition.
    const int32_t existing_id = existing != nullptr ? existing->game_id : 0;
    if (cannot_hold_game(league))
    {
        if (existing != nullptr)
            existing->deleted = 1;
        return;
    }
    int32_t home = 0;
    int32_t away = 0;
    if (existing != nullptr)
    {
        // The sides swap against the game being replaced: its away team is now at home. Without an
        // earlier game the year decides, so in 2024, an even year, allstar_team_id0 is at home.
        home = existing->away_team;
        away = existing->home_team;
    }
    else
    {
        const bool first_at_home = league.season_year % 2 == 0;
        home = first_at_home ? league.allstar_team_id0 : league.allstar_team_id1;
        away = first_at_home ? league.allstar_team_id1 : league.allstar_team_id0;
    }
    // The park comes from a real club of the home side's sub-league, drawn at random below; with
    // one sub-league, any of its clubs may be host.
    PTRARRAY hosts{30};
    league.get_sub_league_teams(&hosts,
                                home == league.allstar_team_id1 && has_two_sub_leagues(league) ? 1 : 0);
    // Leaves before anything is changed, so with no possible host the old game stays as it was.
    if (hosts.count == 0)
        return;
    // The draw counts from 1, hence the subtraction to get an index.
    const TEAM* host = static_cast<const TEAM*>(hosts.items[get_random_number(hosts.count) - 1]);
    if (TEAM* home_team = find_team(home))
        home_team->park_id = host->park_id;

    SCHEDULED_GAME* game = new SCHEDULED_GAME();
    game->league_id = league.league_id;
    game->home_team = home;
    game->away_team = away;
    game->game_type = ALLSTAR_GAME_TYPE;
    game->day = static_cast<uint8_t>(league.allstar_date.get_day());
    game->month = static_cast<uint8_t>(league.allstar_date.get_month());
    game->year = league.allstar_date.get_year();
    game->time = ALLSTAR_GAME_TIME;
    world.add_scheduled_game(game);
    // Game ids count from 1 and match the place in the list, so game 7 is at index 6. The old game
    // is flagged and keeps its place, which leaves the other ids valid.
    if (existing_id > 0 && existing_id <= world.scheduled_games.count)
        if (auto* old = static_cast<SCHEDULED_GAME*>(world.scheduled_games.items[existing_id - 1]))
            old->deleted = 1;
}

// Can be called again after the date changes: the game is replaced and both events are deleted and
// made anew.
void make_allstar_game_events(LEAGUE& league)
{
    using namespace allstar_game_impl;
    if (db == nullptr || db->world == nullptr)
        return;
    if (league.allstar_team_id0 == 0 || league.allstar_team_id1 == 0)
    {
        create_allstar_teams(league);
        // Still no id after the attempt means the league is not to have a game, so neither game
        // nor events are made.
        if (league.allstar_team_id0 == 0)
            return;
    }
    schedule_allstar_game(league);
    WORLD& world = *db->world;
    // Both kinds are cleared before any is added, or a repeated call would leave the events in the
    // calendar twice.
    world.delete_events(LEAGUE_EVENT_ALLSTAR_GAME, league.league_id);
    world.delete_events(LEAGUE_EVENT_ALLSTAR_TEAMS_ANNOUNCED, league.league_id);
    KWEL_STRING line("League = ");
    line.append(league.name).append(" - deleted all star game events");
    add_to_log_file(LOG_TAG, line.c_str());

    // Works on a copy, so the league's own date stays as it is: a game on 14 July is announced on
    // 12 July.
    CALENDAR_DATE announced = league.allstar_date;
    announced.subtract_days(ANNOUNCEMENT_LEAD_DAYS);
    KWEL_STRING name;
    name.append_long(league.season_year).append(" ").append(translate("All-Star Teams are announced"));
    world.add_event(announced, LEAGUE_EVENT_ALLSTAR_TEAMS_ANNOUNCED, league.league_id, name.c_str());
    name.clear();
    name.append_long(league.season_year).append(" ").append(translate("All-Star Game"));
    world.add_event(league.allstar_date, LEAGUE_EVENT_ALLSTAR_GAME, league.league_id, name.c_str());

    line = "League = ";
    line.append(league.name).append(" - created all star game events, allstar_date=");
    line.append(get_date_string(league.allstar_date, LOG_DATE_FORM));
    add_to_log_file(LOG_TAG, line.c_str());
}

// Picks both teams afresh from the season's figures. The rosters are rewritten whether or not the
// choice is announced; announcing adds the awards and the news.
void select_allstars(LEAGUE& league, bool announce)
{
    using namespace allstar_game_impl;
    if (db == nullptr)
        return;
    if (find_team(league.allstar_team_id0) == nullptr || find_team(league.allstar_team_id1) == nullptr)
        create_allstar_teams(league);
    // Checked again here because create_allstar_teams returns nothing, and a refused league still
    // reaches this point.
    if (cannot_hold_game(league))
        return;
    PTRARRAY pools[2] = {PTRARRAY{30}, PTRARRAY{30}};
    fill_pools(league, &pools[0], &pools[1]);
    for (int32_t k = 1; k <= 2; ++k)
    {
        TEAM* team = find_team(k == 1 ? league.allstar_team_id0 : league.allstar_team_id1);
        // One missing team does not keep the other from being filled.
        if (team == nullptr)
            continue;
        std::vector<CANDIDATE> candidates = collect_candidates(pools[k - 1], league.league_id);
        // All three rosters are emptied so that no earlier all-star stays behind. choose writes
        // only the slots it needs, and the forty-man roster is left empty.
        std::fill(std::begin(team->roster), std::end(team->roster), 0);
        std::fill(std::begin(team->active_roster), std::end(team->active_roster), 0);
        std::fill(std::begin(team->forty_man_roster), std::end(team->forty_man_roster), 0);
        SELECTION selection(candidates, *team);
        choose_players(selection, league.strategy_rotation_size, league.league_id);
        // The full roster mirrors the active one, so this copy has to wait until the selection is
        // done.
        std::copy(std::begin(team->active_roster), std::end(team->active_roster), std::begin(team->roster));
        if (announce)
            announce_selection(league, *team, k, k == 1 ? league.allstar_text0 : league.allstar_text1);
        set_up_team(*team);
    }
}
