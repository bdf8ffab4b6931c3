// The end of careers: once a year (for every league on 1 January, and for a league at
// its offseason) players decide whether they retire, the retiring ones enter the Hall
// of Fame of the leagues whose standards they meet and leave their clubs with a line in
// the transactions; staff members retire by age and are replaced by new ones; retired
// players of coaching age are the pool new coaches come from.
#include <map>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/people/coach.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/player.h"
#include "model/players/player_event.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/league_news_hooks.h"
#include "model/world/nation.h"
#include "model/world/world.h"
#include "util/random_numbers.h"
#include "util/baseball_code_texts.h"

namespace world_retirements_impl
{
constexpr uint8_t PITCHER = 1;
// Lies outside all the levels tested in decides_to_retire, so a player for whom no level could be
// settled fails each level rule.
constexpr int32_t NO_LEVEL = 10;
// Pitcher roles run from 11 to 13; taking off 11 gives the index into ROLE_ABBREVIATIONS.
constexpr int32_t ROLE_STARTER = 11;
constexpr uint8_t STAFF_SCOUT = 7, STAFF_TRAINER = 8;
// History mode ends with this league season; from 2007 on the league's real records no longer
// decide who goes.
constexpr int32_t LAST_HISTORICAL_SEASON = 2006;

const char* const POSITION_ABBREVIATIONS[] = {"", "P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH"};
const char* const ROLE_ABBREVIATIONS[] = {"SP", "MR", "CL"};
// Indexed by a staff member's occupation, so the order must stay in step with those codes; entry 0
// is empty.
const char* const STAFF_ABBREVIATIONS[] = {"", "MA", "BC", "GM", "PC", "HC", "SD", "SC", "DO", "OW"};

// The newest season in which he has a yearly record; 0 without one.
int32_t last_season_played(const PLAYER& player)
{
    int32_t last = 0;
    for (int32_t i = 0; i < player.yearly_batting_records.count; ++i)
        if (const auto* r = static_cast<const BASIC_BATTING_STATS*>(player.yearly_batting_records.items[i]);
            r != nullptr && r->year > last)
            last = r->year;
    for (int32_t i = 0; i < player.yearly_pitching_records.count; ++i)
        if (const auto* r = static_cast<const BASIC_PITCHING_STATS*>(player.yearly_pitching_records.items[i]);
            r != nullptr && r->year > last)
            last = r->year;
    return last;
}

// Reads the real records, not the yearly ones that last_season_played uses. The year itself does
// not count: with a last real season of 1975, asking for 1975 gives false and asking for 1974
// gives true.
bool has_historical_season_after(const PLAYER& player, int32_t year)
{
    for (int32_t i = 0; i < player.real_batting_records.count; ++i)
        if (const auto* r = static_cast<const BASIC_BATTING_STATS*>(player.real_batting_records.items[i]);
            r != nullptr && r->year > year)
            return true;
    for (int32_t i = 0; i < player.real_pitching_records.count; ++i)
        if (const auto* r = static_cast<const BASIC_PITCHING_STATS*>(player.real_pitching_records.items[i]);
            r != nullptr && r->year > year)
            return true;
    return false;
}

// Played at the top level (1) or in an independent top league (7).
bool has_played_in_majors(const PLAYER& player)
{
    for (int32_t i = 0; i < player.yearly_batting_records.count; ++i)
        if (const auto* r = static_cast<const BASIC_BATTING_STATS*>(player.yearly_batting_records.items[i]);
            r != nullptr && (r->level_id == 1 || r->level_id == 7))
            return true;
    for (int32_t i = 0; i < player.yearly_pitching_records.count; ++i)
        if (const auto* r = static_cast<const BASIC_PITCHING_STATS*>(player.yearly_pitching_records.items[i]);
            r != nullptr && (r->level_id == 1 || r->level_id == 7))
            return true;
    return false;
}

std::string position_abbreviation(const PLAYER& player)
{
    // A pitcher is named by his role, so role 12 reads entry 1, MR, and a role outside 11 to 13
    // falls back to P. A position code beyond the table gives an empty text.
    if (player.position == PITCHER)
        return player.role >= 11 && player.role <= 13 ? ROLE_ABBREVIATIONS[player.role - 11] : "P";
    return player.position < 11 ? POSITION_ABBREVIATIONS[player.position] : "";
}

// The league-wide average overall value of the player's position code.
int32_t average_value(const LEAGUE& league, const PLAYER& player)
{
    // Pitchers are averaged by role and everybody else by position. A code outside the table gives
    // 0, and then a rule such as below 80 percent of average is met only by a negative value.
    const int32_t code = player.position == PITCHER ? player.role : player.position;
    return code >= 0 && code < LEAGUE_POSITION_CODES ? league.position_value_avg[code] : 0;
}

// A free agent an organisation let go before he played a season of his own, and who is
// not hurt: nobody is waiting for him.
bool let_go_unplayed(const PLAYER& player)
{
    return player.free_agent && player.organization_id <= 0 && player.last_organization_id > 0 &&
           !player.injury_is_injured && last_season_played(player) == 0;
}

// Chooses who faces the yearly decision. With league 0 these are the free agents and the hidden
// players over 29; with a league id, the players of that league and of the leagues directly under
// it. A career-ending injury passes before all other conditions, even for a player of another
// league.
bool is_candidate(const PLAYER& player, int32_t league_id)
{
    if (player.injury_career_ending)
        return true;
    bool candidate = false;
    if (league_id == 0)
        candidate = player.free_agent || (player.hidden && player.age > 29);
    else
    {
        const LEAGUE* own = db->get_league(player.league_id);
        candidate = player.league_id == league_id || (own != nullptr && own->parent_league_id == league_id);
    }
    if (!candidate || player.draft_eligible)
        return false;
    // A signed major extension with years on it keeps a player out of the decision up to age 44;
    // from 45 on it no longer protects him.
    if (player.contract_extension.is_major && player.contract_extension.years > 0 && player.age <= 44)
        return false;
    // The newcomer's shelter keeps a club's young player from being retired before he
    // could show anything; once his club has let him go unplayed it shelters nothing, and
    // would keep him, sure to go at the next turn of the year, on the market a year.
    if (player.experience <= 1 && !player.hidden && !let_go_unplayed(player))
        return player.age > 39;
    return true;
}

// The yearly decision for one player.
bool decides_to_retire(PLAYER& player, const LEAGUE* league, bool history_mode, int32_t world_year,
                       int32_t league_id)
{
    // The rules run from the certain to the doubtful, and their order matters: each early return
    // cuts off the gentler rules below it. A career-ending injury comes first so that not even a
    // later real season can keep the player.
    if (player.injury_career_ending)
        return true;
    const int32_t season = league != nullptr ? league->season_year : 0;
    // In history mode real life overrules the player's own wish: someone of 44 or younger with a
    // real season still to come plays on even if he is marked as retiring.
    if (history_mode && player.age <= 44 && has_historical_season_after(player, season))
        return false;
    if (player.retiring)
        return true;
    // In such a league the age and value rules and the random draws further down do not touch
    // anyone of 44 or younger. In history mode process_retirements has already taken the league's
    // own visible players whose real seasons have run out.
    if (league != nullptr && league->rules_retire_by_history && league->historical_league && player.age <= 44)
        return false;
    const int32_t last_played = last_season_played(player);
    // At least one full year must be missing. With a last season of 2003 he is long gone in 2005
    // but not yet in 2004. A player without any season is not long gone, and an injured one is
    // excused.
    const bool long_gone = last_played > 0 && last_played + 1 < world_year && !player.injury_is_injured;
    if (player.free_agent && long_gone)
        return true;

    // A free agent is judged by the organisation he last belonged to, and likewise by his last
    // league and club below. Without this step back, every free agent would fall under the harsher
    // rules for players without an organisation.
    const int32_t organisation_id = player.organization_id > 0 ? player.organization_id : player.last_organization_id;
    const TEAM* organisation = db->get_team(organisation_id);
    const LEAGUE* o = organisation != nullptr ? db->get_league(organisation->league_id) : nullptr;
    const LEAGUE* t = db->get_league(player.league_id != 0 ? player.league_id : player.last_league_id);
    const TEAM* club = db->get_team(player.team_id != 0 ? player.team_id : player.last_team_id);
    // The club's level counts only if the club plays in the league being processed or he has
    // played for it this year. Otherwise he keeps NO_LEVEL and the rules for lower levels pass him
    // by.
    int32_t level = NO_LEVEL;
    if (club != nullptr)
    {
        const LEAGUE* club_league = db->get_league(club->league_id);
        if (club->league_id == league_id && club_league != nullptr)
            level = club_league->league_level;
        else if (club_league != nullptr && player.has_played_for_team_in_year(club->team_id, world_year))
            level = club_league->league_level;
    }

    bool flagged = false;
    // Without an organisation age decides nearly alone: over 26 there is one random draw, over 28
    // a second, and over 30 he goes for certain. A player of 27 thus faces one draw and one of 29
    // faces two. Being long gone is enough at any age.
    if (o == nullptr)
    {
        if (long_gone)
            flagged = true;
        if (player.age > 26 && get_random_bool())
            flagged = true;
        if (player.age > 28 && get_random_bool())
            flagged = true;
        return flagged || player.age > 30;
    }
    // A free agent whose last season lies before the current season of his league is flagged,
    // unless he is injured.
    if (t != nullptr && player.free_agent && last_played > 0 && last_played < t->season_year &&
        !player.injury_is_injured)
        flagged = true;
    // An organisation let him go before he played a game for it: like a free agent whose
    // last season lies behind him, nobody is waiting for him. Kept on, such players would
    // sit in the free-agent pool into their late thirties and age the world year by year.
    if (player.free_agent && last_played == 0 && !player.injury_is_injured)
        flagged = true;
    const int32_t performance = static_cast<int32_t>(player.calculate_season_performance(o->season_year, 0));
    // The age limit falls as the level number rises: over 30 at level 3, 28 at level 4, 26 at
    // level 5 and 25 at level 6. Being too old is not enough; his performance must be 0 or less
    // and his stored roll odd. That roll is read from the player, not drawn here, so asking again
    // does not change it.
    const bool too_old_for_level = (level == 6 && player.age > 25) || (level == 5 && player.age > 26) ||
                                   (level == 4 && player.age > 28) || (level == 3 && player.age > 30);
    if (too_old_for_level && performance <= 0 && player.hidden_roll_c % 2 != 0)
        flagged = true;
    const int32_t average = average_value(*o, player);
    // Only a major contract with a salary in its current year counts as being paid.
    const bool paid = player.contract.is_major && player.contract.get_salary(player.contract.current_year) != 0;
    // A veteran of levels 2 to 6 with ten or more service years and no major pay goes once his
    // value is under 80 percent of the average: with an average of 50, that means below 40. He
    // returns at once, so no milestone can hold him.
    if (level >= 2 && level <= 6 && player.age > 32 && player.mlb_service_years > 9 && !paid &&
        player.values.overall_value < round_to_long(0.8 * average))
        return true;
    // Flags raised so far are final. The milestone exception further down can only take back flags
    // raised after this point.
    if (flagged)
        return true;

    const bool pitcher = player.position == PITCHER;
    bool skip_to_end = false;
    bool skip_late_draws = false;
    // For a free agent over 34 value alone decides, at 70 percent of the average: with an average
    // of 50 he goes below 35. The late draws and the milestone exception are skipped for him; the
    // limit of 44 years still applies.
    if (player.free_agent && player.age > 34)
    {
        if (player.values.overall_value < round_to_long(0.7 * average))
            flagged = true;
        skip_to_end = true;
    }
    else if (!player.free_agent && player.age > 34 && player.values.overall_value < round_to_long(0.8 * average))
    {
        // A weak player over 34 who has a club goes at once if he already meets the Hall of Fame
        // standards. Others still get a look at this season's figures.
        if (o->meets_hall_of_fame_standards(&player))
            flagged = true;
        else if (pitcher)
        {
            // The totals call fills pitching_stats, so it must come before the fields are read.
            // Five games or fewer, or an ERA more than 2.00 above the league's, flags him: in a
            // league at 4.00, an ERA of 6.50 does and 5.80 does not.
            player.total_pitching_stats_this_season(o->league_id, 0, 0, 1, -1);
            if (player.pitching_stats.g <= 5 || player.pitching_stats.era - 2.0 > o->league_pitching_totals.era)
                flagged = true;
        }
        else
        {
            // Five games or fewer, or an average more than .055 under the league figure, flags
            // him: with a league figure of .265, a .200 hitter goes and a .220 hitter stays.
            player.total_batting_stats_this_season(o->league_id, 0, 0, 1, -1);
            if (player.batting_stats.g <= 5 || player.batting_stats.avg + 0.055 < o->position_batting_totals[0].avg)
                flagged = true;
        }
    }
    else if (!player.free_agent || player.age <= 34)
    {
        // Free agents of 34 and younger and everybody else older than 39.
        if (player.age > 39)
        {
            // Players who reach this point over 39 still have a club and a value of at least 80
            // percent of average. Few games now protect instead of condemning: a pitcher needs two
            // games and a hitter ten before his figures can count against him.
            if (pitcher)
            {
                player.total_pitching_stats_this_season(o->league_id, 0, 0, 1, -1);
                if (player.pitching_stats.g > 1 && player.pitching_stats.era - 1.5 > o->league_pitching_totals.era)
                    flagged = true;
            }
            else
            {
                player.total_batting_stats_this_season(o->league_id, 0, 0, 1, -1);
                if (player.batting_stats.g > 9 && player.batting_stats.avg + 0.055 < o->position_batting_totals[0].avg)
                    flagged = true;
            }
        }
    }
    // With a performance of 0 or less, chance comes in: over 37 one draw from four numbers, over
    // 41 a second draw besides. At 40 he faces only the first.
    if (!skip_to_end && !skip_late_draws && performance <= 0)
    {
        if (player.age > 37 && get_random_number(4) == 1)
            flagged = true;
        if (player.age > 41 && get_random_bool())
            flagged = true;
    }
    // The career totals replace the season figures in the player's stats before they are read. A
    // hitter with 2,990 hits has his flag taken back, while one with 3,000 has passed the mark and
    // gets no respite.
    if (!skip_to_end && flagged)
    {
        // So close to a milestone a player plays one more year.
        if (pitcher)
        {
            player.total_career_pitching_stats(o->league_id, 1, 0);
            if (player.pitching_stats.w >= 285 && player.pitching_stats.w <= 299)
                flagged = false;
        }
        else
        {
            player.total_career_batting_stats(o->league_id, 1, 0, 0);
            if ((player.batting_stats.h >= 2850 && player.batting_stats.h <= 2999) ||
                (player.batting_stats.hr >= 470 && player.batting_stats.hr <= 499))
                flagged = false;
        }
    }
    // Nobody over 44 goes on: this holds even when the milestone exception has just cleared the
    // flag.
    return player.age > 44 || flagged;
}

// Can run several times for one player when he meets the standards of several leagues. Each league
// gets its message and each adds a history line, while the mark and the year simply end up the
// same.
void induct(PLAYER& player, LEAGUE& league, int32_t year)
{
    league_news_hooks().post_hall_of_fame_message(&league, &player);
    player.hall_of_fame = 1;
    player.inducted = static_cast<int16_t>(year);
    player.add_history_line("Was inducted to the Hall of Fame!");
}

// A retiring player who is not hidden: history, Hall of Fame, his club's lines.
// The retirement lines of each club, by club id: the clubs' messages go out in the order
// of their ids, the same in every run (not in the order of where the clubs happen to sit
// in memory).
struct CLUB_RETIREMENTS
{
    // Filled in by retire_player at the club's first retirement; the map creates the entry empty
    // on first use.
    TEAM* team = nullptr;
    std::string text;
};
using RETIREMENT_TEXTS = std::map<int32_t, CLUB_RETIREMENTS>;

// Order matters here. The Hall of Fame is judged first, while his record is untouched, then his
// playing state is wiped, then the lines are written while he still has his club, and only then
// does he leave the rosters. A possible deletion comes last of all.
void retire_player(PLAYER& player, LEAGUE* league, WORLD& world, RETIREMENT_TEXTS& texts)
{
    player.add_history_line("Retired from professional baseball.");
    // At least half of the games must be starts for him to be set down as a starter: 20 starts in
    // 40 games are enough, 19 are not. Doubling the starts avoids the rounding of an integer
    // division. The role also decides the abbreviation used below.
    if (player.position == PITCHER && player.pitching_stats.g > 0 &&
        2 * player.pitching_stats.gs >= player.pitching_stats.g)
        player.role = ROLE_STARTER;
    bool inducted = false;
    // If the processed league is a top league in which he played, it alone judges him, even when
    // he falls short. Otherwise, and in the run for league 0, all top leagues he played in judge
    // him, and more than one may induct him.
    if (league != nullptr && league->parent_league_id == 0 && player.has_played_in_league(league->league_id))
    {
        if (league->meets_hall_of_fame_standards(&player))
        {
            induct(player, *league, world.date.get_year());
            inducted = true;
        }
    }
    else
        for (int32_t i = 0; i < world.leagues.count; ++i)
        {
            auto* other = static_cast<LEAGUE*>(world.leagues.items[i]);
            if (other != nullptr && !other->deleted && other->parent_league_id == 0 &&
                player.has_played_in_league(other->league_id) && other->meets_hall_of_fame_standards(&player))
            {
                induct(player, *other, world.date.get_year());
                inducted = true;
            }
        }
    player.clear_game_logs(0);
    // The list holds bare pointers, so the events are freed one by one before it is emptied.
    for (int32_t i = 0; i < player.events.count; ++i)
        delete static_cast<PLAYER_EVENT*>(player.events.items[i]);
    player.events.clear();
    player.clear_contract_offers();
    // The injury is cleared only now because the decision to retire reads it. A retired player
    // must not go on carrying an injury, fatigue or a suspension.
    player.injury_is_injured = 0;
    player.injury_dtd_injury = 0;
    player.injury_career_ending = 0;
    player.injury_dl_left = 0;
    player.injury_left = 0;
    player.dtd_injury_effect = 0;
    player.injury_id = 0;
    for (uint16_t& pitches : player.fatigue_pitches)
        pitches = 0;
    player.fatigue_reserve = 0;
    player.fatigue_points = 0;
    player.fatigue_played_today = 0;
    player.suspended = 0;

    const std::string abbreviation = position_abbreviation(player);
    const std::string link = player.get_html_link_string().c_str();
    if (TEAM* team = db->get_team(player.team_id))
    {
        // Keyed by club id, so several retirements of one club are gathered into a single message,
        // which process_retirements posts at the end.
        CLUB_RETIREMENTS& club = texts[team->team_id];
        club.team = team;
        std::string& text = club.text;
        text += abbreviation + " " + player.get_link_markup(true).c_str();
        if (inducted)
            text += " (Hall of Fame Inductee)";
        // Only a club without a parent gets the career summary; an affiliate's player is given his
        // name line alone.
        if (team->parent_team_id == 0)
        {
            text += "\n";
            const std::string summary =
                league_news_hooks().get_career_summary_text(&player, team->league_id).c_str();
            if (!summary.empty())
                text += summary + "\n";
        }
        text += "\n";
        // The club pointer was fetched beforehand and stays usable after the player has left the
        // organisation, so the transaction can still be entered with the right club.
        team->remove_player_from_organization(&player, true, false);
        team->add_transaction((abbreviation + " " + link + " retires.").c_str(), true, true);
        // The parent club gets its own line naming the level and the affiliate, so its reader can
        // tell where the player was. Its rosters are cleared of him as well.
        if (TEAM* parent = db->get_team(team->parent_team_id))
        {
            parent->remove_player_from_rosters(&player, true, true);
            const LEAGUE* team_league = db->get_league(team->league_id);
            const std::string level =
                team_league != nullptr ? get_league_level_string(team_league->league_level, false).c_str() : "";
            parent->add_transaction((abbreviation + " " + link + " (" + level + " " +
                                     team->get_html_link(false).c_str() + ") retires.")
                                        .c_str(),
                                    true, false);
        }
    }
    else if (const LEAGUE* last = db->get_league(player.last_league_id))
        last->add_to_all_transactions_log((abbreviation + " " + link + " retires.").c_str());
    // Deleted the database's way, so that the next new player takes his slot in the game
    // kept open as he does in a game reopened from a save.
    if (world.delete_retired_never_in_majors && !has_played_in_majors(player))
        db->delete_player(&player);
}
} // namespace world_retirements_impl

