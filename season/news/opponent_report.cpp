// The head scout's report on the next series opponent.
#include "season/news/opponent_report.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/mail/mail_message.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/players/player.h"
#include "model/players/stat_codes.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/park.h"
#include "model/world/scheduled_game.h"
#include "model/world/sub_league.h"
#include "model/world/world.h"
#include "platform/ptrarray.h"
#include "season/news/news_placeholders.h"
#include "season/news/news_text_categories.h"
#include "season/news/report_mail_support.h"
#include "season/news/scouting_report_lists.h"
#include "util/number_texts.h"
#include "util/random_numbers.h"
#include "util/vocabulary_texts.h"

namespace opponent_report_impl
{
// Furthest number of days before today that is searched for the club's last game. When that
// stretch holds no game, the next game counts as a new series whoever the opponent is.
constexpr int32_t LOOK_BACK_DAYS = 10;
// Number of days after today that are searched for further games of the pairing, so the last day
// looked at is today plus 11.
constexpr int32_t LOOK_AHEAD_DAYS = 11;
constexpr int16_t SPRING_TRAINING_GAME = 2;
constexpr int16_t REGULAR_SEASON_GAME = 0;
// Inclusive limit: with 4 games played the season text is still held back, and the fifth game
// brings it in.
constexpr int16_t TOO_EARLY_GAMES = 4;
// The heading in post_opponent_report_message spells out "top 5" as text, so the two have to
// change together.
constexpr int32_t TOP_PLAYERS = 5;
constexpr int8_t LEFT_HANDED = 2;
// The team statistics the ranks are read from.
constexpr int32_t TEAM_STAT_RUNS_SCORED = 515;
constexpr int32_t TEAM_STAT_BATTING_AVERAGE = 526;
constexpr int32_t TEAM_STAT_RUNS_ALLOWED = 622;
constexpr int32_t TEAM_STAT_BULLPEN_ERA = 635;
constexpr int32_t TEAM_STAT_STARTERS_ERA = 636;

// One greeting is drawn at random. A text may leave out a placeholder, as the first does with %a,
// but each one it uses has to be in the list that post_opponent_report_message fills in.
constexpr const char* GREETINGS[] = {
    "Good morning %hn,\nI took a look at the %on, our next opponent in an upcoming %l-game series, and here "
    "are "
    "the results.",
    "Hello %hn,\nwe have a %l-game series %a against the %on kicking off today. Here is my report on the "
    "opponent:",
    "%hn,\ntoday we start playing the %on %a, the series is scheduled at %l games.",
};
// There is no space between the article and %pd on purpose: the descriptions below bring their own
// beginning. "a" plus "n extreme pitchers park" gives "an extreme pitchers park", while "a" plus "
// neutral park" gives "a neutral park". A new description must start with "n " or with a space.
constexpr const char* PARKS[] = {
    "We will meet in the %pn, which seats %pa and plays like a%pd.",
    "The %tn play their games in %pn, which can be described as a%pd. The building seats %pa fans.",
    "A%pd, %pn has room for %pa fans.",
};
// Each text ends in a space because the sentence on the division standing is appended straight
// after it.
constexpr const char* RECORDS[] = {
    "The %tn are playing %pct ball this season, compiling a record of %w wins and %l losses. ",
    "Going %w and %l so far this year, the %tn compiled a %pct winning percentage. ",
    "With their record standing at %w wins and %l losses, the %tn have a winning percentage of %pct. ",
};
// By park class -3 .. 3.
constexpr const char* PARK_DESCRIPTIONS[] = {
    "n extreme pitchers park", " ballpark favoring pitchers",         " slight pitchers park",
    " neutral park",           " ballpark slightly favoring hitters", " good ballpark for hitters",
    " hitters heaven",
};

// The array is taken by reference so that its length is deduced, and a text added to a table is
// picked up without a further change.
template <size_t N> const char* pick(const char* const (&texts)[N])
{
    // The random number is used as a 1-based position. The clamp keeps the index inside the table
    // whatever comes back: with three texts a 3 reads index 2, and a 0 would read index 0.
    const int32_t n = get_random_number(static_cast<int32_t>(N));
    return texts[std::clamp(n, 1, static_cast<int32_t>(N)) - 1];
}

// The two flags of the markup call are always opposites here: either the nickname alone or the
// other form. The result is copied into a std::string, so it outlives the temporary the call
// returns.
std::string link_of(const TEAM& team, bool nickname_only)
{
    return team.get_link_markup(!nickname_only, nickname_only).c_str();
}

// "2nd", "tied for 2nd".
std::string get_rank_text(const LEAGUE& league, const TEAM& team, int32_t code)
{
    // The array is first filled with the clubs of the team's own sub league in order of the
    // statistic, and the rank is then looked up in it. The order of the two calls matters, and the
    // rank is one within the sub league, not the whole league.
    PTRARRAY teams(32);
    league.sort_teams_by_stat(&teams, code, team.sub_league_id);
    bool tied = false;
    const int32_t rank = league.set_leader_sort_values(&teams, team.team_id, code, &tied);
    return std::string(tied ? "tied for " : "") + get_ordinal_number_string(rank).c_str();
}

// With 0 decimals the value is cut to a whole number, so runs print as "412" rather than "412.0".
// Averages are asked for with 3 decimals and ERAs with 2.
std::string get_stat_text(const TEAM& team, int32_t code, int32_t decimals)
{
    const double value = get_team_stat_value(&team, code);
    if (decimals == 0)
        return std::to_string(static_cast<int64_t>(value));
    return get_double_string(value, decimals).c_str();
}

// Builds one paragraph by appending sentences: record, standing, streak, ranks and head-to-head.
// Each piece but the last ends in a space, and both ways out end in a line break, so the caller
// can go on without checking which one was taken.
std::string get_season_text(const TEAM& opponent, const TEAM& ours)
{
    if (opponent.record.g <= TOO_EARLY_GAMES)
        return tr("It is too early to comment on their season success and stats so far.\n");
    const std::string nickname = link_of(opponent, true);
    std::string out = fill_news_placeholders(tr(pick(RECORDS)),
                                             {{"%tn", nickname},
                                              {"%w", std::to_string(opponent.record.w)},
                                              {"%l", std::to_string(opponent.record.l)},
                                              {"%pct", get_double_string(opponent.record.pct, 3).c_str()}})
                          .c_str();
    const LEAGUE* league = db->get_league(opponent.league_id);
    const int32_t division =
        league != nullptr ? league->get_division_of_team(opponent.team_id, opponent.sub_league_id) : 0;
    // The std::string is built within this one statement, while the temporary name behind c_str()
    // still exists. Storing the plain pointer instead would leave it dangling.
    const std::string division_name =
        league != nullptr
            ? get_plain_name_for_tags(league->get_division_name(division, opponent.sub_league_id)).c_str()
            : "";
    // Only a club that isn't first gets the games-behind figure.
    if (opponent.record.pos == 1)
        out += fill_news_placeholders(tr("They are leading the %dn. "), {{"%dn", division_name}}).c_str();
    else
        out += fill_news_placeholders(tr("They are in %pos place in the %dn, %gb games behind the leader. "),
                                      {{"%pos", get_ordinal_number_string(opponent.record.pos).c_str()},
                                       {"%dn", division_name},
                                       {"%gb", get_double_string(opponent.record.gb, 1).c_str()}})
                   .c_str();
    const int32_t streak = opponent.record.streak;
    const char* streak_text = nullptr;
    // The wider limits are tested first, otherwise a streak of 8 would already match the milder
    // text. 8 or more is extremely well, 3 to 7 well, -3 to -7 cold, -8 or less extremely bad.
    // From -2 to 2 no sentence is added.
    if (streak > 7)
        streak_text = "The %tn are playing extremely well lately, winning their last %n games! ";
    else if (streak > 2)
        streak_text = "The %tn are playing well at the moment, having a %n-game winning streak going. ";
    else if (streak < -7)
        streak_text = "The %tn are playing extremely bad lately, losing their last %n games! ";
    else if (streak < -2)
        streak_text = "The %tn are on a cold streak, losing their last %n games. ";
    // Losing streaks are stored as negative numbers, so the sign is dropped for the text: -5 reads
    // "losing their last 5 games".
    if (streak_text != nullptr)
        out += fill_news_placeholders(tr(streak_text),
                                      {{"%tn", nickname}, {"%n", std::to_string(std::abs(streak))}})
                   .c_str();
    // Ranks need the league to sort its clubs, so without one the whole passage is left out. A
    // missing sub league only leaves its name empty.
    if (league != nullptr)
    {
        const SUB_LEAGUE* sub_league = get_sub_league(league, opponent.sub_league_id);
        const std::string sub_league_name =
            sub_league != nullptr ? get_plain_name_for_tags(sub_league->name).c_str() : "";
        out += fill_news_placeholders(tr("Their number of runs scored of %rn rank %rr in the %sl, their "
                                         "batting average of %avgn ranks "
                                         "%avgr. On the other side of the diamond, they gave up %ran runs "
                                         "(%rar) with their starters "
                                         "compiling an ERA of %seran which ranks %serar. Their bullpen "
                                         "sports an ERA of %beran, ranking "
                                         "%berar. "),
                                      {{"%sl", sub_league_name},
                                       {"%avgn", get_stat_text(opponent, TEAM_STAT_BATTING_AVERAGE, 3)},
                                       {"%avgr", get_rank_text(*league, opponent, TEAM_STAT_BATTING_AVERAGE)},
                                       {"%rn", get_stat_text(opponent, TEAM_STAT_RUNS_SCORED, 0)},
                                       {"%rr", get_rank_text(*league, opponent, TEAM_STAT_RUNS_SCORED)},
                                       {"%seran", get_stat_text(opponent, TEAM_STAT_STARTERS_ERA, 2)},
                                       {"%serar", get_rank_text(*league, opponent, TEAM_STAT_STARTERS_ERA)},
                                       {"%beran", get_stat_text(opponent, TEAM_STAT_BULLPEN_ERA, 2)},
                                       {"%berar", get_rank_text(*league, opponent, TEAM_STAT_BULLPEN_ERA)},
                                       {"%ran", get_stat_text(opponent, TEAM_STAT_RUNS_ALLOWED, 0)},
                                       {"%rar", get_rank_text(*league, opponent, TEAM_STAT_RUNS_ALLOWED)}})
                   .c_str();
    }
    TEAM_RECORD head_to_head;
    // The split is taken from the opponent's side, so w counts the opponent's wins over our club,
    // which matches the "they have" of the sentence.
    opponent.compute_record_split(&head_to_head, REGULAR_SEASON_GAME, 0, ours.team_id);
    // Before the first meeting of the season the sentence is left out rather than showing 0 wins
    // and 0 losses.
    if (head_to_head.g > 0)
        out += fill_news_placeholders(
                   tr("When playing against our %tn this season, they have a record of %w wins and "
                      "%l losses."),
                   {{"%tn", link_of(ours, true)},
                    {"%w", std::to_string(head_to_head.w)},
                    {"%l", std::to_string(head_to_head.l)}})
                   .c_str();
    return out + "\n";
}

// Gives one side of a matchup line, such as "LHP", the linked name and "(12-5, 3.41 ERA)". A day
// of 0 means today. If no player is found for the probable starter, the text is just "Unknown".
std::string get_starter_text(TEAM& team, int32_t days_ahead)
{
    PLAYER* pitcher = db->get_player(team.get_probable_starter(days_ahead));
    if (pitcher == nullptr)
        return tr("Unknown");
    // Has to run before the lines below, which read wins, losses and ERA from pitching_stats.
    pitcher->total_pitching_stats_this_season(team.league_id, 0, 0, 1, -1);
    return std::string(tr(pitcher->throws == LEFT_HANDED ? "LHP" : "RHP")) + " " +
           pitcher->get_link_markup(false).c_str() + " (" + std::to_string(pitcher->pitching_stats.w) + "-" +
           std::to_string(pitcher->pitching_stats.l) + ", " +
           get_double_string(pitcher->pitching_stats.era, 2).c_str() + " ERA)";
}

bool is_game_of(const SCHEDULED_GAME& game, int32_t team_id)
{
    return !game.deleted && (game.home_team == team_id || game.away_team == team_id);
}
} // namespace opponent_report_impl

