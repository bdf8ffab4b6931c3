/*
 * Calls the composers of game feat news directly and compares what each leaves behind: one mail
 * message, sometimes a league accomplishment, a morale change and a line added to the team log,
 * the league log and the player's history. SetUp registers a short text per category number and
 * fills one batting and one pitching line, so an expected string shows both which text was picked
 * and which figures filled it. Tests that need other figures change those lines, the clubs or the
 * yearly records before they call a composer. The last test leaves the composers aside and checks
 * the plate-appearance sentence they put into batting bodies.
 */
#include <string>
#include <vector>

#include "model/database/league_accomplishment.h"
#include "model/players/player_ratings.h"
#include "news_fixture.h"
#include "season/news/game_feat_news.h"

namespace game_feat_news_test
{
using news_fixture::ATLANTIC;
using news_fixture::PACIFIC;
using news_fixture::SEASON;

// The logs hold finished HTML anchors, while message bodies hold tags such as <J. Abel:player#1>,
// so these three constants fit only the log and history expectations.
const std::string JOE = "<a href=\"../players/player_1.html\">J. Abel</a>";
const std::string BETA = "<a href=\"../teams/team_2.html\">Beta Bees</a>";
const std::string ALPHA = "<a href=\"../teams/team_1.html\">Alpha Ants</a>";
// A log line starts with the day as eight digits and a tab. The constant has to agree with the
// date the fixture gives the world.
const std::string DAY = "20100615\t";

// Subjects quote the working totals, bodies the objects; the summary quotes the season.
class GameFeatNewsTest : public news_fixture::NewsTest
{
  protected:
    void SetUp() override
    {
        // The base has to run first: the lines below use the player, the league records and the
        // text engine it prepares.
        NewsTest::SetUp();
        // With 9 innings and 12 strikeouts on the pitching line, category 373 gives "S373 9 12";
        // the number in front tells a wrong text from a wrong figure.
        for (int32_t category : {373, 375, 23, 651})
            set_text(category, ("S" + std::to_string(category) + " [%pitching ip] [%pitching k]").c_str());
        // The second club and the league must both be handed to the text, or "Beta" and "Atlantic
        // League" would not appear in a pitching body.
        for (int32_t category : {374, 376, 22, 650})
            set_text(category, ("B" + std::to_string(category) + " [%team#2name] [%league name]").c_str());
        for (int32_t category : {25, 380, 381, 378, 653})
            set_text(category, ("S" + std::to_string(category) + " [%batting h]-[%batting ab]").c_str());
        // The batting composers fill the league token with a single space, so the expected "Beta
        // /" has two: one from this text and one from the token. [%string] takes the
        // plate-appearance sentence.
        for (int32_t category : {24, 379, 382, 377, 652})
            set_text(category, ("B" + std::to_string(category) + " [%team#2name] [%league name]/[%string]").c_str());
        set_text(92, "SEASON [%batting g] G");
        set_text(93, "SEASON [%pitching g] GP");
        // Thirty games in the season against one in the game's line: a summary showing 1 would
        // mean that the working totals were not switched back to the season.
        add_batting_year(player, SEASON, 30);
        add_pitching_year(player, SEASON, 30, 180);

        // The figures need not fit the feat, because the composers are called directly. With two
        // home runs, post_three_home_run_news still writes "three home runs", while
        // post_multi_home_run_news prints the 2.
        batting_line.ab = 5;
        batting_line.h = 4;
        batting_line.d = 1;
        batting_line.hr = 2;
        batting_line.r = 3;
        batting_line.rbi = 5;
        batting_line.sb = 2;
        batting_line.g = 1;
        pitching_line.ip = 9;
        // No hits allowed makes the shutout line read "0-hit". The one walk shows up in the
        // no-hitter and shutout lines; the perfect game's wording has no place for it.
        pitching_line.ha = 0;
        pitching_line.k = 12;
        pitching_line.bb = 1;
        pitching_line.g = 1;
        add_plate_appearance(PA_RESULT_HOME_RUN, 2, 1);
    }

