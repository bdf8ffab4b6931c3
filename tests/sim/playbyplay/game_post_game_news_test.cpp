// The end-of-game step of small finished games: decisions on game and season lines,
// feats, batting news, streaks, milestones and the player of the game, per game type.
// The news composers are a recording fake that, like the real ones, refills the
// player's working totals with the game's line.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "model/database/league_accomplishment.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/player_streak.h"
#include "sim/engine/game.h"
#include "sim/engine/game_driver.h"
#include "sim/playbyplay/game_news_hooks.h"
#include "tests/sim/engine/average_players.h"
#include "tests/sim/engine/game_fixture.h"
#include "tests/util/fake_open_game.h"
#include "util/txt_file_cache.h"

namespace
{
using namespace game_fixture;

// Each override writes one entry through note(), and the tests compare the whole list, so a
// composer called twice, in another order or for the wrong player fails as surely as a missing
// one. The hits, home runs and feats composers only record; the streak and milestone ones also
// overwrite the player's working totals.
class RECORDING_GAME_NEWS final : public GAME_NEWS_HOOKS
{
  public:
    // Entries in the order the composers were called. fresh() empties the list, since one fixture
    // object serves all the cases of a table.
    std::vector<std::string> calls;

    void note(const char* what, const PLAYER* player, const std::string& extra = "")
    {
        // An entry reads "what id extra", and extra has to bring its own leading space: a 2000th
        // hit by player 12 gives "milestone 12 10 2000".
        calls.push_back(std::string(what) + " " + std::to_string(player->id) + extra);
    }
    // The real composers show the game's numbers through the working totals.
    static void show_game_batting(PLAYER* player)
    {
        // The reset comes first, so afterwards the working totals hold one game and nothing of a
        // career. A step that went on reading career totals from batting_stats after a composer
        // call would go wrong: in the case with both 2000 hits and 300 home runs, the second
        // milestone must still be found after the first call has left 3 hits and 1 home run here.
        player->batting_stats = BATTING_STATS();
        player->batting_stats.add_basic(player->game_batting_line);
    }
    void post_no_hitter_news(PLAYER* p, TEAM*, TEAM*, GAME*) override { note("no_hitter", p); }
    void post_perfect_game_news(PLAYER* p, TEAM*, TEAM*, GAME*) override { note("perfect", p); }
    void post_shutout_news(PLAYER* p, TEAM*, TEAM*, GAME*) override { note("shutout", p); }
    void post_strikeout_game_news(PLAYER* p, TEAM*, TEAM*, GAME*) override { note("strikeouts", p); }
    void post_three_home_run_news(PLAYER* p, TEAM*, TEAM*, GAME*) override { note("three_hr", p); }
    void post_multi_home_run_news(PLAYER* p, TEAM*, TEAM*, GAME*) override { note("multi_hr", p); }
    void post_cycle_news(PLAYER* p, TEAM*, TEAM*, GAME*) override { note("cycle", p); }
    void post_big_hitting_game_news(PLAYER* p, TEAM*, TEAM*, GAME*) override { note("big_hitting", p); }
    void post_hitting_streak_ended_news(PLAYER* p, TEAM*, TEAM*, GAME*) override
    {
        // The length is read at the moment of the call, so the entry also proves the order of
        // steps: a streak of 20 must be told as 20, which means before it is closed and
        // get_current_streak() drops to 0.
        note("streak_ended", p, " " + std::to_string(p->get_current_streak(p->league_id)));
        show_game_batting(p);
    }
    void post_hitting_streak_extended_news(PLAYER* p, TEAM*, TEAM*, GAME*) override
    {
        // Here the streak must already have grown when the composer is called: 19 before the game
        // is told as 20.
        note("streak_extended", p, " " + std::to_string(p->get_current_streak(p->league_id)));
        show_game_batting(p);
    }
    void post_career_milestone_news(int32_t kind, PLAYER* p, TEAM*, TEAM*, GAME*, int32_t milestone) override
    {
        note("milestone", p, " " + std::to_string(kind) + " " + std::to_string(milestone));
        // Kind 14 is told of a winning pitcher in these tests, so his pitching totals are
        // refilled; the other kinds told here belong to batters.
        if (kind == 14)
        {
            p->pitching_stats = PITCHING_STATS();
            p->pitching_stats.add_basic(p->game_pitching_line);
        }
        else
            show_game_batting(p);
    }
};

class EndOfGame : public GameFixture
{
  protected:
    // The installed hooks point at this member. That holds because TearDown puts the former hooks
    // back before the fixture object, and this member with it, is destroyed.
    RECORDING_GAME_NEWS news;
    GAME_NEWS_HOOKS* news_before = nullptr;
    std::unique_ptr<FAKE_OPEN_GAME> open_game;
    std::unique_ptr<GAME> game;

    void SetUp() override
    {
        GameFixture::SetUp();
        // install_game_news_hooks() hands back the hooks it replaces; they are kept so that
        // TearDown can restore them for whatever runs next.
        news_before = install_game_news_hooks(&news);
        open_game = std::make_unique<FAKE_OPEN_GAME>();
        // A new cache for each case means lines() finds just the news of the game under test.
        txt_file_cache = new TXT_FILE_CACHE(500);
    }
    void TearDown() override
    {
        // Taken down in the reverse order of SetUp. The game goes first, while the teams and
        // players it points to still exist.
        game.reset();
        reset_txt_file_cache();
        open_game.reset();
        install_game_news_hooks(news_before);
        GameFixture::TearDown();
    }

    // The fixture league built again, for the next case of a table.
    void fresh()
    {
        // A table test calls this at the top of each case, so the first case throws away the
        // league gtest's own SetUp has just built. Pointers to players, and the game itself, from
        // before the call must not be used after it.
        TearDown();
        // The fixture is constructed once per test, not per case, so its members do not reset
        // themselves. These lists would otherwise keep players of the league just torn down.
        for (std::vector<PLAYER*>& list : pitchers)
            list.clear();
        for (std::vector<PLAYER*>& list : hitters)
            list.clear();
        news.calls.clear();
        hooks.errors.clear();
        // Assigned again before SetUp builds the next league, as part of putting the fixture back
        // to how it began.
        paths = database_test_paths::register_database_test_paths();
        SetUp();
    }

