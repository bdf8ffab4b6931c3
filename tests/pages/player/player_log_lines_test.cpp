// The game logs', streak tables' and against-pitchers lines on small fixtures: running
// figures kept apart per level and game type, the result, decision and game score
// texts, skipped lines, the streak tables' order and words, the pitchers' order and
// club texts, and that the player's own lists keep their order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/individual_batting_stats.h"
#include "model/players/player.h"
#include "model/players/player_streak.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "pages/live_game/game_page.h"
#include "pages/player/player_page.h"
#include "pages/player/player_log_lines.h"
#include "pages/player/player_page_commands.h"
#include "platform/ptrarray.h"
#include "tests/model/fixtures/database_test_paths.h"

namespace player_log_lines_test
{
std::vector<std::string> column(const STAT_LINES& lines, size_t c)
{
    std::vector<std::string> out;
    for (size_t r = 1; r < lines.size(); ++r)
        out.push_back(c < lines[r].cells.size() ? lines[r].cells[c].text : "<none>");
    return out;
}

// Unlike column(), this works on one line at a time and takes the header as readily as a data row.
std::vector<std::string> row(const STAT_LINE& line)
{
    std::vector<std::string> out;
    for (const STAT_CELL& c : line.cells)
        out.push_back(c.text);
    return out;
}

// The four running rates at the end of a batting log line.
std::vector<std::string> rates(const STAT_LINE& line)
{
    // A line of fewer than four cells comes back whole, because all.end() - 4 would step before
    // its start; the failed comparison then prints what the line did hold.
    const std::vector<std::string> all = row(line);
    return all.size() >= 4 ? std::vector<std::string>(all.end() - 4, all.end()) : all;
}

// Fixture that puts a small database of its own behind the global db for each test: two leagues,
// the teams own and other, and one player whose lists the tests fill. The helpers write straight
// into that database, so they can run only between SetUp and TearDown. The builders get just the
// player's lists, so games, clubs and opponents have to be findable through db.
class LogLinesTest : public ::testing::Test
{
  protected:
    // Members are initialised in the order they are declared, before SetUp runs: the test paths
    // are registered before the database is constructed, and saved holds the earlier db before
    // SetUp replaces the pointer.
    database_test_paths::DATABASE_TEST_PATHS paths = database_test_paths::register_database_test_paths();
    DATABASE* saved = db;
    TEAM* own = nullptr;
    TEAM* other = nullptr;
    PLAYER* player = nullptr;

