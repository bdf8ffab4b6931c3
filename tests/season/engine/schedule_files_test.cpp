// Schedule files: every message the importer gives, what an accepted file does to the
// league's dates and all-star game, and an export that reads back unchanged.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "season/engine/schedule_export.h"
#include "season/engine/schedule_importer.h"
#include "season/engine/schedule_parser.h"
#include "tests/season/engine/schedule_league_fixture.h"

using namespace schedule_fixture;

namespace
{
// A 4-team league of 6 games a team: code ILN_BGY_G6_T4_C_.
const std::string HEADER = "type=\"ILN_BGY_G6_T4_C_\" inter_league=\"0\" balanced_games=\"1\" games_per_team=\"6\"";

// Each game must bring its own line end, as game() does. An empty games string gives a well-formed
// file without a game, which the importer refuses like a file it cannot read.
std::string schedule_text(const std::string& header, const std::string& games)
{
    return "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<SCHEDULE " + header + ">\n<GAMES>\n" + games +
           "</GAMES>\n</SCHEDULE>\n";
}

// The attributes go in as they stand, so a test can leave some out, write them in capitals or give
// values out of range.
std::string game(const std::string& attributes)
{
    return "<GAME " + attributes + " />\n";
}
} // namespace

class ScheduleFiles : public ScheduleLeague
{
  protected:
    // A sub_league of -1 imports for the whole league, otherwise the file's team numbers count
    // within that sub-league. Each call uses a new importer, which is gone on return, so its error
    // text is copied out into error when the caller wants it.
    bool import(const std::string& name, int16_t sub_league = -1, int32_t league_id = LEAGUE_ID,
                std::string* error = nullptr)
    {
        SCHEDULE_IMPORTER importer(league_id, sub_league, schedules_folder(), name.c_str());
        const bool ok = importer.import();
        if (error != nullptr)
            *error = importer.get_error_text().c_str();
        return ok;
    }
};

TEST(ScheduleNumbers, DecimalWithSignKeepsTheLowSixteenBits)
{
    // Reading skips leading blanks, takes a sign and stops at the first character that is no
    // digit, so "+3x9" is 3 and "abc" is 0. Larger numbers wrap to sixteen bits: 65537 is 65536 +
    // 1 and gives 1, while 32768 sets just the sign bit and gives -32768.
    const struct
    {
        const char* text;
        int16_t value;
    } cases[] = {{"12", 12}, {"  -7", -7}, {"+3x9", 3}, {"abc", 0}, {"", 0}, {"65537", 1}, {"32768", -32768}};
    for (const auto& c : cases)
        EXPECT_EQ(read_schedule_number(c.text), c.value) << c.text;
    // However long the digits run, nothing overflows.
    EXPECT_EQ(read_schedule_number("1000000000000000000065536"), 0);
}