    // Starters and lineups in, nobody ahead: relievers brought in now find no save
    // situation of their own.
    void start(int16_t type)
    {
        // The type has to be set before the game starts: the season lines a game writes to are
        // already attached when start_game() returns, and tests fill them in before finish().
        // Exhibition games, for one, have none.
        scheduled->game_type = type;
        game = start_game();
    }
    // Side 0 is the visitors and side 1 the home team. The first pitcher used is the starter,
    // which holds whether or not relievers have been brought in since.
    PLAYER* starter(int32_t side) const { return static_cast<PLAYER*>(game->pitchers_used[side].items[0]); }
    PLAYER* bring_in(int32_t side, PLAYER* pitcher)
    {
        // The order of calls matters to the tests: the last pitcher brought in on a side is its
        // finisher, and those between him and the starter can at most earn a hold.
        game->change_pitcher(side, pitcher, false);
        return pitcher;
    }
    // The players' lines must be filled with pitch() and bat() before this, as it runs the step
    // under test at once. The score is set by hand and is not derived from those lines, so each
    // case has to pick a score that suits its winner.
    void finish(uint8_t runs0, uint8_t runs1, uint8_t innings, PLAYER* winner, PLAYER* loser)
    {
        scheduled->runs0 = runs0;
        scheduled->runs1 = runs1;
        scheduled->innings = innings;
        // These are proposals. The step may replace the winner by another pitcher or by nobody, as
        // the five-inning cases expect, but it must be given both to do anything.
        game->winning_pitcher_candidate = winner;
        game->losing_pitcher_candidate = loser;
        game->create_post_game_news();
    }
    // Innings are split into whole ones and thirds: ip 7 with ipf 2 is 7 2/3. All runs are earned.
    // Hit batters, save opportunities and the like are left alone, so a test that needs them sets
    // them after this call.
    static void pitch(PLAYER* p, int16_t ip, uint8_t ipf, int16_t bf, int16_t ha, int16_t r, int16_t k,
                      int16_t bb)
    {
        BASIC_PITCHING_STATS* line = p->game_pitching_line;
        line->ip = ip;
        line->ipf = ipf;
        line->bf = bf;
        line->ha = ha;
        line->r = line->er = r;
        line->k = k;
        line->bb = bb;
        // Four pitches a batter, so that the pitch count the step copies to the line can be
        // checked: 26 batters give 104. The line's own pi is left for the step to fill.
        p->game.game_pitches_thrown = static_cast<int16_t>(bf * 4);
    }
    // The hits include the extra-base hits, so 5 hits with one double, one triple and one home run
    // leave two singles and make a cycle.
    static void bat(PLAYER* p, int16_t ab, int16_t h, uint8_t d, uint8_t t, uint8_t hr, int16_t r,
                    int16_t rbi)
    {
        BASIC_BATTING_STATS* line = p->game_batting_line;
        // Every plate appearance counts as an at-bat. A test with walks has to overwrite pa
        // afterwards.
        line->pa = line->ab = ab;
        line->h = h;
        line->d = d;
        line->t = t;
        line->hr = hr;
        line->r = r;
        line->rbi = rbi;
    }

    // Returns the cached lines of one file in the order they were stored. The id is a team's, a
    // league's or a player's, depending on the type, so both have to match.
    static std::vector<std::string> lines(TXT_FILE_TYPE type, int32_t id)
    {
        std::vector<std::string> found;
        for (int32_t i = 0; i < txt_file_cache->get_count(); ++i)
        {
            const TXT_FILE_CACHE_ITEM& item = txt_file_cache->get_item(i);
            if (item.free || item.type != type || item.id != id)
                continue;
            std::string text = item.text;
            // Drops everything up to the first tab and then the last character, the line's ending,
            // which leaves the bare sentence. Without a tab, find() gives npos, npos + 1 is 0 and
            // the text is kept from its start.
            text = text.substr(text.find('\t') + 1);
            found.push_back(text.substr(0, text.size() - 1));
        }
        return found;
    }
    std::vector<std::string> team_news(int32_t side) const
    {
        return lines(TXT_FILE_TEAM_NEWS, teams[side]->team_id);
    }
    // The fixture's league has id 1, the same number give_streak() and the past season lines use.
    static std::vector<std::string> league_news() { return lines(TXT_FILE_LEAGUE_NEWS, 1); }

    // "code player value2" of every accomplishment recorded.
    std::vector<std::string> accomplishments() const
    {
        // What value2 holds depends on the code: the milestone reached, such as 2000, the length
        // of an ended streak, or the innings pitched for a strikeout feat.
        std::vector<std::string> found;
        for (int32_t i = 0; i < league->accomplishments.count; ++i)
        {
            const auto* a = static_cast<const LEAGUE_ACCOMPLISHMENT*>(league->accomplishments.items[i]);
            found.push_back(std::to_string(a->accomplishment_type) + " " + std::to_string(a->player_id) +
                            " " + std::to_string(a->value2));
        }
        return found;
    }
    static int32_t running_streak(const PLAYER* p, uint8_t kind)
    {
        // Takes the first streak of the kind still running, whatever its league, so it suits
        // players with streaks in one league. Ended ones are passed over, and 0 means none is
        // running.
        for (int32_t i = 0; i < p->streaks.count; ++i)
        {
            const auto* s = static_cast<const PLAYER_STREAK*>(p->streaks.items[i]);
            if (s->kind == kind && !s->ended)
                return s->length;
        }
        return 0;
    }
    static void give_streak(PLAYER* p, uint8_t kind, uint8_t length)
    {
        // ended is left as constructed, so the streak counts as running. The list gets the raw
        // pointer and the test does not delete it.
        auto* s = new PLAYER_STREAK();
        s->league_id = 1;
        s->kind = kind;
        s->length = length;
        p->streaks.add(s);
    }
    static std::string id(const PLAYER* p) { return std::to_string(p->id); }
    static std::string link(const TEAM* t) { return t->get_html_link(true).c_str(); }
    static std::string link(const PLAYER* p) { return p->get_html_link_string().c_str(); }
};

// One staff and one slugger per game type against the game-type table: the home side
// wins 3-1 with a quality start, a hold and a save; the visitors' starter loses a
// complete game.
TEST_F(EndOfGame, DecisionsNewsAndStreaksByGameType)
{
    // The decisions on the game line, the morale and the player of the game are expected for every
    // type; these flags cover just what depends on it.
    struct CASE
    {
        int16_t type;
        bool season_lines; // season lines and team totals
        bool batting_news;
        bool records; // streaks and milestones
    };
    // Playoffs are the mixed case: they get season lines and batting news but leave streaks alone.
    // The other types either get everything or nothing beyond the game itself.
    const CASE cases[] = {
        {GAME_TYPE_REGULAR_SEASON, true, true, true},     {GAME_TYPE_EXHIBITION, false, false, false},
        {GAME_TYPE_SPRING_TRAINING, false, false, false}, {GAME_TYPE_PLAYOFF, true, true, false},
        {GAME_TYPE_ALL_STAR, false, false, false},
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.type);
        fresh();
        start(c.type);
        PLAYER* loser = starter(0);
        PLAYER* winner = starter(1);
        PLAYER* setup = bring_in(1, pitcher(1, SETUP_MAN));
        PLAYER* closer = bring_in(1, pitcher(1, CLOSER));
        // The relievers came in with nobody ahead, so their save situations are set by hand. Index
        // 1 does not stand for the home side: another test sets the same index for a visiting
        // reliever.
        setup->game.game_save_opportunity[1] = 1;
        closer->game.game_save_opportunity[1] = 1;
        // The visitors' starter pitches 8 innings and is still a complete game, since the home
        // team leads and does not bat in the ninth. The home staff's 7 + 1 + 1 make nine.
        pitch(loser, 8, 0, 34, 9, 3, 5, 2);
        pitch(winner, 7, 0, 26, 5, 1, 6, 1);
        pitch(setup, 1, 0, 3, 0, 0, 1, 0);
        pitch(closer, 1, 0, 4, 1, 0, 2, 0);
        PLAYER* slugger = hitter(1, CENTER_FIELD);
        // Four hits in four at-bats, two of them home runs, with 2 runs and 3 RBI: enough for two
        // separate news lines.
        bat(slugger, 4, 4, 0, 0, 2, 2, 3);
        finish(1, 3, 9, winner, loser);

        const BASIC_PITCHING_STATS& w = *winner->game_pitching_line;
        const BASIC_PITCHING_STATS& l = *loser->game_pitching_line;
        // A win and a quality start make 2. The sum also holds complete game and loss at zero, as
        // relievers followed him and he won.
        EXPECT_EQ(w.w + w.qs + w.cg + w.l, 2);
        EXPECT_EQ(w.pi, 104);
        EXPECT_EQ(l.l + l.cg + l.sho + l.qs, 3); // 8 innings, 3 runs: a quality start too
        EXPECT_EQ(setup->game_pitching_line->hld + setup->game_pitching_line->gf, 1);
        // A save and a game finished. The setup man had the same save situation but was not last,
        // so his comes out as a hold.
        EXPECT_EQ(closer->game_pitching_line->s + closer->game_pitching_line->gf, 2);
        EXPECT_EQ(closer->game_pitching_line->hld, 0);
        EXPECT_EQ(winner->morale_player_performance, 20);
        EXPECT_EQ(loser->morale_player_performance, -20);
        EXPECT_EQ(scheduled->winning_pitcher, winner->id);
        EXPECT_EQ(scheduled->losing_pitcher, loser->id);
        EXPECT_EQ(scheduled->save_pitcher, closer->id);
        EXPECT_EQ(game->save_pitcher, closer);

        // ASSERT, since the block below goes through the season-line pointers and would crash on
        // null.
        ASSERT_EQ(winner->game_pitching_record != nullptr, c.season_lines);
        if (c.season_lines)
        {
            EXPECT_EQ(winner->game_pitching_record->w, 1);
            EXPECT_EQ(winner->game_pitching_record->qs, 1);
            EXPECT_EQ(winner->game_pitching_record->pi, 104);
            EXPECT_EQ(loser->game_pitching_record->l + loser->game_pitching_record->cg, 2);
            EXPECT_EQ(setup->game_pitching_record->hld, 1);
            EXPECT_EQ(closer->game_pitching_record->s + closer->game_pitching_record->gf, 2);
        }
        // The starter's 7 innings are expected under index 2 and the two relievers' 1 + 1 under
        // index 1. The visitors' 8 innings, all by their starter, go under index 2 too.
        EXPECT_EQ(teams[1]->pitching_stats[2].ip, c.season_lines ? 7 : 0);
        EXPECT_EQ(teams[1]->pitching_stats[1].ip, c.season_lines ? 2 : 0);
        EXPECT_EQ(teams[0]->pitching_stats[2].ip, c.season_lines ? 8 : 0);

        EXPECT_EQ(team_news(1).size(), c.batting_news ? 2u : 0u); // two home runs, four hits
        // Two home runs and four hits are told as plain lines in the team's file, not by a
        // composer.
        EXPECT_TRUE(news.calls.empty());
        EXPECT_EQ(running_streak(slugger, STREAK_HITTING), c.records ? 1 : 0);
        // One win starts two streaks at once, winning and undefeated, each of length 1.
        EXPECT_EQ(running_streak(winner, STREAK_WINNING) + running_streak(winner, STREAK_UNDEFEATED),
                  c.records ? 2 : 0);
        EXPECT_EQ(running_streak(loser, STREAK_LOSING), c.records ? 1 : 0);
        EXPECT_EQ(running_streak(closer, STREAK_SAVES), c.records ? 1 : 0);
        // 4 + 0.5 * 2 + 3 + 0.7 * 2 against the winner's 7 - 1.2 - 1.0 + 0.6 + 1.
        EXPECT_NEAR(slugger->game.game_score, 9.4, 1e-9);
        // The run costs 1.2, each of 5 hits 0.2, and each of 6 strikeouts adds 0.1: 7 - 1.2 - 1.0
        // + 0.6 + 1 = 6.4. The slugger's 9.4 beats it, so he is the player of the game.
        EXPECT_NEAR(winner->game.game_score, 6.4, 1e-9);
        EXPECT_EQ(game->player_of_the_game, slugger);
    }
}