    void SetUp() override
    {
        db = new DATABASE("log_lines.lg");
        db->world = new WORLD();
        // The arguments are day, month, year: this is 15 July 2007. The streak test starts its
        // streaks on this same day.
        db->world->date.set_date(15, 7, 2007);
        // Only leagues 1 and 2 exist. The streak test relies on this when it uses league 7 as one
        // that cannot be found.
        for (int32_t id : {1, 2})
        {
            auto* league = new LEAGUE();
            league->league_id = id;
            league->name = id == 1 ? "Major League" : "Southern League";
            db->world->leagues.add(league);
        }
        own = add_team("Alpha", "ABC");
        other = add_team("Beta", "BET");
        player = add_player("Hitter", "Al", own);
    }
    void TearDown() override
    {
        // The test's database goes while db still points to it, and only then does the earlier
        // pointer return. Swapping the two lines would delete the earlier database and leave this
        // one behind.
        delete db;
        db = saved;
        database_test_paths::remove_database_test_paths();
    }
    // Every team joins league 1. The third name is always "Nick", so the full club name of other
    // reads "Beta Nick" in the pitcher tables.
    TEAM* add_team(const char* name, const char* abbr)
    {
        auto* team = new TEAM(name, abbr, "Nick");
        db->add_team(team, false);
        team->league_id = 1;
        return team;
    }
    PLAYER* add_player(const char* last, const char* first, TEAM* team)
    {
        auto* p = new PLAYER();
        db->add_player(p);
        p->set_first_name(first, db);
        p->set_last_name(last, db);
        // A null team gives team id 0, which the pitcher table is expected to show as "Free
        // Agent".
        p->team_id = team != nullptr ? team->team_id : 0;
        return p;
    }
    // A played game on the date; the own team at home or away; runs of own and other.
    SCHEDULED_GAME* add_game(int16_t type, bool home, int32_t own_runs, int32_t other_runs, uint8_t day = 12)
    {
        // Index 1 of the run and starter fields is the home side, index 0 the visitors. With home
        // false, own 1 and other 7, runs1 becomes 7 and runs0 becomes 1, and a test that makes the
        // player the starter must then set starter0. Runs are stored in eight bits, so scores have
        // to stay below 256.
        auto* game = new SCHEDULED_GAME();
        game->home_team = home ? own->team_id : other->team_id;
        game->away_team = home ? other->team_id : own->team_id;
        game->runs1 = static_cast<uint8_t>(home ? own_runs : other_runs);
        game->runs0 = static_cast<uint8_t>(home ? other_runs : own_runs);
        // Only the day differs between games, as all are in April 2030; a test that reads the date
        // column needs a different day for each game.
        game->day = day;
        game->month = 4;
        game->year = 2030;
        game->game_type = type;
        game->played = 1;
        db->world->add_scheduled_game(game);
        return game;
    }
    // Adds one game's batting line to the player. The game id is not checked, which lets a test
    // refer to a game that does not exist. Doubles are part of the hits: h 2 and d 1 mean a single
    // and a double, three total bases.
    BASIC_BATTING_STATS* batting_line(int32_t game_id, uint8_t level, int16_t ab, int16_t h, uint8_t d,
                                      int16_t bb)
    {
        auto* line = new BASIC_BATTING_STATS();
        line->game_id = game_id;
        line->team_id = own->team_id;
        line->level_id = level;
        line->ab = ab;
        line->h = h;
        line->d = d;
        line->bb = bb;
        line->g = 1;
        // The list holds the very object that is returned, so what a caller sets on it afterwards
        // is seen by the builder.
        player->game_batting_lines.add(line);
        return line;
    }
    // ip counts whole innings and ipf the outs beyond them, so 5 and 2 read "5.2". Decisions are
    // not parameters: callers set w, l, s or bs on the returned line.
    BASIC_PITCHING_STATS* pitching_line(int32_t game_id, int16_t ip, uint8_t ipf, int16_t ha, int16_t r,
                                        int16_t er, int16_t bb, int16_t k)
    {
        auto* line = new BASIC_PITCHING_STATS();
        line->game_id = game_id;
        line->team_id = own->team_id;
        line->level_id = 1;
        line->ip = ip;
        line->ipf = ipf;
        line->ha = ha;
        line->r = r;
        line->er = er;
        line->bb = bb;
        line->k = k;
        line->g = 1;
        player->game_pitching_lines.add(line);
        return line;
    }
};

TEST_F(LogLinesTest, BattingRunningFiguresRunApartByLevelAndGameTypeAndGoneGamesLeaveNoRow)
{
    // Two games of type 2 lie around one of type 0, so a single running total, or one restarted at
    // every change of type, would give wrong rates in the later rows.
    const SCHEDULED_GAME* spring = add_game(2, true, 5, 3, 1);
    const SCHEDULED_GAME* regular = add_game(0, false, 3, 3, 2);
    const SCHEDULED_GAME* spring_again = add_game(2, true, 1, 2, 3);
    const SCHEDULED_GAME* minors = add_game(0, true, 2, 1, 4);
    // A walk without an at-bat: AVG and SLG read ".000" and not blank, while OBP is 1 of 1, which
    // makes OPS 1.000 as well.
    batting_line(spring->game_id, 1, 0, 0, 0, 1);       // AB 0, BB 1
    batting_line(regular->game_id, 1, 4, 2, 1, 0);      // 2 for 4 with a double
    batting_line(9999, 1, 4, 4, 0, 0);                  // its game left the schedule
    // With the walk from the first game he has one hit in one at-bat and is on base twice in two,
    // so AVG, OBP and SLG are 1.000 and OPS 2.000.
    batting_line(spring_again->game_id, 1, 1, 1, 0, 0); // continues the spring figures
    batting_line(minors->game_id, 3, 1, 0, 0, 0);       // another level starts afresh
    batting_line(regular->game_id, 13, 3, 3, 0, 0);     // a level the table has no place for

    const STAT_LINES lines = build_batting_game_log_lines(player->game_batting_lines);
    // The header and four rows: of the six lines, the one with game 9999 and the one at level 13
    // are dropped.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0].cells.size(), 17u);
    EXPECT_EQ(lines[0].cells[0].text, "Date");
    EXPECT_STREQ(lines[0].cells[0].style, "GRID_TITLE");
    EXPECT_STREQ(lines[0].cells[16].style, "GRID_TITLE_SMALL_RIGHT");
    EXPECT_EQ(column(lines, 0), (std::vector<std::string>{"4/1/2030", "4/2/2030", "4/3/2030", "4/4/2030"}));
    EXPECT_EQ(column(lines, 1), (std::vector<std::string>{"BET", "@BET", "BET", "BET"}));
    // The score puts his own club's runs first, at home or away. Without other words given, the
    // 3-3 tie reads "Loss".
    EXPECT_EQ(column(lines, 2), (std::vector<std::string>{"Win, 5-3", "Loss, 3-3", "Loss, 1-2", "Win, 2-1"}));
    EXPECT_EQ(row(lines[1]),
              (std::vector<std::string>{"4/1/2030", "BET", "Win, 5-3", "0", "0", "0", "0", "0", "0", "0", "1",
                                        "0", "0", ".000", "1.000", ".000", "1.000"}));
    // 2 for 4 with a double: AVG and OBP .500, SLG 3/4 = .750, OPS 1.250. Had the walk from the
    // type 2 game been counted here, OBP would be 3/5 = .600.
    EXPECT_EQ(rates(lines[2]), (std::vector<std::string>{".500", ".500", ".750", "1.250"}));
    EXPECT_EQ(rates(lines[3]), (std::vector<std::string>{"1.000", "1.000", "1.000", "2.000"}));
    EXPECT_EQ(rates(lines[4]), (std::vector<std::string>{".000", ".000", ".000", ".000"}));

    // The opponent opens his team page, the result the game's box score on this page.
    const STAT_CELL& opp = lines[2].cells[1];
    EXPECT_EQ(opp.command, -1004);
    EXPECT_EQ(opp.value, other->team_id);
    EXPECT_FALSE(opp.to_page);
    const STAT_CELL& result = lines[2].cells[2];
    EXPECT_EQ(result.command, PLAYER_COMMAND_BOX_SCORE);
    // The value is the game's id and not the row's number, so dropped lines cannot shift the link
    // to another game.
    EXPECT_EQ(result.value, regular->game_id);
    EXPECT_TRUE(result.to_page);

    // The live game's views call a tie by its name.
    GAME_LOG_WORDS live;
    live.not_won = "Tie";
    EXPECT_EQ(build_batting_game_log_lines(player->game_batting_lines, live)[2].cells[2].text, "Tie, 3-3");
}

// Over a game the log calls a tie by its name while a loss stays a loss; the page's own
// log calls both a loss.
TEST_F(LogLinesTest, OverAGameATieIsNamedAndALossStaysALoss)
{
    const SCHEDULED_GAME* tie = add_game(0, false, 3, 3, 1);
    const SCHEDULED_GAME* loss = add_game(0, true, 1, 2, 2);
    const SCHEDULED_GAME* win = add_game(0, true, 4, 2, 3);
    for (const SCHEDULED_GAME* g : {tie, loss, win})
        batting_line(g->game_id, 1, 3, 1, 0, 0);
    const std::vector<std::string> page = {"Loss, 3-3", "Loss, 1-2", "Win, 4-2"};
    const std::vector<std::string> game = {"Tie, 3-3", "Loss, 1-2", "Win, 4-2"};
    // These words come from the options the live game page itself uses, so a change there shows up
    // here, unlike the words set by hand in the test above.
    const GAME_LOG_WORDS live = get_game_player_view_options().game_log;
    EXPECT_EQ(column(build_batting_game_log_lines(player->game_batting_lines), 2), page);
    EXPECT_EQ(column(build_batting_game_log_lines(player->game_batting_lines, live), 2), game);
    for (const SCHEDULED_GAME* g : {tie, loss, win})
        pitching_line(g->game_id, 1, 0, 0, 0, 0, 0, 0);
    // The batting and pitching logs have to word the results alike. The pitching lines hold an
    // inning and nothing else, since only the result column is compared.
    EXPECT_EQ(column(build_pitching_game_log_lines(player->game_pitching_lines, player->id, live), 2), game);
}

TEST_F(LogLinesTest, PitchingGameScoreDecisionAndEraFollowEachGameType)
{
    const int32_t me = player->id;
    // Types 1, 2 and 0 each keep a record and an ERA of their own. The five type 0 games add up in
    // the order their lines are added below.
    SCHEDULED_GAME* exhibition = add_game(1, true, 1, 6, 1);
    SCHEDULED_GAME* spring = add_game(2, false, 4, 2, 2);
    SCHEDULED_GAME* opener = add_game(0, true, 5, 1, 3);
    SCHEDULED_GAME* relief = add_game(0, true, 2, 4, 4);
    SCHEDULED_GAME* save = add_game(0, true, 3, 2, 5);
    SCHEDULED_GAME* blown = add_game(0, true, 6, 5, 6);
    SCHEDULED_GAME* short_start = add_game(0, false, 1, 7, 7);
    exhibition->starter1 = me; // no out, two earned runs: the ERA stays unformed
    spring->starter0 = me;
    spring->winning_pitcher = me;
    opener->starter1 = me;
    opener->winning_pitcher = me;
    // Another pitcher's id as the starter marks this as a relief appearance, so the game score
    // must be "-". The save and blown games name no starter and get the same.
    relief->starter1 = me + 100;
    save->save_pitcher = me;
    blown->winning_pitcher = me;
    short_start->starter0 = me;
    short_start->losing_pitcher = me;

    pitching_line(exhibition->game_id, 0, 0, 3, 2, 2, 1, 0);
    pitching_line(spring->game_id, 5, 2, 0, 2, 2, 0, 0)->w = 1;
    pitching_line(opener->game_id, 9, 0, 3, 1, 1, 1, 8)->w = 1;
    pitching_line(relief->game_id, 1, 0, 1, 0, 0, 0, 1)->bs = 1;
    pitching_line(save->game_id, 1, 0, 0, 0, 0, 0, 2)->s = 1;
    // A win and a blown save in one game check that both parts appear in one cell, the win first,
    // each with its own running count.
    BASIC_PITCHING_STATS* win_and_blown = pitching_line(blown->game_id, 2, 0, 2, 1, 1, 0, 1);
    win_and_blown->w = 1;
    win_and_blown->bs = 1;
    pitching_line(short_start->game_id, 2, 1, 5, 4, 3, 2, 1)->l = 1;

    const STAT_LINES lines = build_pitching_game_log_lines(player->game_pitching_lines, me);
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[0].cells[15].text, "DEC");
    EXPECT_EQ(column(lines, 3), (std::vector<std::string>{"0.0", "5.2", "9.0", "1.0", "1.0", "2.0", "2.1"}));
    // The expected scores add up as 50, plus outs, plus 2 for each whole inning above four (minus
    // 2 for each below), plus strikeouts, minus 2 per hit, 4 per earned run, 2 per unearned run
    // and 1 per walk. The last start, 2.1 innings: 50 + 7 - 4 + 1 - 10 - 12 - 2 - 2 = 28.
    EXPECT_EQ(column(lines, 14), (std::vector<std::string>{"27", "61", "84", "-", "-", "-", "28"}));
    // The type 0 record starts again at 1-0 after the type 2 win. Its blown saves count on across
    // games, so the second one reads "BS (2)" although a save lies between them.
    EXPECT_EQ(column(lines, 15), (std::vector<std::string>{"-", "W (1-0)", "W (1-0)", "BS (1)", "SV (1)",
                                                           "W (2-0), BS (2)", "L (2-1)"}));
    // Type 0 runs on: 1 earned run in 9 innings is 1.00, in 10 is 0.90, in 11 is 0.82; then 2 in
    // 13 is 1.38 and 5 in 15 1/3 is 2.93. The first row, with no out made, reads "0.00" and not an
    // infinite or invalid number.
    EXPECT_EQ(column(lines, 16),
              (std::vector<std::string>{"0.00", "3.18", "1.00", "0.90", "0.82", "1.38", "2.93"}));
    EXPECT_EQ(column(lines, 1)[1], "@BET");
}