TEST_F(ScheduleFiles, EachProblemGivesItsMessageAndChangesNothing)
{
    build({{4}}, 6);
    // An unplayed game is what an accepted file would replace, so it is the one to lose if a
    // refusal came after the deletion.
    add_game(team_id(0, 0, 0), team_id(0, 0, 1), date_of(10, 4, 2010));
    const std::string good = game("day=\"1\" time=\"1905\" away=\"1\" home=\"2\"");
    // Team 3 is away on all seven days, one game more than the league's 6. Its opponents alternate
    // between teams 2 and 1, which play 4 and 3 games, so team 3 is the one that goes over the
    // limit.
    std::string crowded;
    for (int32_t day = 1; day <= 7; ++day)
        crowded += game("day=\"" + std::to_string(day) + "\" away=\"3\" home=\"" + std::to_string(1 + day % 2) + "\"");
    const struct
    {
        const char* file;
        // Left empty, no file is written, and the import meets a name that does not exist.
        std::string text;
        int32_t league_id;
        // The whole text is compared, so a case also fixes which check speaks first. In
        // "away0.lsdl" a good game comes before the bad one, and still nothing of the file may be
        // imported.
        std::string message;
    } cases[] = {
        {"missing.lsdl", "", LEAGUE_ID, "Error while parsing the file."},
        {"no_games.lsdl", schedule_text(HEADER, ""), LEAGUE_ID, "Error while parsing the file."},
        {"league.lsdl", schedule_text(HEADER, good), 999, "Invalid league ID."},
        {"games.lsdl",
         schedule_text("type=\"ILN_BGY_G6_T4_C_\" inter_league=\"0\" balanced_games=\"1\" games_per_team=\"8\"", good),
         LEAGUE_ID,
         "The number of 'Games Per Team' is 8. This does not match the number in your league settings, which is 6."},
        {"balanced.lsdl",
         schedule_text("type=\"ILN_BGY_G6_T4_C_\" inter_league=\"0\" balanced_games=\"0\" games_per_team=\"6\"", good),
         LEAGUE_ID, "The loaded schedule has a different setting for 'Balanced Games' as the current league."},
        {"interleague.lsdl",
         schedule_text("type=\"ILN_BGY_G6_T4_C_\" inter_league=\"1\" balanced_games=\"1\" games_per_team=\"6\"", good),
         LEAGUE_ID, "The loaded schedule has a different setting for 'Interleague' as the current league."},
        {"no_type.lsdl", schedule_text("inter_league=\"0\" balanced_games=\"1\" games_per_team=\"6\"", good),
         LEAGUE_ID, "The loaded schedule has a different structure as the current league."},
        {"month.lsdl", schedule_text(HEADER + " start_day=\"5\"", good), LEAGUE_ID,
         "The parameter start_month in the loaded schedule is invalid!"},
        {"day.lsdl", schedule_text(HEADER + " start_month=\"4\"", good), LEAGUE_ID,
         "The parameter start_day in the loaded schedule is invalid!"},
        {"april31.lsdl", schedule_text(HEADER + " start_day=\"31\" start_month=\"4\"", good), LEAGUE_ID,
         "The parameter start_day in the loaded schedule is invalid for the given month!"},
        {"teams.lsdl", schedule_text(HEADER, game("day=\"1\" time=\"1905\" away=\"5\" home=\"2\"")), LEAGUE_ID,
         "The greatest team ID in the schedule file is greater than the number of teams in your league or sub "
         "league."},
        {"away0.lsdl", schedule_text(HEADER, good + game("day=\"2\" time=\"1905\" away=\"0\" home=\"2\"")),
         LEAGUE_ID, "Error importing schedule file 'away0.lsdl' - Team ID must not be less than 1"},
        {"home0.lsdl", schedule_text(HEADER, game("day=\"1\" time=\"1905\" away=\"1\" home=\"0\"")), LEAGUE_ID,
         "Error importing schedule file 'home0.lsdl' - Team ID must not be less than 1"},
        {"early.lsdl", schedule_text(HEADER, game("day=\"1\" time=\"-1\" away=\"1\" home=\"2\"")), LEAGUE_ID,
         "Error importing schedule file 'early.lsdl' - Time must be greater than or equal to 0"},
        {"late.lsdl", schedule_text(HEADER, game("day=\"1\" time=\"2400\" away=\"1\" home=\"2\"")), LEAGUE_ID,
         "Error importing schedule file 'late.lsdl' - Time must not be greater than 2359"},
        {"type_low.lsdl", schedule_text(HEADER, game("day=\"1\" away=\"1\" home=\"2\" type=\"-1\"")), LEAGUE_ID,
         "Error importing schedule file 'type_low.lsdl' - Game type must not be less than 0"},
        {"type_high.lsdl", schedule_text(HEADER, game("day=\"1\" away=\"1\" home=\"2\" type=\"5\"")), LEAGUE_ID,
         "Error importing schedule file 'type_high.lsdl' - Game type must not be greater than 4"},
        {"day0.lsdl", schedule_text(HEADER, game("day=\"0\" away=\"1\" home=\"2\"")), LEAGUE_ID,
         "Error importing schedule file 'day0.lsdl' - Game day must not be less than 1"},
        // Games that do not fit the league, whatever the header claims: a team with more
        // games than the league plays, and a day more than a year after the opening.
        {"crowded.lsdl", schedule_text(HEADER, crowded), LEAGUE_ID,
         "Error importing schedule file 'crowded.lsdl' - Team 3 plays more than the 6 games per team of the league"},
        {"after_season.lsdl", schedule_text(HEADER, good + game("day=\"367\" away=\"1\" home=\"2\"")),
         LEAGUE_ID,
         "Error importing schedule file 'after_season.lsdl' - Game day 367 lies outside the season (a season lasts "
         "at most 366 days from its opening day)"},
    };
    const auto before = game_keys();
    for (const auto& c : cases)
    {
        if (!c.text.empty())
            write_schedule(c.file, c.text);
        std::string error;
        EXPECT_FALSE(import(c.file, -1, c.league_id, &error)) << c.file;
        EXPECT_EQ(error, c.message) << c.file;
        EXPECT_EQ(game_keys(), before) << c.file;
        // Some of the refused headers carry a start day or month of their own; the league's
        // opening day must not have moved to it.
        EXPECT_EQ(league->start_date.get_day(), 5) << c.file;
    }
    // These refusals are told through the importer's error text alone and must not reach the
    // general error hook as well.
    EXPECT_TRUE(hooks.errors.empty());
}

