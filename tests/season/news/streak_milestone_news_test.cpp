/*
 * Checks the news composers for hitting streaks and career milestones by posting each item against
 * a small fixture world and reading back the newest message. One group of tests swaps the texts
 * for short tagged sentences, so a subject or body shows which category was picked and which
 * values filled it. The hook test then goes through the global hook table, silent until the
 * composers are installed. The last test loads the shipped English texts instead and looks for
 * missing categories and unreplaced tokens. Messages pile up in the database within a test, so
 * counts are taken before or across the posts.
 */
#include <string>
#include <vector>

#include "model/players/player_ratings.h"
#include "news_fixture.h"
#include "season/news/game_news_composers.h"
#include "season/news/streak_milestone_news.h"
#include "sim/playbyplay/game_news_hooks.h"
#include "season/news/game_feat_news.h"
#include "common/test_files.h"
#include "common/test_support.h"

namespace streak_milestone_news_test
{
using news_fixture::ATLANTIC;
using news_fixture::SEASON;

// Gives the composers a known player: two seasons of batting, one of pitching, one game line and
// two plate appearances. The expected strings in the tests are built from these numbers, so
// changing one here means changing them too.
class StreakMilestoneNewsTest : public news_fixture::NewsTest
{
  protected:
    void SetUp() override
    {
        NewsTest::SetUp();
        // S marks a subject and B a body, each followed by its category number. With a streak of
        // 23 and 2 hits in 4 at bats, category 657 comes out as "S657 23 2-4", so a wrong category
        // shows up directly in the failed comparison.
        for (int32_t category : {657, 655, 428, 433})
            set_text(category, ("S" + std::to_string(category) + " [%string] [%batting h]-[%batting ab]").c_str());
        set_text(431, "S431 [%string] [%pitching w] [%pitching k]");
        for (int32_t category : {656, 654, 429, 432, 430})
            set_text(category, ("B" + std::to_string(category) + " [%team#2name] [%string]").c_str());
        // These closing summaries carry a different label for season and career, so a body also
        // proves which totals were loaded: 30 games for the season, 150 + 30 = 180 for the career.
        set_text(92, "SEASON [%batting g] G");
        set_text(124, "CAREER [%batting g] G");
        set_text(126, "CAREER [%pitching ip] IP");
        add_batting_year(player, SEASON - 1, 150);
        add_batting_year(player, SEASON, 30);
        add_pitching_year(player, SEASON - 1, 30, 200);
        batting_line.ab = 4;
        batting_line.h = 2;
        batting_line.g = 1;
        pitching_line.w = 1;
        pitching_line.k = 7;
        // The last two arguments are the runs batted in and the inning: 0 and 1 give "singled in
        // the 1st", 1 and 3 give "an RBI double in the 3rd".
        add_plate_appearance(PA_RESULT_SINGLE, 0, 1);
        add_plate_appearance(PA_RESULT_DOUBLE, 1, 3);
    }

    void TearDown() override
    {
        // The hooks are global and outlive the fixture, so they are reset before the base class
        // takes its world down; otherwise composers installed by one test would still answer in
        // the next.
        install_game_news_hooks(nullptr);
        NewsTest::TearDown();
    }

    // Each call extends the streak by one game, so the argument is the length the news should
    // quote.
    void run_streak(int32_t games)
    {
        for (int32_t i = 0; i < games; ++i)
            player->update_streak(0, ATLANTIC, true);
    }

