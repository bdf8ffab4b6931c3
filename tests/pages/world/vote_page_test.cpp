// The vote page through its handlers on the headless screen: the fixture league of two
// clubs, each the only club of its sub-league, in the offseason. The link in both byte
// orders and its damaged forms, the selectors, the computer's award choice from season
// lines made for each rule, the finish of both ballots with what it gives and what it
// refuses, a drop through the dispatcher, and an online manager who may not vote.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/framework/drag_and_drop.h"
#include "gui/widgets/wm_button.h"
#include "model/database/player_award.h"
#include "model/people/human_manager.h"
#include "model/players/basic_fielding_stats.h"
#include "model/players/player.h"
#include "model/world/league_event.h"
#include "model/world/playoff_fixture.h"
#include "model/world/world.h"
#include "pages/world/vote_page.h"
#include "pages/world/vote_page_commands.h"
#include "season/engine/allstar_game.h"
#include "tests/pages/league/league_page_fixture.h"

namespace
{
using league_page_fixture::LeaguePageTest;

// Fixture for the ballot tests. It gives each of the two clubs a sub-league of its own, so
// sub-league s is also club s in hitter(s, i) and pitcher(s, i). Message boxes are not shown:
// their title and text go into messages, where a test can count and read them.
class VotePageTest : public LeaguePageTest
{
  public:
    HUMAN_MANAGER* user = nullptr;
    std::vector<std::string> messages;
    // The running test, for the message box replacement in SetUp, which captures nothing and so
    // has no other way to the fixture. SetUp must set it before a box can be asked for.
    static VotePageTest* current;