TEST_F(ScheduleFiles, AcceptedFileReplacesUnplayedGamesAndDatesThemFromTheStart)
{
    build({{4}}, 6);
    const int32_t a = team_id(0, 0, 0), b = team_id(0, 0, 1), c = team_id(0, 0, 2), d = team_id(0, 0, 3);
    add_game(a, b, date_of(10, 4, 2010), 0, true);   // played: stays
    add_game(c, d, date_of(11, 4, 2010));             // replaced
    add_game(c, d, date_of(1, 3, 2010), 2);           // spring game: deleted
    // The second game writes DAY and Time in mixed case: attribute names are matched without
    // regard to case. The file holds far fewer games than the 6 a team in its header, which is no
    // reason to refuse it.
    write_schedule("ok.lsdl", schedule_text(HEADER, game("day=\"1\" time=\"1305\" away=\"1\" home=\"2\"") +
                                                        game("DAY=\"3\" Time=\"1905\" away=\"3\" home=\"4\"")));
    ASSERT_TRUE(import("ok.lsdl"));
    // A key is home, away, day, month, year, time and type. Day 1 is the start date itself, so the
    // file's games fall on 5 April and, for day 3, on 7 April; team 2 at home is club b. The first
    // key is the played game that stayed.
    const std::vector<GAME_KEY> expected = {
        {a, b, 10, 4, 2010, 1905, 0}, {b, a, 5, 4, 2010, 1305, 0}, {d, c, 7, 4, 2010, 1905, 0}};
    auto keys = game_keys();
    // Both lists are sorted because new games may take the slots of deleted ones, so their order
    // in the world does not follow the file.
    std::sort(keys.begin(), keys.end());
    auto want = expected;
    std::sort(want.begin(), want.end());
    EXPECT_EQ(keys, want);
}

TEST_F(ScheduleFiles, StartDateRules)
{
    // start_date 5 April 2010 is a Monday; the world's date is 1 March 2010.
    const struct
    {
        // Weekdays count from Sunday as 1, so 4 moves the start from Monday to Wednesday 7 April
        // and 6 to Friday 9 April; 9 is no weekday and is ignored. With both attributes given,
        // start_day_of_week decides: 2 is Monday, and the start stays.
        const char* header;
        // Needed for a start day and month in the file to take effect: with it the opening moves
        // to 2 April, without it the league keeps 5 April. Month 13 is ignored even when adjusting
        // is on.
        bool auto_adjust;
        // When this lies past the league's start, as 20 April does, the season opens on the day
        // after it, 21 April.
        CALENDAR_DATE world_date;
        CALENDAR_DATE expected_start;
    } cases[] = {
        {"", true, date_of(1, 3, 2010), date_of(5, 4, 2010)},
        {" start_day_of_week=\"4\"", true, date_of(1, 3, 2010), date_of(7, 4, 2010)},
        {" start_day_of_week=\"9\"", true, date_of(1, 3, 2010), date_of(5, 4, 2010)},
        {" preferred_start_day=\"6\"", true, date_of(1, 3, 2010), date_of(9, 4, 2010)},
        {" start_day_of_week=\"2\" preferred_start_day=\"6\"", true, date_of(1, 3, 2010), date_of(5, 4, 2010)},
        {" start_day=\"2\" start_month=\"4\"", true, date_of(1, 3, 2010), date_of(2, 4, 2010)},
        {" start_day=\"2\" start_month=\"4\"", false, date_of(1, 3, 2010), date_of(5, 4, 2010)},
        {" start_day=\"31\" start_month=\"13\"", true, date_of(1, 3, 2010), date_of(5, 4, 2010)},
        {"", true, date_of(20, 4, 2010), date_of(21, 4, 2010)},
    };
    for (const auto& c : cases)
    {
        fresh();
        build({{4}}, 6);
        db->world->date = c.world_date;
        league->rules_schedule_auto_adjust_dates = c.auto_adjust;
        write_schedule("start.lsdl", schedule_text(HEADER + c.header, game("day=\"1\" away=\"1\" home=\"2\"")));
        ASSERT_TRUE(import("start.lsdl")) << c.header;
        EXPECT_EQ(league->start_date.get_day(), c.expected_start.get_day()) << c.header;
        EXPECT_EQ(league->start_date.get_month(), c.expected_start.get_month()) << c.header;
        ASSERT_EQ(games(0).size(), 1u);
        // The file's game is on day 1, so its date must equal the new start. This shows that the
        // start is settled before the games are dated.
        EXPECT_EQ(games(0).back()->get_date().get_day(), c.expected_start.get_day()) << c.header;
    }
}

