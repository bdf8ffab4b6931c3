// A club's season closed into its history: the record, money and totals, the season's
// best players and playoffs, the roster, and the manager's own entry and score.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "model/database/database.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/teams/team_history.h"
#include "model/world/league.h"
#include "model/world/playoff_fixture.h"
#include "util/pending_alert.h"
#include "util/random_numbers.h"
#include "platform/translation.h"

namespace team_season_history_impl
{
constexpr int32_t MANAGER_HOME_PAGE = 5;
constexpr int32_t LEAGUE_HISTORY_PAGE = 19;

// The list stores untyped pointers, so the cast lives in one place. The index is not checked:
// callers stay below playoff_fixtures.count. A slot may hold null, which plays_in turns away.
const PLAYOFF_FIXTURE* fixture_at(const LEAGUE& league, int32_t i)
{
    return static_cast<const PLAYOFF_FIXTURE*>(league.playoff_fixtures.items[i]);
}

// A club id of 0 or less matches nothing, so a fixture side that holds 0 is never taken for a club
// whose id is 0.
bool plays_in(const PLAYOFF_FIXTURE* fixture, int32_t team_id)
{
    return fixture != nullptr && team_id > 0 &&
           (static_cast<int32_t>(fixture->team_id0) == team_id || static_cast<int32_t>(fixture->team_id1) == team_id);
}

// The weight is added to OPS before multiplying, so a higher weight lifts every positive sum and
// makes OPS count for relatively less. With a sum of 60 and an OPS of .800, weight 1.0 gives 60 *
// 1.8 = 108 and weight 1.5 gives 60 * 2.3 = 138.
double hitter_value(const BATTING_STATS& b, double weight)
{
    return (b.rbi / 10 + b.vorp + b.r / 10 + b.sb / 10) * (weight + b.ops);
}

// The first two terms cancel out at five earned runs per nine innings; better pitching adds, worse
// subtracts. For example 180 innings, 60 earned runs, 180 strikeouts, 15 wins and 8 losses give
// 100 - 60 + 15 + 90 - 16 = 129. The result can be negative.
double pitcher_value(const PITCHING_STATS& p)
{
    return 5.0 * p.ip / 9.0 - p.er + p.k / 12.0 + 2.5 * p.s + 6.0 * p.w - 2.0 * p.l - 2.0 * p.bs;
}

// The grade sentence of a season score.
const char* grade_sentence(int32_t score)
{
    static const char* const sentences[] = {
        "This is just a terrible score %m.",
        "This is a very poor score %m. Come on, you can do better!",
        "You should do better next year %m, the score is nothing to be proud of.",
        "This is not a very good score %m, you can do better!",
        "This is an average score %m.",
        "This is a very fine score %m, good job.",
        "A fantastic score indeed, well done %m.",
        "%m, this is a great score, congratulations!",
        "What a fantastic score! You can be proud %m.",
        "This is an astronomical score, you are an VORN genius %m!",
    };
    // The two ends are answered first, which keeps score / 10 within the ten sentences: 1 to 9
    // reads index 0, 57 reads index 5 and 99 reads index 9.
    if (score <= 0)
        return "This is the worst score possible, what a shame %m.";
    if (score >= 100)
        return "THIS IS THE PERFECT SCORE! YOU ARE AN VORN GOD!";
    return sentences[score / 10];
}

void replace_first(std::string& text, const char* what, const std::string& with)
{
    // Just the first occurrence is replaced, and a text without the placeholder stays as it is, as
    // with the perfect score's sentence, which has no %m.
    const size_t at = text.find(what);
    if (at != std::string::npos)
        text.replace(at, std::char_traits<char>::length(what), with);
}

// Accepts a null entry, so the caller need not test which manager entries exist. Of the record
// only the place and the games behind are taken over; the entry's other record fields keep their
// values.
void copy_outcome(TEAM_HISTORY* entry, const TEAM_FINANCES& finances, const TEAM_RECORD& record)
{
    if (entry == nullptr)
        return;
    entry->finances = finances;
    entry->record.pos = record.pos;
    entry->record.gb = record.gb;
}
} // namespace team_season_history_impl