TEST_F(EndOfGame, FeatsOfTheWinnersCompleteGame)
{
    struct CASE
    {
        int16_t type;
        int16_t ha, bf;
        uint8_t hp;
        int16_t bb;
        uint8_t errors; // by the winners
        uint8_t innings;
        int16_t r, k;
        const char* told; // composer, "T7" for the news line, "" nothing
    };
    // A perfect game takes no hits, no errors behind the pitcher and exactly three batters an
    // inning: 27 in nine, 30 in ten. One error, a hit batsman, or 27 batters over ten innings
    // makes it a plain no-hitter. A shutout has its composer at 6 hits but not at 7, where fifteen
    // strikeouts are told instead, or, with fourteen, a line in the team's file. Spring training
    // tells none of it here.
    const CASE cases[] = {
        {GAME_TYPE_REGULAR_SEASON, 0, 27, 0, 0, 0, 9, 0, 10, "perfect"},
        {GAME_TYPE_REGULAR_SEASON, 0, 27, 0, 0, 1, 9, 0, 10, "no_hitter"},
        {GAME_TYPE_REGULAR_SEASON, 0, 28, 1, 0, 0, 9, 0, 10, "no_hitter"},
        {GAME_TYPE_REGULAR_SEASON, 0, 30, 0, 0, 0, 10, 0, 10, "perfect"},
        {GAME_TYPE_REGULAR_SEASON, 0, 27, 0, 0, 0, 10, 0, 10, "no_hitter"},
        {GAME_TYPE_REGULAR_SEASON, 6, 33, 0, 0, 0, 9, 0, 15, "shutout"},
        {GAME_TYPE_REGULAR_SEASON, 7, 34, 0, 0, 0, 9, 0, 14, "T7"},
        {GAME_TYPE_REGULAR_SEASON, 7, 34, 0, 0, 0, 9, 0, 15, "strikeouts"},
        {GAME_TYPE_REGULAR_SEASON, 5, 33, 0, 1, 0, 9, 2, 10, ""},
        {GAME_TYPE_EXHIBITION, 0, 27, 0, 0, 0, 9, 0, 10, "perfect"},
        {GAME_TYPE_SPRING_TRAINING, 0, 27, 0, 0, 0, 9, 0, 10, ""},
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(std::string(c.told) + " " + std::to_string(c.type) + " " + std::to_string(c.bf));
        fresh();
        start(c.type);
        PLAYER* winner = starter(1);
        PLAYER* loser = starter(0);
        // The starter gets all the innings of the game, which makes it complete; the home team
        // then wins by one run whatever he allows.
        pitch(winner, c.innings, 0, c.bf, c.ha, c.r, c.k, c.bb);
        // pitch() has no hit batsmen, so this follows it. With 28 batters and no hit or walk, it
        // explains the one man on base.
        winner->game_pitching_line->hp = c.hp;
        pitch(loser, 8, 0, 30, 5, 1, 4, 2);
        scheduled->errors1 = c.errors;
        finish(static_cast<uint8_t>(c.r), static_cast<uint8_t>(c.r + 1), c.innings, winner, loser);

        EXPECT_EQ(winner->game_pitching_line->cg, 1);
        EXPECT_EQ(winner->game_pitching_line->sho, c.r == 0 ? 1 : 0);
        const std::string told = c.told;
        const bool line = told == "T7";
        // At most one composer may speak: a 6-hit shutout with fifteen strikeouts is told as a
        // shutout and not as a strikeout game as well.
        EXPECT_EQ(news.calls, line || told.empty() ? std::vector<std::string>{}
                                                   : std::vector<std::string>{told + " " + id(winner)});
        // The win, the unfinished shutout's +20, and +50 for fifteen strikeouts on record.
        EXPECT_EQ(winner->morale_player_performance,
                  20 + (line ? 20 : 0) + (c.k >= 15 && c.type == GAME_TYPE_REGULAR_SEASON ? 50 : 0));
        if (line)
            EXPECT_EQ(team_news(1),
                      std::vector<std::string>{link(winner) + " pitches a 7-hit shutout against the " +
                                               link(teams[0]) + ", with 14 strikeouts and 0 BB allowed."});
        else
            EXPECT_TRUE(team_news(1).empty());
    }
}