TEST_F(ScheduleFiles, AllStarDayAndBreak)
{
    // 20 games a team, start Monday 5 April 2010, games on days 1, 9, 10 and 12.
    const std::string twenty = "type=\"ILN_BGY_G20_T4_C_\" inter_league=\"0\" balanced_games=\"1\" "
                               "games_per_team=\"20\"";
    // Counted from 5 April, days 1, 9, 10 and 12 fall on the 5th, 13th, 14th and 16th. A 3-day
    // break from the 12th pushes the last three to the 16th, 17th and 19th and leaves the opening
    // game alone.
    const std::string days = game("day=\"1\" away=\"1\" home=\"2\"") + game("day=\"9\" away=\"1\" home=\"2\"") +
                             game("day=\"10\" away=\"1\" home=\"2\"") + game("day=\"12\" away=\"1\" home=\"2\"");
    const struct
    {
        std::string extra_header;
        std::string extra_games;
        bool auto_adjust;
        // Whether the league still has an all-star game after the import. It is switched on before
        // each case, and a file with allstar_game_day 0 switches it off.
        bool expected_game;
        // A day given in the file is counted like a game day: day 10 is 5 + 9 = 14 April, and the
        // all-star game on day 8 is 12 April.
        int expected_day; // of April; 0 no date
        std::vector<int> game_days;
    } cases[] = {
        // No day: the Tuesday after mid-season (5 + 12/2 - 1 = 10 April, Monday 12, Tuesday 13)
        // and a 3-day break from the 12th.
        {"", "", true, true, 13, {5, 16, 17, 19}},
        // Day 10 given: that date, no break.
        {" allstar_game_day=\"10\"", "", true, true, 14, {5, 13, 14, 16}},
        // Day 11 is too near the end (20 - 9): read as 20 / 2 + 2 = 12.
        {" allstar_game_day=\"11\"", "", true, true, 16, {5, 13, 14, 16}},
        {" allstar_game_day=\"0\"", "", true, false, 0, {5, 13, 14, 16}},
        // Without auto-adjusting a day leaves the date open: the default date, no break.
        {" allstar_game_day=\"10\"", "", false, true, 13, {5, 13, 14, 16}},
        // The format's all-star GAME (teams 0) only sets the date.
        {"", game("day=\"8\" away=\"0\" home=\"0\" type=\"4\""), true, true, 12, {5, 13, 14, 16}},
    };
    for (const auto& c : cases)
    {
        fresh();
        build({{4}}, 20);
        league->allstar_game = true;
        league->rules_schedule_auto_adjust_dates = c.auto_adjust;
        write_schedule("star.lsdl", schedule_text(twenty + c.extra_header, days + c.extra_games));
        ASSERT_TRUE(import("star.lsdl")) << c.extra_header << c.extra_games;
        EXPECT_EQ(league->allstar_game, c.expected_game) << c.extra_header << c.extra_games;
        EXPECT_EQ(league->allstar_date.get_day(), c.expected_day) << c.extra_header << c.extra_games;
        std::vector<int> days_seen;
        // The list covers type 0 games, so an all-star game wrongly stored as a season game would
        // add a fifth day here.
        for (const SCHEDULED_GAME* g : games(0))
            days_seen.push_back(g->day);
        std::sort(days_seen.begin(), days_seen.end());
        EXPECT_EQ(days_seen, c.game_days) << c.extra_header << c.extra_games;
    }
}

