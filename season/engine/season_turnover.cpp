// The turn of a league's year in two stages. At the offseason the season just played is
// settled: players' season flags and open offers, milestones, the transaction logs,
// players the league no longer admits, last-year options, incentive bonuses and the
// history entry. At the next preseason the league is emptied for the new year: award
// winners into that entry, game logs, team statistics, totals and series cleared, the
// logs archived, last season's extra games gone. Between them, the clubs' scouting
// budgets and the human clubs' fresh look at every player.
#include <cstdint>
#include <vector>

#include "model/database/database.h"
#include "model/database/game_result.h"
#include "model/database/player_award.h"
#include "model/players/contract_offer.h"
#include "model/players/player.h"
#include "model/players/season_player_index.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/league_history.h"
#include "model/world/league_news_hooks.h"
#include "model/world/playoff_fixture.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "platform/ptrarray.h"
#include "util/random_numbers.h"
#include "util/txt_file_cache.h"

namespace season_turnover_impl
{
// start_new_season sorts the schedule by these types: the first two are deleted there, and the
// third keeps its place on the calendar with its result cleared.
constexpr int16_t SPRING_TRAINING_GAME = 2, PLAYOFF_GAME = 3, REGULAR_SEASON_GAME = 0;
// Season milestones and their accomplishment codes.
constexpr int32_t MILESTONE_WINS = 20, MILESTONE_HOME_RUNS = 50, MILESTONE_RBI = 150;
constexpr uint8_t CODE_HOME_RUNS = 6, CODE_RBI = 7, CODE_WINS = 8;
// Award types as the history entry reads them.
constexpr uint8_t AWARD_PITCHER = 4, AWARD_HITTER = 5, AWARD_ROOKIE = 6, AWARD_DEFENSE = 7, AWARD_ALLSTAR = 9,
                  AWARD_CUSTOM = 10;
// How many entries of position_batting_totals start_new_season resets, so it must not exceed the
// length of that array.
constexpr int32_t CLEARED_BATTING_TOTALS = 13;
constexpr int32_t TEAM_FOCUS_WIN_NOW = 1, TEAM_FOCUS_REBUILDING = 2;
// A rules_foreigner_limit of this value moves the international scouting share to amateurs in
// set_scouting_budgets.
constexpr int32_t NATIVES_ONLY = -1;

// The archive a keep setting empties this season (0 none: every archive is emptied at
// once; 1 two years; 2 ten years; 3 all kept: none).
bool archive_year_to_empty(uint8_t keep, int32_t season_year, int32_t* year)
{
    // With season_year 2030, keep 1 names 2028 and keep 2 names 2020. A call names a single year,
    // so the window holds by running once per season; lowering the setting from 2 to 1 does not go
    // back for the years in between.
    switch (keep)
    {
    case 0: *year = season_year; return true;
    case 1: *year = season_year - 2; return true;
    case 2: *year = season_year - 10; return true;
    default: return false;
    }
}

void empty_archive(TXT_FILE_TYPE type, int32_t id, uint8_t keep, int32_t season_year)
{
    int32_t year = 0;
    // Year 0 is what close_season passes for the running all-transactions logs, so an archive year
    // that works out to 0 is skipped.
    if (archive_year_to_empty(keep, season_year, &year) && year != 0)
        add_line_to_txt_file(type, id, year);
}

const WORLD* world()
{
    return db != nullptr ? db->world : nullptr;
}

std::vector<TEAM*> teams_of(const LEAGUE& league)
{
    // The pointers are copied out of the temporary list, so callers can change rosters and clubs
    // while they walk the result. The vector does not own the teams.
    PTRARRAY list{32};
    league.get_teams(&list);
    std::vector<TEAM*> teams;
    for (int32_t i = 0; i < list.count; ++i)
        teams.push_back(static_cast<TEAM*>(list.items[i]));
    return teams;
}

bool is_child_league(const LEAGUE& league, int32_t other_id)
{
    // Looks one level down: the league itself or a league whose parent it is. A child of a child
    // does not count, and an id that finds no league gives false.
    if (other_id == league.league_id)
        return true;
    const LEAGUE* other = db != nullptr ? db->get_league(other_id) : nullptr;
    return other != nullptr && other->parent_league_id == league.league_id;
}

// Each league's new season asks the players of the world it cannot pass over (the active
// ones, and retired men still holding something; SETTLED_SLOTS below) for their lists and
// their year's counters, and most have nothing to give up: the walk waits on memory
// alone. The parts it reads are asked for this many players ahead.
constexpr int32_t TURNOVER_READ_AHEAD = 8;

void prefetch_turnover_reads(const PTRARRAY& players, int32_t index)
{
    if (index >= players.count)
        return;
    const auto* player = static_cast<const PLAYER*>(players.items[index]);
    if (player == nullptr)
        return;
    // Taking the addresses reads nothing from the player, so the walk does not wait here. The
    // fields are asked for separately because they may lie on different cache lines; a field newly
    // read in the turnover loop belongs in this list too.
    __builtin_prefetch(&player->free_agent);
    __builtin_prefetch(&player->league_id);
    __builtin_prefetch(&player->yearly_batting_records);
    __builtin_prefetch(&player->yearly_pitching_records);
    __builtin_prefetch(&player->yearly_fielding_records);
    __builtin_prefetch(&player->game_batting_lines);
    __builtin_prefetch(&player->plate_appearance_records);
    __builtin_prefetch(&player->game_pitching_lines);
    __builtin_prefetch(&player->dl_days_this_year);
}

// The men a league's new season need not ask again. By a tenth year most of the world's
// players are retired, their records given back to retired.dat by the yearly save: such a
// man holds no line, record or year's counter, so clear_game_logs returns at once for him
// and the counters it zeroes are zero. Nothing of a man outside the active players
// changes but his records, which come back only through readers that tell the clock of
// record changes; he comes back himself only into the active players (a return from
// retirement, a new man in his slot). So a slot found so stays so while it holds the
// same man, he is not among the active players and the clock saw no change of his
// records, and every league's new season passes it over without reading him.
struct SETTLED_MAN
{
    // Null means the slot has not been found empty yet, so it must be read.
    const PLAYER* player = nullptr;
    // Kept beside the pointer so that the clock can be asked about the man without touching his
    // PLAYER memory.
    int32_t id = 0;
    // The clock's reading when he was found empty. A record change stamped later than this makes
    // the entry worthless.
    uint64_t made_at = 0;
};

struct SETTLED_SLOTS
{
    // Ties the entries to one loaded database; start_new_season drops them when the serial
    // differs, since the pointers would belong to another set of players.
    uint64_t database_serial = 0;
    // Indexed like db->players, and grown there when players are added.
    std::vector<SETTLED_MAN> by_slot;
};

SETTLED_SLOTS& settled_slots()
{
    // One memory shared by the leagues: what the first league's new season learns spares the later
    // ones the same reading. It outlives a database, hence the serial.
    static SETTLED_SLOTS kept;
    return kept;
}

bool holds_nothing_to_clear(const PLAYER& player)
{
    // The tests must cover whatever the turnover loop clears. If that loop starts to zero another
    // counter, it has to be tested here as well, or a man still holding it would be passed over
    // with the old value. The retired or deleted test comes first because an active player with no
    // records yet will soon gain some.
    return (player.retired != 0 || player.is_deleted()) && player.game_batting_lines.count == 0 &&
           player.game_pitching_lines.count == 0 && player.plate_appearance_records.count == 0 &&
           player.yearly_batting_records.count == 0 && player.yearly_pitching_records.count == 0 &&
           player.yearly_fielding_records.count == 0 && player.dl_days_this_year == 0 &&
           player.mlb_service_days_this_year == 0 && player.secondary_service_days_this_year == 0 &&
           player.is_on_waivers == 0;
}

// The slots of the active players, each checked to hold its man; empty when one is not
// where its id says (then no slot is passed over).
std::vector<bool> active_slots(const DATABASE& database)
{
    std::vector<bool> active(static_cast<size_t>(database.players.count), false);
    for (int32_t i = 0; i < database.active_players.count; ++i)
    {
        const auto* player = static_cast<const PLAYER*>(database.active_players.items[i]);
        if (player == nullptr)
            continue;
        // Ids start at 1 and slots at 0, so player 1 sits in slot 0.
        const int32_t slot = player->id - 1;
        // One man out of place means that ids cannot be trusted to find slots, so the whole answer
        // is given up: the caller takes an empty vector as "read everyone", which is slower but
        // misses nobody.
        if (slot < 0 || slot >= database.players.count || database.players.items[slot] != player)
            return {};
        active[static_cast<size_t>(slot)] = true;
    }
    return active;
}

// The whole-season demand of the player by the year.
int32_t yearly_demand(PLAYER& player, const TEAM& team)
{
    // A demand of 30 million over 3 years gives 10 million a year. A demand of zero years is taken
    // as one, which also keeps the division from failing.
    const CONTRACT_OFFER demand = player.get_contract_demand(team.team_id);
    const int32_t years = demand.years > 0 ? demand.years : 1;
    return demand.get_total_value() / years;
}
} // namespace season_turnover_impl