TEST_F(EndOfGame, StrikeoutsAndTheLosersNoHitter)
{
    // Spring training: a winning reliever's fifteen strikeouts and the losing starter's
    // complete-game no-hitter are told all the same.
    start(GAME_TYPE_SPRING_TRAINING);
    PLAYER* loser = starter(0);
    // A reliever proposed as the winner, so the complete-game feats of a winner cannot apply and
    // his strikeouts stand alone. With the starter's 3 innings his 6 make nine.
    PLAYER* reliever = bring_in(1, pitcher(1, FIRST_MIDDLE));
    pitch(starter(1), 3, 0, 12, 2, 0, 3, 1);
    pitch(reliever, 6, 0, 20, 1, 0, 15, 0);
    pitch(loser, 8, 0, 28, 0, 1, 9, 3);
    finish(0, 1, 9, reliever, loser);
    // The winner's strikeouts come before the loser's no-hitter; the exact order is part of the
    // check.
    EXPECT_EQ(news.calls, (std::vector<std::string>{"strikeouts " + id(reliever), "no_hitter " + id(loser)}));
    EXPECT_EQ(loser->game_pitching_line->cg, 1);
    // The same fifteen strikeouts that leave a record in the regular season leave none in spring
    // training.
    EXPECT_TRUE(accomplishments().empty());

    // Regular season: the loser's fifteen strikeouts are no news, only a feat on record
    // with innings, walks, strikeouts, thirds and the opponent.
    fresh();
    start(GAME_TYPE_REGULAR_SEASON);
    // Fetched again, because fresh() has destroyed the player this pointer named.
    loser = starter(0);
    PLAYER* winner = starter(1);
    pitch(winner, 9, 0, 33, 6, 1, 8, 2);
    pitch(loser, 7, 2, 33, 8, 2, 15, 3);
    finish(1, 2, 9, winner, loser);
    EXPECT_TRUE(news.calls.empty());
    // ASSERT, because the first item is read right after. The 7 is the whole innings of his 7 2/3;
    // the two thirds are found in value5.
    ASSERT_EQ(accomplishments(), std::vector<std::string>{"3 " + id(loser) + " 7"});
    const auto* feat = static_cast<const LEAGUE_ACCOMPLISHMENT*>(league->accomplishments.items[0]);
    EXPECT_EQ(feat->team_id, teams[0]->team_id);
    EXPECT_EQ(feat->value1, 2011);
    EXPECT_EQ(feat->value3, 3);
    EXPECT_EQ(feat->value4, 15);
    EXPECT_EQ(feat->value5, 2);
    EXPECT_EQ(feat->value6, teams[1]->team_id);
}

TEST_F(EndOfGame, FiveInningRule)
{
    struct CASE
    {
        int16_t type;
        bool second_pitcher;
        // Two thirds are added in every case, so 4 stands for 4 2/3 innings, one out short of
        // five.
        int16_t starter_ip;
        int32_t expected; // 0 no winner, 1 the starter, 2 the second pitcher
    };
    // The same 4 2/3 innings lose the starter his win in the regular season and keep it in spring
    // training. In the last case he has no reliever to pass it to, so nobody wins.
    const CASE cases[] = {
        {GAME_TYPE_REGULAR_SEASON, true, 4, 2},
        {GAME_TYPE_SPRING_TRAINING, true, 4, 1},
        {GAME_TYPE_REGULAR_SEASON, true, 5, 1},
        {GAME_TYPE_REGULAR_SEASON, false, 4, 0}, // a shortened game
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.type) + " " + std::to_string(c.starter_ip));
        fresh();
        start(c.type);
        PLAYER* first = starter(1);
        PLAYER* second = c.second_pitcher ? bring_in(1, pitcher(1, FIRST_MIDDLE)) : nullptr;
        PLAYER* loser = starter(0);
        pitch(first, c.starter_ip, 2, 18, 3, 1, 4, 1);
        if (second != nullptr)
            pitch(second, 2, 0, 7, 1, 0, 2, 0);
        pitch(loser, 5, 0, 22, 6, 3, 3, 2);
        // The starter is proposed every time, so another result below is the work of the step. A
        // game without a second pitcher is given five innings instead of nine.
        finish(1, 3, c.second_pitcher ? 9 : 5, first, loser);

        PLAYER* expected = c.expected == 1 ? first : c.expected == 2 ? second : nullptr;
        // The step rewrites the candidate itself, to the second pitcher or to null, and the
        // scheduled game's winner has to agree with it, 0 standing for none.
        EXPECT_EQ(game->winning_pitcher_candidate, expected);
        EXPECT_EQ(scheduled->winning_pitcher, expected != nullptr ? expected->id : 0);
        EXPECT_EQ(first->game_pitching_line->w, c.expected == 1 ? 1 : 0);
        EXPECT_EQ(first->morale_player_performance, c.expected == 1 ? 20 : 0);
        if (second != nullptr)
        {
            EXPECT_EQ(second->game_pitching_line->w, c.expected == 2 ? 1 : 0);
        }
        // The loss stands, and the rest of the step runs without a winner.
        EXPECT_EQ(loser->game_pitching_line->l, 1);
        EXPECT_EQ(scheduled->losing_pitcher, loser->id);
        // No case has a lone starter who also wins, so this expects 0 throughout. In the shortened
        // game he was his side's one pitcher and still gets no complete game without the win.
        EXPECT_EQ(first->game_pitching_line->cg, c.expected == 1 && !c.second_pitcher ? 1 : 0);
        EXPECT_NE(game->player_of_the_game, nullptr);
        if (c.expected == 0)
        {
            // Without a decision he gets no winning streak, but he did not lose either, so an
            // undefeated streak of 1 begins.
            EXPECT_EQ(running_streak(first, STREAK_WINNING), 0);
            EXPECT_EQ(running_streak(first, STREAK_UNDEFEATED), 1);
            // Only the 4 whole innings count, not the two thirds. One run costs 1.2, three hits
            // 0.6, four strikeouts add 0.4, and the last point the winners get in the other tests
            // is missing.
            EXPECT_NEAR(first->game.game_score, 4 - 1.2 - 0.6 + 0.4, 1e-9);
        }
    }
}

TEST_F(EndOfGame, SavesHoldsAndRust)
{
    struct CASE
    {
        bool save_situation;
        // Whole innings; a 2 gets two thirds added below, which makes 2 2/3, the longest outing
        // short of the three innings that earn a save without a save situation.
        int16_t closer_ip;
        bool closer_wins; // the finisher is also the winning pitcher
        // What the line should hold after the step. The last case parts the two: a winner who
        // finishes three long innings gets the opportunity but not the save.
        uint8_t svo, s;
    };
    const CASE cases[] = {
        {true, 1, false, 1, 1},  // entered in a save situation (svo from the engine)
        {false, 3, false, 1, 1}, // three long innings
        {false, 2, false, 0, 0}, // 2 2/3 innings
        {false, 3, true, 1, 0},  // a winner finishing in long relief
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.closer_ip) + (c.closer_wins ? " wins" : ""));
        fresh();
        start(GAME_TYPE_REGULAR_SEASON);
        PLAYER* first = starter(1);
        PLAYER* finisher = bring_in(1, pitcher(1, CLOSER));
        PLAYER* loser = starter(0);
        PLAYER* visiting_reliever = bring_in(0, pitcher(0, SETUP_MAN));
        // With nobody ahead the engine saw no save situation when he came in, so the flag and the
        // opportunity on his line, normally set together, are both written by hand.
        finisher->game.game_save_opportunity[1] = c.save_situation ? 1 : 0;
        finisher->game_pitching_line->svo = c.save_situation ? 1 : 0;
        visiting_reliever->game.game_save_opportunity[1] = 1; // left with the lead intact
        first->rust = 10;
        finisher->rust = 10;
        // Gives 7, 5 or 6 innings for a closer of 1, 3 or 2. It never falls below five, so the
        // five-inning rule cannot take the win from the starter and disturb the case.
        pitch(first, 9 - c.closer_ip - 1, 0, 27, 5, 1, 5, 1);
        pitch(finisher, c.closer_ip, c.closer_ip == 2 ? 2 : 0, 12, 1, 0, 2, 0);
        pitch(loser, 7, 0, 30, 6, 3, 4, 3);
        pitch(visiting_reliever, 1, 0, 4, 1, 0, 1, 0);
        finish(1, 3, 9, c.closer_wins ? finisher : first, loser);

        const BASIC_PITCHING_STATS& line = *finisher->game_pitching_line;
        EXPECT_EQ(line.gf, 1);
        EXPECT_EQ(line.svo, c.svo);
        EXPECT_EQ(line.s, c.s);
        EXPECT_EQ(finisher->game_pitching_record->s, c.s);
        // The scheduled game names him for a save, while the game's own pointer and his saves
        // streak below follow the opportunity. The winner in long relief is the case where they
        // differ: 0 there, set here.
        EXPECT_EQ(scheduled->save_pitcher, c.s != 0 ? finisher->id : 0);
        EXPECT_EQ(game->save_pitcher, c.svo != 0 ? finisher : nullptr);
        EXPECT_EQ(running_streak(finisher, STREAK_SAVES), c.svo != 0 ? 1 : 0);
        EXPECT_EQ(line.hld, 0);
        // He gets both: the hold for leaving with the lead intact and the game finished for being
        // his side's last pitcher. The home finisher gets no hold even with a save situation.
        EXPECT_EQ(visiting_reliever->game_pitching_line->hld, 1);
        EXPECT_EQ(visiting_reliever->game_pitching_line->gf, 1);
        // 10 less 27 / 3 leaves 1. The finisher's 12 batters clear all 10, where a third of them
        // would have left 6, so a reliever sheds rust faster than a starter.
        EXPECT_EQ(first->rust, 1);    // 27 batters, a third of them
        EXPECT_EQ(finisher->rust, 0); // 12 batters
    }
}