    // Returns what was added to a log. If the old text is no longer the exact start of the new
    // one, the marker comes back instead, so a composer that replaces or reorders older lines
    // fails the comparison.
    std::string appended(const std::string& before, const std::string& after) const
    {
        return after.compare(0, before.size(), before) == 0 ? after.substr(before.size()) : "<rewritten>";
    }
};

using COMPOSER = void (*)(PLAYER*, TEAM*, TEAM*, GAME*);

// One composer with the traces it must leave. The pitching flag decides the player's position and
// role, the summary text and which season total is checked at the end.
struct FEAT_CASE
{
    const char* what;
    COMPOSER composer;
    bool pitching;
    const char* subject;
    const char* body; // before the summary
    uint8_t accomplishment; // 0: none
    // Compared with value2 to value5 of the record, and not read when accomplishment is 0. The
    // no-hitter and the perfect game share type 5 and differ in the last value, 0 against 1.
    int16_t values[4];
    int32_t morale;
    // The league log repeats this sentence after the club's link and a colon. The history version
    // drops the player's link and starts with a capital.
    std::string news;
    std::string history;
};

// The rows share one fixture, so mail, records and logs pile up from row to row. Each row
// therefore notes the counts and texts before the call and checks only the growth.
TEST_F(GameFeatNewsTest, EachComposerPostsRecordsAndWritesInOrder)
{
    // Two runs batted in make it "two-run" and inning 1 becomes "1st", both from the plate
    // appearance added in SetUp.
    const std::string sentence = "<J. Abel:player#1> hit a two-run home run off <J. Baker:player#2> in the 1st.";
    const std::vector<FEAT_CASE> cases = {
        {"no-hitter", post_no_hitter_news, true, "S373 9 12", "B374 Beta Atlantic League", 5, {9, 1, 12, 0}, 300,
         JOE + " pitches a NO-HITTER against the " + BETA + " with 12 strikeouts and 1 BB allowed!",
         "Pitches a NO-HITTER against the " + BETA + " with 12 strikeouts and 1 BB allowed!"},
        {"perfect game", post_perfect_game_news, true, "S375 9 12", "B376 Beta Atlantic League", 5, {9, 1, 12, 1},
         350, JOE + " pitches a PERFECT GAME against the " + BETA + ", striking out 12 hitters!",
         "Pitches a PERFECT GAME against the " + BETA + ", striking out 12 hitters!"},
        {"shutout", post_shutout_news, true, "S23 9 12", "B22 Beta Atlantic League", 0, {}, 50,
         JOE + " pitches a 0-hit shutout against the " + BETA + " with 12 strikeouts and 1 BB allowed!",
         "Pitches a 0-hit shutout against the " + BETA + " with 12 strikeouts and 1 BB allowed!"},
        {"strikeouts", post_strikeout_game_news, true, "S651 9 12", "B650 Beta Atlantic League", 0, {}, 40,
         JOE + " strikes out 12 against the " + BETA + ".", "Strikes out 12 against the " + BETA + "."},
        {"three home runs", post_three_home_run_news, false, "S25 4-5", "B24 Beta  /", 1,
         {4, 5, 2, 5}, 50,
         JOE + " hits three home runs against the " + BETA + ", going 4-5 with 5 RBI and 3 runs scored!",
         "Hits three home runs against the " + BETA + ", going 4-5 with 5 RBI and 3 runs scored!"},
        {"four home runs", post_multi_home_run_news, false, "S380 4-5", "B379 Beta  /", 1, {4, 5, 2, 5}, 50,
         JOE + " hits 2 home runs against the " + BETA + ", going 4-5 with 5 RBI and 3 runs scored!",
         "Hits 2 home runs against the " + BETA + ", going 4-5 with 5 RBI and 3 runs scored!"},
        {"cycle", post_cycle_news, false, "S381 4-5", "B382 Beta  /", 4, {4, 5, 2, 5}, 150,
         JOE + " hits for the CYCLE, going 4-5 against the " + BETA + ", with 5 RBI and 3 runs scored.",
         "Hits for the CYCLE, going 4-5 against the " + BETA + ", with 5 RBI and 3 runs scored."},
        {"big hitting game", post_big_hitting_game_news, false, "S378 4-5", "B377 Beta  /", 0, {}, 50,
         JOE + " goes 4-5 against the " + BETA + ", with 1 2B, 2 HR, 5 RBI and 3 R.",
         "Goes 4-5 against the " + BETA + ", with 1 2B, 2 HR, 5 RBI and 3 R."},
        {"stolen bases (never chosen by a game, still complete)", post_stolen_base_news, false, "S653 4-5",
         "B652 Beta  /", 0, {}, 0, JOE + " steals 2 bases against the " + BETA + ".",
         "Steals 2 bases against the " + BETA + "."},
    };
    for (const FEAT_CASE& c : cases)
    {
        SCOPED_TRACE(c.what);
        player->position = c.pitching ? 1 : 7;
        player->role = c.pitching ? ROLE_STARTER : 0;
        // Morale starts from zero in each row, so the expected number is this composer's effect
        // alone.
        player->morale_player_performance = 0;
        const int32_t messages = database->messages.count;
        const int32_t accomplishments = atlantic->accomplishments.count;
        const std::string team_before = team_news();
        const std::string league_before = league_news();
        const std::string history_before = history();

        // The game is null in each row, so a composer has to manage without one; the date is
        // compared with the world's.
        c.composer(player, alpha, beta, nullptr);

        // Stops the test when no mail was added, since last_message would then return the previous
        // row's message.
        ASSERT_EQ(database->messages.count, messages + 1);
        const MAIL_MESSAGE* m = last_message();
        EXPECT_EQ(m->distribution, MAIL_DISTRIBUTION_NEWS);
        EXPECT_EQ(m->category, NEWS_CATEGORY_NETWORK);
        EXPECT_EQ(m->sender_type, SENDER_TYPE_NEWS_ITEM);
        EXPECT_EQ(m->owner_id, 1);
        EXPECT_EQ(m->human_manager_id, 0);
        EXPECT_EQ(m->action_id, 0);
        EXPECT_EQ(m->notify, 1);
        const CALENDAR_DATE& today = database->world->date;
        EXPECT_EQ(std::vector<int32_t>({m->date.get_day(), m->date.get_month(), m->date.get_year(),
                                        m->date.get_hour(), m->date.get_minute(), m->date.get_second()}),
                  std::vector<int32_t>({today.get_day(), today.get_month(), today.get_year(), today.get_hour(),
                                        today.get_minute(), today.get_second()}));
        // Unused slots must be zero. Among the clubs the player's own comes first and the opponent
        // second.
        EXPECT_EQ(std::vector<int32_t>(m->player_ids, m->player_ids + 5), std::vector<int32_t>({1, 0, 0, 0, 0}));
        EXPECT_EQ(std::vector<int32_t>(m->team_ids, m->team_ids + 5), std::vector<int32_t>({1, 2, 0, 0, 0}));
        EXPECT_EQ(m->league_ids[0], ATLANTIC);
        EXPECT_EQ(m->league_ids[1], ATLANTIC);
        EXPECT_EQ(std::string(m->subject.c_str()), c.subject);
        // Pitching texts have no [%string]. The stolen base composer supplies no sentence, which
        // leaves a single space, so its body ends in "/ " before the blank line.
        const std::string fifth = c.pitching ? "" : (c.composer == post_stolen_base_news ? " " : sentence);
        const std::string summary = c.pitching ? "SEASON 30 GP" : "SEASON 30 G";
        EXPECT_EQ(std::string(m->body.c_str()), std::string(c.body) + fifth + "\n\n" + summary);

        if (c.accomplishment == 0)
            EXPECT_EQ(atlantic->accomplishments.count, accomplishments);
        else
        {
            // The newest record is read at count - 1, so the count has to be confirmed before the
            // index is used.
            ASSERT_EQ(atlantic->accomplishments.count, accomplishments + 1);
            const auto* a = static_cast<const LEAGUE_ACCOMPLISHMENT*>(
                atlantic->accomplishments.items[atlantic->accomplishments.count - 1]);
            EXPECT_EQ(a->accomplishment_type, c.accomplishment);
            EXPECT_EQ(a->player_id, 1);
            EXPECT_EQ(a->team_id, 1);
            EXPECT_EQ(a->value1, SEASON);
            EXPECT_EQ(std::vector<int16_t>({a->value2, a->value3, a->value4, a->value5}),
                      std::vector<int16_t>(c.values, c.values + 4));
            EXPECT_EQ(a->value6, 2);
        }
        EXPECT_EQ(player->morale_player_performance, c.morale);
        EXPECT_EQ(appended(team_before, team_news()), DAY + c.news + "\n");
        EXPECT_EQ(appended(league_before, league_news()), DAY + ALPHA + ": " + c.news + "\n");
        EXPECT_EQ(appended(history_before, history()), DAY + c.history + "\n");
        // The summary came last: the working totals hold the season again.
        EXPECT_EQ(c.pitching ? player->pitching_stats.g : player->batting_stats.g, 30);
    }
}

// Extra-base hits that are zero drop out of the sentence: with d and t at 0 and hr at 3 it reads
// "with 3 HR, 5 RBI and 3 R". All rows have six at-bats, so it is the sixth hit that brings the
// record and raises morale from 50 to 100.
TEST_F(GameFeatNewsTest, BigHittingGamePiecesAndRecord)
{
    struct CASE
    {
        int16_t h;
        uint8_t d, t, hr;
        bool record;
        int32_t morale;
        std::string news;
    };
    const CASE cases[] = {
        {5, 0, 0, 0, false, 50, JOE + " goes 5-6 against the " + BETA + ", with 5 RBI and 3 R."},
        {6, 2, 1, 0, true, 100, JOE + " goes 6-6 against the " + BETA + ", with 2 2B, 1 3B, 5 RBI and 3 R."},
        {6, 0, 0, 3, true, 100, JOE + " goes 6-6 against the " + BETA + ", with 3 HR, 5 RBI and 3 R."},
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.h);
        batting_line.ab = 6;
        batting_line.h = c.h;
        batting_line.d = c.d;
        batting_line.t = c.t;
        batting_line.hr = c.hr;
        player->morale_player_performance = 0;
        const int32_t accomplishments = atlantic->accomplishments.count;
        const std::string before = team_news();
        post_big_hitting_game_news(player, alpha, beta, nullptr);
        EXPECT_EQ(appended(before, team_news()), DAY + c.news + "\n");
        EXPECT_EQ(atlantic->accomplishments.count, accomplishments + (c.record ? 1 : 0));
        EXPECT_EQ(player->morale_player_performance, c.morale);
    }
}