// Adds up raw points and scales them by one eighth into 0 to 100. The flag chooses only which
// finances supply the owner's expectation; the record and the playoffs are the current ones either
// way. For example a 90-60 club (.600) with expectation 1 and no playoffs gets 325 + 150 = 475 raw
// points, 59.375 after scaling, so 59.
int32_t TEAM::compute_manager_season_score(bool this_season) const
{
    using namespace team_season_history_impl;
    const LEAGUE* league = db != nullptr ? db->get_league(league_id) : nullptr;
    if (league == nullptr)
        return 0;
    const double p = record.pct;
    const int32_t e = this_season ? finances.owner_expectation : last_finances.owner_expectation;
    // A .275 club starts at zero, and every .001 above or below it is worth one raw point.
    double v = (p - 0.275) * 1000.0;
    if (p > 0.5 && e <= 1)
        v += 5.0 * (record.w - record.l);
    if (p < 0.5 && e > 3)
        v -= 10.0 * (record.l - record.w);
    bool in_playoffs = false;
    int32_t won = 0, lost = 0, later_rounds = 0;
    for (int32_t i = 0; i < league->playoff_fixtures.count; ++i)
    {
        const PLAYOFF_FIXTURE* fixture = fixture_at(*league, i);
        if (!plays_in(fixture, team_id))
            continue;
        in_playoffs = true;
        const bool first = static_cast<int32_t>(fixture->team_id0) == team_id;
        // The club can be on either side of a fixture, so its own result is picked by side before
        // the sums over all its series are made.
        won += first ? fixture->result0 : fixture->result1;
        lost += first ? fixture->result1 : fixture->result0;
        later_rounds += fixture->round != 0 ? 1 : 0;
    }
    if (in_playoffs)
    {
        // The bound keeps the bonus from turning into a penalty: 4 - e would be negative from
        // expectation 5 on. The title bonus below is bounded for the same reason.
        if (e <= 3)
            v += 30.0 * (4 - e);
        v += 50.0;
        if (league->playoffs.winner == team_id)
        {
            if (e <= 4)
                v += 50.0 * (5 - e);
            v += 100.0;
        }
    }
    else if (e > 3)
        v -= 100.0 * (e - 3);
    // A club without playoff games has 0 and 0 here and gets nothing, so the unbeaten bonus needs
    // at least one win. Twelve wins and five losses add 70.
    if (lost < won)
    {
        if (lost == 0)
            v += 50.0;
        v += 10.0 * (won - lost);
    }
    v += 50.0 * later_rounds;
    // 800 raw points are enough for the full 100; anything beyond that, or below zero, is cut off.
    return std::clamp<int32_t>(round_to_long(v * 0.125), 0, 100);
}