void LEAGUE::close_season()
{
    using namespace season_turnover_impl;
    if (db == nullptr || world() == nullptr)
        return;
    // Stands before the renames below, so that lines still in the cache go into the files that are
    // about to be archived.
    flush_txt_file_cache();
    // A walk over a copy: nothing here adds players, but the copy costs little once a year.
    std::vector<PLAYER*> players;
    for (int32_t i = 0; i < db->active_players.count; ++i)
        if (auto* player = static_cast<PLAYER*>(db->active_players.items[i]); player != nullptr && !player->retired)
            players.push_back(player);
    for (PLAYER* player : players)
    {
        // A player who has moved to another league still counts here if he played for this one
        // during the season; otherwise his milestones would be lost.
        if (player->league_id != league_id && !player->has_played_for_league_this_season(league_id, false))
            continue;
        player->must_be_active = 0;
        player->was_traded = 0;
        player->clear_contract_offers();
        player->calculate_expectation();
        // These two calls fill batting_stats and pitching_stats with his totals in this league.
        // The milestone tests below read those fields, so they must come after.
        player->total_batting_stats_this_season(league_id, 0, 0, 0, -1);
        player->total_pitching_stats_this_season(league_id, 0, 0, 0, -1);
        // He may have left by now, so the accomplishment is credited to a club looked up within
        // this league and not to his current one.
        const int32_t team = player->find_team_in_league(league_id, -1);
        const int16_t year = static_cast<int16_t>(season_year);
        // The thresholds are inclusive and tested separately: 50 home runs and 150 runs batted in
        // during one season give two accomplishments.
        if (player->pitching_stats.w >= MILESTONE_WINS)
            add_accomplishment(CODE_WINS, player->id, team, year, 0, 0, 0, 0, 0);
        if (player->batting_stats.hr >= MILESTONE_HOME_RUNS)
            add_accomplishment(CODE_HOME_RUNS, player->id, team, year, 0, 0, 0, 0, 0);
        if (player->batting_stats.rbi >= MILESTONE_RBI)
            add_accomplishment(CODE_RBI, player->id, team, year, 0, 0, 0, 0, 0);
    }
    const uint8_t keep_transactions = world()->keep_transaction_logs;
    // The season's log is renamed to its year before empty_archive runs. With a keep setting of 0
    // the year to empty is this same season, so the other order would leave the log just renamed
    // in place.
    rename_txt_file(TXT_FILE_LEAGUE_TRANSACTIONS, league_id, season_year);
    add_line_to_txt_file(TXT_FILE_LEAGUE_ALL_TRANSACTIONS, league_id, 0);
    empty_archive(TXT_FILE_LEAGUE_TRANSACTIONS, league_id, keep_transactions, season_year);
    for (TEAM* team : teams_of(*this))
    {
        team->release_ineligible_players();
        rename_txt_file(TXT_FILE_TEAM_TRANSACTIONS, team->team_id, season_year);
        add_line_to_txt_file(TXT_FILE_TEAM_ALL_TRANSACTIONS, team->team_id, 0);
        empty_archive(TXT_FILE_TEAM_TRANSACTIONS, team->team_id, keep_transactions, season_year);
    }
    decide_option_years();
    pay_incentive_bonuses();
    // Must happen before start_new_season, which clears the club statistics summed here and looks
    // for this entry to write the award winners into.
    create_season_history();
}