namespace opponent_report_impl
{
// The games of the day (of the league, 0 any) that any of the clubs plays, in the
// world's list order: the clubs' own games through the schedule's index, not the whole
// schedule, which a scout would otherwise walk some twenty times a day.
class CLUB_GAMES
{
  public:
    // Collects the schedule positions of all given clubs once, so that the later day queries only
    // walk these few games.
    CLUB_GAMES(WORLD& world, std::initializer_list<int32_t> team_ids) : world(world)
    {
        for (int32_t team_id : team_ids)
        {
            const std::vector<int32_t>* own =
                world.schedule_team_index.get_positions(world.scheduled_games, team_id);
            if (own == nullptr)
            {
                // One club without an index entry list is enough to give up the index for the
                // whole object. Positions gathered so far stay behind unused, since
                // get_games_on_date tests this flag first.
                indexed = false;
                return;
            }
            positions.insert(positions.end(), own->begin(), own->end());
        }
        // Sorting restores the schedule's list order and puts equal positions side by side, which
        // std::unique relies on. A game between two of the clubs is in both lists and would
        // otherwise count twice: 4, 9, 15 and 9, 15, 20 become 4, 9, 15, 20.
        std::sort(positions.begin(), positions.end());
        positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    }

    // In the fallback the world's own query answers, and it is not told which clubs are wanted.
    // Callers therefore still have to test each game with is_game_of.
    void get_games_on_date(PTRARRAY* games, int32_t league_id, const CALENDAR_DATE& day) const
    {
        if (!indexed)
        {
            world.get_games_on_date(games, league_id, day);
            return;
        }
        // Callers reuse one array for many days, so the previous day's games have to go first.
        games->clear();
        for (int32_t i : positions)
        {
            auto* game = static_cast<SCHEDULED_GAME*>(world.scheduled_games.items[i]);
            if (game != nullptr && !game->deleted && (league_id == 0 || game->league_id == league_id) &&
                game->day == static_cast<uint8_t>(day.get_day()) &&
                game->month == static_cast<uint8_t>(day.get_month()) && game->year == day.get_year())
                games->add(game);
        }
    }