    void SetUp() override
    {
        LeaguePageTest::SetUp();
        // The page's selectors live outside the page and would carry over from an earlier test, so
        // they are reset here and again in TearDown.
        reset_vote_page_settings();
        add_division(add_sub_league("East"), "All", {teams[0]});
        add_division(add_sub_league("West"), "All", {teams[1]});
        // State 4 is the one in which the award tab offers its ballot; the finish test switches to
        // 2 and gets the offseason notice instead.
        league->league_state = 4;
        league->awards_given = false;
        // A round number for the fielding rule: with 100 games the limit falls at 60 starts, which
        // the award choice test probes with 60 and 61.
        league->rules_schedule_games_per_team = 100;
        league->hitter_award_name = "Hitter of the Year";
        league->defense_award_name = "Glove";
        user = new HUMAN_MANAGER();
        user->team_id = teams[0]->team_id;
        database->current_manager = user;
        current = this;
        page_base_services().make_box = [](const char* title, const char* text, const PAGE_BASE_SERVICES::BOX_BUTTON*,
                                           int32_t) -> WM_SCREEN_OBJECT*
        {
            current->messages.push_back(std::string(title) + ": " + text);
            // The caller gets a real object, not null, and the object is static so that the
            // pointer stays valid after the call. The buttons are ignored, so a question is never
            // answered here: tests send the finish command themselves.
            static WM_SCREEN_OBJECT sentinel(false);
            return &sentinel;
        };
    }
    void TearDown() override
    {
        // The replacement box goes first, as it writes into this fixture. The database then lets
        // go of the manager before he is deleted, so the base class does not tear down with a
        // dangling pointer.
        page_base_services().make_box = nullptr;
        database->current_manager = nullptr;
        delete user;
        reset_vote_page_settings();
        LeaguePageTest::TearDown();
    }
    // Fetches the page anew from the content area, for use after frame() may have rebuilt it. The
    // cast is unchecked, so the vote page must be the one on show.
    VOTE_PAGE* shown_page()
    {
        manager->set_current_area(AREA_CONTENT);
        return static_cast<VOTE_PAGE*>(WM_PAGE_BASE::get_current_page());
    }
    VOTE_PAGE* open(int32_t tab)
    {
        new VOTE_PAGE(tab);
        return static_cast<VOTE_PAGE*>(show());
    }
    // A season line of this year in the league for his club (team 0: none).
    static BASIC_BATTING_STATS* bat(PLAYER* p, int16_t rbi, int16_t hr = 0)
    {
        // The runs batted in carry the score in these tests, a tenth of a point each: 60 give 6.
        // The ten passed here is the same for every hitter and does not tell them apart.
        BASIC_BATTING_STATS* line = give_batting(p, 10, 0, 0, hr);
        line->rbi = rbi;
        return line;
    }
    static BASIC_PITCHING_STATS* pitch(PLAYER* p, int16_t innings, int16_t strikeouts = 0)
    {
        // Innings count 1 / 1.8 of a point each, so 10 give 5.56 and 11 give 6.11. Strikeouts are
        // worth a twelfth in the pitcher's award and a tenth in the rookie's.
        BASIC_PITCHING_STATS* line = give_pitching(p, 10, innings, 0);
        line->k = strikeouts;
        return line;
    }
    // Adds one fielding line for one position. The player's league and club are copied when the
    // line is made, so a test that later changes his club leaves the line as it was.
    static void field(PLAYER* p, int16_t position, int16_t starts, int16_t innings, int16_t chances = 100,
                      int16_t errors = 2)
    {
        auto* line = new BASIC_FIELDING_STATS();
        line->year = 2011;
        line->league_id = p->league_id;
        line->team_id = p->team_id;
        line->split_id = 1;
        line->position = position;
        // Games and starts are set alike, so a case that varies the starts varies the games with
        // them.
        line->g = line->gs = starts;
        line->ip = innings;
        line->tc = chances;
        line->e = errors;
        p->yearly_fielding_records.add(line);
    }
    // Empties a list and deletes what it held. The list keeps untyped pointers, so T must be the
    // type that was really stored there; a wrong one would delete through the wrong type.
    template <class T> static void drop(PTRARRAY& list)
    {
        for (int32_t i = 0; i < list.count; ++i)
            delete static_cast<T*>(list.items[i]);
        list.clear();
    }
    // Whether a button under the object reads the text.
    static bool shows_button(WM_SCREEN_OBJECT* object, const std::string& text)
    {
        std::vector<WM_SCREEN_OBJECT*> all;
        collect(object, all);
        // A null object or an object of another type gives a null cast and counts as no match, so
        // empty grid cells need no check of their own.
        auto reads = [&](WM_SCREEN_OBJECT* o)
        {
            auto* b = dynamic_cast<WM_BUTTON*>(o);
            return b != nullptr && b->get_text() != nullptr && text == b->get_text();
        };
        for (WM_SCREEN_OBJECT* o : all)
        {
            if (reads(o))
                return true;
            // The cells of a grid are searched separately, over its first four columns and down to
            // the first row that does not exist. A button in a fifth column would not be found.
            if (auto* grid = dynamic_cast<WM_GRID*>(o))
                for (int32_t row = 0; grid->get_row(row) != nullptr; ++row)
                    for (int16_t column = 0; column < 4; ++column)
                        if (reads(grid->get_cell(column, row)))
                            return true;
        }
        return false;
    }
    static int32_t count_awards(const PLAYER* p, int32_t type)
    {
        int32_t n = 0;
        for (int32_t i = 0; i < p->awards.count; ++i)
            n += static_cast<const PLAYER_AWARD*>(p->awards.items[i])->award_id == type ? 1 : 0;
        return n;
    }
    // Sums the awards of every player whatever their type, so a zero shows that a refused ballot
    // gave nothing to anybody, not just nothing to the players on it.
    int32_t all_awards() const
    {
        int32_t n = 0;
        for (int32_t i = 0; i < database->players.count; ++i)
            n += static_cast<const PLAYER*>(database->players.items[i])->awards.count;
        return n;
    }
    // Works on a copy, so the world's own date does not move. An event placed on this day is still
    // pending while the test runs, and its absence later means that the page removed it.
    CALENDAR_DATE tomorrow() const
    {
        CALENDAR_DATE d = database->world->date;
        d.add_days(1);
        return d;
    }
};
VotePageTest* VotePageTest::current = nullptr;

TEST_F(VotePageTest, TheLinkCarriesTheBallotInEitherByteOrderAndStopsAtWhatItCannotRead)
{
    VOTE_PAGE* page = open(VOTE_TAB_AWARDS);
    AWARD_BALLOT written;
    int32_t k = 0;
    for (int32_t award = 0; award < DROP_AWARD_COUNT; ++award)
        for (int32_t s = 0; s < 2; ++s)
            for (int32_t place = 0; place < AWARD_BALLOT::count_places(award); ++place)
                written.places[award][s][place] = (k++ % 5 == 4) ? 0 : hitter(s, (award + place) % 13)->id;
    page->ballot = written;
    for (bool swap : {false, true})
    {
        SCOPED_TRACE(swap);
        PAGE_LINK link;
        link.set_swap(swap ? 1 : 0);
        ASSERT_TRUE(page->write_to_page_link(&link));
        // 46 values of four bytes: the leading one, the tab, 42 ballot places and the counts of
        // the two extra lists, both zero here.
        EXPECT_EQ(link.get_size(), 184);
        link.set_position(0, false);
        // Cleared first, so that the 1 expected below can come from nothing but reading the link.
        local_user.current_league_id = 0;
        VOTE_PAGE& read = *new VOTE_PAGE(&link);
        EXPECT_EQ(read.user_id, 1);
        EXPECT_EQ(local_user.current_league_id, 1);
        EXPECT_EQ(read.tab_item_id, VOTE_TAB_AWARDS);
        for (int32_t award = 0; award < DROP_AWARD_COUNT; ++award)
            for (int32_t s = 0; s < 2; ++s)
                for (int32_t place = 0; place < 9; ++place)
                    EXPECT_EQ(read.ballot.places[award][s][place], written.places[award][s][place])
                        << award << " " << s << " " << place;
    }

    // Hand-made links: an unknown id, the lists' counts, a cut.
    const int32_t known = hitter(0, 1)->id;
    // Writes the part that the hand-made links share: the leading value, the tab and 42 places.
    // The second place value is read back as the first pitcher place, so the link does not hold
    // all places of one award side by side. The known id belongs to a hitter and is still accepted
    // there: reading asks whether the player exists, not what he plays.
    auto head = [&](PAGE_LINK& link, int32_t tab)
    {
        link.write_long(1);
        link.write_long(static_cast<uint32_t>(tab));
        link.write_long(987654); // hitter place 1 of sub-league 0: nobody
        link.write_long(static_cast<uint32_t>(known));
        for (int32_t i = 2; i < 42; ++i)
            link.write_long(0);
    };
    struct CASE
    {
        const char* what;
        std::vector<int32_t> tail;
        int32_t first_list, second_list;
    };
    const int32_t players = database->players.count;
    // The tail holds each list as a count followed by its ids. The same id twice stays twice. A
    // count that is negative or above the number of players ends the reading, so the second list
    // stays empty although its values follow. In the cut link three ids are promised and one is
    // there: that one is kept.
    const CASE cases[] = {
        {"two lists", {2, known, known, 1, known}, 2, 1},
        {"a count above the players of the game", {players + 1, known, 1, known}, 0, 0},
        {"a negative count", {-1, 1, known}, 0, 0},
        {"cut inside the first list", {3, known}, 1, 0},
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.what);
        PAGE_LINK link;
        head(link, 7);
        for (int32_t v : c.tail)
            link.write_long(static_cast<uint32_t>(v));
        link.set_position(0, false);
        VOTE_PAGE& read = *new VOTE_PAGE(&link);
        EXPECT_EQ(read.ballot.places[VOTE_AWARD_HITTER][0][0], 0);
        EXPECT_EQ(read.ballot.places[VOTE_AWARD_PITCHER][0][0], known);
        EXPECT_EQ(read.extra_selection_lists[0].count, c.first_list);
        EXPECT_EQ(read.extra_selection_lists[1].count, c.second_list);
    }
    // Emptied so that the single error expected below is the one from the link that ends before
    // its tab.
    hooks.errors.clear();
    PAGE_LINK short_link;
    short_link.write_long(1);
    short_link.set_position(0, false);
    new VOTE_PAGE(&short_link);
    ASSERT_EQ(hooks.errors.size(), 1u);
    EXPECT_EQ(hooks.errors[0], "VOTE_PAGE::VOTE_PAGE - unable to read tab item id from page link");

