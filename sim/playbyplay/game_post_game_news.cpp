// The end-of-game step: decisions, feats, streaks, milestones and the player of the game.
// It runs once per game for every game type; which parts run depends on the type (the
// season lines, batting news, milestones and streaks belong to the games that count).
// The news messages themselves are composed above the engine and reached through
// game_news_hooks(); the news and history lines written here are plain English.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "model/players/basic_batting_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/player.h"
#include "model/players/player_streak.h"
#include "model/players/running_streaks.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/open_season_year.h"
#include "model/world/scheduled_game.h"
#include "platform/app_hooks.h"
#include "platform/kwel_string.h"
#include "sim/engine/game.h"
#include "sim/playbyplay/game_news_hooks.h"
#include "sim/playbyplay/past_career_bounds.h"

namespace game_post_game_news_impl
{
constexpr int32_t SPLIT_REGULAR_SEASON = 1;
constexpr int16_t STRIKEOUT_GAME = 15;
constexpr int32_t LONG_HITTING_STREAK = 20;
constexpr int32_t STREAK_NEWS_EVERY = 5;
constexpr int32_t STREAK_NEWS_ALWAYS_ABOVE = 30;
constexpr int16_t BIG_RBI_GAME = 6;
constexpr int16_t LEAGUE_RBI_GAME = 8;
constexpr int32_t SHUTOUT_MORALE = 20;
constexpr int32_t ENDED_STREAK_MORALE = -50;

// Accomplishment codes recorded here.
constexpr uint8_t FEAT_STRIKEOUT_GAME = 3;
constexpr uint8_t FEAT_ENDED_HITTING_STREAK = 17;

// A career milestone: reached when the career total, this game included, passed a
// multiple of the step at or above the threshold in this game.
struct MILESTONE
{
    uint8_t code; // accomplishment code, also the news kind where there is news
    int32_t threshold;
    int32_t step;
};
constexpr MILESTONE HITS_MILESTONE{10, 2000, 500};
constexpr MILESTONE HOME_RUNS_MILESTONE{11, 300, 100};
constexpr MILESTONE RBI_MILESTONE{12, 1000, 500};
constexpr MILESTONE RUNS_MILESTONE{13, 1000, 500};
constexpr MILESTONE WINS_MILESTONE{14, 200, 50};
constexpr MILESTONE STRIKEOUTS_MILESTONE{15, 3000, 500};
constexpr MILESTONE SAVES_MILESTONE{16, 500, 100};

// The inline news texts; they are English in every language.
constexpr const char* TWO_HOME_RUNS_TEXT =
    "%n hits 2 home runs against the %ot, going %h-%ab with %bi RBI and %r runs scored.";
constexpr const char* FOUR_HITS_TEXT = "%n goes %h-%ab against the %ot, with %bi RBI and %r runs scored.";
constexpr const char* BIG_RBI_TEXT = "%n drives in %bi runs against the %ot, going %h-%ab with %hr HR.";
constexpr const char* STREAK_ENDED_TEXT =
    "%n goes %h-%ab against the %ot, ending his hitting streak at %g games.";
constexpr const char* STREAK_ENDED_HISTORY =
    "Goes %h-%ab against the %ot, ending his hitting streak at %g games.";
constexpr const char* STREAK_EXTENDED_TEXT =
    "%n goes %h-%ab against the %ot, extending his hitting streak to %g games!";
constexpr const char* SHUTOUT_TEXT =
    "%n pitches a %h-hit shutout against the %ot, with %k strikeouts and %bb BB allowed.";

struct FILL
{
    const char* mark;
    std::string value;
};

// One pass from left to right: at each "%" the first unused mark of the list that
// stands there is replaced (the list puts "%hr" before "%h"); each mark is filled once,
// and an inserted value is never searched again, so a name holding "%h" stays as it is.
template <size_t N> KWEL_STRING fill_text(const char* pattern, const FILL (&fills)[N])
{
    bool used[N] = {};
    std::string out;
    for (const char* at = pattern; *at != '\0';)
    {
        size_t which = N;
        if (*at == '%')
            for (size_t k = 0; k < N && which == N; ++k)
                if (!used[k] && std::strncmp(at, fills[k].mark, std::strlen(fills[k].mark)) == 0)
                    which = k;
        if (which == N)
        {
            out.push_back(*at++);
            continue;
        }
        used[which] = true;
        out.append(fills[which].value);
        at += std::strlen(fills[which].mark);
    }
    return KWEL_STRING(out.c_str());
}

std::string number(int32_t value)
{
    return std::to_string(value);
}

std::string player_link(const PLAYER* player)
{
    return player->get_html_link_string().c_str();
}

std::string team_link(const TEAM* team)
{
    return team->get_html_link(true).c_str();
}

bool is_game_filler(const PLAYER* player)
{
    return player->temporary_player != 0;
}

// What the step of one game works with.
struct POST_GAME_STEP
{
    GAME& game;
    int16_t type;
    bool regular;
    int32_t league_id; // the game's league
    int32_t year;
    // The first season still open in any league, where the careers' earlier seasons end:
    // read once for the game's men (no league's season moves within the step).
    int32_t open_year;
    GAME_NEWS_HOOKS& news;
};

// The milestone value reached in this game, 0 when none.
int32_t find_milestone(const MILESTONE& milestone, int32_t career, int32_t in_game)
{
    if (career < milestone.threshold || in_game <= career % milestone.step)
        return 0;
    return career / milestone.step * milestone.step;
}

// Records a milestone the game reached and, with news, tells it; answers whether one was
// reached.
bool check_milestone(POST_GAME_STEP& step, const MILESTONE& milestone, PLAYER* player, int32_t career,
                     int32_t in_game, TEAM* team, TEAM* opponent, bool with_news)
{
    const int32_t value = find_milestone(milestone, career, in_game);
    if (value == 0)
        return false;
    if (LEAGUE* league = step.game.league; league != nullptr)
        league->add_accomplishment(milestone.code, player->id, player->team_id,
                                   static_cast<int16_t>(step.year), static_cast<int16_t>(value), 0, 0, 0, 0);
    if (with_news)
        step.news.post_career_milestone_news(milestone.code, player, team, opponent, &step.game, value);
    return true;
}

// The career pitching totals of the games that count, this game included.
const PITCHING_STATS& career_pitching(POST_GAME_STEP& step, PLAYER* player)
{
    step.game.season_total_written_over(player, 1);
    player->total_career_pitching_stats(step.league_id, SPLIT_REGULAR_SEASON, 0);
    return player->pitching_stats;
}

// What a career total of the games that count can at most hold of one count: its positive
// values summed over every yearly line such a total may take (the total stops at its
// type's limits). Nearly every player's career lies far below the milestones'
// thresholds: the bound shows it from the few counts it reads, where the total adds
// every count of every line into his working totals. The lines of seasons before every
// league's present one come summed as they were kept; this season's are read.
int64_t career_pitching_bound(const PLAYER& player, int32_t league_id, int32_t open_year,
                              PAST_PITCHING_COUNT count)
{
    const PTRARRAY& list = player.yearly_pitching_records;
    const PAST_CAREER_PART past = get_past_pitching_part(player, league_id, open_year);
    int64_t sums[4] = {};
    for (int32_t i = past.lines; i < list.count; ++i)
        if (const auto* line = static_cast<const BASIC_PITCHING_STATS*>(list.items[i]);
            may_count_toward_career(line, league_id))
            add_positive_counts(sums, *line);
    return past.sums[count] + sums[count];
}

// The career count of a pitching milestone, this game included; 0 where it cannot reach
// the threshold, where find_milestone answers 0 for the true count as well (a retired
// player kept as a summary has no lines to bound it with until the total reads them). The
// working totals and the waiting season totals are left as they are then.
int32_t career_pitching_count(POST_GAME_STEP& step, const MILESTONE& milestone, PLAYER* player,
                              PAST_PITCHING_COUNT count, int32_t PITCHING_STATS::*total_count)
{
    if (player->records_loaded != 0 &&
        career_pitching_bound(*player, step.league_id, step.open_year, count) < milestone.threshold)
        return 0;
    return career_pitching(step, player).*total_count;
}

// The winner's complete game: the first feat that fits is told.
void tell_complete_game_feats(POST_GAME_STEP& step, PLAYER* winner, TEAM* team, TEAM* opponent)
{
    const BASIC_PITCHING_STATS* line = winner->game_pitching_line;
    if (step.type == GAME_TYPE_SPRING_TRAINING || is_game_filler(winner) || line == nullptr)
        return;
    const SCHEDULED_GAME* scheduled = step.game.scheduled_game;
    const int32_t errors = step.game.get_winning_side() == 0 ? scheduled->errors0 : scheduled->errors1;
    GAME* game = &step.game;
    if (line->ha == 0 && line->bf == 3 * scheduled->innings && line->hp == 0 && line->bb == 0 && errors == 0)
        step.news.post_perfect_game_news(winner, team, opponent, game);
    else if (line->ha == 0)
        step.news.post_no_hitter_news(winner, team, opponent, game);
    else if (line->r == 0 && line->ha <= 6)
        step.news.post_shutout_news(winner, team, opponent, game);
    else if (line->k >= STRIKEOUT_GAME)
        step.news.post_strikeout_game_news(winner, team, opponent, game);
    else if (line->r == 0)
    {
        GAME::change_performance_morale(winner, SHUTOUT_MORALE);
        const FILL fills[] = {{"%n", player_link(winner)},
                              {"%ot", team_link(opponent)},
                              {"%h", number(line->ha)},
                              {"%k", number(line->k)},
                              {"%bb", number(line->bb)}};
        team->add_team_news(fill_text(SHUTOUT_TEXT, fills).c_str(), false);
    }
}

// The game score: a pitcher's from his pitching line (whole innings), anybody else's
// from his batting line. A pitcher's strikeouts also count toward his career.
void rate_and_record_pitching(POST_GAME_STEP& step, PLAYER* player, TEAM* team, TEAM* opponent)
{
    player->game.game_score = 0.0;
    if (const BASIC_PITCHING_STATS* line = player->game_pitching_line; line != nullptr)
    {
        player->game.game_score = line->ip - 1.2 * line->r - 0.2 * line->ha + 0.1 * line->k +
                                  (player == step.game.winning_pitcher_candidate ? 1.0 : 0.0);
        if (!step.regular || is_game_filler(player) || line->k <= 0)
            return;
        const int32_t career_k = career_pitching_count(step, STRIKEOUTS_MILESTONE, player,
                                                       PAST_PITCHING_STRIKEOUTS, &PITCHING_STATS::k);
        check_milestone(step, STRIKEOUTS_MILESTONE, player, career_k, line->k, team, opponent, false);
        if (line->k >= STRIKEOUT_GAME && step.game.league != nullptr)
            step.game.league->add_accomplishment(FEAT_STRIKEOUT_GAME, player->id, team->team_id,
                                                 static_cast<int16_t>(step.year), line->ip, line->bb, line->k,
                                                 line->ipf, static_cast<int16_t>(opponent->team_id));
    }
    else if (const BASIC_BATTING_STATS* line = player->game_batting_line; line != nullptr)
        player->game.game_score = line->h + 0.5 * line->r + line->rbi + 0.7 * line->hr;
}

void wear_off_batting_rust(PLAYER* player)
{
    const BASIC_BATTING_STATS* line = player->game_batting_line;
    if (line == nullptr || player->rust <= 0)
        return;
    const int32_t left = player->rust - line->pa;
    player->rust = static_cast<int16_t>(left < 0 ? 0 : left);
}

// A batting news line of the game's batting line against the opponent; made only when
// it is written, since the links are the dear part of the step.
KWEL_STRING batting_text(const char* pattern, const PLAYER* player, const TEAM* opponent)
{
    const BASIC_BATTING_STATS* line = player->game_batting_line;
    const FILL fills[] = {{"%n", player_link(player)}, {"%ot", team_link(opponent)},
                          {"%hr", number(line->hr)},   {"%h", number(line->h)},
                          {"%ab", number(line->ab)},   {"%bi", number(line->rbi)},
                          {"%r", number(line->r)}};
    return fill_text(pattern, fills);
}

// The news of a game worth a line, kept out of the step's way: few batters a game have
// one.
[[gnu::noinline, gnu::cold]] void write_batting_news(POST_GAME_STEP& step, PLAYER* player, TEAM* team,
                                                     TEAM* opponent)
{
    const BASIC_BATTING_STATS* line = player->game_batting_line;
    GAME* game = &step.game;
    bool home_run_news = true;
    if (line->hr == 2)
        team->add_team_news(batting_text(TWO_HOME_RUNS_TEXT, player, opponent).c_str(), false);
    else if (line->hr == 3)
        step.news.post_three_home_run_news(player, team, opponent, game);
    else if (line->hr >= 4)
        step.news.post_multi_home_run_news(player, team, opponent, game);
    else
        home_run_news = false;

    const int32_t singles = line->h - line->d - line->t - line->hr;
    if (singles >= 1 && line->d >= 1 && line->t >= 1 && line->hr >= 1)
        step.news.post_cycle_news(player, team, opponent, game);

    if (line->h >= 5)
        step.news.post_big_hitting_game_news(player, team, opponent, game);
    else if (line->h == 4)
        team->add_team_news(batting_text(FOUR_HITS_TEXT, player, opponent).c_str(), false);
    else if (!home_run_news && line->rbi >= BIG_RBI_GAME)
        team->add_team_news(batting_text(BIG_RBI_TEXT, player, opponent).c_str(),
                            line->rbi >= LEAGUE_RBI_GAME);
}

// Home runs, a cycle and big hitting games. A game with fewer than two home runs, four
// hits and BIG_RBI_GAME runs batted in has none to tell (a cycle is four hits or more).
void tell_batting_news(POST_GAME_STEP& step, PLAYER* player, TEAM* team, TEAM* opponent)
{
    const BASIC_BATTING_STATS* line = player->game_batting_line;
    if ((!step.regular && step.type != GAME_TYPE_PLAYOFF) || line == nullptr || is_game_filler(player))
        return;
    if (line->hr < 2 && line->h < 4 && line->rbi < BIG_RBI_GAME)
        return;
    write_batting_news(step, player, team, opponent);
}

// A hitting-streak line: the game's hits and at-bats against the opponent, the streak's
// length.
KWEL_STRING streak_text(const char* pattern, const PLAYER* player, const TEAM* opponent, int32_t length)
{
    const BASIC_BATTING_STATS* line = player->game_batting_line;
    const FILL fills[] = {{"%n", player_link(player)},
                          {"%ot", team_link(opponent)},
                          {"%h", number(line->h)},
                          {"%ab", number(line->ab)},
                          {"%g", number(length)}};
    return fill_text(pattern, fills);
}

// A kind's streak after the game: nothing to do when none runs and the game starts
// none, which is most kinds of most batters, so the update is not called for it.
uint8_t keep_streak(PLAYER& player, PLAYER_STREAK* running, uint8_t kind, int32_t league_id, bool extend)
{
    if (running == nullptr && !extend)
        return 0;
    return update_running_streak(player, running, kind, league_id, extend);
}

// Whether any batting milestone the game's line asks about may be reached; when none may,
// the checks below would all find none, and the career is not totalled. The four counts
// are bounded together, each as career_pitching_bound bounds its count.
bool may_reach_batting_milestone(const POST_GAME_STEP& step, const PLAYER& player,
                                 const BASIC_BATTING_STATS& line)
{
    if (player.records_loaded == 0)
        return true;
    const PTRARRAY& list = player.yearly_batting_records;
    const PAST_CAREER_PART past = get_past_batting_part(player, step.league_id, step.open_year);
    int64_t sums[4] = {};
    for (int32_t i = past.lines; i < list.count; ++i)
        if (const auto* season = static_cast<const BASIC_BATTING_STATS*>(list.items[i]);
            may_count_toward_career(season, step.league_id))
            add_positive_counts(sums, *season);
    const auto total = [&](PAST_BATTING_COUNT count) { return past.sums[count] + sums[count]; };
    return (line.h > 0 && total(PAST_BATTING_HITS) >= HITS_MILESTONE.threshold) ||
           (line.h > 0 && line.hr > 0 && total(PAST_BATTING_HOME_RUNS) >= HOME_RUNS_MILESTONE.threshold) ||
           (line.rbi > 0 && total(PAST_BATTING_RBI) >= RBI_MILESTONE.threshold) ||
           (line.r > 0 && total(PAST_BATTING_RUNS) >= RUNS_MILESTONE.threshold);
}

// Career milestones and the batting streaks of a regular-season game.
void keep_batting_records(POST_GAME_STEP& step, PLAYER* player, TEAM* team, TEAM* opponent)
{
    const BASIC_BATTING_STATS* line = player->game_batting_line;
    if (!step.regular || line == nullptr || line->pa <= 0 || is_game_filler(player))
        return;
    GAME* game = &step.game;

    // The career is totalled once: the milestone composers refill the working totals
    // with the game's line, so the checks read this copy.
    if ((line->h > 0 || line->rbi > 0 || line->r > 0) && may_reach_batting_milestone(step, *player, *line))
    {
        step.game.season_total_written_over(player, 0);
        player->total_career_batting_stats(step.league_id, SPLIT_REGULAR_SEASON, 0, 0);
        const int32_t hits = player->batting_stats.h;
        const int32_t home_runs = player->batting_stats.hr;
        const int32_t rbi = player->batting_stats.rbi;
        const int32_t runs = player->batting_stats.r;
        if (line->h > 0)
        {
            check_milestone(step, HITS_MILESTONE, player, hits, line->h, team, opponent, true);
            if (line->hr > 0)
                check_milestone(step, HOME_RUNS_MILESTONE, player, home_runs, line->hr, team, opponent, true);
        }
        if (line->rbi > 0)
            check_milestone(step, RBI_MILESTONE, player, rbi, line->rbi, team, opponent, false);
        if (line->r > 0)
            check_milestone(step, RUNS_MILESTONE, player, runs, line->r, team, opponent, false);
    }

    const int32_t league_id = player->league_id;
    // The streak list is walked once for the four kinds: its entries are apart from the
    // player and from each other.
    RUNNING_STREAKS found = find_running_streaks(*player, league_id);
    const PLAYER_STREAK* hitting = found.of_kind[STREAK_HITTING];
    const int32_t running = line->h == 0 && line->ab > 0 && hitting != nullptr ? hitting->length : 0;
    if (running >= LONG_HITTING_STREAK) [[unlikely]]
    {
        step.news.post_hitting_streak_ended_news(player, team, opponent, game);
        team->add_team_news(streak_text(STREAK_ENDED_TEXT, player, opponent, running).c_str(), true);
        player->add_history_line(streak_text(STREAK_ENDED_HISTORY, player, opponent, running).c_str());
        if (LEAGUE* league = game->league; league != nullptr)
            league->add_accomplishment(FEAT_ENDED_HITTING_STREAK, player->id, player->team_id,
                                       static_cast<int16_t>(step.year), static_cast<int16_t>(running), 0, 0,
                                       0, 0);
        GAME::change_performance_morale(player, ENDED_STREAK_MORALE);
        // The news may have read or written the player's streaks.
        found = find_running_streaks(*player, league_id);
    }
    // An extended streak tells its new length (0 when one starts); the other kinds' updates
    // leave the hitting streaks as they are, and each kind's running streak found stays
    // while the others are updated.
    uint8_t extended = 0;
    if (line->ab > 0)
        extended =
            keep_streak(*player, found.of_kind[STREAK_HITTING], STREAK_HITTING, league_id, line->h > 0);
    keep_streak(*player, found.of_kind[STREAK_HOME_RUN], STREAK_HOME_RUN, league_id, line->hr > 0);
    keep_streak(*player, found.of_kind[STREAK_RBI], STREAK_RBI, league_id, line->rbi > 0);
    // A streak started today is one game long, far from a long one: only an extended one
    // can reach the news, and a started one is not looked up again.
    static_assert(LONG_HITTING_STREAK > 1);
    if (line->h > 0)
    {
        const int32_t length = extended;
        if (length >= LONG_HITTING_STREAK) [[unlikely]]
        {
            if (length % STREAK_NEWS_EVERY == 0 || length > STREAK_NEWS_ALWAYS_ABOVE)
                step.news.post_hitting_streak_extended_news(player, team, opponent, game);
            if (length % STREAK_NEWS_EVERY == 0)
                team->add_team_news(streak_text(STREAK_EXTENDED_TEXT, player, opponent, length).c_str(),
                                    true);
            found = find_running_streaks(*player, league_id);
        }
    }
    keep_streak(*player, found.of_kind[STREAK_SCORING], STREAK_SCORING, league_id, line->r > 0);
}

// The pitching streaks of a regular-season game.
void keep_pitching_streaks(POST_GAME_STEP& step, PLAYER* player)
{
    const BASIC_PITCHING_STATS* line = player->game_pitching_line;
    if (!step.regular || line == nullptr || line->bf <= 0 || is_game_filler(player))
        return;
    const GAME& game = step.game;
    const int32_t league_id = player->league_id;
    // One look at the list for the kinds: each update leaves the other kinds' running
    // streaks where they were found.
    const RUNNING_STREAKS found = find_running_streaks(*player, league_id);
    keep_streak(*player, found.of_kind[STREAK_WINNING], STREAK_WINNING, league_id,
                player == game.winning_pitcher_candidate);
    keep_streak(*player, found.of_kind[STREAK_LOSING], STREAK_LOSING, league_id,
                player == game.losing_pitcher_candidate);
    if (line->gs > 0)
        keep_streak(*player, found.of_kind[STREAK_UNDEFEATED], STREAK_UNDEFEATED, league_id,
                    player != game.losing_pitcher_candidate);
    if (player == game.save_pitcher)
        keep_streak(*player, found.of_kind[STREAK_SAVES], STREAK_SAVES, league_id, true);
    // After a save the kind's running streak is looked up again.
    if (line->bs > 0)
        player->update_streak(STREAK_SAVES, league_id, false);
}

void settle_player(POST_GAME_STEP& step, PLAYER* player, TEAM* team, TEAM* opponent)
{
    rate_and_record_pitching(step, player, team, opponent);
    wear_off_batting_rust(player);
    tell_batting_news(step, player, team, opponent);
    keep_batting_records(step, player, team, opponent);
    keep_pitching_streaks(step, player);
    // Equal scores keep the earlier player: the visitors come first.
    PLAYER*& best = step.game.player_of_the_game;
    if (best == nullptr || player->game.game_score > best->game.game_score)
        best = player;
}
} // namespace game_post_game_news_impl