TEST_F(LogLinesTest, StreakTablesOrderByLeagueAndKindAndLeaveTheStoredListAlone)
{
    // Adds one streak to the player. An end date is set only on an ended streak. The calls below
    // are deliberately out of order in league, kind and state, so that rows left in stored order
    // would fail.
    const auto add = [&](int32_t league, uint8_t kind, uint8_t length, bool ended)
    {
        auto* s = new PLAYER_STREAK();
        s->league_id = league;
        s->kind = kind;
        s->length = length;
        s->ended = ended ? 1 : 0;
        s->start_date.set_date(15, 7, 2007); // the world's today: still written as a date
        if (ended)
            s->end_date.set_date(2, 8, 2006);
        player->streaks.add(s);
        return s;
    };
    add(2, STREAK_SCORING, 1, false);
    add(1, STREAK_HITTING, 25, true);
    // A stored length of 0 is expected to read "1 Game", the same as a length of 1.
    add(1, STREAK_RBI, 0, false);
    add(1, STREAK_HITTING, 12, false);
    add(7, STREAK_HOME_RUN, 3, true); // its league is gone
    add(1, STREAK_WINNING, 1, false);
    add(1, STREAK_SAVES, 4, false);
    add(2, STREAK_LOSING, 6, true);
    // Copies the pointers, not the streaks, so the comparison at the end shows whether either
    // build reordered the player's own list.
    std::vector<void*> stored(player->streaks.items, player->streaks.items + player->streaks.count);

    // The flag picks the kinds: false gives the hitting streaks, true the pitching ones. Each
    // table leaves out the other's streaks, although all are in one list.
    const STAT_LINES hitting = build_streak_lines(player->streaks, false, db->world->date);
    std::vector<std::vector<std::string>> rows;
    for (const STAT_LINE& l : hitting)
        rows.push_back(row(l));
    const std::vector<std::vector<std::string>> expected = {
        {"ACTIVE STREAKS"},
        {"Streak Type", "Streak", "League", "Started"},
        {"Hitting Streak", "12 Games", "Major League", "07-15-2007"},
        {"RBI Streak", "1 Game", "Major League", "07-15-2007"},
        {"Scoring Streak", "1 Game", "Southern League", "07-15-2007"},
        {"ENDED STREAKS"},
        {"Streak Type", "Streak", "League", "Started", "Ended"},
        {"Hitting Streak", "25 Games", "Major League", "07-15-2007", "08-02-2006"},
        {"Home Run Streak", "3 Games", " ", "07-15-2007", "08-02-2006"},
    };
    EXPECT_EQ(rows, expected);
    // There is one number for each cell of the line: the title has a single cell, and the league
    // cell of a streak row carries 2 where the others carry 1.
    EXPECT_EQ(hitting[0].columns, (std::vector<int16_t>{1}));
    EXPECT_EQ(hitting[2].columns, (std::vector<int16_t>{1, 1, 2, 1}));
    EXPECT_EQ(hitting[7].columns, (std::vector<int16_t>{1, 1, 2, 1, 1}));

    // This table has a line holding a single space after the active title, which the hitting table
    // lacks. Saves are counted in opportunities, wins and losses in decisions, with the singular
    // for 1.
    const STAT_LINES pitching = build_streak_lines(player->streaks, true, db->world->date);
    // Joins the first two cells with a bar; a line of one cell stands without it, so titles and
    // rows can be told apart.
    std::vector<std::string> first_cells;
    for (const STAT_LINE& l : pitching)
        first_cells.push_back(l.cells[0].text + (l.cells.size() > 1 ? "|" + l.cells[1].text : ""));
    EXPECT_EQ(first_cells,
              (std::vector<std::string>{"ACTIVE STREAKS", " ", "Streak Type|Streak",
                                        "Saves Streak|4 Opportunities", "Winning Streak|1 Decision",
                                        "ENDED STREAKS", "Streak Type|Streak", "Losing Streak|6 Decisions"}));
    EXPECT_EQ(std::vector<void*>(player->streaks.items, player->streaks.items + player->streaks.count),
              stored);
}