    // Checks the fields the streak and milestone items share. The second league slot is a
    // parameter because it differs: streak news repeats the player's league there, milestone news
    // leaves it 0.
    void expect_news_head(const MAIL_MESSAGE& m, int32_t second_league)
    {
        EXPECT_EQ(m.distribution, MAIL_DISTRIBUTION_NEWS);
        EXPECT_EQ(m.category, NEWS_CATEGORY_NETWORK);
        EXPECT_EQ(m.sender_type, SENDER_TYPE_NEWS_ITEM);
        EXPECT_EQ(m.owner_id, 1);
        EXPECT_EQ(m.human_manager_id, 0);
        EXPECT_EQ(m.action_id, 0);
        EXPECT_EQ(m.date.get_year(), 2010);
        // All five slots are compared, so a stray id in an unused one fails as well.
        EXPECT_EQ(std::vector<int32_t>(m.player_ids, m.player_ids + 5), std::vector<int32_t>({1, 0, 0, 0, 0}));
        EXPECT_EQ(std::vector<int32_t>(m.team_ids, m.team_ids + 5), std::vector<int32_t>({1, 2, 0, 0, 0}));
        EXPECT_EQ(m.league_ids[0], ATLANTIC);
        EXPECT_EQ(m.league_ids[1], second_league);
    }
};

TEST_F(StreakMilestoneNewsTest, EndedStreakToldWithItsLengthAndTheSeason)
{
    run_streak(23);
    post_hitting_streak_ended_news(player, alpha, beta, nullptr);
    const MAIL_MESSAGE* m = last_message();
    ASSERT_NE(m, nullptr);
    expect_news_head(*m, ATLANTIC);
    EXPECT_EQ(std::string(m->subject.c_str()), "S657 23 2-4");
    EXPECT_EQ(std::string(m->body.c_str()), "B656 Beta 23\n\nSEASON 30 G");
    EXPECT_EQ(player->batting_stats.g, 30); // the summary's season totals remain
}

TEST_F(StreakMilestoneNewsTest, ExtendedStreakAddsThePlateAppearances)
{
    run_streak(25);
    post_hitting_streak_extended_news(player, alpha, beta, nullptr);
    const MAIL_MESSAGE* m = last_message();
    ASSERT_NE(m, nullptr);
    expect_news_head(*m, ATLANTIC);
    EXPECT_EQ(std::string(m->subject.c_str()), "S655 25 2-4");
    EXPECT_EQ(std::string(m->body.c_str()),
              "B654 Beta 25\n<J. Abel:player#1> singled in the 1st and hit an RBI double in the 3rd.\n\nSEASON 30 G");
}

TEST_F(StreakMilestoneNewsTest, MilestoneKinds)
{
    struct CASE
    {
        int32_t kind;
        // Handed to the composer and quoted back through [%string] in subject and body.
        int32_t milestone;
        const char* subject; // nullptr: no news for that kind
        const char* body;
    };
    const CASE cases[] = {
        {MILESTONE_CAREER_HITS, 2000, "S428 2000 2-4", "B429 Beta 2000\n\nCAREER 180 G"},
        {MILESTONE_CAREER_HOME_RUNS, 300, "S433 300 2-4", "B432 Beta 300\n\nCAREER 180 G"},
        // Wins: the pitching tokens quote this game (one win), the career its innings.
        {MILESTONE_CAREER_WINS, 200, "S431 200 1 7", "B430 Beta 200\n\nCAREER 200 IP"},
        {12, 1000, nullptr, nullptr},
        {16, 500, nullptr, nullptr},
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.kind);
        // The wins case needs a starting pitcher; the others reset position and role, since the
        // same player is carried from case to case.
        player->position = c.kind == MILESTONE_CAREER_WINS ? 1 : 7;
        player->role = c.kind == MILESTONE_CAREER_WINS ? ROLE_STARTER : 0;
        const int32_t before = database->messages.count;
        post_career_milestone_news(c.kind, player, alpha, beta, nullptr, c.milestone);
        if (c.subject == nullptr)
        {
            EXPECT_EQ(database->messages.count, before);
            continue;
        }
        // Must stop the test on failure: with no new message, last_message() would return the
        // previous case's item and the comparisons below would mislead.
        ASSERT_EQ(database->messages.count, before + 1);
        const MAIL_MESSAGE* m = last_message();
        expect_news_head(*m, 0); // only his own league
        EXPECT_EQ(std::string(m->subject.c_str()), c.subject);
        EXPECT_EQ(std::string(m->body.c_str()), c.body);
    }
}