TEST_F(EndOfGame, BattingNews)
{
    struct CASE
    {
        int16_t type;
        int16_t ab, h;
        uint8_t d, t, hr;
        int16_t r, rbi;
        // In the order written. The home run line comes before the one for four hits.
        std::vector<std::string> team; // texts after the player's link
        bool league;                   // the last team line also in the league's file
        std::vector<std::string> calls;
    };
    const std::string vs = " against the <a href=\"../teams/team_1.html\">Away Away</a>";
    // Four hits get a line of their own beside the home runs, while five go to a composer. Six RBI
    // get a line unless the batter has several home runs: 7 RBI with 2 homers give the home run
    // line alone. At eight the RBI line reaches the league's file too, but four homers with 8 RBI
    // do not. Three and four homers have a composer each. In an exhibition not even a cycle is
    // told.
    const std::vector<CASE> cases = {
        {GAME_TYPE_REGULAR_SEASON,
         5,
         4,
         0,
         0,
         2,
         2,
         5,
         {" hits 2 home runs" + vs + ", going 4-5 with 5 RBI and 2 runs scored.",
          " goes 4-5" + vs + ", with 5 RBI and 2 runs scored."},
         false,
         {}},
        {GAME_TYPE_REGULAR_SEASON,
         4,
         3,
         0,
         0,
         1,
         1,
         6,
         {" drives in 6 runs" + vs + ", going 3-4 with 1 HR."},
         false,
         {}},
        {GAME_TYPE_REGULAR_SEASON,
         4,
         3,
         0,
         0,
         1,
         1,
         8,
         {" drives in 8 runs" + vs + ", going 3-4 with 1 HR."},
         true,
         {}},
        {GAME_TYPE_REGULAR_SEASON,
         4,
         3,
         0,
         0,
         2,
         2,
         7,
         {" hits 2 home runs" + vs + ", going 3-4 with 7 RBI and 2 runs scored."},
         false,
         {}},
        // Each at its edge alone: two home runs, six RBI; and a game just below them all.
        {GAME_TYPE_REGULAR_SEASON,
         4,
         2,
         0,
         0,
         2,
         2,
         2,
         {" hits 2 home runs" + vs + ", going 2-4 with 2 RBI and 2 runs scored."},
         false,
         {}},
        {GAME_TYPE_REGULAR_SEASON,
         4,
         1,
         0,
         0,
         0,
         0,
         6,
         {" drives in 6 runs" + vs + ", going 1-4 with 0 HR."},
         false,
         {}},
        {GAME_TYPE_REGULAR_SEASON, 4, 3, 1, 1, 1, 3, 5, {}, false, {}},
        {GAME_TYPE_REGULAR_SEASON, 5, 5, 1, 1, 1, 3, 4, {}, false, {"cycle", "big_hitting"}},
        {GAME_TYPE_REGULAR_SEASON, 4, 3, 0, 0, 3, 3, 5, {}, false, {"three_hr"}},
        {GAME_TYPE_REGULAR_SEASON,
         5,
         4,
         0,
         0,
         4,
         4,
         8,
         {" goes 4-5" + vs + ", with 8 RBI and 4 runs scored."},
         false,
         {"multi_hr"}},
        {GAME_TYPE_PLAYOFF,
         4,
         4,
         1,
         0,
         0,
         1,
         1,
         {" goes 4-4" + vs + ", with 1 RBI and 1 runs scored."},
         false,
         {}},
        {GAME_TYPE_EXHIBITION, 5, 5, 1, 1, 1, 3, 8, {}, false, {}},
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.type) + " " + std::to_string(c.h) + " " + std::to_string(c.rbi));
        fresh();
        start(c.type);
        PLAYER* batter = hitter(1, SHORTSTOP);
        // Names reach the news files escaped and are never filled in again.
        batter->set_first_name("Jo");
        batter->set_last_name("Hal%hr&%h");
        bat(batter, c.ab, c.h, c.d, c.t, c.hr, c.r, c.rbi);
        pitch(starter(1), 9, 0, 33, 6, 2, 5, 2);
        pitch(starter(0), 8, 0, 36, 10, 9, 4, 3);
        // The winning pitcher's 6 hits, 2 runs and 5 strikeouts make no news of their own, so the
        // home team's file holds the batter's lines alone. The tests below use the same two
        // pitching lines for that reason.
        finish(2, 9, 9, starter(1), starter(0));

        // The first name is cut to its initial and the ampersand is escaped. %hr and %h must
        // survive as they are: a second round of filling in would turn them into numbers.
        const std::string name = "<a href=\"../players/player_" + id(batter) + ".html\">J. Hal%hr&amp;%h</a>";
        std::vector<std::string> expected;
        for (const std::string& text : c.team)
            expected.push_back(name + text);
        EXPECT_EQ(team_news(1), expected);
        // back() needs at least one line; it is reached only where league is set, and that case
        // has one.
        EXPECT_EQ(league_news(), c.league ? std::vector<std::string>{link(teams[1]) + ": " + expected.back()}
                                          : std::vector<std::string>{});
        std::vector<std::string> calls;
        for (const std::string& call : c.calls)
            calls.push_back(call + " " + id(batter));
        EXPECT_EQ(news.calls, calls);
    }
}