void LEAGUE::decide_option_years()
{
    using namespace season_turnover_impl;
    // Child leagues do nothing here; their players are reached through the organization list of
    // the parent league's club.
    if (!rules_financials || parent_league_id != 0)
        return;
    for (TEAM* team : teams_of(*this))
    {
        // Rebuilds team->player_list, which is then copied, because voiding an option may change
        // the list during the walk.
        team->build_organization_player_list();
        std::vector<PLAYER*> players;
        for (int32_t i = 0; i < team->player_list.count; ++i)
            if (auto* player = static_cast<PLAYER*>(team->player_list.items[i]))
                players.push_back(player);
        const bool human = team->human_team != 0;
        for (PLAYER* player : players)
        {
            // A contract of 5 years passes with current_year 3 (5 = 3 + 2) and not with 2 or 4.
            PLAYER_CONTRACT& contract = player->contract;
            // Only a contract with one year left after the one just played, and the
            // salary of that year within the contract's ten.
            if (player->free_agent || player->retired || !contract.is_major ||
                contract.years != contract.current_year + 2 || contract.years > PLAYER_CONTRACT_MAX_YEARS ||
                (!contract.last_year_player_option && !contract.last_year_team_option))
                continue;
            const int32_t demand = yearly_demand(*player, *team);
            const int32_t salary = contract.get_salary(contract.current_year);
            // The player decides first. If he leaves, the club has no say; if he stays and the
            // club holds an option too, the decision passes on to the club below.
            if (contract.last_year_player_option)
            {
                // He stays if the salary meets his demand, if he has 90 or more days of injury
                // left, or if he rates the club at 60 or better and 1.3 times the salary meets the
                // demand. With a salary of 10 million and a demand of 12.5 million, 13 million is
                // enough at an attractive club but he leaves an unattractive one.
                const bool stays = salary >= demand || player->injury_left >= 90 ||
                                   (player->rate_team_attractiveness(team->team_id, false) >= 60 &&
                                    round_to_long(salary * 1.3) >= demand);
                if (!stays)
                {
                    // The flag tells whose option it is: true in the player's branch, false in the
                    // club's branch further down.
                    team->void_option_year(player, true);
                    if (human)
                        league_news_hooks().send_option_year_mail(team, player, OPTION_YEAR_VOIDED_BY_PLAYER);
                    continue;
                }
                // With no club option his word is final, so the year is settled here.
                if (!contract.last_year_team_option)
                {
                    team->exercise_option_year(player, true);
                    if (human)
                        league_news_hooks().send_option_year_mail(team, player, OPTION_YEAR_EXERCISED_BY_PLAYER);
                    continue;
                }
            }
            // A human club is asked by mail and the contract is left as it stands; nothing is
            // exercised or voided for it here.
            if (human)
            {
                league_news_hooks().send_option_year_mail(team, player, OPTION_YEAR_DECISION_NEEDED);
                continue;
            }
            // A computer club keeps the year when the player would cost more on a new contract,
            // his season rated at least 0.0 and fewer than 150 days of injury remain. A salary
            // equal to the demand is voided. So where both sides hold an option, a player who
            // stays because the salary meets his demand is still let go by the club.
            if (salary < demand && player->calculate_season_performance(season_year, 0) >= 0.0 &&
                player->injury_left < 150)
                team->exercise_option_year(player, false);
            else
                team->void_option_year(player, false);
        }
    }
}