    // A tab other than 1 or 2 builds the all-star tab.
    PAGE_LINK odd;
    head(odd, 7);
    odd.write_long(0);
    odd.write_long(0);
    odd.set_position(0, false);
    new VOTE_PAGE(&odd);
    page = static_cast<VOTE_PAGE*>(show());
    EXPECT_TRUE(grid_shows(page->panel_frame, VOTE_ALL_STAR_CLOSED_TEXT));
}

TEST_F(VotePageTest, TheSelectorsOutliveThePageAndAOneSubLeagueLeagueHasNoLeagueSelector)
{
    VOTE_PAGE* page = open(VOTE_TAB_AWARDS);
    // Kept to compare with the last page of the test, which must have exactly one title object
    // less.
    const int32_t with_league_selector = page->panel_frame->title_objects.count;
    // Each selector command stores its value and asks for the page to be rebuilt. The values are
    // read back after a page with another tab was opened, which shows that they do not belong to
    // the page.
    EXPECT_EQ(page->handle_page(nullptr, VOTE_COMMAND_QUALIFY, 2), WM_RESULT_RECREATE_PAGE);
    EXPECT_EQ(page->handle_page(nullptr, VOTE_COMMAND_ROOKIES, 1), WM_RESULT_RECREATE_PAGE);
    EXPECT_EQ(page->handle_page(nullptr, VOTE_COMMAND_SUB_LEAGUE, 1), WM_RESULT_RECREATE_PAGE);
    page = open(VOTE_TAB_ALL_STARS);
    EXPECT_EQ(vote_qualify_filter, 2);
    EXPECT_TRUE(vote_rookies_only);
    EXPECT_EQ(vote_sub_league_filter, 1);
    // One sub-league: the stored filter of 1 becomes 0 and the selector is gone.
    delete static_cast<SUB_LEAGUE*>(league->sub_leagues.items[1]);
    league->sub_leagues.count = 1;
    page = open(VOTE_TAB_AWARDS);
    EXPECT_EQ(vote_sub_league_filter, 0);
    EXPECT_EQ(page->panel_frame->title_objects.count, with_league_selector - 1);
}