TEST_F(EndOfGame, HittingStreaks)
{
    struct CASE
    {
        uint8_t before;
        int16_t pa, ab, h;
        bool message, news_line;
    };
    // Reaching 20, 25 and 35 brings the composer and a line, reaching 21 or 24 nothing, and 31 the
    // composer alone. Each case starts one game below the length it is about.
    const CASE cases[] = {
        {19, 4, 4, 1, true, true},   {20, 4, 4, 1, false, false}, {23, 4, 4, 2, false, false},
        {24, 4, 4, 1, true, true},   {30, 4, 4, 1, true, false},  {34, 4, 4, 1, true, true},
        {20, 2, 0, 0, false, false}, // walked twice: nothing ends
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.before) + " " + std::to_string(c.h));
        fresh();
        start(GAME_TYPE_REGULAR_SEASON);
        PLAYER* batter = hitter(1, SHORTSTOP);
        give_streak(batter, STREAK_HITTING, c.before);
        bat(batter, c.ab, c.h, 0, 0, 0, 0, 0);
        // Overwrites the count bat() took from the at-bats. With 2 plate appearances and no
        // at-bat, a hitless game leaves the streak at 20 instead of ending it.
        batter->game_batting_line->pa = c.pa;
        pitch(starter(1), 9, 0, 33, 6, 2, 5, 2);
        pitch(starter(0), 8, 0, 36, 10, 3, 4, 3);
        finish(2, 3, 9, starter(1), starter(0));

        // A case without a hit keeps its length here, because the one such case has no at-bat.
        const int32_t after = c.h > 0 ? c.before + 1 : c.before;
        EXPECT_EQ(batter->get_current_streak(1), after);
        EXPECT_EQ(news.calls, c.message ? std::vector<std::string>{"streak_extended " + id(batter) + " " +
                                                                   std::to_string(after)}
                                        : std::vector<std::string>{});
        // The "-4" is fixed: every case that expects a line has four at-bats.
        const std::string line = link(batter) + " goes " + std::to_string(c.h) + "-4 against the " +
                                 link(teams[0]) + ", extending his hitting streak to " +
                                 std::to_string(after) + " games!";
        EXPECT_EQ(team_news(1), c.news_line ? std::vector<std::string>{line} : std::vector<std::string>{});
        EXPECT_EQ(league_news(), c.news_line ? std::vector<std::string>{link(teams[1]) + ": " + line}
                                             : std::vector<std::string>{});
        // A streak still running is not recorded; the record is made when it ends.
        EXPECT_TRUE(accomplishments().empty());
    }
}

// The hitting streak is told apart from another league's and from the other kinds, whose
// updates in the same game end one streak and drop an older one before it in the list.
TEST_F(EndOfGame, HittingStreakAmongOtherLeaguesAndKinds)
{
    struct CASE
    {
        uint8_t before; // 0 none running
        int16_t h;
        std::string news;
    };
    // Lengths 20, 25 and 30 are told on being reached; 24 and 1 are not. An ended streak is news
    // at 20 and not at 5.
    const CASE cases[] = {{19, 1, "streak_extended"},
                          {29, 1, "streak_extended"},
                          {24, 2, "streak_extended"},
                          {23, 1, ""},
                          {0, 1, ""},
                          {20, 0, "streak_ended"},
                          {5, 0, ""}};
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.before) + " " + std::to_string(c.h));
        fresh();
        start(GAME_TYPE_REGULAR_SEASON);
        PLAYER* batter = hitter(1, SHORTSTOP);
        // Returns the streak as well, so that the other league's one can be watched through its
        // own pointer.
        const auto add = [batter](int32_t league, uint8_t kind, uint8_t length, uint8_t ended)
        {
            auto* s = new PLAYER_STREAK();
            s->league_id = league;
            s->kind = kind;
            s->length = length;
            s->ended = ended;
            batter->streaks.add(s);
            return s;
        };
        // Longer than any streak of the game's league and first in the list, so a lookup that
        // forgot the league would find it, and the told length or its own 40 would come out wrong.
        const PLAYER_STREAK* elsewhere = add(2, STREAK_HITTING, 40, 0);
        add(1, STREAK_HOME_RUN, 1, 1);
        add(1, STREAK_HOME_RUN, 3, 0); // broken today: the shorter ended one goes
        if (c.before > 0)
            give_streak(batter, STREAK_HITTING, c.before);
        bat(batter, 4, c.h, 0, 0, 0, 0, 0);
        pitch(starter(1), 9, 0, 33, 6, 2, 5, 2);
        pitch(starter(0), 8, 0, 36, 10, 3, 4, 3);
        finish(2, 3, 9, starter(1), starter(0));

        const int32_t after = c.h > 0 ? c.before + 1 : 0;
        EXPECT_EQ(batter->get_current_streak(1), after);
        // An ended streak is told at the length it had, though get_current_streak() gives 0 once
        // the game is settled.
        const int32_t told = c.h > 0 ? after : c.before;
        EXPECT_EQ(news.calls, c.news.empty() ? std::vector<std::string>{}
                                             : std::vector<std::string>{c.news + " " + id(batter) + " " +
                                                                        std::to_string(told)});
        EXPECT_EQ(batter->get_current_streak(2), 40);
        EXPECT_EQ(elsewhere->length, 40);
        // Dropping the older home run streak moves the hitting streak from index 3 to 2, so an
        // index taken before that would point past it. The count comes to 3 either way: four less
        // one, or, with no hitting streak at first, three less one plus the new one.
        EXPECT_EQ(batter->streaks.count, 3); // the home-run streak ended, its older one dropped
    }
}

TEST_F(EndOfGame, EndedHittingStreak)
{
    start(GAME_TYPE_REGULAR_SEASON);
    PLAYER* batter = hitter(1, SHORTSTOP);
    give_streak(batter, STREAK_HITTING, 20);
    bat(batter, 4, 0, 0, 0, 0, 0, 0);
    pitch(starter(1), 9, 0, 33, 6, 2, 5, 2);
    pitch(starter(0), 8, 0, 36, 10, 3, 4, 3);
    finish(2, 3, 9, starter(1), starter(0));

    EXPECT_EQ(news.calls, std::vector<std::string>{"streak_ended " + id(batter) + " 20"});
    // Three files share this tail. The team's puts the player's link before it, the league's also
    // the team's, and the player's history starts with a capital "Goes" and no name.
    const std::string tail = "0-4 against the " + link(teams[0]) + ", ending his hitting streak at 20 games.";
    EXPECT_EQ(team_news(1), std::vector<std::string>{link(batter) + " goes " + tail});
    EXPECT_EQ(league_news(),
              std::vector<std::string>{link(teams[1]) + ": " + link(batter) + " goes " + tail});
    EXPECT_EQ(lines(TXT_FILE_PLAYER_HISTORY, batter->id), std::vector<std::string>{"Goes " + tail});
    // The streak goes on record when it ends, with its full 20 games, while the composer above was
    // told the same number before the streak was closed.
    EXPECT_EQ(accomplishments(), std::vector<std::string>{"17 " + id(batter) + " 20"});
    EXPECT_EQ(batter->morale_player_performance, 100); // -50, and +150 for the record
    EXPECT_EQ(batter->get_current_streak(1), 0);
}