// Runs in three steps: each active player is judged and, if he goes, taken out of play; then the
// clubs' gathered messages are posted; then the computer managers act. League 0 means the run for
// free agents and hidden players instead of one league.
void WORLD::process_retirements(int32_t league_id)
{
    using namespace world_retirements_impl;
    if (db == nullptr)
        return;
    LEAGUE* league = league_id != 0 ? db->get_league(league_id) : nullptr;
    // Needs both league settings and a season no later than 2006. Without a league it is false,
    // which is why the code below may use the league pointer once this is true.
    const bool history_mode = league != nullptr && league->rules_retire_by_history && league->historical_league &&
                              league->season_year <= LAST_HISTORICAL_SEASON;
    RETIREMENT_TEXTS texts;
    // A snapshot of ids: retiring players leave the active list and hidden ones are
    // replaced by new players while we walk.
    std::vector<int32_t> ids;
    ids.reserve(static_cast<size_t>(db->active_players.count));
    for (int32_t i = 0; i < db->active_players.count; ++i)
        if (const auto* player = static_cast<const PLAYER*>(db->active_players.items[i]))
            ids.push_back(player->id);
    const int32_t year = date.get_year();
    for (const int32_t id : ids)
    {
        // Looked up again by id, since an earlier turn of the loop may have changed the lists.
        // Players already retired or deleted are passed over, so nobody retires twice.
        PLAYER* player = db->get_player(id);
        if (player == nullptr || player->retired || player->is_deleted())
            continue;
        bool retires = false;
        // In history mode a visible player of this very league goes as soon as no later real
        // season exists: in season 1975, someone whose last real year is 1975 retires. All others
        // go straight to decides_to_retire, without the test for candidates.
        if (history_mode && player->league_id == league_id && !player->hidden &&
            !has_historical_season_after(*player, league->season_year))
            retires = true;
        else if (history_mode || is_candidate(*player, league_id))
            retires = decides_to_retire(*player, league, history_mode, year, league_id);
        if (!retires)
            continue;
        player->retired = 1;
        if (player->hidden)
        {
            // A hidden player leaves no news behind but is replaced. His id is taken out of each
            // nation's pool, and only where the pool really shrank is a new player generated, so a
            // nation that never held him does not grow.
            for (int32_t n = 0; n < nations.count; ++n)
                if (auto* nation = static_cast<NATION*>(nations.items[n]); nation != nullptr)
                {
                    const int32_t before = nation->get_pool_size();
                    nation->remove_player_id(player->id);
                    if (nation->get_pool_size() != before)
                        nation->add_generated_player();
                }
            db->delete_player(player);
        }
        else
            retire_player(*player, league, *this, texts);
        // He leaves the active list last, after the steps above have dealt with him. The walk goes
        // over the ids, so shortening the list here cannot make it skip anyone.
        db->remove_active_player(player);
    }
    for (auto& [team_id, club] : texts)
    {
        TEAM* team = club.team;
        const TEAM* parent = db->get_team(team->parent_team_id);
        // Only a club run by a human, or one whose direct parent is, gets the message. The text of
        // other clubs is dropped.
        if (!club.text.empty() && (team->human_team || (parent != nullptr && parent->human_team)))
            league_news_hooks().post_retirements_message(team, club.text.c_str());
    }
    // Comes after all departures, so the computer managers work with the final rosters and not
    // with players about to leave. It is called even when nobody retired.
    run_computer_managers(true);
}