void LEAGUE::pay_incentive_bonuses()
{
    using namespace season_turnover_impl;
    if (!rules_financials || parent_league_id != 0)
        return;
    for (TEAM* team : teams_of(*this))
    {
        // Built again because the option decisions just before may have changed who belongs to the
        // organization.
        team->build_organization_player_list();
        for (int32_t i = 0; i < team->player_list.count; ++i)
        {
            auto* player = static_cast<PLAYER*>(team->player_list.items[i]);
            if (player == nullptr || !player->contract.is_major)
                continue;
            const PLAYER_CONTRACT& contract = player->contract;
            // Zero means that the contract has no such clause. The two clauses are independent, so
            // one player can earn both bonuses.
            if (contract.minimum_pa > 0)
            {
                // The totals are refreshed for this league right before the comparison, since
                // batting_stats may hold another selection of games. With a minimum of 500,
                // exactly 500 plate appearances pay the bonus and 499 do not.
                player->total_batting_stats_this_season(league_id, 0, 0, 0, -1);
                if (player->batting_stats.pa >= contract.minimum_pa)
                    team->finances.player_expenses += contract.minimum_pa_bonus;
            }
            if (contract.minimum_ip > 0)
            {
                player->total_pitching_stats_this_season(league_id, 0, 0, 0, -1);
                if (player->pitching_stats.ip >= contract.minimum_ip)
                    team->finances.player_expenses += contract.minimum_ip_bonus;
            }
        }
    }
}