TEST_F(EndOfGame, CareerMilestones)
{
    struct CASE
    {
        int16_t type;
        int16_t hits_before, hits;     // career hits before the game, hits in it
        int16_t hr_before;             // career home runs before; one in the game
        uint8_t wins_before;           // of the winning pitcher
        std::vector<std::string> told; // composer calls
        std::vector<std::string> kept; // "code value"
    };
    // A milestone has to be crossed in this game: 1998 + 3 hits pass 2000, but from 2000 on two
    // more are no news. Home runs and wins land exactly on 300 and 250. The same crossings in a
    // playoff game are neither told nor recorded.
    const std::vector<CASE> cases = {
        {GAME_TYPE_REGULAR_SEASON, 1998, 3, 299, 10, {"10 2000", "11 300"}, {"10 2000", "11 300"}},
        {GAME_TYPE_REGULAR_SEASON, 2000, 2, 150, 10, {}, {}},
        {GAME_TYPE_REGULAR_SEASON, 100, 2, 150, 249, {"14 250"}, {"14 250"}},
        {GAME_TYPE_PLAYOFF, 1998, 3, 299, 249, {}, {}},
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.type) + " " + std::to_string(c.hits_before));
        fresh();
        start(c.type);
        PLAYER* batter = hitter(1, SHORTSTOP);
        PLAYER* winner = starter(1);
        auto* past_batting = new BASIC_BATTING_STATS();
        past_batting->year = 2010;
        past_batting->league_id = 1;
        past_batting->split_id = 1;
        past_batting->h = c.hits_before;
        // For 299 this gives 43, which the block below replaces; for 150 it is the number itself.
        past_batting->hr = static_cast<uint8_t>(c.hr_before % 256);
        past_batting->ab = 9000;
        batter->yearly_batting_records.add(past_batting);
        if (c.hr_before >= 256) // the yearly count is 8-bit
        {
            // 299 home runs are split into 255 and 44 over two seasons. The copy's hits are set to
            // 0, or the 1998 would count twice.
            auto* more = new BASIC_BATTING_STATS(*past_batting);
            more->year = 2009;
            more->h = 0;
            more->hr = static_cast<uint8_t>(c.hr_before - 255);
            past_batting->hr = 255;
            batter->yearly_batting_records.add(more);
        }
        auto* past_pitching = new BASIC_PITCHING_STATS();
        past_pitching->year = 2010;
        past_pitching->league_id = 1;
        past_pitching->split_id = 1;
        // The game's win is not written anywhere by hand: the step adds it to the season line
        // itself, and 249 + 1 must then be seen as 250.
        past_pitching->w = c.wins_before;
        winner->yearly_pitching_records.add(past_pitching);
        bat(batter, 4, c.hits, 0, 0, 1, 1, 1);
        // Hits and home runs, unlike the win, do not reach the season line through the step, so
        // the test puts them there.
        if (batter->game_batting_record != nullptr) // this season's line holds the game
        {
            batter->game_batting_record->h = c.hits;
            batter->game_batting_record->hr = 1;
        }
        pitch(winner, 9, 0, 33, 6, 2, 5, 2);
        pitch(starter(0), 8, 0, 36, 10, 3, 4, 3);
        finish(2, 3, 9, winner, starter(0));

        std::vector<std::string> told;
        std::vector<std::string> kept;
        for (const std::string& t : c.told)
        {
            // Told entries starting with 14 belong to the winning pitcher, the rest to the batter.
            PLAYER* who = t.rfind("14", 0) == 0 ? winner : batter;
            told.push_back("milestone " + id(who) + " " + t);
            // Puts the player between code and value: "10 2000" becomes "10 ", the id and " 2000".
            kept.push_back(t.substr(0, 3) + id(who) + t.substr(2));
        }
        EXPECT_EQ(news.calls, told);
        EXPECT_EQ(accomplishments(), kept);
    }
}

// The career a milestone is measured by holds the league's lines of the season split and
// of none, however they are spread; lines of another league or split do not count.
TEST_F(EndOfGame, CareerMilestonesCountTheLinesOfTheLeague)
{
    struct PAST
    {
        int32_t league_id;
        uint8_t split_id;
        int16_t h;
    };
    struct CASE
    {
        const char* name;
        std::vector<PAST> past; // career hits before a two-hit game
        bool reached;           // the 2000th hit
    };
    // 1998 and the two hits of the game make exactly 2000, in one line or in two. In the last case
    // the league's own count stops at 1999, and the other league's 500 would carry it over if they
    // were counted.
    const std::vector<CASE> cases = {
        {"no split", {{1, 0, 1998}}, true},
        {"spread over splits 0 and 1", {{1, 0, 1000}, {1, 1, 998}}, true},
        {"another league's", {{2, 1, 1998}}, false},
        {"a split against one hand", {{1, 2, 1998}}, false},
        {"short of it with another league's", {{1, 1, 1997}, {2, 1, 500}}, false},
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.name);
        fresh();
        start(GAME_TYPE_REGULAR_SEASON);
        PLAYER* batter = hitter(1, SHORTSTOP);
        int16_t year = 2010;
        for (const PAST& past : c.past)
        {
            auto* line = new BASIC_BATTING_STATS();
            // Each line gets a year of its own, 2010 and then 2009, so two lines of one league are
            // not the same season.
            line->year = year--;
            line->league_id = past.league_id;
            line->split_id = past.split_id;
            line->h = past.h;
            line->ab = 9000;
            batter->yearly_batting_records.add(line);
        }
        bat(batter, 4, 2, 0, 0, 0, 0, 0);
        if (batter->game_batting_record != nullptr) // this season's line holds the game
            batter->game_batting_record->h = 2;
        pitch(starter(1), 9, 0, 33, 6, 2, 5, 2);
        pitch(starter(0), 8, 0, 36, 10, 3, 4, 3);
        finish(2, 3, 9, starter(1), starter(0));
        const std::vector<std::string> told =
            c.reached ? std::vector<std::string>{"milestone " + id(batter) + " 10 2000"}
                      : std::vector<std::string>{};
        EXPECT_EQ(news.calls, told);
    }
}

TEST_F(EndOfGame, SavesAndStrikeoutsMilestonesAreKeptWithoutNews)
{
    start(GAME_TYPE_REGULAR_SEASON);
    PLAYER* winner = starter(1);
    PLAYER* closer = bring_in(1, pitcher(1, CLOSER));
    closer->game.game_save_opportunity[1] = 1;
    for (PLAYER* p : {winner, closer})
    {
        auto* past = new BASIC_PITCHING_STATS();
        past->year = 2010;
        past->league_id = 1;
        past->split_id = 1;
        // 250 and, from the earlier season below, 249 make 499, which no single 8-bit season could
        // hold. The save of this game is the 500th.
        past->s = p == closer ? 250 : 0;
        past->k = p == winner ? 2995 : 0;
        p->yearly_pitching_records.add(past);
        if (p == closer) // 8-bit saves: 499 in two seasons
        {
            auto* earlier = new BASIC_PITCHING_STATS(*past);
            earlier->year = 2009;
            earlier->s = 249;
            p->yearly_pitching_records.add(earlier);
        }
    }
    pitch(winner, 8, 0, 30, 5, 1, 7, 2);
    // 2995 + 7 passes 3000. The strikeouts have to be on the season line beforehand, while the
    // closer's save is added to his by the step.
    winner->game_pitching_record->k = 7; // this season holds the game
    pitch(closer, 1, 0, 3, 0, 0, 0, 0);
    pitch(starter(0), 8, 0, 36, 10, 3, 4, 3);
    finish(1, 3, 9, winner, starter(0));
    EXPECT_TRUE(news.calls.empty());
    // Both are recorded but no composer is called, unlike for wins, hits and home runs. The
    // closer's entry comes before the winner's.
    EXPECT_EQ(accomplishments(),
              (std::vector<std::string>{"16 " + id(closer) + " 500", "15 " + id(winner) + " 3000"}));
}