TEST_F(LogLinesTest, AgainstPitchersByWholeNamesWithClubTextsAndTheStoredOrderKept)
{
    // "Smith" is the beginning of "Smithers", so the shorter name must come first, although
    // Smithers is added first and his first name sorts earlier.
    PLAYER* smithers = add_player("Smithers", "Al", other);
    PLAYER* smith = add_player("Smith", "Zed", nullptr); // a free agent
    // The accent is a single Latin-1 byte here, while the next test writes it in UTF-8. A hex
    // escape runs on through every following hex digit; it ends here only because "r" is not one.
    PLAYER* perez = add_player("P\xE9rez", "Bo", other);
    PLAYER* perez_plain = add_player("Perez", "Ann", own);
    perez_plain->retired = 1; // retired, still carrying his club's id
    const auto add = [&](int32_t id, uint8_t ab, uint8_t h, uint8_t hr)
    {
        auto* r = new INDIVIDUAL_BATTING_STATS();
        r->opponent_id = id;
        r->ab = ab;
        r->h = h;
        r->hr = hr;
        player->batter_vs_pitcher_records.add(r);
    };
    add(smithers->id, 7, 2, 1);
    add(424242, 3, 1, 0); // that pitcher is gone
    add(smith->id, 0, 0, 0);
    add(perez->id, 3, 1, 0);
    add(perez_plain->id, 4, 4, 2);
    std::vector<void*> stored(player->batter_vs_pitcher_records.items,
                              player->batter_vs_pitcher_records.items +
                                  player->batter_vs_pitcher_records.count);

    const STAT_LINES lines = build_batting_vs_pitcher_lines(player->batter_vs_pitcher_records);
    // The header and four rows: of the five records, the one whose pitcher cannot be found gives
    // no row.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(row(lines[0]), (std::vector<std::string>{"Opponent", "Current Team", "AB", "H", "HR", "AVG"}));
    // Ann comes before Bo although he was added first, so with last names that read alike the
    // first name decides before the id.
    EXPECT_EQ(row(lines[1]), (std::vector<std::string>{"Ann Perez", "Retired", "4", "4", "2", "1.000"}));
    EXPECT_EQ(row(lines[2]), (std::vector<std::string>{"Bo P\xE9rez", "Beta Nick", "3", "1", "0", ".333"}));
    // No at-bats leaves AVG empty, unlike the batting game log, where it reads ".000".
    EXPECT_EQ(row(lines[3]), (std::vector<std::string>{"Zed Smith", "Free Agent", "0", "0", "0", ""}));
    EXPECT_EQ(row(lines[4]), (std::vector<std::string>{"Al Smithers", "Beta Nick", "7", "2", "1", ".286"}));
    EXPECT_EQ(lines[1].cells[0].command, -1005);
    EXPECT_EQ(lines[1].cells[0].value, perez_plain->id);
    EXPECT_EQ(lines[1].cells[1].command, -1004); // a retired pitcher's club still opens
    EXPECT_EQ(lines[1].cells[1].value, own->team_id);
    EXPECT_EQ(lines[3].cells[1].command, 0); // a free agent's text is no link
    EXPECT_STREQ(lines[3].cells[1].style, "GRID_ENTRY_LEFT");
    EXPECT_EQ(
        std::vector<void*>(player->batter_vs_pitcher_records.items,
                           player->batter_vs_pitcher_records.items + player->batter_vs_pitcher_records.count),
        stored);
}