TEST_F(VotePageTest, TheComputersAwardChoiceFollowsEachRule)
{
    // One rule of the computer's choice: set_up gives the players their season, check reads the
    // ballot that came out. Both are plain functions and get the fixture as an argument.
    struct CASE
    {
        const char* what;
        void (*set_up)(VotePageTest&);
        void (*check)(VotePageTest&, const AWARD_BALLOT&);
    };
    const CASE cases[] = {
        {"two eligible hitters fill places 1 and 2 and keep place 3",
         [](VotePageTest& t)
         {
             bat(t.hitter(0, 0), 30);
             bat(t.hitter(0, 1), 60);
         },
         [](VotePageTest& t, const AWARD_BALLOT& b)
         {
             EXPECT_EQ(b.places[VOTE_AWARD_HITTER][0][0], t.hitter(0, 1)->id);
             EXPECT_EQ(b.places[VOTE_AWARD_HITTER][0][1], t.hitter(0, 0)->id);
             EXPECT_EQ(b.places[VOTE_AWARD_HITTER][0][2], 4242);
             // The other sub-league had nobody: its places stay.
             EXPECT_EQ(b.places[VOTE_AWARD_HITTER][1][0], 4242);
         }},
        {"a player without a club is never placed",
         [](VotePageTest& t)
         {
             bat(t.hitter(0, 0), 90);
             // The club is taken away after the line was made, so he still has the best season of
             // the two, 9 points against 1, and loses his place through the missing club alone.
             t.hitter(0, 0)->team_id = 0;
             bat(t.hitter(0, 1), 10);
         },
         [](VotePageTest& t, const AWARD_BALLOT& b)
         {
             EXPECT_EQ(b.places[VOTE_AWARD_HITTER][0][0], t.hitter(0, 1)->id);
             EXPECT_EQ(b.places[VOTE_AWARD_HITTER][0][1], 4242);
         }},
        {"a playoff hitter's 5 lies between 4 and 6",
         [](VotePageTest& t)
         {
             // A hitter whose club is in a series gets 5 points on top. His own line is worth 0,
             // so the bonus alone must put him between the two rivals, whose club has no series.
             auto* series = new PLAYOFF_FIXTURE();
             series->team_id0 = static_cast<uint32_t>(t.teams[0]->team_id);
             series->team_id1 = 99;
             t.league->playoff_fixtures.add(series);
             t.teams[1]->sub_league_id = 0; // both clubs compete in sub-league 0
             bat(t.hitter(0, 0), 0);  // 0 + 5
             bat(t.hitter(1, 0), 40); // 4, no series
             bat(t.hitter(1, 1), 60); // 6
         },
         [](VotePageTest& t, const AWARD_BALLOT& b)
         {
             EXPECT_EQ(b.places[VOTE_AWARD_HITTER][0][0], t.hitter(1, 1)->id);
             EXPECT_EQ(b.places[VOTE_AWARD_HITTER][0][1], t.hitter(0, 0)->id);
             EXPECT_EQ(b.places[VOTE_AWARD_HITTER][0][2], t.hitter(1, 0)->id);
         }},
        {"a playoff pitcher's 6 lies between 10 and 11 innings",
         [](VotePageTest& t)
         {
             auto* series = new PLAYOFF_FIXTURE();
             series->team_id0 = 99;
             // Here the club stands on the second side of the series, in the hitters' case on the
             // first, so both sides are covered.
             series->team_id1 = static_cast<uint32_t>(t.teams[0]->team_id);
             t.league->playoff_fixtures.add(series);
             t.teams[1]->sub_league_id = 0;
             // Picks pitcher 0 of the first club and pitchers 1 and 2 of the second. The 2000
             // service days keep them from counting as rookies.
             for (int32_t i : {0, 1, 2})
                 t.pitcher(i == 0 ? 0 : 1, i)->mlb_service_days = 2000;
             pitch(t.pitcher(0, 0), 0);  // 6
             pitch(t.pitcher(1, 1), 10); // 5.56
             pitch(t.pitcher(1, 2), 11); // 6.11
         },
         [](VotePageTest& t, const AWARD_BALLOT& b)
         {
             EXPECT_EQ(b.places[VOTE_AWARD_PITCHER][0][0], t.pitcher(1, 2)->id);
             EXPECT_EQ(b.places[VOTE_AWARD_PITCHER][0][1], t.pitcher(0, 0)->id);
             EXPECT_EQ(b.places[VOTE_AWARD_PITCHER][0][2], t.pitcher(1, 1)->id);
         }},
        {"a rookie pitcher's 120 strikeouts give 12 as a rookie and 10 as a pitcher",
         [](VotePageTest& t)
         {
             // The numbers bracket each score. As a rookie he has 120 / 10 = 12 and beats the
             // hitter's 10.5, which the 10 of the pitcher's award would not. As a pitcher he has
             // 120 / 12 = 10, below the 10.56 of 19 innings here and, for his counterpart in the
             // other sub-league, above the 9.44 of 17 innings.
             pitch(t.pitcher(0, 0), 0, 120); // rookie: 12; pitcher: 10
             t.pitcher(0, 1)->mlb_service_days = 2000;
             pitch(t.pitcher(0, 1), 19); // pitcher 10.56, not a rookie
             bat(t.hitter(0, 0), 70);    // rookie 7 x 1.5 = 10.5
             t.pitcher(1, 0)->mlb_service_days = 2000;
             pitch(t.pitcher(1, 0), 17); // 9.44
             pitch(t.pitcher(1, 1), 0, 120);
         },
         [](VotePageTest& t, const AWARD_BALLOT& b)
         {
             EXPECT_EQ(b.places[VOTE_AWARD_ROOKIE][0][0], t.pitcher(0, 0)->id);
             EXPECT_EQ(b.places[VOTE_AWARD_ROOKIE][0][1], t.hitter(0, 0)->id);
             EXPECT_EQ(b.places[VOTE_AWARD_PITCHER][0][0], t.pitcher(0, 1)->id);
             EXPECT_EQ(b.places[VOTE_AWARD_PITCHER][0][1], t.pitcher(0, 0)->id);
             EXPECT_EQ(b.places[VOTE_AWARD_PITCHER][1][0], t.pitcher(1, 1)->id);
             EXPECT_EQ(b.places[VOTE_AWARD_PITCHER][1][1], t.pitcher(1, 0)->id);
         }},
        {"exactly 60 starts of 100 games are not enough, 61 are",
         [](VotePageTest& t)
         {
             bat(t.hitter(0, 4), 0); // the shortstop
             // Position 6 is judged for place index 5, as the defense places count from zero. The
             // starts must exceed 60 in 100 games, and the two shortstops differ by that one
             // start.
             field(t.hitter(0, 4), 6, 60, 500);
             bat(t.hitter(1, 4), 0);
             field(t.hitter(1, 4), 6, 61, 500);
         },
         [](VotePageTest& t, const AWARD_BALLOT& b)
         {
             EXPECT_EQ(b.places[VOTE_AWARD_DEFENSE][0][5], 4242);
             EXPECT_EQ(b.places[VOTE_AWARD_DEFENSE][1][5], t.hitter(1, 4)->id);
         }},
        {"of equal catchers the later one wins",
         [](VotePageTest& t)
         {
             for (int32_t i : {0, 9})
             {
                 // The rating is levelled as well as the season line, so nothing separates the two
                 // catchers but their order: a later equal score replaces the earlier one.
                 t.hitter(0, i)->fielding_ratings.catcher_ability = 0;
                 bat(t.hitter(0, i), 0);
                 field(t.hitter(0, i), 2, 80, 700);
             }
         },
         [](VotePageTest& t, const AWARD_BALLOT& b)
         { EXPECT_EQ(b.places[VOTE_AWARD_DEFENSE][0][1], t.hitter(0, 9)->id); }},
        {"a fielder without innings at the position scores nothing",
         [](VotePageTest& t)
         {
             bat(t.hitter(0, 1), 0);
             // His 80 starts pass the rule on starts, so the missing innings are what decides. The
             // check for exactly 0.0 would also fail on a score that is not a number.
             field(t.hitter(0, 1), 3, 80, 0);
         },
         [](VotePageTest& t, const AWARD_BALLOT& b)
         {
             EXPECT_EQ(b.places[VOTE_AWARD_DEFENSE][0][2], 4242);
             EXPECT_EQ(t.hitter(0, 1)->vote_score, 0.0);
         }},
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The cases share one league, so the season lines, service days and clubs are put back
        // before each. Zero service days make everybody a rookie until a case says otherwise.
        for (int32_t i = 0; i < database->players.count; ++i)
        {
            auto* p = static_cast<PLAYER*>(database->players.items[i]);
            drop<BASIC_BATTING_STATS>(p->yearly_batting_records);
            drop<BASIC_PITCHING_STATS>(p->yearly_pitching_records);
            drop<BASIC_FIELDING_STATS>(p->yearly_fielding_records);
            p->mlb_service_days = 0;
            // Undoes a case that took a player's club away, using the organisation id, which the
            // cases leave alone.
            p->team_id = p->organization_id;
        }
        drop<PLAYOFF_FIXTURE>(league->playoff_fixtures);
        // The playoff cases move the second club into sub-league 0; the others need it back in its
        // own.
        teams[1]->sub_league_id = 1;
        VOTE_PAGE* page = open(VOTE_TAB_AWARDS);
        // A mark in every place tells three outcomes apart: a player's id was placed, 4242 was
        // left untouched, and 0 would mean that the place was emptied.
        for (auto& award : page->ballot.places)
            for (auto& s : award)
                for (int32_t& place : s)
                    place = 4242;
        // The season is made after the page was opened, so the choice has to be worked out when
        // the command arrives, not when the page is built.
        c.set_up(*this);
        ASSERT_EQ(page->handle_page(nullptr, VOTE_COMMAND_AWARD_COMPUTER, 0), WM_RESULT_RECREATE_PAGE);
        c.check(*this, page->ballot);
        // The custom award is never the computer's.
        EXPECT_EQ(page->ballot.places[VOTE_AWARD_CUSTOM][0][0], 4242);
    }
}