TEST_F(EndOfGame, PlayerOfTheGameAndNoDecision)
{
    // A complete-game winner of 9 innings, 1 run and 10 strikeouts against a batter of 3
    // hits, 2 runs, 4 RBI and a home run (3 + 1 + 4 + 0.7): the better score is chosen,
    // an equal one keeps the visitors' player.
    struct CASE
    {
        int16_t hits_allowed;
        double pitcher_score;
        bool pitcher_chosen;
        bool visitor_as_good; // a visiting batter with the same line
    };
    // With 5 hits the pitcher's 8.8 just beats the batter's 8.7; with 10 he falls to 7.8. In the
    // last case both batters have 8.7 and the visitor must be kept.
    const CASE cases[] = {{5, 9 - 1.2 - 1.0 + 1.0 + 1.0, true, false},
                          {10, 9 - 1.2 - 2.0 + 1.0 + 1.0, false, false},
                          {10, 9 - 1.2 - 2.0 + 1.0 + 1.0, false, true}};
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.hits_allowed);
        fresh();
        start(GAME_TYPE_REGULAR_SEASON);
        PLAYER* winner = starter(1);
        PLAYER* batter = hitter(1, THIRD_BASE);
        pitch(winner, 9, 0, 34, c.hits_allowed, 1, 10, 2);
        pitch(starter(0), 8, 0, 36, 10, 5, 4, 3);
        bat(batter, 4, 3, 0, 0, 1, 2, 4);
        PLAYER* visitor = hitter(0, LEFT_FIELD);
        // Without this the visitor's line stays empty and he is no rival.
        if (c.visitor_as_good)
            bat(visitor, 4, 3, 0, 0, 1, 2, 4);
        finish(1, 5, 9, winner, starter(0));
        EXPECT_NEAR(winner->game.game_score, c.pitcher_score, 1e-9);
        EXPECT_NEAR(batter->game.game_score, 8.7, 1e-9);
        EXPECT_EQ(game->player_of_the_game, c.pitcher_chosen ? winner : c.visitor_as_good ? visitor : batter);
        EXPECT_TRUE(hooks.errors.empty());
    }

    // Without a pitcher of record nothing at all is settled.
    fresh();
    start(GAME_TYPE_REGULAR_SEASON);
    pitch(starter(1), 9, 0, 34, 5, 1, 10, 2);
    // A missing candidate at the start stops the whole step: one error, no loss, no player of the
    // game. That differs from a winner taken away by the five-inning rule, after which the rest
    // still runs.
    finish(1, 5, 9, nullptr, starter(0));
    EXPECT_EQ(hooks.errors, std::vector<std::string>{"No winning or losing pitcher!"});
    EXPECT_EQ(starter(0)->game_pitching_line->l, 0);
    EXPECT_EQ(scheduled->losing_pitcher, 0);
    EXPECT_EQ(game->player_of_the_game, nullptr);
}

// Whole seeded games: every game leaves one win and one loss on the season lines, with
// its decisions on the scheduled game, a save only where one was recorded, and a player
// of the game.
TEST_F(EndOfGame, SeededGamesSettleOneWinAndOneLoss)
{
    make_league_average(*this);
    league->rules_active_roster_limit = 26;
    int32_t saves = 0;
    for (uint32_t seed = 1; seed <= 60; ++seed)
    {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        // The same scheduled game is played sixty times. The season lines are left to pile up,
        // which is why the totals at the end are compared with 60.
        unplay_scheduled_game();
        // Reset by hand, so a save left over from the seed before cannot be counted for a game
        // that had none.
        scheduled->winning_pitcher = scheduled->losing_pitcher = scheduled->save_pitcher = 0;
        seed_random_generator(seed);
        play_scheduled_game(scheduled);
        ASSERT_TRUE(hooks.errors.empty()) << hooks.errors[0];
        // The winning side from the score: 1 if the home team has more runs, otherwise 0.
        const int32_t w = scheduled->runs1 > scheduled->runs0 ? 1 : 0;
        const PLAYER* winner = database->get_player(scheduled->winning_pitcher);
        const PLAYER* loser = database->get_player(scheduled->losing_pitcher);
        ASSERT_NE(winner, nullptr);
        ASSERT_NE(loser, nullptr);
        EXPECT_EQ(winner->team_id, teams[w]->team_id);
        EXPECT_EQ(loser->team_id, teams[1 - w]->team_id);
        if (scheduled->save_pitcher != 0)
        {
            ++saves;
            EXPECT_EQ(database->get_player(scheduled->save_pitcher)->team_id, teams[w]->team_id);
            EXPECT_NE(scheduled->save_pitcher, scheduled->winning_pitcher);
        }
    }
    int32_t wins = 0;
    int32_t losses = 0;
    int32_t recorded_saves = 0;
    for (TEAM* team : teams)
        for (const int32_t player_id : team->roster)
            if (PLAYER* player = player_id > 0 ? database->get_player(player_id) : nullptr)
            {
                // Refills the working totals the next three lines read, so it has to come first
                // for each player.
                player->total_career_pitching_stats(1, 1, 0);
                wins += player->pitching_stats.w;
                losses += player->pitching_stats.l;
                recorded_saves += player->pitching_stats.s;
            }
    EXPECT_EQ(wins, 60);
    EXPECT_EQ(losses, 60);
    EXPECT_EQ(recorded_saves, saves);
    // Without at least one save in the sixty games, the comparison above would pass with 0 on both
    // sides and prove nothing.
    EXPECT_GT(saves, 0);
}
} // namespace

// A pitcher's streak kinds are updated from one look at his list: an update that ends one
// kind and drops a streak of it leaves the other kinds' streaks, and another league's,
// as they were.
TEST_F(EndOfGame, PitchingStreaksOfEveryKindInOneGame)
{
    fresh();
    start(GAME_TYPE_REGULAR_SEASON);
    PLAYER* winner = starter(1);
    PLAYER* loser = starter(0);
    const auto add = [](PLAYER* p, int32_t league, uint8_t kind, uint8_t length, uint8_t ended)
    {
        auto* s = new PLAYER_STREAK();
        s->league_id = league;
        s->kind = kind;
        s->length = length;
        s->ended = ended;
        p->streaks.add(s);
    };
    // The loser's running winning streak is shorter than his best, so it goes; his
    // undefeated run ends and stays as his best; a losing streak starts.
    add(loser, 2, STREAK_LOSING, 2, 0);
    add(loser, 1, STREAK_WINNING, 5, 1);
    add(loser, 1, STREAK_WINNING, 3, 0);
    add(loser, 1, STREAK_UNDEFEATED, 4, 0);
    // The winner's losing streak ends and drops the shorter one before it.
    add(winner, 1, STREAK_LOSING, 1, 1);
    add(winner, 1, STREAK_LOSING, 2, 0);
    add(winner, 1, STREAK_WINNING, 1, 0);
    // Both of his running streaks grow by one, 1 to 2 and 6 to 7, though the dropped losing streak
    // shifts their places in the list.
    add(winner, 1, STREAK_UNDEFEATED, 6, 0);
    pitch(winner, 9, 0, 33, 6, 2, 5, 2);
    pitch(loser, 8, 0, 36, 10, 3, 4, 3);
    finish(2, 3, 9, winner, loser);

    const auto listed = [](const PLAYER* p)
    {
        std::vector<std::string> found;
        for (int32_t i = 0; i < p->streaks.count; ++i)
        {
            const auto* s = static_cast<const PLAYER_STREAK*>(p->streaks.items[i]);
            // One streak as "league:kind:length", with " ended" after a closed one, so a single
            // comparison covers everything the updates may touch.
            found.push_back(std::to_string(s->league_id) + ":" + std::to_string(s->kind) + ":" +
                            std::to_string(s->length) + (s->ended ? " ended" : ""));
        }
        // The order in the list is not what is tested, so both sides are sorted. The expected
        // lists need it too, as their order depends on the numbers of the kinds.
        std::sort(found.begin(), found.end());
        return found;
    };
    const std::string winning = std::to_string(STREAK_WINNING);
    const std::string losing = std::to_string(STREAK_LOSING);
    const std::string undefeated = std::to_string(STREAK_UNDEFEATED);
    // Four before and four after: the winning streak of 3 is gone and the new losing streak has
    // come. The winner goes from four to three, as he loses one and starts none.
    std::vector<std::string> loser_expected = {"1:" + winning + ":5 ended", "1:" + undefeated + ":4 ended",
                                               "1:" + losing + ":1", "2:" + losing + ":2"};
    std::vector<std::string> winner_expected = {"1:" + losing + ":2 ended", "1:" + winning + ":2",
                                                "1:" + undefeated + ":7"};
    std::sort(loser_expected.begin(), loser_expected.end());
    std::sort(winner_expected.begin(), winner_expected.end());
    EXPECT_EQ(listed(loser), loser_expected);
    EXPECT_EQ(listed(winner), winner_expected);
}