TEST_F(GameFeatNewsTest, OpponentOfAnotherLeagueIsTheSecondLeague)
{
    // Changed before the call, because the second league slot follows the opponent's league at the
    // time of posting.
    beta->league_id = PACIFIC;
    post_shutout_news(player, alpha, beta, nullptr);
    EXPECT_EQ(last_message()->league_ids[0], ATLANTIC);
    EXPECT_EQ(last_message()->league_ids[1], PACIFIC);
}

TEST_F(GameFeatNewsTest, TooFewGamesLeaveTheSummaryEmpty)
{
    // The 30 games from SetUp have to go first, or they would still give the player a summary.
    // Four games are too few, yet the body keeps the blank line that would have come before it.
    clear_yearly_records(player);
    add_batting_year(player, SEASON, 4);
    post_cycle_news(player, alpha, beta, nullptr);
    const std::string body = last_message()->body.c_str();
    EXPECT_EQ(body.substr(body.size() - 2), "\n\n");
}

// A name that looks like markup stays text everywhere it lands: the news line, the
// history line, the plate-appearance sentence and the body's tagged links.
TEST_F(GameFeatNewsTest, HostileNameIsEscapedEverywhere)
{
    // Put together, the two names contain an opening tag and the end of a link tag to player 9, so
    // an unescaped copy would show as bold or lead to the wrong player.
    player->set_first_name("<b>Bad", database);
    player->set_last_name("Guy:player#9>", database);
    // The two texts are set after this call so that they belong to the new engine. Between them
    // they place the name as plain text, as a link and inside the sentence.
    fresh_text_engine();
    set_text(381, "[%personname f l] cycles");
    set_text(382, "[%personlink] did it: [%string]");
    post_cycle_news(player, alpha, beta, nullptr);
    for (const std::string& text : {team_news(), league_news(), history()})
    {
        EXPECT_EQ(text.find("<b>"), std::string::npos) << text;
        EXPECT_EQ(text.find("#9>"), std::string::npos) << text;
    }
    // Tags turn into anchors only in the HTML form, so a link to player 9 has to be looked for
    // here and not in the stored body.
    const std::string html = last_message()->get_body_html().c_str();
    EXPECT_EQ(html.find("<b>"), std::string::npos) << html;
    EXPECT_EQ(html.find("player_9"), std::string::npos) << html;
    // Both tags of the body (the text engine's and the sentence's) still lead to him.
    const size_t first = html.find("player_1.html");
    // Must stop on failure: npos + 1 wraps to 0, and the second search would start from the front
    // again.
    ASSERT_NE(first, std::string::npos) << html;
    EXPECT_NE(html.find("player_1.html", first + 1), std::string::npos) << html;
}