TEST_F(VotePageTest, FinishingTheAwardBallotGivesEachAwardOnceAndStopsTheAutomaticAwards)
{
    // The four kinds of award event, once for this league and once for league 2. Finishing must
    // remove the first set and leave the second, which shows that the league is checked as well as
    // the type.
    for (int32_t type : {22, 23, 24, 25})
    {
        database->world->add_event(tomorrow(), type, 1, "award");
        database->world->add_event(tomorrow(), type, 2, "other league's award");
    }
    VOTE_PAGE* page = open(VOTE_TAB_AWARDS);
    ASSERT_NE(page->ballot_widgets[VOTE_AWARD_HITTER][1][0], nullptr);
    EXPECT_TRUE(shows_label(page->panel_frame, "Hitter of the Year"));
    EXPECT_TRUE(shows_label(page->panel_frame, "Custom Award"));
    EXPECT_TRUE(shows_button(page->panel_frame, "Drag & drop the #1 here!"));
    auto* shortstop = dynamic_cast<WM_BUTTON*>(page->ballot_widgets[VOTE_AWARD_DEFENSE][0][5]);
    ASSERT_NE(shortstop, nullptr);
    EXPECT_EQ(std::string(shortstop->get_text()), "Drag & drop the #SS here!");
    for (int32_t s = 0; s < 2; ++s)
    {
        page->ballot.places[VOTE_AWARD_HITTER][s][0] = hitter(s, 0)->id;
        page->ballot.places[VOTE_AWARD_PITCHER][s][0] = pitcher(s, 0)->id;
        page->ballot.places[VOTE_AWARD_ROOKIE][s][0] = hitter(s, 0)->id;
        // Hitter 1 takes place 0, and place p from 1 on goes to hitter p - 1: place 1 to hitter 0,
        // place 2 to hitter 1 again, place 8 to hitter 7. So hitter 1 stands twice and must get
        // two awards.
        for (int32_t position = 0; position < 9; ++position)
            page->ballot.places[VOTE_AWARD_DEFENSE][s][position] = hitter(s, position == 0 ? 1 : position - 1)->id;
    }
    // One place missing in sub-league 1: refused, nothing given.
    page->ballot.places[VOTE_AWARD_DEFENSE][1][8] = 0;
    // Asking just raises the question; nothing is given until the finish command comes.
    page->handle_page(nullptr, VOTE_COMMAND_ASK_AWARD_FINISH, 0);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "Question: ARE YOU SURE? This will finish the award voting and update news & history.");
    // A refusal returns the same result as a success. What tells them apart is the error message,
    // the awards and awards_given.
    EXPECT_EQ(page->handle_page(nullptr, VOTE_COMMAND_AWARD_FINISH, 0), WM_RESULT_CLOSE_TOP_LEVEL);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[1], "Error: Not every position is filled properly!");
    EXPECT_EQ(all_awards(), 0);
    EXPECT_FALSE(league->awards_given);
    EXPECT_TRUE(database->world->has_pending_event(22, 1));

    // Completes the ballot with the player the loop above would have put there. Places 2 and 3 of
    // the hitter, pitcher and rookie awards are still empty and do not stop the finish.
    page->ballot.places[VOTE_AWARD_DEFENSE][1][8] = hitter(1, 7)->id;
    EXPECT_EQ(page->handle_page(nullptr, VOTE_COMMAND_AWARD_FINISH, 0), WM_RESULT_CLOSE_TOP_LEVEL);
    EXPECT_TRUE(league->awards_given);
    for (int32_t type : {22, 23, 24, 25})
    {
        EXPECT_FALSE(database->world->has_pending_event(type, 1)) << type;
        EXPECT_TRUE(database->world->has_pending_event(type, 2)) << type;
    }
    for (int32_t s = 0; s < 2; ++s)
    {
        EXPECT_EQ(count_awards(hitter(s, 0), VOTE_AWARD_TYPE_HITTER), 1);
        EXPECT_EQ(count_awards(hitter(s, 0), VOTE_AWARD_TYPE_ROOKIE), 1);
        EXPECT_EQ(count_awards(pitcher(s, 0), VOTE_AWARD_TYPE_PITCHER), 1);
        EXPECT_EQ(count_awards(hitter(s, 1), VOTE_AWARD_TYPE_DEFENSE), 2); // pitcher and first base
    }
    // For each sub-league one hitter, one pitcher and one rookie award plus nine for defense, 24
    // in all. The custom award was left empty and adds nothing.
    EXPECT_EQ(all_awards(), 2 * (3 + 9));
    frame();
    page = shown_page();
    EXPECT_TRUE(grid_shows(page->panel_frame, "The award voting is over!"));
    // Set back to false, so that the league's state is the one reason left for the closed tab.
    league->awards_given = false;
    league->league_state = 2;
    page = open(VOTE_TAB_AWARDS);
    EXPECT_TRUE(grid_shows(page->panel_frame, "The award voting is only available in the offseason!"));
    EXPECT_EQ(page->ballot_widgets[VOTE_AWARD_HITTER][0][0], nullptr);
}