TEST_F(ScheduleFiles, SubLeagueScopeNumbersOnlyItsOwnTeams)
{
    // Sub-league 1 has three teams and sub-league 0 has two. Number 3 in the file is therefore the
    // third club of sub-league 1, and number 1 is its first, not the first club of the league.
    build({{2}, {3}}, 6);
    write_schedule("sub.lsdl",
                   schedule_text("type=\"ILN_BGY_G6_T3_C_\" inter_league=\"0\" balanced_games=\"1\" "
                                 "games_per_team=\"6\"",
                                 game("day=\"1\" away=\"1\" home=\"3\"")));
    std::string error;
    ASSERT_TRUE(import("sub.lsdl", 1, LEAGUE_ID, &error)) << error;
    ASSERT_EQ(games().size(), 1u);
    EXPECT_EQ(games()[0]->away_team, team_id(1, 0, 0));
    EXPECT_EQ(games()[0]->home_team, team_id(1, 0, 2));
}

TEST_F(ScheduleFiles, BrokenXmlKeepsTheGamesReadBeforeTheError)
{
    build({{4}}, 6);
    // Two complete games stand before the damage, and the third tag is never closed. By default
    // the import succeeds with those two and reports the parsing error through the hook.
    write_schedule("broken.lsdl", "<SCHEDULE " + HEADER + "><GAMES>" + game("day=\"1\" away=\"1\" home=\"2\"") +
                                      game("day=\"2\" away=\"3\" home=\"4\"") + "<GAME day=\"3\" <<<");
    EXPECT_TRUE(import("broken.lsdl"));
    EXPECT_EQ(games().size(), 2u);
    ASSERT_EQ(hooks.errors.size(), 1u);
    EXPECT_EQ(hooks.errors[0], "XML parsing error");
}

// A generated schedule of 200,000 games (10 MB): each game once looked through the whole
// schedule for a free slot, 46 s for this file in the optimised build. Deleted slots are
// still taken first, smallest first, as one game at a time would take them.
TEST_F(ScheduleFiles, AWholeFileRequiredRefusesBrokenXmlAndKeepsTheSchedule)
{
    build({{4}}, 6);
    write_schedule("good.lsdl", "<SCHEDULE " + HEADER + "><GAMES>" + game("day=\"1\" away=\"1\" home=\"2\"") +
                                    "</GAMES></SCHEDULE>");
    ASSERT_TRUE(import("good.lsdl"));
    ASSERT_EQ(games().size(), 1u);
    write_schedule("broken.lsdl", "<SCHEDULE " + HEADER + "><GAMES>" + game("day=\"1\" away=\"1\" home=\"2\"") +
                                      game("day=\"2\" away=\"3\" home=\"4\"") + "<GAME day=\"3\" <<<");
    // The importer is used directly because the import() helper gives no access to
    // require_whole_file, which has to be set before the import runs.
    SCHEDULE_IMPORTER importer(LEAGUE_ID, -1, schedules_folder(), "broken.lsdl");
    importer.require_whole_file(true);
    EXPECT_FALSE(importer.import());
    EXPECT_NE(std::string(importer.get_error_text().c_str()).find("Error while parsing the file."), std::string::npos);
    // One game, not two and not none: the readable games of the broken file were not taken over,
    // and the old schedule was not deleted first.
    ASSERT_EQ(games().size(), 1u);
    EXPECT_EQ(games()[0]->home_team, team_id(0, 0, 1));
}