// Must run before clear_team_stats, which empties the record and statistics copied here. It also
// uses the players' vote_score and season statistics as working space, overwriting what they held.
void TEAM::record_season_history()
{
    using namespace team_season_history_impl;
    if (db == nullptr)
        return;
    const LEAGUE* league = db->get_league(league_id);
    // This method owns the entry until team_histories accepts it at the end.
    auto* season = new TEAM_HISTORY();
    season->team_id = team_id;
    if (team_id != 0)
        season->fill_from_team(*this);
    // These assignments come after fill_from_team, so they decide the final values, and they also
    // serve a club with id 0, for which the fill is skipped.
    season->name = name;
    season->nickname = nickname;
    season->abbr = abbr;
    season->finances = last_finances;
    season->record = record;
    // The place in the division is the standings' place.
    season->position_in_division = static_cast<uint8_t>(std::clamp<int32_t>(record.pos, 0, UINT8_MAX));
    season->batting_stats = batting_stats;
    season->pitching_stats = pitching_stats[0];
    season->fielding_stats = fielding_stats;
    season->year = league != nullptr ? league->season_year : 0;

    // The manager's own season: the human manager's (and then the manager coach's as
    // well), or the manager coach's alone.
    TEAM_HISTORY* primary = nullptr;
    // The secondary entry receives the outcome and the playoff flags only; the best players, the
    // score and the series table go to the primary one. If the human manager cannot be found,
    // primary stays null and the coach still gets just the secondary entry.
    TEAM_HISTORY* secondary = nullptr;
    COACH* coach = manager > 0 ? db->get_coach(manager) : nullptr;
    HUMAN_MANAGER* human = human_team != 0 && human_id > 0 ? db->get_human_manager(human_id) : nullptr;
    if (human_team != 0 && human_id > 0)
    {
        if (human != nullptr)
        {
            primary = human->find_or_add_history(team_id, season->year, true);
            season->score_flag = 1; // the manager of the season is a human manager
            season->manager_id = human->id;
        }
        if (coach != nullptr)
            secondary = coach->find_or_add_history(team_id, season->year, true);
    }
    else if (coach != nullptr)
    {
        primary = coach->find_or_add_history(team_id, season->year, true);
        season->manager_id = coach->id;
    }
    copy_outcome(primary, last_finances, record);
    copy_outcome(secondary, last_finances, record);

    // The season's best hitter, pitcher and rookie among those who played for the club;
    // of equal values the later on the roster.
    build_roster_player_list();
    PLAYER* best_hitter = nullptr;
    PLAYER* best_pitcher = nullptr;
    PLAYER* best_rookie = nullptr;
    double hitter_best = 0.0, pitcher_best = 0.0, rookie_best = 0.0;
    for (int32_t i = 0; i < player_list.count; ++i)
    {
        PLAYER* player = static_cast<PLAYER*>(player_list.items[i]);
        if (player == nullptr || player->is_deleted() || player->retired != 0 ||
            !player->has_played_for_team_in_year(team_id, 0))
            continue;
        const bool pitcher = player->position == 1;
        if (pitcher)
        {
            player->total_pitching_stats_this_season(0, 0, team_id, 1, -1);
            player->vote_score = pitcher_value(player->pitching_stats);
            // The null test lets the first candidate in even with a negative value, which would
            // otherwise lose to the starting 0.0.
            if (best_pitcher == nullptr || player->vote_score >= pitcher_best)
            {
                best_pitcher = player;
                pitcher_best = player->vote_score;
            }
        }
        else
        {
            player->total_batting_stats_this_season(0, 0, team_id, 1, -1);
            player->vote_score = hitter_value(player->batting_stats, 1.0);
            if (best_hitter == nullptr || player->vote_score >= hitter_best)
            {
                best_hitter = player;
                hitter_best = player->vote_score;
            }
        }
    }
    for (int32_t i = 0; i < player_list.count; ++i)
    {
        PLAYER* player = static_cast<PLAYER*>(player_list.items[i]);
        if (player == nullptr || player->is_deleted() || player->retired != 0 ||
            !player->has_played_for_team_in_year(team_id, 0) || !player->is_rookie_in_league(league_id))
            continue;
        // The pass above has already totalled this player, so his statistics are emptied before
        // being totalled again.
        player->batting_stats = BATTING_STATS{};
        player->pitching_stats = PITCHING_STATS{};
        if (player->position == 1)
        {
            player->total_pitching_stats_this_season(0, 0, team_id, 1, -1);
            player->vote_score = pitcher_value(player->pitching_stats);
        }
        else
        {
            player->total_batting_stats_this_season(0, 0, team_id, 1, -1);
            // Rookie hitters and pitchers compete in one ranking, and the 1.5 raises productive
            // hitters against pitchers: the hitter worth 108 at weight 1.0 is worth 138 here and
            // passes a pitcher at 129.
            player->vote_score = hitter_value(player->batting_stats, 1.5);
        }
        if (best_rookie == nullptr || player->vote_score >= rookie_best)
        {
            best_rookie = player;
            rookie_best = player->vote_score;
        }
    }
    player_list.clear();
    // The member pointer lets one helper write the same field in both entries. Without a candidate
    // the field is left alone.
    auto note_best = [&](int32_t TEAM_HISTORY::*field, const PLAYER* best)
    {
        if (best == nullptr)
            return;
        season->*field = best->id;
        if (primary != nullptr)
            primary->*field = best->id;
    };
    note_best(&TEAM_HISTORY::best_hitter_id, best_hitter);
    note_best(&TEAM_HISTORY::best_pitcher_id, best_pitcher);
    note_best(&TEAM_HISTORY::best_rookie_id, best_rookie);

    for (int32_t id : active_roster)
        if (id > 0 && db->get_player(id) != nullptr)
            season->add_value(id);

    // The playoffs.
    if (league != nullptr)
    {
        bool made = false;
        for (int32_t i = 0; i < league->playoff_fixtures.count && !made; ++i)
            made = plays_in(fixture_at(*league, i), team_id);
        // The id test keeps a winner of 0 from counting as a title for a club with id 0.
        const bool won = league->playoffs.winner == team_id && team_id != 0;
        for (TEAM_HISTORY* entry : {season, primary, secondary})
            if (entry != nullptr)
            {
                entry->made_playoffs = made ? 1 : 0;
                entry->won_playoffs = won ? 1 : 0;
            }
    }
    // Passing false judges the score by last_finances, the same finances stored in the entry. The
    // 0 to 100 range fits the narrower type.
    season->season_score = static_cast<int16_t>(compute_manager_season_score(false));
    if (primary != nullptr)
        primary->season_score = season->season_score;
    int32_t filled = 0;
    // The table is filled without gaps, since filled advances only for the club's own series;
    // series beyond the table size are dropped.
    for (int32_t i = 0; league != nullptr && i < league->playoff_fixtures.count && filled < TEAM_HISTORY_TABLE_SIZE; ++i)
    {
        const PLAYOFF_FIXTURE* fixture = fixture_at(*league, i);
        if (!plays_in(fixture, team_id))
            continue;
        const bool first = static_cast<int32_t>(fixture->team_id0) == team_id;
        TEAM_HISTORY_TABLE_ENTRY entry;
        entry.id = static_cast<int32_t>(first ? fixture->team_id1 : fixture->team_id0);
        entry.value = fixture->round;
        // The results are stored from the club's view, its own first. As team_id1 in a series with
        // result0 2 and result1 4, it gets flag1 4 and flag2 2.
        entry.flag1 = first ? fixture->result0 : fixture->result1;
        entry.flag2 = first ? fixture->result1 : fixture->result0;
        season->value_table[filled] = entry;
        if (primary != nullptr)
            primary->value_table[filled] = entry;
        ++filled;
    }
    // A refused entry is freed here and no notice follows, but the managers' own entries are
    // already written and stay.
    if (!team_histories.add(season))
    {
        delete season;
        return;
    }

    // The user who ran the club hears how his season went; a notice already waiting
    // keeps its place.
    const HUMAN_MANAGER* user = db->current_manager;
    if (human_team == 0 || user == nullptr || human_id != user->id || user->on_vacation != 0 || league == nullptr)
        return;
    // A std::string must not be built from a null pointer, so a missing name becomes an empty one.
    const std::string first_name = user->get_first_name() != nullptr ? user->get_first_name() : "";
    if (league->playoffs.winner == team_id)
    {
        std::string text = "Congratulations, you have won it all! You and your players join the immortals in the %l "
                           "Champions section. Well done, %m!";
        replace_first(text, "%l", league->name.c_str());
        replace_first(text, "%m", first_name);
        raise_pending_notice(text.c_str(), LEAGUE_HISTORY_PAGE, league_id, 0);
        return;
    }
    std::string text = "The season is over! Your season score this year is %n out of 100. ";
    replace_first(text, "%n", std::to_string(season->season_score));
    // The sentence is translated with %m still in it, because a name put in first would make a
    // different text for each manager.
    std::string grade = translate(grade_sentence(season->season_score));
    replace_first(grade, "%m", first_name);
    text += grade;
    raise_pending_notice(text.c_str(), MANAGER_HOME_PAGE, 0, 0);
}