// First rebuilds the pool of former players who may become coaches, then goes through the staff.
// League 0 deals with the free agents among the staff, another id with the staff of that league
// and of the leagues directly under it.
void WORLD::process_coach_retirements(int32_t league_id)
{
    using namespace world_retirements_impl;
    if (db == nullptr)
        return;
    // Rebuilt from nothing on each call, and before the staff loop, because the replacements
    // generated there may come from this pool.
    coach_candidates.clear();
    for (int32_t i = 0; i < db->players.count; ++i)
    {
        auto* player = static_cast<PLAYER*>(db->players.items[i]);
        if (player == nullptr || player->is_deleted() || !player->retired || player->turned_coach)
            continue;
        // The age is brought up to the world's date before it is tested. Both ends of the range
        // count: 40 and 54 are in, 39 and 55 are out.
        const int32_t age = player->update_age(date);
        if (age >= 40 && age <= 54)
            coach_candidates.add(player);
    }
    // Ids are collected first because each retirement can add a new coach to the list. The
    // newcomers are not in the snapshot and so are not judged in the same run.
    std::vector<int32_t> ids;
    for (int32_t i = 0; i < db->coaches.count; ++i)
        if (const auto* coach = static_cast<const COACH*>(db->coaches.items[i]);
            coach != nullptr && !coach->retired && !coach->is_deleted())
            ids.push_back(coach->id);
    for (const int32_t id : ids)
    {
        COACH* coach = db->get_coach(id);
        if (coach == nullptr)
            continue;
        if (league_id == 0 && !coach->free_agent)
            continue;
        if (league_id != 0)
        {
            const LEAGUE* own = db->get_league(coach->league_id);
            if (coach->league_id != league_id && (own == nullptr || own->parent_league_id != league_id))
                continue;
            // A paid extension already signed keeps a staff member of a league in his job,
            // whatever his age.
            if (coach->league_id != 0 && coach->contract_extension_salary > 0)
                continue;
        }
        // Over 75 retirement is certain. Below that each age band adds a draw: one from 61, a
        // second from 66 and a third from 71. A later draw is made only if the earlier ones spared
        // him, so at 72 he must survive three and at 63 just one.
        bool retires = coach->age > 75;
        if (!retires && coach->age > 60 && get_random_number(4) == 1)
            retires = true;
        if (!retires && coach->age > 65 && get_random_number(3) == 1)
            retires = true;
        if (!retires && coach->age > 70 && get_random_bool())
            retires = true;
        if (!retires)
            continue;
        coach->retired = 1;
        coach->free_contract_offers();
        // His contract and its extension end with his career: the club that lets him go
        // owes nothing for the years he will not work, as it owes a retiring player nothing.
        coach->contract_salary = 0;
        coach->contract_years = 0;
        coach->contract_extension_salary = 0;
        coach->contract_extension_years = 0;
        // Kept in a local because it is needed after the release, for choosing the replacement.
        const uint8_t role = coach->occupation;
        // Whether the transactions mention him depends on the world's settings: the scouting
        // system for a scout, the coaching system for all others. The message to a human club does
        // not depend on it.
        const bool shown = role == STAFF_SCOUT ? complete_scouting_system != 0 : complete_coaching_system != 0;
        const std::string text = std::string(role < 10 ? STAFF_ABBREVIATIONS[role] : "") + " " +
                                 coach->get_full_name(false).c_str() + " retires.";
        if (TEAM* team = db->get_team(coach->team_id))
        {
            const TEAM* parent = db->get_team(team->parent_team_id);
            // Posted before the release, while he still belongs to the club the message is about.
            if (team->human_team || (parent != nullptr && parent->human_team))
                league_news_hooks().post_staff_retirement_message(team, coach);
            team->release_coach(coach, true);
            if (shown)
                team->add_transaction(text.c_str(), true, false);
        }
        else if (const LEAGUE* last = db->get_league(coach->last_league_id); last != nullptr && shown)
            last->add_to_transactions_log(text.c_str());
        // Finds a league for the replacement: the processed one, then his last one, then the
        // primary league, then the first in the list. In the run for league 0 his last league is
        // normally the one that answers. With no league at all, null is passed on.
        LEAGUE* home = db->get_league(league_id);
        if (home == nullptr)
            home = db->get_league(coach->last_league_id);
        if (home == nullptr)
            home = db->get_primary_league();
        if (home == nullptr && leagues.count > 0)
            home = static_cast<LEAGUE*>(leagues.items[0]);
        // Someone who leaves no history behind is marked deleted as well as retired.
        if (coach->history.count == 0)
            coach->set_deleted(true);
        // A trainer is never replaced by a former player, and no number is drawn for him. For the
        // other roles a draw of 1 rules a former player out.
        const bool former_player = role != STAFF_TRAINER && get_random_number(3) != 1;
        // The new coach takes over the role, not the club: he is only added to the database here.
        // If none could be generated, the retirement stands without a replacement.
        if (COACH* replacement = db->generate_coach(role, home, former_player, false, nullptr))
            db->add_coach(replacement);
    }
}

// Hands over the league's own id, so this is always a league run and not the one for free agents.
// Without an open game it does nothing.
void LEAGUE::process_retirements()
{
    if (db != nullptr && db->world != nullptr)
        db->world->process_retirements(league_id);
}

void LEAGUE::process_coach_retirements()
{
    if (db != nullptr && db->world != nullptr)
        db->world->process_coach_retirements(league_id);
}