TEST_F(VotePageTest, AListPlayerDroppedOnABallotPlaceTakesIt)
{
    VOTE_PAGE* page = open(VOTE_TAB_AWARDS);
    DROP_SCENE scene;
    scene.page = page;
    scene.page_id = VOTE_PAGE_ID;
    // No source object and a last argument of 0 stand for a drag from the player list. The target
    // is place index 2, which the button numbers from one and shows as 3.
    dispatch_drop(scene, nullptr, page->ballot_widgets[VOTE_AWARD_PITCHER][1][2], 10, 10, pitcher(1, 3)->id, 0);
    EXPECT_EQ(page->ballot.places[VOTE_AWARD_PITCHER][1][2], pitcher(1, 3)->id);
    frame();
    // The page and its buttons are fetched again after the frame, as the drop has the page rebuilt
    // with the name on the button.
    page = shown_page();
    auto* button = dynamic_cast<WM_BUTTON*>(page->ballot_widgets[VOTE_AWARD_PITCHER][1][2]);
    ASSERT_NE(button, nullptr);
    const std::string name = pitcher(1, 3)->get_full_name(false).c_str();
    EXPECT_EQ(std::string(button->get_text()), "3) " + name + ", HOM");
    // The filled place dragged off the ballot leaves it.
    dispatch_drop(scene, button, nullptr, 10, 10, pitcher(1, 3)->id, VOTE_DRAG_SOURCE_BALLOT);
    EXPECT_EQ(page->ballot.places[VOTE_AWARD_PITCHER][1][2], 0);
}