TEST_F(ScheduleFiles, LargeScheduleImportsInLinearTime)
{
    // 200,000 games that fit the league: 20 clubs of 20,000 games a team, 80 rounds a
    // day over 250 days of the season.
    constexpr int32_t teams = 20;
    constexpr int32_t season_days = 250;
    constexpr int32_t rounds = 80;
    // The number of rounds in the season, 250 * 80 = 20,000. A team plays once in each round, so
    // it is also the games per team, and 20,000 * 20 / 2 gives the 200,000 games.
    constexpr int32_t days = season_days * rounds;
    build({{teams}}, days);
    // Three games are laid out in slots 0 to 2: played, deleted, played. The import may reuse slot
    // 1 but has to leave its neighbours where they are.
    SCHEDULED_GAME* first = add_game(team_id(0, 0, 0), team_id(0, 0, 1), date_of(10, 4, 2010), 0, true);
    add_game(team_id(0, 0, 2), team_id(0, 0, 3), date_of(11, 4, 2010))->deleted = 1;
    add_game(team_id(0, 0, 2), team_id(0, 0, 3), date_of(12, 4, 2010), 0, true);
    std::string games_text;
    // Room for about 48 characters a game, so the text does not have to be copied again and again
    // as it grows. The figure is an estimate; a longer text still works.
    games_text.reserve(static_cast<size_t>(days) * teams / 2 * 48);
    for (int32_t round = 1; round <= days; ++round)
        for (int32_t pair = 0; pair < teams / 2; ++pair)
        {
            // Eighty rounds share a day: rounds 1 to 80 are day 1, round 81 opens day 2 and round
            // 20,000 falls on day 250.
            const int32_t day = 1 + (round - 1) / rounds;
            // Within a round the pairs take neighbouring numbers round a circle of 20, so each
            // team appears once. Round 1 starts with team 2 at team 3 and ends with team 20 at
            // team 1.
            const int32_t away = 1 + (pair * 2 + round) % teams;
            const int32_t home = 1 + (pair * 2 + 1 + round) % teams;
            games_text += "<GAME day=\"" + std::to_string(day) + "\" time=\"1905\" away=\"" + std::to_string(away) +
                          "\" home=\"" + std::to_string(home) + "\" />\n";
        }
    write_schedule("large.lsdl", schedule_text("type=\"" + std::string(league->get_schedule_file_code(-1).c_str()) +
                                                   "\" inter_league=\"0\" balanced_games=\"1\" games_per_team=\"" +
                                                   std::to_string(days) + "\"",
                                               games_text));
    // The clock starts after the text has been built and written, so it measures reading, checking
    // and storing the games.
    const auto started = std::chrono::steady_clock::now();
    std::string error;
    ASSERT_TRUE(import("large.lsdl", -1, LEAGUE_ID, &error)) << error;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    EXPECT_LT(seconds, 20.0);
    std::printf("[ timing ] 200,000-game schedule imported in %.2f s\n", seconds);

    const PTRARRAY& list = db->world->scheduled_games;
    // Three slots were there, and one of the 200,000 games goes into the deleted one, so the list
    // grows by 199,999 to 200,002.
    ASSERT_EQ(list.count, 3 + days * teams / 2 - 1);
    EXPECT_EQ(list.items[0], first);
    const auto* reused = static_cast<const SCHEDULED_GAME*>(list.items[1]);
    EXPECT_EQ(reused->game_id, 2);
    EXPECT_FALSE(reused->deleted);
    // The first game has pair 0 and round 1, so its home number is 1 + (0 + 1 + 1) % 20 = 3, the
    // third club.
    EXPECT_EQ(reused->home_team, team_id(0, 0, 2)) << "the file's first game takes the deleted slot";
    // A game's id is its slot plus one. This has to hold for reused and for appended slots alike.
    for (int32_t i = 0; i < list.count; ++i)
        ASSERT_EQ(static_cast<const SCHEDULED_GAME*>(list.items[i])->game_id, i + 1);
}