void LEAGUE::create_season_history()
{
    using namespace season_turnover_impl;
    // Ownership passes to the history list at the end of the method.
    auto* entry = new LEAGUE_HISTORY(league_id);
    entry->year = season_year;
    // The fixtures are copied as new objects because start_new_season frees the league's own list;
    // shared pointers would dangle in the history.
    for (int32_t i = 0; i < playoff_fixtures.count; ++i)
        if (const auto* fixture = static_cast<const PLAYOFF_FIXTURE*>(playoff_fixtures.items[i]))
            entry->playoff_fixtures.add(new PLAYOFF_FIXTURE(*fixture));
    // Copied field by field, so a playoff field that the history should keep has to be added here
    // by hand.
    LEAGUE_PLAYOFFS& copy = entry->playoffs;
    copy.play_off_mode = playoffs.play_off_mode;
    copy.round = playoffs.round;
    copy.max_round = playoffs.max_round;
    copy.num_wild_cards = playoffs.num_wild_cards;
    copy.split_season = playoffs.split_season;
    copy.allstar_winner_homefield = playoffs.allstar_winner_homefield;
    copy.allstar_winner = playoffs.allstar_winner;
    copy.winner = playoffs.winner;
    for (int32_t r = 0; r < PLAYOFF_ROUNDS; ++r)
    {
        copy.best_of[r] = playoffs.best_of[r];
        copy.round_names[r] = playoffs.round_names[r];
    }
    for (const TEAM* team : teams_of(*this))
    {
        // The sub-league indexes the totals arrays. A club outside their range is left out of the
        // totals and does not stop the entry.
        const int32_t s = team->sub_league_id;
        if (s < 0 || s >= LEAGUE_HISTORY_SUB_LEAGUES)
            continue;
        entry->batting_totals[s].add(&team->batting_stats);
        entry->pitching_totals[s].add(&team->pitching_stats[0]);
        // The year, league, level and split tags are set by hand before the numbers are added.
        // They are overwritten for each club, so the last club of the sub-league leaves its own.
        FIELDING_STATS& fielding = entry->fielding_totals[s];
        fielding.year = team->fielding_stats.year;
        fielding.league_id = team->fielding_stats.league_id;
        fielding.level_id = team->fielding_stats.level_id;
        fielding.split_id = team->fielding_stats.split_id;
        fielding.add(&team->fielding_stats);
    }
    history.add(entry);
}