TEST_F(VotePageTest, OnlineOnlyTheCommissionerMayVote)
{
    // In an online league a manager without commissioner rights gets no player list, no ballot
    // widgets and no ballot from the page.
    database->world->online_league_mode = 1;
    database->world->add_event(tomorrow(), 22, 1, "award");
    VOTE_PAGE* page = open(VOTE_TAB_AWARDS);
    EXPECT_EQ(page->player_list_panel, nullptr);
    EXPECT_EQ(page->ballot_widgets[VOTE_AWARD_HITTER][0][0], nullptr);
    EXPECT_EQ(page->get_award_ballot(), nullptr);
    EXPECT_EQ(page->get_vote_mode(), 0);
    for (int32_t s = 0; s < 2; ++s)
    {
        // The ballot is filled completely, by the rule the finish test shows, so a refusal below
        // cannot come from a missing place.
        page->ballot.places[VOTE_AWARD_HITTER][s][0] = page->ballot.places[VOTE_AWARD_PITCHER][s][0] =
            page->ballot.places[VOTE_AWARD_ROOKIE][s][0] = hitter(s, 0)->id;
        for (int32_t position = 0; position < 9; ++position)
            page->ballot.places[VOTE_AWARD_DEFENSE][s][position] = hitter(s, 1)->id;
    }
    const AWARD_BALLOT before = page->ballot;
    // Each command must be turned away by its handler, not just missing from the screen. Not even
    // a message box may appear.
    for (int32_t command : {1, 2, 3, 4, 5, 6, 30, 31})
        EXPECT_EQ(page->handle_page(nullptr, command, hitter(0, 0)->id), WM_RESULT_NOTHING) << command;
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(all_awards(), 0);
    EXPECT_FALSE(league->awards_given);
    EXPECT_TRUE(database->world->has_pending_event(22, 1));
    DROP_SCENE scene;
    scene.page = page;
    scene.page_id = VOTE_PAGE_ID;
    // The drag that empties a place when voting is allowed; here the place must keep its player.
    dispatch_drop(scene, nullptr, nullptr, 0, 0, hitter(0, 3)->id, VOTE_DRAG_SOURCE_BALLOT);
    EXPECT_EQ(page->ballot.places[VOTE_AWARD_HITTER][0][0], before.places[VOTE_AWARD_HITTER][0][0]);
    user->set_commissioner_mode(true);
    // The page is opened anew, as the widgets are made when it is built.
    page = open(VOTE_TAB_AWARDS);
    EXPECT_NE(page->ballot_widgets[VOTE_AWARD_HITTER][0][0], nullptr);
}

// Adds an all-star game to the fixture. The world's clock stands at exactly thirty days before it,
// 10 June to 10 July at the same hour, the last moment at which the tab is closed. Tests that need
// it open move the clock on by one second.
class VoteAllStarTest : public VotePageTest
{
  public:
    TEAM* all_star[2] = {};
    void SetUp() override
    {
        VotePageTest::SetUp();
        league->allstar_game = true;
        league->allstar_date.set_date_and_time(10, 7, 2011, 19, 0, 0);
        database->world->date.set_date_and_time(10, 6, 2011, 19, 0, 0);
        CALENDAR_DATE announce = league->allstar_date;
        announce.subtract_days(2);
        database->world->add_event(announce, LEAGUE_EVENT_ALLSTAR_TEAMS_ANNOUNCED, 1, "All-Star Teams");
        // Has to come before the two lookups below, which read the team ids from the league.
        create_allstar_teams(*league);
        all_star[0] = database->get_team(league->allstar_team_id0);
        all_star[1] = database->get_team(league->allstar_team_id1);
    }
    // The first n players of a club on all-star team k.
    void fill(int32_t k, int32_t n)
    {
        TEAM* team = all_star[k];
        // Both rosters are emptied first, so a later call with a smaller n leaves nobody over from
        // the one before.
        std::fill(std::begin(team->roster), std::end(team->roster), 0);
        std::fill(std::begin(team->active_roster), std::end(team->active_roster), 0);
        for (int32_t i = 0; i < n; ++i)
        {
            // Thirteen pitchers come first, then hitters: n = 20 takes pitchers 0 to 12 and
            // hitters 0 to 6. Team k is filled from club k.
            PLAYER* p = i < 13 ? pitcher(k, i) : hitter(k, i - 13);
            team->roster[i] = team->active_roster[i] = p->id;
        }
    }
};

TEST_F(VoteAllStarTest, TheTabOpensOneSecondAfterThirtyDaysBeforeTheGame)
{
    ASSERT_NE(all_star[0], nullptr);
    ASSERT_NE(all_star[1], nullptr);
    VOTE_PAGE* page = open(VOTE_TAB_ALL_STARS);
    EXPECT_TRUE(grid_shows(page->panel_frame, VOTE_ALL_STAR_CLOSED_TEXT));
    EXPECT_EQ(page->allstar_drop_zones[0], nullptr);
    // While the tab is closed the command does nothing either, so the rule does not rest on the
    // missing controls alone.
    EXPECT_EQ(page->handle_page(nullptr, VOTE_COMMAND_ALL_STAR_COMPUTER, 0), WM_RESULT_NOTHING);
    database->world->date.add_seconds(1);
    page = open(VOTE_TAB_ALL_STARS);
    EXPECT_FALSE(grid_shows(page->panel_frame, VOTE_ALL_STAR_CLOSED_TEXT));
    EXPECT_NE(page->allstar_drop_zones[0], nullptr);
    EXPECT_NE(page->allstar_drop_zones[1], nullptr);
}