void GAME::create_post_game_news()
{
    using namespace game_post_game_news_impl;
    if (winning_pitcher_candidate == nullptr || losing_pitcher_candidate == nullptr)
    {
        error_msgbox("No winning or losing pitcher!");
        return;
    }
    if (scheduled_game == nullptr || teams[0] == nullptr || teams[1] == nullptr)
        return;
    // Nothing here reads the season the set-up found: the news composers fill a player's
    // working totals with his game line before they read them, and the milestone checks
    // total his career over them. The season totals still waiting stay unmade.
    const int16_t type = get_game_type();
    POST_GAME_STEP step{*this,
                        type,
                        type == GAME_TYPE_REGULAR_SEASON,
                        scheduled_game->league_id,
                        league != nullptr ? league->season_year : scheduled_game->year,
                        get_first_open_season_year(),
                        game_news_hooks()};
    const int32_t w = get_winning_side();
    TEAM* winners = teams[w];
    TEAM* losers = teams[1 - w];
    save_pitcher = nullptr;

    apply_five_inning_rule();
    if (credit_win() && step.regular)
        check_milestone(step, WINS_MILESTONE, winning_pitcher_candidate,
                        career_pitching_count(step, WINS_MILESTONE, winning_pitcher_candidate,
                                              PAST_PITCHING_WINS, &PITCHING_STATS::w),
                        winning_pitcher_candidate->game_pitching_line->w, winners, losers, true);

    // Fifteen strikeouts by a winner who did not finish.
    if (PLAYER* winner = winning_pitcher_candidate;
        winner != nullptr && winner->game_pitching_line != nullptr && pitchers_used[w].count > 1 &&
        winner->game_pitching_line->k >= STRIKEOUT_GAME)
        step.news.post_strikeout_game_news(winner, winners, losers, this);

    if (credit_winner_complete_game())
        tell_complete_game_feats(step, winning_pitcher_candidate, winners, losers);
    if (credit_loss() && losing_pitcher_candidate->game_pitching_line->ha == 0)
        step.news.post_no_hitter_news(losing_pitcher_candidate, losers, winners, this);

    player_of_the_game = nullptr;
    for (int32_t side = 0; side < GAME_SIDES; ++side)
    {
        TEAM* team = teams[side];
        TEAM* opponent = teams[1 - side];
        PLAYER* saver = credit_games_finished_and_save(side);
        if (saver != nullptr && step.regular && !is_game_filler(saver))
            check_milestone(step, SAVES_MILESTONE, saver,
                            career_pitching_count(step, SAVES_MILESTONE, saver, PAST_PITCHING_SAVES,
                                                  &PITCHING_STATS::s),
                            saver->game_pitching_line->s, team, opponent, false);
        settle_pitchers_of_side(side);
        for (int32_t i = 0; i < team->player_list.count; ++i)
            if (PLAYER* player = static_cast<PLAYER*>(team->player_list.items[i]); player != nullptr)
                settle_player(step, player, team, opponent);
    }

    record_decision_ids();
    if (step.regular)
        update_season_values();
}