  private:
    // Held by reference, with positions pointing into its game list: the object is meant for short
    // use and must not outlive the world or a change to the order of that list.
    WORLD& world;
    std::vector<int32_t> positions;
    bool indexed = true;
};
} // namespace opponent_report_impl

// Fills in the series that begins today for the club, or leaves games at 0 if none does. It finds
// the club's last game, looks for a game today with another opponent or venue, then counts the
// pairing's games ahead.
void find_series_starting_today(int32_t team_id, SERIES_START* series)
{
    using namespace opponent_report_impl;
    *series = SERIES_START{};
    if (db == nullptr || db->world == nullptr)
        return;
    WORLD& world = *db->world;
    const TEAM* team = db->get_team(team_id);
    PTRARRAY games(64);
    int32_t last_opponent = 0;
    bool last_home = false;
    bool found_last = false;
    const CLUB_GAMES own(world, {team_id});
    // Goes back from yesterday and stops at the first day with a game, so days off between series
    // don't matter.
    for (int32_t back = 1; back <= LOOK_BACK_DAYS && !found_last; ++back)
    {
        CALENDAR_DATE day = world.date;
        day.subtract_days(back);
        own.get_games_on_date(&games, 0, day);
        // Runs backwards so that, with two games on one day, the one later in the list is taken as
        // the last.
        for (int32_t i = games.count - 1; i >= 0 && !found_last; --i)
        {
            const auto* game = static_cast<const SCHEDULED_GAME*>(games.items[i]);
            if (game == nullptr || !is_game_of(*game, team_id))
                continue;
            last_home = game->home_team == team_id;
            last_opponent = last_home ? game->away_team : game->home_team;
            found_last = true;
        }
    }
    own.get_games_on_date(&games, team != nullptr ? team->league_id : 0, world.date);
    for (int32_t i = 0; i < games.count; ++i)
    {
        const auto* game = static_cast<const SCHEDULED_GAME*>(games.items[i]);
        if (game == nullptr || !is_game_of(*game, team_id) || game->game_type == SPRING_TRAINING_GAME)
            continue;
        const bool home = game->home_team == team_id;
        const int32_t opponent = home ? game->away_team : game->home_team;
        // Same opponent at the same venue means the series is already under way. If the opponent
        // stays but the venue switches, it counts as a new series.
        if (found_last && home == last_home && opponent == last_opponent)
            continue;
        series->home_team_id = game->home_team;
        series->away_team_id = game->away_team;
        series->games = 1;
        break;
    }
    if (series->games == 0)
        return;
    // The pairing's later games, until either club plays someone else.
    const CLUB_GAMES pairing(world, {series->home_team_id, series->away_team_id});
    for (int32_t ahead = 1; ahead <= LOOK_AHEAD_DAYS; ++ahead)
    {
        CALENDAR_DATE day = world.date;
        day.add_days(ahead);
        pairing.get_games_on_date(&games, team != nullptr ? team->league_id : 0, day);
        for (int32_t i = 0; i < games.count; ++i)
        {
            const auto* game = static_cast<const SCHEDULED_GAME*>(games.items[i]);
            if (game == nullptr || game->deleted)
                continue;
            // Days without a game don't end the count, but a game of either club in another
            // pairing does, and so does the same pairing with home and away swapped. With games
            // today, tomorrow and in three days, then one against another club, the result is 3.
            if (game->home_team == series->home_team_id && game->away_team == series->away_team_id)
                ++series->games;
            else if (is_game_of(*game, series->home_team_id) || is_game_of(*game, series->away_team_id))
                return;
        }
    }
}