TEST_F(GameFeatNewsTest, PlateAppearanceSentence)
{
    struct PA
    {
        uint8_t result, rbi, inning;
    };
    struct CASE
    {
        // An empty list gives a single space and not an empty text.
        std::vector<PA> pas;
        std::string expected;
    };
    const std::string joe = "<J. Abel:player#1> ";
    const std::string baker = "<J. Baker:player#2>";
    // The rows cover the joining words, a comma between phrases and "and" before the last, and the
    // ordinals that break the pattern: 11th, 12th and 13th, but 21st and 22nd. The pitcher is
    // named for home runs alone. One run batted in turns a walk into "walked in a run" but leaves
    // a ground out unchanged.
    const CASE cases[] = {
        {{}, " "},
        {{{PA_RESULT_SINGLE, 0, 1}}, joe + "singled in the 1st."},
        {{{PA_RESULT_WALK, 1, 3}, {PA_RESULT_GROUND_OUT, 1, 5}}, joe + "walked in a run in the 3rd and grounded out in the 5th."},
        {{{PA_RESULT_HOME_RUN, 4, 10}, {PA_RESULT_STRIKEOUT, 0, 11}, {PA_RESULT_FLY_OUT, 0, 12},
          {PA_RESULT_HIT_BY_PITCH, 0, 13}},
         joe + "hit a GRAND SLAM off " + baker +
             " in the 10th, struck out in the 11th, flied out in the 12th and was hit by a pitch in the 13th."},
        {{{PA_RESULT_DOUBLE, 3, 2}, {PA_RESULT_TRIPLE, 1, 4}, {PA_RESULT_HOME_RUN, 1, 21},
          {PA_RESULT_CATCHER_INTERFERENCE, 0, 22}},
         joe + "hit a three-run double in the 2nd, hit an RBI triple in the 4th, hit a solo-shot off " + baker +
             " in the 21st and reached via catchers interference in the 22nd."},
        // Combinations without a phrase keep the inning and the separator.
        {{{PA_RESULT_SINGLE, 4, 2}, {PA_RESULT_HOME_RUN, 0, 3}, {PA_RESULT_OTHER_OUT, 0, 9}},
         joe + " in the 2nd,  off " + baker + " in the 3rd and  in the 9th."},
    };
    for (const CASE& c : cases)
    {
        // Both lists keep their entries between rows; leftovers would appear as extra phrases in
        // the next sentence.
        player->game_plate_appearances.clear();
        plate_appearances.clear();
        for (const PA& pa : c.pas)
            add_plate_appearance(pa.result, pa.rbi, pa.inning);
        EXPECT_EQ(std::string(get_plate_appearances_string(player).c_str()), c.expected);
    }
}
} // namespace game_feat_news_test