TEST_F(StreakMilestoneNewsTest, InstalledComposersAnswerTheGamesHooks)
{
    GAME_NEWS_HOOKS* silent = &game_news_hooks();
    // Before installation the hook can still be called and posts nothing.
    silent->post_career_milestone_news(MILESTONE_CAREER_HITS, player, alpha, beta, nullptr, 2000);
    EXPECT_EQ(database->messages.count, 0);

    install_game_news_composers();
    // The table is fetched again after the install instead of through the earlier pointer.
    game_news_hooks().post_career_milestone_news(MILESTONE_CAREER_HITS, player, alpha, beta, nullptr, 2000);
    game_news_hooks().post_hitting_streak_ended_news(player, alpha, beta, nullptr);
    game_news_hooks().post_three_home_run_news(player, alpha, beta, nullptr);
    ASSERT_EQ(database->messages.count, 3);
    // The fixture sets no text for the three home run item, so its body must start with the
    // engine's error; rfind with position 0 tests for a prefix. That still counts as a posted
    // message, which shows the hook reached its composer.
    EXPECT_EQ(std::string(last_message()->body.c_str()).rfind("#Error: category not found", 0), 0u);
    EXPECT_EQ(atlantic->accomplishments.count, 1);
}

namespace shipped_texts_test
{
// The shipped text file has a sentence for every category these composers ask for, and
// every token in them means something.
class ShippedNewsTextsTest : public news_fixture::NewsTest
{
};

// Derives straight from the base fixture, so the tagged sentences above are not set here and the
// shipped wording is what gets tested.
TEST_F(ShippedNewsTextsTest, EveryCategoryIsWrittenWithKnownTokens)
{
    // The shipped file is copied into the test's custom folder first, and the fresh engine then
    // loads it as its default text file.
    kwel_test::write_file(paths.custom + "/text/english.xml",
                          kwel_test::read_file(kwel_test::source_folder() + "/data/text/english.xml"));
    fresh_text_engine();
    ASSERT_TRUE(g_text_engine->load_default_text_file());
    g_text_engine->reset_text_usage();
    add_batting_year(player, news_fixture::SEASON - 1, 150);
    add_batting_year(player, news_fixture::SEASON, 30);
    add_pitching_year(player, news_fixture::SEASON, 30, 180);
    batting_line.ab = 5;
    batting_line.h = 4;
    batting_line.hr = 3;
    add_plate_appearance(PA_RESULT_HOME_RUN, 1, 2);
    using COMPOSER = void (*)(PLAYER*, TEAM*, TEAM*, GAME*);
    // Composers with the same signature can share a loop; the milestone composer takes a kind and
    // a number as well, so it is called separately.
    const COMPOSER pitching[] = {post_no_hitter_news, post_perfect_game_news, post_shutout_news,
                                 post_strikeout_game_news};
    const COMPOSER batting[] = {post_three_home_run_news, post_multi_home_run_news, post_cycle_news,
                                post_big_hitting_game_news, post_stolen_base_news, post_hitting_streak_ended_news,
                                post_hitting_streak_extended_news};
    // The pitching items are repeated for each role so that wording chosen by role is covered too.
    for (uint8_t role : {ROLE_STARTER, ROLE_RELIEVER, ROLE_CLOSER})
    {
        player->position = 1;
        player->role = role;
        for (COMPOSER composer : pitching)
            composer(player, alpha, beta, nullptr);
        post_career_milestone_news(MILESTONE_CAREER_WINS, player, alpha, beta, nullptr, 200);
    }
    player->position = 7;
    for (COMPOSER composer : batting)
        composer(player, alpha, beta, nullptr);
    post_career_milestone_news(MILESTONE_CAREER_HITS, player, alpha, beta, nullptr, 2000);
    post_career_milestone_news(MILESTONE_CAREER_HOME_RUNS, player, alpha, beta, nullptr, 300);
    // Three roles times five pitching items, seven batting items and two batting milestones make
    // 24. A new composer in either array changes this sum.
    ASSERT_EQ(database->messages.count, 3 * 5 + 7 + 2);
    for (int32_t i = 0; i < database->messages.count; ++i)
    {
        const auto* m = static_cast<const MAIL_MESSAGE*>(database->messages.items[i]);
        for (const std::string& text : {std::string(m->subject.c_str()), std::string(m->body.c_str())})
        {
            // Plain substring searches, so shipped sentences reached here must not use the listed
            // words in ordinary prose either.
            EXPECT_EQ(text.find("#Error"), std::string::npos) << text;
            // An unknown token comes back as its own words.
            for (const char* leftover : {"personlink", "personname", "teamlink", "team#2link", "team#2name", "batting ", "pitching ", "league name", "string"})
                EXPECT_EQ(text.find(leftover), std::string::npos) << leftover << " in " << text;
        }
    }
}
} // namespace shipped_texts_test
} // namespace streak_milestone_news_test