void LEAGUE::start_new_season()
{
    using namespace season_turnover_impl;
    if (db == nullptr || db->world == nullptr)
        return;
    flush_txt_file_cache();
    const WORLD& w = *db->world;

    // Last season's award winners into its history entry.
    LEAGUE_HISTORY* entry = nullptr;
    // The entry is found by year, so this must run while season_year still names the season that
    // close_season settled. Without an entry the awards are skipped and the rest of the turnover
    // goes on.
    for (int32_t i = 0; i < history.count && entry == nullptr; ++i)
        if (auto* candidate = static_cast<LEAGUE_HISTORY*>(history.items[i]);
            candidate != nullptr && candidate->year == season_year)
            entry = candidate;
    if (entry != nullptr)
    {
        // The next free all-star place of each sub-league, counted across the whole walk over the
        // players.
        int32_t all_star_places[LEAGUE_HISTORY_SUB_LEAGUES] = {};
        // Goes over the full player list and not the active one, because a winner may have retired
        // since the season ended.
        for (int32_t i = 0; i < db->players.count; ++i)
        {
            const auto* player = static_cast<const PLAYER*>(db->players.items[i]);
            if (player == nullptr)
                continue;
            for (int32_t a = 0; a < player->awards.count; ++a)
            {
                const auto* award = static_cast<const PLAYER_AWARD*>(player->awards.items[a]);
                if (award == nullptr || award->league_id != league_id || award->year != season_year ||
                    award->sub_league_id >= LEAGUE_HISTORY_SUB_LEAGUES)
                    continue;
                const int32_t s = award->sub_league_id;
                switch (award->award_id)
                {
                // If two players hold the same award in one sub-league, the later one in the list
                // stays.
                case AWARD_PITCHER: entry->best_pitcher_id[s] = player->id; break;
                case AWARD_HITTER: entry->best_hitter_id[s] = player->id; break;
                case AWARD_ROOKIE: entry->best_rookie_id[s] = player->id; break;
                case AWARD_DEFENSE:
                    if (award->position < LEAGUE_HISTORY_FIELDERS)
                        entry->best_fielder_id[s][award->position] = player->id;
                    break;
                case AWARD_ALLSTAR:
                    // All-stars fill the places in player-list order; those beyond
                    // LEAGUE_HISTORY_ALL_STARS are not recorded.
                    if (all_star_places[s] < LEAGUE_HISTORY_ALL_STARS)
                        entry->all_stars[s][all_star_places[s]++] = player->id;
                    break;
                case AWARD_CUSTOM: entry->custom_award_id[s] = player->id; break;
                default: break;
                }
            }
        }
    }

    SETTLED_SLOTS& settled = settled_slots();
    if (settled.database_serial != db->instance_serial)
        settled = SETTLED_SLOTS{db->instance_serial, {}};
    // Grows only, so entries already learned keep their slots. New slots start with a null player
    // and are read at least once.
    if (settled.by_slot.size() < static_cast<size_t>(db->players.count))
        settled.by_slot.resize(static_cast<size_t>(db->players.count));
    // Worked out once for the walk; the loop below does not change the active list.
    const std::vector<bool> active = active_slots(*db);
    const SEASON_LINE_CLOCK& clock = season_line_clock();
    const auto passed_over = [&](int32_t slot)
    {
        const SETTLED_MAN& man = settled.by_slot[static_cast<size_t>(slot)];
        // The pointer comparison reads no player memory. A man found empty at clock 40 is passed
        // over if his last record change was at 40 or earlier; a change at 41 makes the loop read
        // him again. An empty active vector turns the shortcut off for the whole walk.
        return !active.empty() && man.player != nullptr &&
               man.player == static_cast<const PLAYER*>(db->players.items[slot]) &&
               !active[static_cast<size_t>(slot)] && man.made_at <= clock.now() &&
               clock.layout_changed_at(man.id) <= man.made_at;
    };
    for (int32_t i = 0; i < db->players.count; ++i)
    {
        if (passed_over(i))
            continue;
        // The bound is checked first because passed_over indexes the slot arrays directly. Settled
        // slots are not fetched, as the loop will not read them.
        if (i + TURNOVER_READ_AHEAD < db->players.count && !passed_over(i + TURNOVER_READ_AHEAD))
            prefetch_turnover_reads(db->players, i + TURNOVER_READ_AHEAD);
        auto* player = static_cast<PLAYER*>(db->players.items[i]);
        if (player == nullptr)
            continue;
        // Runs for players of other leagues too, since a man who has moved on may still hold game
        // logs from this one.
        player->clear_game_logs(league_id);
        // Tested after the logs are cleared, so a man whose last lines were this league's settles
        // at once. The counters are zeroed further down, so one with a counter still set settles
        // at a later league's pass or next year.
        if (holds_nothing_to_clear(*player))
            settled.by_slot[static_cast<size_t>(i)] = SETTLED_MAN{player, player->id, clock.now()};
        // Yearly counters are reset by a league without a parent, for its own players, those of
        // its child leagues and free agents. A child league stops after the game logs.
        if (parent_league_id != 0 || (!player->free_agent && !is_child_league(*this, player->league_id)))
            continue;
        player->dl_days_this_year = 0;
        player->mlb_service_days_this_year = 0;
        player->secondary_service_days_this_year = 0;
        // A waiver still running or already claimed carries over into the new year.
        if (player->days_on_waivers_left == 0 && player->claimed_team_id == 0)
            player->is_on_waivers = 0;
    }

    for (TEAM* team : teams_of(*this))
    {
        team->clear_team_stats();
        // The results are deleted one by one before the list is cleared, because the list holds
        // plain untyped pointers.
        for (int32_t r = 0; r < team->game_results.count; ++r)
            delete static_cast<GAME_RESULT*>(team->game_results.items[r]);
        team->game_results.clear();
        // As in close_season, the logs take their year's name before an archive is emptied, which
        // matters when the setting is 0.
        rename_txt_file(TXT_FILE_TEAM_INJURIES, team->team_id, season_year);
        rename_txt_file(TXT_FILE_TEAM_DEVELOPMENT, team->team_id, season_year);
        rename_txt_file(TXT_FILE_TEAM_NEWS, team->team_id, season_year);
        empty_archive(TXT_FILE_TEAM_INJURIES, team->team_id, w.keep_injury_logs, season_year);
        empty_archive(TXT_FILE_TEAM_NEWS, team->team_id, w.keep_news_logs, season_year);
        empty_archive(TXT_FILE_TEAM_DEVELOPMENT, team->team_id, w.keep_news_logs, season_year);
    }

    for (int32_t i = 0; i < CLEARED_BATTING_TOTALS; ++i)
    {
        BATTING_STATS& totals = position_batting_totals[i];
        // The four tags say what the totals belong to, so they are saved around the reset and only
        // the numbers return to zero.
        const int16_t year = totals.year;
        const int32_t league = totals.league_id;
        const uint8_t level = totals.level_id;
        const uint8_t split = totals.split_id;
        totals = BATTING_STATS();
        totals.year = year;
        totals.league_id = league;
        totals.level_id = level;
        totals.split_id = split;
    }
    league_pitching_totals.clear();

    // The history entry holds its own copies, so last season's bracket survives there.
    free_playoff_fixture_list(&playoff_fixtures);
    playoffs.winner = 0;

    const PTRARRAY& games = db->world->scheduled_games;
    for (int32_t i = 0; i < games.count; ++i)
    {
        auto* game = static_cast<SCHEDULED_GAME*>(games.items[i]);
        if (game == nullptr || game->deleted || game->league_id != league_id)
            continue;
        // Games are marked deleted and not removed, so the list keeps its length during the walk.
        // The extra-game test comes before the regular-season one: an added regular-season game
        // goes away and does not return with a blank result.
        if (game->game_type == SPRING_TRAINING_GAME || game->game_type == PLAYOFF_GAME || game->extra_game)
            game->deleted = 1;
        else if (game->game_type == REGULAR_SEASON_GAME)
            game->clear_result();
    }

    rename_txt_file(TXT_FILE_LEAGUE_NEWS, league_id, season_year);
    rename_txt_file(TXT_FILE_LEAGUE_INJURIES, league_id, season_year);
    empty_archive(TXT_FILE_LEAGUE_INJURIES, league_id, w.keep_injury_logs, season_year);
    empty_archive(TXT_FILE_LEAGUE_NEWS, league_id, w.keep_news_logs, season_year);

    for (int32_t i = 0; i < db->active_players.count; ++i)
        if (auto* player = static_cast<PLAYER*>(db->active_players.items[i]);
            player != nullptr && player->option_used_this_year && player->has_played_for_league_this_season(league_id, true))
            player->option_used_this_year = 0;
}