// Writes and posts the mail for a series from find_series_starting_today. All checks that can give
// up come before the message is started, so no half-filled message is left behind.
void post_opponent_report_message(COACH* scout, const SERIES_START& series)
{
    using namespace opponent_report_impl;
    if (scout == nullptr || db == nullptr || series.home_team_id == 0)
        return;
    HUMAN_MANAGER* recipient = get_scout_report_recipient(scout);
    TEAM* ours = db->get_team(scout->team_id);
    if (recipient == nullptr || ours == nullptr)
        return;
    // If our club isn't the home side it is taken to be the visitor, so the series must be one
    // that our club plays in.
    const bool opponent_at_home = series.home_team_id != ours->team_id;
    TEAM* opponent = db->get_team(opponent_at_home ? series.home_team_id : series.away_team_id);
    if (opponent == nullptr)
        return;
    // Kept in a named variable because the subject's object list stores only a pointer to its
    // characters, which must stay valid until get_news_text has run.
    const std::string games = std::to_string(series.games);

    MAIL_MESSAGE* message = start_report_message(MAIL_DISTRIBUTION_PERSONAL, NEWS_CATEGORY_GENERAL,
                                                 SENDER_TYPE_STAFF, scout->id, recipient->id);
    message->notify = 0;
    NEWS_TEXT_OBJECTS subject;
    subject.objects[0] = scout;
    subject.kinds[0] = PERSON_OBJECT;
    subject.objects[1] = opponent;
    subject.kinds[1] = TEAM_OBJECT;
    subject.objects[2] = games.c_str();
    message->subject = get_news_text(NEWS_TEXT_NEXT_OPPONENT_SUBJECT, subject);

    const std::string where = opponent_at_home ? "on the road" : "at home";
    std::string body = fill_news_placeholders(tr(pick(GREETINGS)),
                                              {{"%a", where},
                                               {"%on", link_of(*opponent, false)},
                                               {"%l", games},
                                               {"%hn", recipient->get_first_name_link_markup().c_str()}})
                           .c_str();
    body += "\n";
    // The park is described only for road series; at home the paragraph is skipped.
    if (opponent_at_home)
        if (const PARK* park = db->get_park(opponent->park_id))
        {
            // Shifts the class to a table index: -3 reads entry 0, 0 reads entry 3 ("neutral
            // park") and 3 reads entry 6. The clamp keeps values beyond that range inside the
            // seven entries.
            const int32_t park_class = std::clamp(park->get_park_factor_class(), -3, 3);
            body +=
                fill_news_placeholders(tr(pick(PARKS)), {{"%pd", PARK_DESCRIPTIONS[park_class + 3]},
                                                         {"%pn", get_plain_name_for_tags(park->name).c_str()},
                                                         {"%pa", std::to_string(park->capacity)},
                                                         {"%tn", link_of(*opponent, true)}})
                    .c_str();
            body += "\n";
        }
    body += "\n";
    body += get_season_text(*opponent, *ours);
    body += "\n";
    body += tr("Here are the projected pitching matchups, our pitchers listed first:\n");
    // One line per game of the series, counted from 0, with our starter first as the heading
    // promises.
    for (int32_t day = 0; day < series.games; ++day)
        body += get_starter_text(*ours, day) + tr(" versus ") + get_starter_text(*opponent, day) + "\n";
    body += "\n";

    // The roster list has to be built before it is graded, and the grades sorted before the first
    // entries are taken as the best players. Grading uses this scout's id.
    opponent->build_active_roster_player_list();
    std::vector<GRADED_PLAYER> list = grade_players(opponent->player_list, scout->id);
    sort_by_ability(list);
    KWEL_STRING players(tr("The top 5 players on their team are:"));
    players.append("(nl)");
    const int32_t display = get_overall_display_setting();
    // Stops at the end of the list too, so a roster with fewer than five players gives a shorter
    // list.
    for (int32_t i = 0; i < static_cast<int32_t>(list.size()) && i < TOP_PLAYERS; ++i)
        append_report_line(players, i + 1, list[static_cast<size_t>(i)].player,
                           list[static_cast<size_t>(i)].grades, true, i == 0, display);
    players.append("(nl)");
    body += players.c_str();
    message->body = body.c_str();
    // Posting comes last, once subject and body are complete.
    post_report_message(message, false);
}