// A world.dat with more games than the world holds does not load again: the import that
// would make one is refused, and the games stay as they were.
TEST_F(ScheduleFiles, ScheduleBeyondWhatTheWorldHoldsIsRefused)
{
    build({{4}}, 6);
    add_game(team_id(0, 0, 2), team_id(0, 0, 3), date_of(11, 4, 2010))->deleted = 1;
    const auto before = game_keys();
    PTRARRAY& list = db->world->scheduled_games;
    // Empty slots up to three short of the limit (the deleted game counts as room).
    const int32_t filled = WORLD_MAX_SCHEDULED_GAMES - 3;
    // The zeroed block stands for empty slots. It replaces the array's own storage, so it comes
    // from the C allocator, to match the std::free of the old block below.
    void** slots = static_cast<void**>(std::calloc(static_cast<size_t>(filled), sizeof(void*)));
    ASSERT_NE(slots, nullptr);
    // The deleted game has to move over before the old block is freed, or the list would lose it.
    slots[0] = list.items[0];
    std::free(list.items);
    list.items = slots;
    // Capacity and count are equal, so the list has no spare room and must grow for the next game
    // it appends.
    list.capacity = list.count = filled;
    // Each game has a one-digit day, so the five pieces are equally long. Cutting the text to four
    // fifths further down therefore ends exactly after the fourth game.
    std::string five;
    for (int32_t day = 1; day <= 5; ++day)
        five += game("day=\"" + std::to_string(day) + "\" away=\"1\" home=\"2\"");
    write_schedule("five.lsdl", schedule_text(HEADER, five));
    std::string error;
    EXPECT_FALSE(import("five.lsdl", -1, LEAGUE_ID, &error));
    EXPECT_EQ(error, "Error importing schedule file 'five.lsdl' - The schedule has more games than the world can hold "
                     "(10000000)");
    // Four of the five games would have fitted. The count shows that none was appended before the
    // limit was noticed.
    EXPECT_EQ(list.count, filled);
    EXPECT_EQ(game_keys(), before);

    // Four fit: three empty places and the deleted game's.
    write_schedule("four.lsdl", schedule_text(HEADER, five.substr(0, five.size() / 5 * 4)));
    EXPECT_TRUE(import("four.lsdl", -1, LEAGUE_ID, &error)) << error;
    // The four games use up the deleted slot and the last three places, so the list ends exactly
    // at the limit, which is still allowed.
    EXPECT_EQ(list.count, WORLD_MAX_SCHEDULED_GAMES);
}

TEST_F(ScheduleFiles, ExternalEntitiesAreNeverRead)
{
    build({{4}}, 6);
    // A usable game next to the schedule file. If the entity were followed, the schedule would
    // hold this game and the import would succeed; left unread, the file has no games and is
    // refused with the usual message.
    write_schedule("outside.xml", game("day=\"1\" away=\"1\" home=\"2\""));
    write_schedule("entity.lsdl", "<?xml version=\"1.0\"?>\n<!DOCTYPE SCHEDULE [<!ENTITY games SYSTEM "
                                  "\"outside.xml\">]>\n<SCHEDULE " +
                                      HEADER + "><GAMES>&games;</GAMES></SCHEDULE>\n");
    std::string error;
    EXPECT_FALSE(import("entity.lsdl", -1, LEAGUE_ID, &error));
    EXPECT_EQ(error, "Error while parsing the file.");
    EXPECT_TRUE(games().empty());
}

TEST_F(ScheduleFiles, EntityExpansionStaysBounded)
{
    build({{4}}, 6);
    // Each entity repeats the one before it ten times. From the ten characters of a0, a9 would
    // grow to ten thousand million, so a parser that expanded it in full would run out of time or
    // memory.
    std::string dtd = "<!DOCTYPE SCHEDULE [<!ENTITY a0 \"xxxxxxxxxx\">";
    for (int i = 1; i < 10; ++i)
        dtd += "<!ENTITY a" + std::to_string(i) + " \"" + [&] {
            // Ten references to the entity of the level below, so that a1 is built from a0, a2
            // from a1 and so on up to a9.
            std::string s;
            for (int k = 0; k < 10; ++k)
                s += "&a" + std::to_string(i - 1) + ";";
            return s;
        }() + "\">";
    dtd += "]>";
    // The reference sits in an attribute of the SCHEDULE tag, so it is met before the game is
    // read. With no game read before the error, the import fails instead of keeping a part of the
    // file.
    write_schedule("laughs.lsdl", "<?xml version=\"1.0\"?>\n" + dtd + "<SCHEDULE " + HEADER + " type2=\"&a9;\">" +
                                      game("day=\"1\" away=\"1\" home=\"2\"") + "</SCHEDULE>");
    EXPECT_FALSE(import("laughs.lsdl"));
    EXPECT_TRUE(games().empty());
    EXPECT_EQ(hooks.errors.size(), 1u);
}