TEST_F(VoteAllStarTest, TwentyOnEachTeamAnnounceNineteenRefuseWithNothingGiven)
{
    database->world->date.add_seconds(1);
    fill(0, 20);
    fill(1, 19);
    // Set before the page opens, because the role decides the "CL" in front of his name. He is the
    // last of the thirteen pitchers and so on the team with 19 as well as with 20.
    pitcher(1, 12)->role = 13; // the closer
    VOTE_PAGE* page = open(VOTE_TAB_ALL_STARS);
    EXPECT_TRUE(shows_button(page->panel_frame,
                             "CL " + std::string(pitcher(1, 12)->get_full_name(false).c_str()) + ", HOM"));
    // A copy of the date, as finishing moves the league's own on to the next year; the month must
    // stay.
    const CALENDAR_DATE date = league->allstar_date;
    page->handle_page(nullptr, VOTE_COMMAND_ASK_ALL_STAR_FINISH, 0);
    EXPECT_EQ(page->handle_page(nullptr, VOTE_COMMAND_ALL_STAR_FINISH, 0), WM_RESULT_CLOSE_TOP_LEVEL);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0], "Question: ARE YOU SURE? This will finish the allstar voting and update news & history.");
    EXPECT_EQ(messages[1], "Error: Not every team is filled properly!");
    EXPECT_EQ(all_awards(), 0);
    EXPECT_TRUE(database->world->has_pending_event(LEAGUE_EVENT_ALLSTAR_TEAMS_ANNOUNCED, 1));
    EXPECT_EQ(league->allstar_date.get_year(), 2011);

    // Twenty, one of them without a club: he keeps his place without an award.
    fill(1, 20);
    // He is that twentieth player: index 19 less the 13 pitchers is hitter 6.
    PLAYER* clubless = hitter(1, 6);
    clubless->team_id = 0;
    EXPECT_EQ(page->handle_page(nullptr, VOTE_COMMAND_ALL_STAR_FINISH, 0), WM_RESULT_CLOSE_TOP_LEVEL);
    // Forty places less the one player without a club.
    EXPECT_EQ(all_awards(), 39);
    EXPECT_EQ(count_awards(clubless, VOTE_AWARD_TYPE_ALL_STAR), 0);
    EXPECT_TRUE(all_star[1]->is_on_active_roster(clubless->id));
    EXPECT_EQ(count_awards(pitcher(1, 12), VOTE_AWARD_TYPE_ALL_STAR), 1);
    EXPECT_NE(std::string(league->allstar_text1.c_str()).find("CL "), std::string::npos);
    EXPECT_FALSE(database->world->has_pending_event(LEAGUE_EVENT_ALLSTAR_TEAMS_ANNOUNCED, 1));
    EXPECT_EQ(league->allstar_date.get_year(), 2012);
    EXPECT_EQ(league->allstar_date.get_month(), date.get_month());
    frame();
    page = shown_page();
    // The next game is now more than a year away, so the tab is closed again.
    EXPECT_TRUE(grid_shows(page->panel_frame, VOTE_ALL_STAR_CLOSED_TEXT));
}

TEST_F(VoteAllStarTest, RemoveTakesOnePlayerOffAndADropAddsOneOnlyOnce)
{
    database->world->date.add_seconds(1);
    // Pitchers 0 to 2 are on the first team and nobody is on the second, so the drops below start
    // from an empty roster.
    fill(0, 3);
    fill(1, 0);
    VOTE_PAGE* page = open(VOTE_TAB_ALL_STARS);
    EXPECT_EQ(page->handle_page(nullptr, VOTE_COMMAND_REMOVE_ALL_STAR_0, pitcher(0, 1)->id), WM_RESULT_RECREATE_PAGE);
    EXPECT_FALSE(all_star[0]->is_on_active_roster(pitcher(0, 1)->id));
    EXPECT_TRUE(all_star[0]->is_on_active_roster(pitcher(0, 2)->id));
    DROP_SCENE scene;
    scene.page = page;
    scene.page_id = VOTE_PAGE_ID;
    dispatch_drop(scene, nullptr, page->allstar_drop_zones[1], 5, 5, hitter(1, 2)->id, 0);
    // He is still on the first team, so the second must not take him. The hitter dropped just
    // before shows that the same target does accept a player who is free.
    dispatch_drop(scene, nullptr, page->allstar_drop_zones[1], 5, 5, pitcher(0, 2)->id, 0);
    EXPECT_TRUE(all_star[1]->is_on_active_roster(hitter(1, 2)->id));
    EXPECT_FALSE(all_star[1]->is_on_active_roster(pitcher(0, 2)->id));
}
} // namespace