// Names sort with their accents read as the plain letters, by character code otherwise
// (capitals before small letters), then by id;
// over a game the list stops at its limit with one line that counts the rest (gone
// pitchers counted nowhere), while the page lists every pitcher.
TEST_F(LogLinesTest, AgainstPitchersAccentsReadPlainAndOverAGameTheListEndsWithACount)
{
    // Added in an order that differs from the sorted one. The two named "Al Baker" can be told
    // apart only by id, and "baker" must follow "Zeller" because a small b has a higher code than
    // a capital Z.
    PLAYER* zeller = add_player("Zeller", "Al", other);
    // Compared by its raw bytes, 0xC3 would place this name after all the others; read as a plain
    // A it comes first.
    PLAYER* alvarez = add_player("\xC3\x81lvarez", "Al", other); // UTF-8 capital A acute
    PLAYER* baker = add_player("Baker", "Al", other);
    PLAYER* twin_b = add_player("Baker", "Al", other);
    PLAYER* lower = add_player("baker", "Al", other);
    for (const PLAYER* p : {zeller, alvarez, baker, twin_b, lower})
    {
        auto* r = new INDIVIDUAL_BATTING_STATS();
        r->opponent_id = p->id;
        r->ab = 4;
        r->h = 1;
        player->batter_vs_pitcher_records.add(r);
    }
    auto* gone = new INDIVIDUAL_BATTING_STATS();
    gone->opponent_id = 515151;
    player->batter_vs_pitcher_records.add(gone);
    // Gives the first cell of each row, with "#" and the id where the cell links to a player. The
    // ids fix the order of the two Bakers, and the counting line has to come out bare, which shows
    // it is no player link.
    const auto firsts = [](const STAT_LINES& lines)
    {
        std::vector<std::string> out;
        for (size_t i = 1; i < lines.size(); ++i)
            out.push_back(lines[i].cells[0].text + (lines[i].cells[0].command == -1005
                                                        ? "#" + std::to_string(lines[i].cells[0].value)
                                                        : std::string()));
        return out;
    };
    const auto id = [](const PLAYER* p) { return "#" + std::to_string(p->id); };
    const std::vector<std::string> all = {"Al \xC3\x81lvarez" + id(alvarez), "Al Baker" + id(baker),
                                          "Al Baker" + id(twin_b), "Al Zeller" + id(zeller), "Al baker" + id(lower)};
    EXPECT_EQ(firsts(build_batting_vs_pitcher_lines(player->batter_vs_pitcher_records)), all);
    EXPECT_EQ(build_batting_vs_pitcher_lines(player->batter_vs_pitcher_records)[1].cells[5].text, ".250");
    // Limit 0 means no limit, and a limit equal to the five pitchers found adds no counting line.
    // With limit 3 the rest is 5 - 3 = 2; counting the sixth record, whose pitcher is gone, would
    // give 3.
    const struct
    {
        int32_t limit;
        std::vector<std::string> rows;
    } cases[] = {
        {0, all},
        {5, all},
        {3, {all[0], all[1], all[2], "... 2 more"}},
        {1, {all[0], "... 4 more"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(firsts(build_batting_vs_pitcher_lines(player->batter_vs_pitcher_records, c.limit)), c.rows)
            << c.limit;
    EXPECT_EQ(1024, get_game_player_view_options().max_pitcher_rows);
}

// The pitching log's edge rows as the screen over a game shows them: the game score of
// a short start and of a complete game, a fourth straight win as "W (4-0)", the first
// ERA over two innings and an out, and a reliever's game without a score.
TEST_F(LogLinesTest, PitchingLogEdgesGameScoreFourthWinAndFirstEra)
{
    const struct
    {
        // The order here is strikeouts, hits, earned runs, runs, walks, as get_game_score takes
        // them; pitching_line takes hits, runs, earned runs, walks, strikeouts. Values copied from
        // one to the other have to be rearranged. The first case adds up as 50 + 9 outs - 2 for
        // three innings + 3 - 4 - 1 = 55.
        int32_t ip, ipf, k, ha, er, r, bb, score;
    } scores[] = {{3, 0, 3, 2, 0, 0, 1, 55}, {9, 0, 8, 3, 1, 1, 1, 84}, {4, 0, 0, 0, 0, 0, 0, 62}, {0, 2, 0, 4, 3, 3, 2, 22}};
    for (const auto& c : scores)
        EXPECT_EQ(c.score, get_game_score(c.ip, c.ipf, c.k, c.ha, c.er, c.r, c.bb)) << c.ip << "." << c.ipf;
    const int32_t me = player->id;
    const GAME_LOG_WORDS live = get_game_player_view_options().game_log;
    for (uint8_t day = 1; day <= 4; ++day)
    {
        SCHEDULED_GAME* start = add_game(0, true, 5, 1, day);
        start->starter1 = me;
        start->winning_pitcher = me;
        // The first start is 2.1 innings with one earned run: 9 / (7/3) = 3.857, shown as "3.86",
        // and a score of 50 + 7 - 4 + 2 - 2 - 4 = 49. The other three starts are alike and score
        // 55 each.
        BASIC_PITCHING_STATS* line = day == 1 ? pitching_line(start->game_id, 2, 1, 1, 1, 1, 0, 2)
                                              : pitching_line(start->game_id, 3, 0, 2, 0, 0, 1, 3);
        line->w = 1;
    }
    SCHEDULED_GAME* relief = add_game(0, false, 2, 3, 5);
    // He pitches for the visitors here, so the starter to set is starter0; any id but his own
    // makes him a reliever.
    relief->starter0 = me + 1;
    pitching_line(relief->game_id, 1, 0, 0, 0, 0, 0, 1);
    const STAT_LINES lines = build_pitching_game_log_lines(player->game_pitching_lines, me, live);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(column(lines, 14), (std::vector<std::string>{"49", "55", "55", "55", "-"}));
    EXPECT_EQ(column(lines, 15), (std::vector<std::string>{"W (1-0)", "W (2-0)", "W (3-0)", "W (4-0)", "-"}));
    // column() has already dropped the header, so index 0 is the first game and index 4 the relief
    // appearance.
    EXPECT_EQ(column(lines, 16)[0], "3.86");
    EXPECT_EQ(column(lines, 2)[4], "Loss, 2-3");
}
} // namespace player_log_lines_test