TEST_F(ScheduleFiles, ExportReadsBackUnchangedWhenNamesSortAgainstIds)
{
    // Within each division the names sort the opposite way to the ids.
    build({{3, 2}, {3}}, 10, {"Zulu", "Yankee", "Xray", "Whiskey", "Victor", "Uniform", "Tango", "Sierra"});
    league->rules_schedule_typical_series = 2;
    league->allstar_game = true;
    league->rules_schedule_force_start_day = true;
    // The value 2 is Monday, the weekday of the start date, so the import finds the start already
    // right and does not move the season.
    league->rules_schedule_preferred_start_day = 2; // start_date is a Monday
    ASSERT_TRUE(db->world->generate_schedule(LEAGUE_ID, 10, league->start_date, 2, true, false, 0, false));
    const auto before = game_keys();
    // Copied here because the import may set the league's date anew, and the two are compared at
    // the end.
    const CALENDAR_DATE allstar = league->allstar_date;
    // Two empty schedules would also compare equal, so there must be games for the round trip to
    // mean anything.
    ASSERT_FALSE(before.empty());

    FOLDER folder = schedules_folder();
    ASSERT_TRUE(export_schedule(LEAGUE_ID, &folder, "mine.lsdl"));
    const std::string text = kwel_test::read_file(schedules_path() + "/mine.lsdl");
    // A forced start day is written as preferred_start_day, and start_day_of_week is left out; on
    // import the latter would take precedence.
    EXPECT_NE(text.find("preferred_start_day=\"2\""), std::string::npos);
    EXPECT_EQ(text.find("start_day_of_week"), std::string::npos);

    // Switched off so that the check after the import proves that the file itself turns the
    // setting on again.
    league->rules_schedule_force_start_day = false;
    std::string error;
    ASSERT_TRUE(import("mine.lsdl", -1, LEAGUE_ID, &error)) << error;
    // Compared without sorting, so the order of the games has to survive too. Export and import
    // must number the clubs by the same rule: if one went by name and the other by id, clubs would
    // change places here.
    EXPECT_EQ(game_keys(), before);
    EXPECT_TRUE(league->rules_schedule_force_start_day);
    EXPECT_EQ(league->allstar_date.get_day(), allstar.get_day());
    EXPECT_EQ(league->allstar_date.get_month(), allstar.get_month());
    EXPECT_TRUE(hooks.errors.empty());
}

TEST_F(ScheduleFiles, ExportDayNumbersAndProblems)
{
    build({{2}}, 6);
    const int32_t a = team_id(0, 0, 0), b = team_id(0, 0, 1);
    add_game(a, b, date_of(26, 3, 2010), 2); // ten days before the start
    add_game(b, a, date_of(5, 4, 2010));
    // Dated the day after the start, this game would be written as day 2, so the search for that
    // day below shows it was left out. The export still succeeds and reports the club through the
    // error hook.
    add_game(b, 9999, date_of(6, 4, 2010)); // a team in no division: left out
    FOLDER folder = schedules_folder();
    ASSERT_TRUE(export_schedule(LEAGUE_ID, &folder, "days.lsdl"));
    const std::string text = kwel_test::read_file(schedules_path() + "/days.lsdl");
    // The game lies ten days before day 1, which makes -9; a year of 365 days is added and gives
    // 356. Type 2 is written out, while the season game below has no type attribute.
    EXPECT_NE(text.find("<GAME day=\"356\" time=\"1905\" away=\"2\" home=\"1\" type=\"2\" />"), std::string::npos)
        << text;
    EXPECT_NE(text.find("<GAME day=\"1\" time=\"1905\" away=\"1\" home=\"2\" />"), std::string::npos) << text;
    EXPECT_EQ(text.find("day=\"2\""), std::string::npos) << text;
    EXPECT_EQ(hooks.errors, std::vector<std::string>{"export_schedule - could not find team id"});

    hooks.errors.clear();
    EXPECT_FALSE(export_schedule(999, &folder, "x.lsdl"));
    EXPECT_FALSE(export_schedule(LEAGUE_ID, nullptr, "x.lsdl"));
    EXPECT_FALSE(export_schedule(LEAGUE_ID, &folder, ""));
    // The folder in this name does not exist, so creating the file fails. The arguments themselves
    // pass the earlier checks, which is why the message differs from the three before.
    EXPECT_FALSE(export_schedule(LEAGUE_ID, &folder, "no/such/folder.lsdl"));
    EXPECT_EQ(hooks.errors, (std::vector<std::string>{"export_schedule - invalid league_id",
                                                      "export_schedule - invalid path",
                                                      "export_schedule - invalid file name",
                                                      "export_schedule - could not create text file"}));
}