void LEAGUE::set_scouting_budgets()
{
    using namespace season_turnover_impl;
    if (!rules_financials || db == nullptr || db->world == nullptr)
        return;
    const WORLD& w = *db->world;
    const int32_t average = static_cast<int32_t>(rules_average_scouting_budget);
    for (TEAM* team : teams_of(*this))
    {
        TEAM_FINANCES& f = team->finances;
        // Without the scouting system the budget is zero for human and computer clubs alike; the
        // shares are left as they were.
        if (!w.complete_scouting_system)
        {
            f.scouting_budget = 0;
            continue;
        }
        const int32_t available = team->compute_available_budget(nullptr, true);
        if (!team->human_team)
        {
            // The shares are percentages that add up to 100 in each of the three sets, and a
            // change to one must keep that sum.
            int32_t major = 40, minor = 20, amateur = 30, international = 10;
            if (team->team_focus == TEAM_FOCUS_WIN_NOW)
            {
                major = 60;
                minor = 20;
                amateur = 15;
                international = 5;
            }
            else if (team->team_focus == TEAM_FOCUS_REBUILDING)
            {
                major = 20;
                minor = 25;
                amateur = 40;
                international = 15;
            }
            // With no foreigners to sign or no hidden players to find, the international share
            // goes to amateurs and the sum stays 100: 30 + 10 gives 40, and a rebuilding club gets
            // 40 + 15 = 55.
            if (rules_foreigner_limit == NATIVES_ONLY || !w.hidden_players)
            {
                amateur += international;
                international = 0;
            }
            f.scouting_major = major;
            f.scouting_minor = minor;
            f.scouting_amateur = amateur;
            f.scouting_international = international;
            // A quarter of the available money, at most five times the league average. With an
            // average of 10 million, 60 million available gives 15 million and 240 million is cut
            // from 60 to 50 million. The 64-bit type keeps five times the average from
            // overflowing.
            int64_t budget = available / 4;
            if (budget < 0)
                budget = average / 2;
            if (budget > int64_t{5} * average)
                budget = int64_t{5} * average;
            // Rounds down to a whole salary unit; the test also avoids a division by zero.
            if (salary_unit > 0)
                budget -= budget % salary_unit;
            f.scouting_budget = static_cast<int32_t>(budget);
        }
        // This holds for human clubs as well: their chosen budget is otherwise left alone, but an
        // overdrawn club may not keep more than half the average.
        if (available < 0 && f.scouting_budget > average / 2)
            f.scouting_budget = average / 2;
    }
}

void LEAGUE::rescout_human_teams()
{
    for (TEAM* team : season_turnover_impl::teams_of(*this))
        if (team->human_team)
            team->scout_all_players();
}
