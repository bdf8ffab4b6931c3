// The Hall of Fame register and the manager pages of the history section, written on the
// history fixture with figures set by hand: who is listed where, the row shading, the
// career figures and their texts, the four leader boxes, and hostile names kept as text.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "model/database/league_accomplishment.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/world/world.h"
#include "reports/history/history_accomplishment_pages.h"
#include "reports/history/history_report.h"
#include "tests/reports/history/history_world.h"

namespace history_honours_test
{
using history_world::HistoryWorldTest;

// One table row as the tests compare it. The cells hold text with the tags cut out, but character
// references stay as written, so a check for an escaped sign must look for its reference.
struct ROW
{
    std::string shade; // the row's class
    std::vector<std::string> cells;
};

// The table rows of the page whose class is "g" or empty (the data rows), in order.
std::vector<ROW> data_rows(const std::string& page)
{
    std::vector<ROW> rows;
    // Only class "g" or an empty class matches, so heading and summary rows such as "hsx" are
    // passed over. The dot does not match a line break, so a row spread over several lines would
    // not be found either.
    const std::regex row_re("<tr class=\"(g?)\">(.*?)</tr>");
    const std::regex cell_re("<td[^>]*>(.*?)</td>");
    // Bold marks and links are dropped from each cell, so a linked name compares equal to the
    // plain name.
    const std::regex tag_re("<[^>]*>");
    for (auto it = std::sregex_iterator(page.begin(), page.end(), row_re); it != std::sregex_iterator(); ++it)
    {
        ROW row;
        row.shade = (*it)[1];
        // This must be a named string: the cell iterator below keeps iterators into it and would
        // dangle on a temporary. For the same reason the page has to outlive the outer loop.
        const std::string body = (*it)[2];
        for (auto c = std::sregex_iterator(body.begin(), body.end(), cell_re); c != std::sregex_iterator(); ++c)
            row.cells.push_back(std::regex_replace(std::string((*c)[1]), tag_re, ""));
        rows.push_back(row);
    }
    return rows;
}

// The search goes on one character after each hit, so overlapping hits count too: "aa" is found
// twice in "aaa".
int32_t count_of_text(const std::string& text, const std::string& part)
{
    int32_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

// The helpers build records by hand and return the new object, so that a test can set the few
// figures it cares about afterwards. Seasons of play and management default to one split and to
// league 1, the league the pages are asked for.
class HistoryHonoursTest : public HistoryWorldTest
{
  protected:
    // The league, and its first sub-league for the pages of one (the others ignore it).
    HISTORY_REPORT_ARGS league_args() const
    {
        HISTORY_REPORT_ARGS a;
        a.league_id = 1;
        a.sub_league = 0;
        return a;
    }
    // Writes one page, runs the strict check on it and returns its text. The length is checked
    // with EXPECT because gtest's ASSERT macros need a function returning void, so after an empty
    // name the helper still runs to its end.
    std::string write(int32_t type)
    {
        const KWEL_STRING name = make_history_report(type, league_args());
        EXPECT_GT(name.length(), 0) << type;
        const std::string page = history_page(name.c_str());
        expect_strict(page, name.c_str());
        return page;
    }
    // Being a member is not enough to be listed: the register also wants a record in the league,
    // which the caller adds with season() or pitched().
    PLAYER* member(PLAYER* player, const char* first, const char* last, int32_t league_id = 1)
    {
        player->set_first_name(first, database);
        player->set_last_name(last, database);
        player->hall_of_fame = 1;
        player->league_id = league_id;
        return player;
    }
    static BASIC_BATTING_STATS* season(PLAYER* player, int16_t year, int32_t league_id, int16_t ab, int16_t h)
    {
        auto* line = new BASIC_BATTING_STATS();
        line->year = year;
        line->league_id = league_id;
        line->team_id = player->team_id;
        line->split_id = 1;
        line->g = 100;
        // Plate appearances equal at-bats, so there are no walks and the on-base percentage equals
        // the average. The hits are singles until the caller sets extra-base hits, so slugging
        // equals the average as well.
        line->pa = line->ab = ab;
        line->h = h;
        player->yearly_batting_records.add(line);
        return line;
    }
    // Every line has the same 200 1/3 innings and 60 earned runs. That prints as "200.1" innings
    // and gives 60 * 9 / 200.33 = 2.70, the earned run average the award tests look for.
    static BASIC_PITCHING_STATS* pitched(PLAYER* player, int16_t year, int16_t w, int16_t l)
    {
        auto* line = new BASIC_PITCHING_STATS();
        line->year = year;
        line->league_id = 1;
        line->team_id = player->team_id;
        line->split_id = 1;
        line->g = 30;
        line->w = w;
        line->l = l;
        line->ip = 200;
        line->ipf = 1;
        line->er = 60;
        player->yearly_pitching_records.add(line);
        return line;
    }
    // Adds one managed season to a manager's list. Two entries may share a year when he changed
    // clubs. The league is set to 1 here, so a season elsewhere needs its league_id changed
    // through the returned pointer.
    static TEAM_HISTORY* managed(PTRARRAY& seasons, int32_t team_id, int32_t year, int16_t w, int16_t l,
                                 int16_t pos, bool playoffs = false, bool title = false)
    {
        auto* s = new TEAM_HISTORY();
        s->year = year;
        s->team_id = team_id;
        s->league_id = 1;
        s->record.w = w;
        s->record.l = l;
        // Games are the sum of wins and losses, so a season here has no ties and the winning
        // percentage is wins over games.
        s->record.g = static_cast<int16_t>(w + l);
        s->record.pos = pos;
        s->made_playoffs = playoffs;
        s->won_playoffs = title;
        seasons.add(s);
        return s;
    }
    HUMAN_MANAGER* human(const char* first, const char* last)
    {
        auto* h = new HUMAN_MANAGER();
        database->add_human_manager(h);
        h->set_first_name(first, database);
        h->set_last_name(last, database);
        return h;
    }
    COACH* coach(const char* first, const char* last)
    {
        auto* c = new COACH();
        database->add_coach(c);
        c->set_first_name(first, database);
        c->set_last_name(last, database);
        return c;
    }
};

// Six members are made and five rows expected. The sixth has a record only in league 2, which
// shows that the record's league decides, since his own league_id is 1 like the others'.
TEST_F(HistoryHonoursTest, TheHallOfFameRegisterListsTheLeaguesMembersByName)
{
    // No member: both tables' frames and no line.
    std::string page = write(HISTORY_HALL_OF_FAME_INDUCTEES);
    EXPECT_NE(page.find("Hall Of Fame Register"), std::string::npos);
    EXPECT_NE(page.find(">Batters<"), std::string::npos);
    EXPECT_NE(page.find(">Pitchers<"), std::string::npos);
    EXPECT_TRUE(data_rows(page).empty());

    // Three batters, one of them also with the other league; equal names but for an
    // accent stand with the higher id first.
    PLAYER* accent = member(hitters[0][0], "\xc9mile", "Zola");
    // The name is given with the single byte C9 and expected on the page as the UTF-8 pair C3 89.
    // The "m" ends the escape here; a letter from a to f after it would be read as part of the
    // number.
    season(accent, 2005, 1, 1000, 301)->vorp = 0.4;
    PLAYER* plain = member(hitters[0][1], "Emile", "Zola");
    // This league's two seasons give 800 at-bats and the span 2001-2004, although 2002 has no line
    // and the years are not added in order. Counting the other league's season would make it 1200.
    season(plain, 2001, 1, 400, 100);
    season(plain, 2004, 1, 400, 100);
    season(plain, 2003, 2, 400, 400); // another league: not counted
    PLAYER* first = member(hitters[0][2], "Al", "Able");
    // No at-bats at all: he is still listed, and his average has to print as .000 instead of
    // dividing by zero.
    season(first, 2000, 1, 0, 0);
    member(hitters[0][3], "Never", "Here"); // no record in the league
    season(hitters[0][3], 2000, 2, 100, 50);
    PLAYER* ace = member(pitchers[0][0], "Ace", "Arm");
    pitched(ace, 2002, 20, 10);
    season(ace, 2002, 1, 50, 20); // a pitcher's batting stays out of the batters' table
    PLAYER* bee = member(pitchers[0][1], "Bee", "Bull");
    pitched(bee, 2003, 0, 0);

    page = write(HISTORY_HALL_OF_FAME_INDUCTEES);
    const std::vector<ROW> rows = data_rows(page);
    ASSERT_EQ(rows.size(), 5u);
    // The two names tie once the accent is ignored, and the higher id goes first. The test works
    // out which player that is, so it does not depend on the order in which the fixture handed out
    // ids.
    const int32_t high = std::max(accent->id, plain->id);
    const std::string high_name = high == accent->id ? "\xc3\x89mile Zola" : "Emile Zola";
    const std::vector<std::string> names = {rows[0].cells[0], rows[1].cells[0], rows[2].cells[0],
                                            rows[3].cells[0], rows[4].cells[0]};
    EXPECT_EQ(names[0], "Al Able");
    EXPECT_EQ(names[1], high_name);
    EXPECT_EQ(names[3], "Ace Arm");
    EXPECT_EQ(names[4], "Bee Bull");
    // The shading runs on from the batters into the pitchers: g, none, g; none, g.
    const std::vector<std::string> shades = {rows[0].shade, rows[1].shade, rows[2].shade, rows[3].shade,
                                             rows[4].shade};
    // Rows alternate across both tables. With three batters the first pitcher is the fourth row
    // and has no shade; a count begun anew for the pitchers would give him "g".
    EXPECT_EQ(shades, (std::vector<std::string>{"g", "", "g", "", "g"}));
    // Columns: Player, Years, G, AB, R, H, 2B, 3B, HR, RBI, SB, CS, BB, SO, AVG, OBP, SLG, OPS, VORP.
    const ROW& accented = rows[high == accent->id ? 1 : 2];
    // A single season is still written as a span, with the same year on both sides.
    EXPECT_EQ(accented.cells[1], "2005-2005");
    EXPECT_EQ(accented.cells[5], "301");
    EXPECT_EQ(accented.cells[14], ".301");
    // The register prints the zero before the point. The award and accomplishment pages write the
    // same kind of figure without it, as ".4 VORP".
    EXPECT_EQ(accented.cells[18], "0.4");
    const ROW& two_seasons = rows[high == accent->id ? 2 : 1];
    EXPECT_EQ(two_seasons.cells[1], "2001-2004");
    EXPECT_EQ(two_seasons.cells[3], "800") << "only this league's at-bats";
    EXPECT_EQ(rows[0].cells[14], ".000");
    // Pitchers: Player, Years, W, L, Win%, ERA, G, CG, SHO, SV, IP, ...
    EXPECT_EQ(rows[3].cells[2], "20");
    // 20 wins in 30 decisions make .667. The other pitcher has no decision, and his percentage
    // must come out as .000.
    EXPECT_EQ(rows[3].cells[4], ".667");
    EXPECT_EQ(rows[3].cells[10], "200.1");
    EXPECT_EQ(rows[4].cells[4], ".000");
    EXPECT_EQ(page.find("Never Here"), std::string::npos);
}

TEST_F(HistoryHonoursTest, TheManagerIndexGivesEachManagersCareerInTheLeague)
{
    // Coaches are listed only while this flag is set. The end of the test clears it and expects
    // the human manager alone.
    database->world->complete_coaching_system = 1;
    HUMAN_MANAGER* hank = human("Hank", "Boss");
    // Four entries over three years, as he had two clubs in 1991. The coach below gets the same
    // four, so any difference between their rows comes from the kind of manager.
    managed(hank->history, 1, 1990, 90, 72, 2, true);
    managed(hank->history, 1, 1991, 40, 41, 3);
    managed(hank->history, 2, 1991, 40, 41, 5);
    managed(hank->history, 2, 1992, 50, 31, 1, true, true);
    COACH* carl = coach("Carl", "Coach");
    managed(carl->history, 1, 1990, 90, 72, 2, true);
    managed(carl->history, 1, 1991, 40, 41, 3);
    managed(carl->history, 2, 1991, 40, 41, 5);
    managed(carl->history, 2, 1992, 50, 31, 1, true, true);
    COACH* single = coach("Sam", "Single");
    managed(single->history, 1, 2000, 81, 81, 4);
    COACH* gone = coach("Del", "Eted");
    managed(gone->history, 1, 2000, 100, 62, 1);
    // His 100 wins would put him on the page; the deleted flag alone keeps him off.
    gone->deleted = 1;
    HUMAN_MANAGER* elsewhere = human("Out", "Side");
    auto* other = managed(elsewhere->history, 1, 2000, 81, 81, 4);
    // The club is one of this league's, but the season belongs to league 2, so the manager must
    // not appear in the index.
    other->league_id = 2;

    std::string page = write(HISTORY_ALL_MANAGERS_INDEX);
    EXPECT_NE(page.find("Manager Index"), std::string::npos);
    std::vector<ROW> rows = data_rows(page);
    ASSERT_EQ(rows.size(), 3u);
    // Boss, Coach, Single; Years, FromTo, G, W, L, Win%, Best, Worst, Playoffs, Titles.
    EXPECT_EQ(rows[0].cells, (std::vector<std::string>{"Hank Boss", "3", "1990-1992", "405", "220", "185", ".543",
                                                        "1st", "5th", "2", "1"}));
    EXPECT_EQ(rows[1].cells[0], "Carl Coach");
    EXPECT_EQ(rows[1].cells[1], "4") << "a coach's seasons count per club";
    // One season is both his best and his worst finish, so the two columns show the same place.
    EXPECT_EQ(rows[2].cells[7], "4th");
    EXPECT_EQ(rows[2].cells[8], "4th");
    EXPECT_EQ(rows[0].shade, "g");
    EXPECT_EQ(rows[1].shade, "");
    EXPECT_EQ(rows[2].shade, "g");

    // Without a coaching staff in the world, coaches are on neither page.
    database->world->complete_coaching_system = 0;
    page = write(HISTORY_ALL_MANAGERS_INDEX);
    rows = data_rows(page);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].cells[0], "Hank Boss");
    page = write(HISTORY_ALL_MANAGERS_LEADERS);
    // The leaders page shortens first names to an initial, so the search uses that form and not
    // the full name.
    EXPECT_EQ(page.find("C. Coach"), std::string::npos);
}

TEST_F(HistoryHonoursTest, TheManagerLeadersRankFourBoxesWithoutTheDeleted)
{
    database->world->complete_coaching_system = 1;
    HUMAN_MANAGER* hank = human("Hank", "Boss");
    // With 90-72 he has more wins and a better percentage than any coach below, and is the only
    // one above .500. He also has the fewest losses, 72 against 82, so he leads three boxes and
    // falls out of the fourth.
    managed(hank->history, 1, 2001, 90, 72, 1);
    // 59 coaches below him by wins, one of them (the best) deleted.
    for (int32_t i = 0; i < 59; ++i)
    {
        // The numbers run from 100 to 158, all three digits long, so the deleted coach's
        // "Coach100" cannot match as the beginning of another name.
        COACH* c = coach("C", ("Coach" + std::to_string(100 + i)).c_str());
        // Wins fall by one for every two coaches, from 80 down to 51, so neighbours tie. Without
        // the deleted one, 58 coaches and the human manager are left for 50 places.
        managed(c->history, 1, 2001, static_cast<int16_t>(80 - i / 2), 82, 2);
        if (i == 0)
            c->deleted = 1;
    }
    const std::string page = write(HISTORY_ALL_MANAGERS_LEADERS);
    EXPECT_NE(page.find("Human Manager Leaders"), std::string::npos);
    std::vector<std::string> boxes;
    // Each box is cut from its opening cell to the next end of a table. The four quarter-width
    // cells are the only such marks the page may hold, or the count below fails.
    for (size_t at = page.find("<td width=\"25%\">"); at != std::string::npos;
         at = page.find("<td width=\"25%\">", at + 1))
        boxes.push_back(page.substr(at, page.find("</table>", at) - at));
    ASSERT_EQ(boxes.size(), 4u);
    // The titles are compared with the raw page, so the greater-than sign is written as its
    // character reference.
    const char* titles[4] = {"Wins", "Win%", "Losses", "W &#062; .500"};
    // 90 / 162 is .556, and 90 - 72 gives the 18 games above .500.
    const char* hank_values[4] = {"90 (.556)", ".556 (90-72)", "72 (.556)", "18 (90-72)"};
    for (int32_t b = 0; b < 4; ++b)
    {
        SCOPED_TRACE(titles[b]);
        EXPECT_NE(boxes[static_cast<size_t>(b)].find(titles[b]), std::string::npos);
        const std::vector<ROW> rows = data_rows(boxes[static_cast<size_t>(b)]);
        EXPECT_EQ(rows.size(), 50u) << "50 places, the deleted coach in none";
        EXPECT_EQ(boxes[static_cast<size_t>(b)].find("Coach100"), std::string::npos);
        bool found = false;
        for (const ROW& r : rows)
            if (r.cells[0] == "H. Boss")
            {
                found = true;
                EXPECT_EQ(r.cells[1], hank_values[b]);
            }
        if (b != 2)
        {
            // The size is asserted first because indexing an empty list would be undefined and
            // could end the whole test program.
            ASSERT_FALSE(rows.empty());
            EXPECT_EQ(rows[0].cells[0], "H. Boss");
        }
        else
            EXPECT_FALSE(found) << "the fewest losses stand last";
    }
    // The shading runs through the boxes: the second box starts where the first ended.
    EXPECT_EQ(data_rows(boxes[0])[0].shade, "g");
    // Fifty rows fill the first box. As that is an even number, the running alternation comes back
    // to "g" for the first row here; an odd number of places would start this box without a shade.
    EXPECT_EQ(data_rows(boxes[1])[0].shade, "g");
}

// Names with markup, quotes and ampersands are put into players, managers and awards, then every
// page that prints them is searched for the raw pieces. Escaped text cannot contain those pieces,
// so one hit means a name went out as markup.
TEST_F(HistoryHonoursTest, HostileNamesStayTextOnTheRegisterAndTheManagerPages)
{
    give_hostile_names();
    database->world->complete_coaching_system = 1;
    PLAYER* star = member(hitters[0][0], "<b>Bold</b>", "O'Neil & \"Sons\"");
    season(star, 2005, 1, 100, 30);
    HUMAN_MANAGER* hank = human("<script>alert(1)</script>", "M&M");
    managed(hank->history, 1, 2001, 90, 72, 1);
    COACH* carl = coach("'Carl'", "<i>Coach</i>");
    managed(carl->history, 1, 2001, 80, 82, 2);
    league->hitter_award_name = "<b>Bold</b> Bat";
    league->defense_award_name = "Glove & <i>Coach</i>";
    league->custom_award_name = "<script>alert(1)</script>";
    // The award pages print a player only where a season names him as winner. The last archived
    // season therefore gets him as hitter, fielder and custom winner of sub-league 0; the
    // fielder's second index is the position.
    auto* last = static_cast<LEAGUE_HISTORY*>(league->history.items[league->history.count - 1]);
    last->best_hitter_id[0] = star->id;
    last->best_fielder_id[0][2] = star->id;
    last->custom_award_id[0] = star->id;
    for (int32_t type : {HISTORY_HALL_OF_FAME_INDUCTEES, HISTORY_ALL_MANAGERS_INDEX, HISTORY_ALL_MANAGERS_LEADERS,
                         HISTORY_LEAGUE_AWARDS, HISTORY_SUB_LEAGUE_AWARD_WINNERS,
                         HISTORY_SUB_LEAGUE_GOLDEN_GLOVE_AWARD_WINNERS, HISTORY_SUB_LEAGUE_CUSTOM_AWARD_WINNERS})
    {
        SCOPED_TRACE(type);
        const std::string page = write(type);
        expect_clean_page(page);
        for (const char* raw : {"<b>Bold", "<script>alert", "<i>Coach", "M&M", "& \"Sons"})
            EXPECT_EQ(page.find(raw), std::string::npos) << raw;
        EXPECT_FALSE(page.find("class=\"stand-in\"") != std::string::npos);
    }
    // The accomplishments and the team registers, a feat of the hostile player recorded.
    league->add_accomplishment(1, star->id, teams[0]->team_id, 2010, 4, 5, 3, 7,
                               static_cast<int16_t>(teams[1]->team_id));
    // The type must be the kind of the feat just recorded, 1, or the page would not carry the
    // player's name and the search below would prove nothing.
    HISTORY_REPORT_ARGS feats = league_args();
    feats.accomplishment_type = 1;
    // The team registers are asked for by club, so only team_id is set and the other arguments
    // keep their defaults.
    HISTORY_REPORT_ARGS team;
    team.team_id = teams[0]->team_id;
    for (const auto& [type, args] : {std::pair{HISTORY_LEAGUE_ACCOMPLISHMENTS, feats},
                                     std::pair{HISTORY_TEAM_BATTING_REGISTER, team},
                                     std::pair{HISTORY_TEAM_PITCHING_REGISTER, team}})
    {
        SCOPED_TRACE(type);
        const KWEL_STRING name = make_history_report(type, args);
        ASSERT_GT(name.length(), 0);
        const std::string page = history_page(name.c_str());
        expect_clean_page(page);
        for (const char* raw : {"<b>Bold", "& \"Sons"})
            EXPECT_EQ(page.find(raw), std::string::npos) << raw;
    }
}
} // namespace history_honours_test

namespace history_honours_test
{
// Adds to the helpers above a choice of sub-league and a way to reach an archived season by its
// year, so that a test can name the winners in it.
class HistoryAwardsTest : public HistoryHonoursTest
{
  protected:
    HISTORY_REPORT_ARGS sub_league_args(int32_t s = 0) const
    {
        HISTORY_REPORT_ARGS a = league_args();
        a.sub_league = s;
        return a;
    }
    // Does what write() does, but for any sub-league. With the default of 0 both ask for the same
    // page.
    std::string write_sl(int32_t type, int32_t s = 0)
    {
        const KWEL_STRING name = make_history_report(type, sub_league_args(s));
        EXPECT_GT(name.length(), 0) << type;
        const std::string page = history_page(name.c_str());
        expect_strict(page, name.c_str());
        return page;
    }
    // Seasons 2007 and 2008 before the fixture's 2009 and 2010, in the order they ended.
    void four_seasons()
    {
        // The pointers are saved, the list emptied, the two older seasons added and the saved ones
        // put back behind them. This relies on clear() dropping the entries without deleting them;
        // free_history() would not do here.
        std::vector<void*> kept(league->history.items, league->history.items + league->history.count);
        league->history.clear();
        add_league_season(2007, 100, 25, 10, 4, teams[0]->team_id);
        add_league_season(2008, 100, 25, 10, 4, teams[0]->team_id);
        for (void* s : kept)
            league->history.add(s);
    }
    // Gives null for a year that is not archived. The callers use the result at once, so they may
    // only ask for 2009 and 2010, or also for 2007 and 2008 after four_seasons().
    LEAGUE_HISTORY* season_of(int32_t year) const
    {
        for (int32_t i = 0; i < league->history.count; ++i)
            if (auto* s = static_cast<LEAGUE_HISTORY*>(league->history.items[i]); s->year == year)
                return s;
        return nullptr;
    }
};

TEST_F(HistoryAwardsTest, WithoutArchivedSeasonsThePagesHoldTheirFramesAlone)
{
    league->free_history();
    league->hitter_award_name = "Best Bat";
    const std::string awards = write_sl(HISTORY_SUB_LEAGUE_AWARD_WINNERS);
    EXPECT_NE(awards.find("Award Winners"), std::string::npos);
    EXPECT_NE(awards.find(league->hitter_award_name.c_str()), std::string::npos);
    EXPECT_TRUE(data_rows(awards).empty());
    const std::string gloves = write_sl(HISTORY_SUB_LEAGUE_GOLDEN_GLOVE_AWARD_WINNERS);
    EXPECT_NE(gloves.find("0 Years"), std::string::npos);
    EXPECT_TRUE(data_rows(gloves).empty());
    // A sub-league the league lacks writes nothing of the body.
    const std::string missing = write_sl(HISTORY_SUB_LEAGUE_AWARD_WINNERS, 5);
    EXPECT_EQ(missing.find("Best Bat"), std::string::npos);
}

// Two shadings are checked: table rows alternate line by line, while the winner's own cell keeps
// its shade as long as the same player goes on winning.
TEST_F(HistoryAwardsTest, AWinnersRunSharesAShadeAndEachLineShowsHisSeason)
{
    four_seasons();
    PLAYER* slugger = hitters[0][0];
    slugger->set_first_name("Sam", database);
    slugger->set_last_name("Slugger", database);
    PLAYER* other = hitters[0][1];
    other->set_first_name("Otto", database);
    other->set_last_name("Other", database);
    for (int32_t year : {2007, 2008, 2009})
        season_of(year)->best_hitter_id[0] = slugger->id;
    season_of(2010)->best_hitter_id[0] = other->id;
    // Total bases are 164 + 3 * 41 = 287, and 287 / 500 gives the .574 slugging. The average and
    // on-base percentage are both 164 / 500 = .328.
    BASIC_BATTING_STATS* line = season(slugger, 2009, 1, 500, 164);
    line->hr = 41;
    line->rbi = 128;
    line->vorp = 0.4;
    // A starter without saves and a closer with them.
    PLAYER* starter = pitchers[0][0];
    season_of(2009)->best_pitcher_id[0] = starter->id;
    BASIC_PITCHING_STATS* start_line = pitched(starter, 2009, 22, 6);
    start_line->k = 246;
    PLAYER* closer = pitchers[0][1];
    season_of(2010)->best_pitcher_id[0] = closer->id;
    BASIC_PITCHING_STATS* close_line = pitched(closer, 2010, 4, 2);
    // Saves change the text: the closer's line gets "44 SV" after his record, while the starter's,
    // with none, goes straight to the earned run average.
    close_line->s = 44;
    // A pitcher as the newcomer: his pitching line in the third column.
    season_of(2010)->best_rookie_id[0] = pitchers[0][2]->id;
    pitched(pitchers[0][2], 2010, 10, 3);

    const std::string page = write_sl(HISTORY_SUB_LEAGUE_AWARD_WINNERS);
    const std::vector<ROW> rows = data_rows(page);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].shade, "g");
    EXPECT_EQ(rows[1].shade, "");
    // This reads the raw page, because data_rows() strips the cell classes. The names then pick
    // out the hitters, as cells of the other awards can have the same form.
    const std::regex first_cell("<td class=\"l (g?)\"><b>([^<]*)</b>");
    std::vector<std::string> shades;
    for (auto it = std::sregex_iterator(page.begin(), page.end(), first_cell); it != std::sregex_iterator(); ++it)
        if ((*it)[2] == "Sam Slugger" || (*it)[2] == "Otto Other")
            shades.push_back((*it)[1]);
    // Three seasons in a row share "g" and the new winner turns it off. Changing the shade on
    // every line would give "g", none, "g", none.
    EXPECT_EQ(shades, (std::vector<std::string>{"g", "g", "g", ""}));
    EXPECT_NE(page.find(".328/.328/.574, 41 HR, 128 RBI, .4 VORP"), std::string::npos);
    EXPECT_NE(page.find("22-6, 2.70 ERA, 200.1 IP, 246 K, .0 VORP"), std::string::npos);
    EXPECT_NE(page.find("4-2, 44 SV, 2.70 ERA, 200.1 IP, 0 K, .0 VORP"), std::string::npos);
    EXPECT_NE(page.find("10-3, 2.70 ERA"), std::string::npos) << "the newcomer pitched";
    // The rookie column carries no shade of its own.
    EXPECT_EQ(page.find("[%COLOR3]"), std::string::npos);
}

// Each sub-league has two award pages, or three with the custom award, and the Hall of Fame adds
// one link: 2 * 2 + 1 = 5, then 2 * 3 + 1 = 7.
TEST_F(HistoryAwardsTest, TheCustomAwardAndTheIndexLinks)
{
    // Without a custom award: two sub-leagues give five links, the Hall of Fame last.
    auto* west = new SUB_LEAGUE();
    west->name = "West";
    west->abbr = "W";
    west->sub_league_id = 1;
    league->sub_leagues.add(west);
    league->custom_award_name = "";
    std::string index = write(HISTORY_LEAGUE_AWARDS);
    std::vector<std::string> links;
    // Takes links to sub-league pages and to this league's pages starting with "h"; the rest of
    // the navigation is ignored. The outer group holds the whole file name.
    const std::regex link_re("<a href=\"((sl_|league_1_h)[^\"]*)\">");
    for (auto it = std::sregex_iterator(index.begin(), index.end(), link_re); it != std::sregex_iterator(); ++it)
        links.push_back((*it)[1]);
    EXPECT_EQ(links.size(), 5u);
    ASSERT_FALSE(links.empty());
    EXPECT_EQ(links.back(), "league_1_hall_of_fame_inductees.html");
    league->custom_award_name = "Iron <Man>";
    index = write(HISTORY_LEAGUE_AWARDS);
    links.clear();
    for (auto it = std::sregex_iterator(index.begin(), index.end(), link_re); it != std::sregex_iterator(); ++it)
        links.push_back((*it)[1]);
    EXPECT_EQ(links.size(), 7u);
    // The custom page of the first sub-league comes third, so the links are grouped by sub-league
    // and not by award.
    EXPECT_EQ(links[2], "sl_custom_award_winners_1_0.html");
    EXPECT_EQ(links.back(), "league_1_hall_of_fame_inductees.html");
    EXPECT_EQ(index.find("<Man>"), std::string::npos);

    // A position player's custom award shows his batting; an empty slot still has a row.
    season_of(2009)->custom_award_id[0] = hitters[0][0]->id;
    season(hitters[0][0], 2009, 1, 400, 120);
    const std::string page = write_sl(HISTORY_SUB_LEAGUE_CUSTOM_AWARD_WINNERS);
    const std::vector<ROW> rows = data_rows(page);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].shade, "g");
    EXPECT_EQ(rows[1].shade, "");
    // 120 hits in 400 at-bats, all singles and no walks, make the three figures equal.
    EXPECT_NE(rows[0].cells[2].find(".300/.300/.300"), std::string::npos) << rows[0].cells[2];
}

TEST_F(HistoryAwardsTest, TheFieldingAwardByPosition)
{
    hitters[0][0]->set_first_name("Glenn", database);
    hitters[0][0]->set_last_name("Glove", database);
    // The first index is the sub-league and the second the position. Position 6 is read from cell
    // 7 of the row below.
    season_of(2009)->best_fielder_id[0][6] = hitters[0][0]->id;
    season_of(2010)->best_fielder_id[0][6] = hitters[0][0]->id;
    season_of(2010)->best_fielder_id[0][0] = hitters[0][1]->id; // position 0 is not shown
    const std::string page = write_sl(HISTORY_SUB_LEAGUE_GOLDEN_GLOVE_AWARD_WINNERS);
    EXPECT_NE(page.find(std::string(league->defense_award_name.c_str()) + " Winners"), std::string::npos);
    EXPECT_NE(page.find("2 Years"), std::string::npos);
    const std::vector<ROW> rows = data_rows(page);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].cells[7], "G. Glove");
    EXPECT_EQ(rows[1].cells[7], "G. Glove");
    // The same winner in both years keeps one shade, so both cells carry "g" although the rows
    // alternate. The raw page is searched because data_rows() drops the classes.
    EXPECT_EQ(count_of_text(page, "<td class=\"l g\">G. Glove</td>"), 2);
}
} // namespace history_honours_test

namespace history_honours_test
{
class HistoryAccomplishmentsTest : public HistoryHonoursTest
{
  protected:
    // The meaning of the four numbers depends on the kind. For kinds 1 and 2 they are hits,
    // at-bats, home runs and runs batted in; for kind 3 innings, walks, strikeouts and thirds of
    // an inning; for 10, 11 and 17 the first is the mark reached.
    LEAGUE_ACCOMPLISHMENT* feat(uint8_t kind, PLAYER* player, int16_t v2, int16_t v3, int16_t v4, int16_t v5,
                                int32_t opponent)
    {
        league->add_accomplishment(kind, player->id, teams[0]->team_id, 2010, v2, v3, v4, v5,
                                   static_cast<int16_t>(opponent));
        // The new entry is taken from the end of the list, so this holds only while
        // add_accomplishment() appends.
        return static_cast<LEAGUE_ACCOMPLISHMENT*>(league->accomplishments.items[league->accomplishments.count - 1]);
    }
    std::string page_of(int32_t type)
    {
        HISTORY_REPORT_ARGS a = league_args();
        a.accomplishment_type = type;
        const KWEL_STRING name = make_history_report(HISTORY_LEAGUE_ACCOMPLISHMENTS, a);
        EXPECT_GT(name.length(), 0);
        const std::string page = history_page(name.c_str());
        expect_strict(page, name.c_str());
        return page;
    }
};

TEST(AccomplishmentPattern, OnePassLeavesValuesAlone)
{
    // A club whose name holds a code keeps its name.
    const std::map<std::string, std::string> values = {
        {"t", "%h %t Sox"}, {"ot", "Rivals"}, {"hr", "3"}, {"h", "4"}, {"ab", "5"}, {"rbi", "7"}};
    // "%hr" must be read before "%h", or the text would begin "4r Home Runs". The club's name
    // contains two codes itself, and filling one code after another over the whole text could
    // replace those as well.
    EXPECT_EQ(fill_accomplishment_pattern("%hr Home Runs, %h for %ab, %rbi RBI versus %ot while playing for %t", values),
              "3 Home Runs, 4 for 5, 7 RBI versus Rivals while playing for %h %t Sox");
    // A code without a value stays; a lone "%" too.
    EXPECT_EQ(fill_accomplishment_pattern("100% %n by %t", {{"t", "Club"}}), "100% %n by Club");
    struct PAGE_CASE
    {
        int32_t kind, type;
        bool shown;
    };
    // Pages are not simply numbered by kind: page 10 gathers kinds 10, 11 and 16, and page 11
    // shows kind 17 but not kind 11.
    for (const PAGE_CASE& c : {PAGE_CASE{11, 10, true}, PAGE_CASE{11, 11, false}, PAGE_CASE{17, 11, true},
                               PAGE_CASE{17, 10, false}, PAGE_CASE{16, 10, true}, PAGE_CASE{10, 10, true},
                               PAGE_CASE{3, 3, true}, PAGE_CASE{3, 1, false}, PAGE_CASE{9, 9, true}})
        EXPECT_EQ(is_accomplishment_on_page(c.kind, c.type), c.shown) << c.kind << " on " << c.type;
}

TEST_F(HistoryAccomplishmentsTest, EachPageListsItsKindsInTheOrderTheyHappened)
{
    // Set before any feat is recorded. The 7, 6, 2010 given here appears in the rows as
    // "06-07-2010".
    database->world->date.set_date_and_time(7, 6, 2010, 12, 0, 0);
    // The club's name that year holds codes of the patterns.
    for (int32_t i = 0; i < teams[0]->team_histories.count; ++i)
        static_cast<TEAM_HISTORY*>(teams[0]->team_histories.items[i])->name = "%h %t Sox";
    PLAYER* hitter = hitters[0][0];
    hitter->set_first_name("Six", database);
    hitter->set_last_name("Hits", database);
    feat(2, hitter, 6, 6, 0, 2, teams[1]->team_id);   // six hits, no home run
    feat(2, hitter, 6, 7, 1, 4, teams[1]->team_id);   // six hits with one
    feat(1, hitter, 4, 5, 3, 7, teams[1]->team_id);
    PLAYER* pitcher = pitchers[0][0];
    pitcher->set_first_name("No", database);
    pitcher->set_last_name("Hit", database);
    // The first no-hitter has no walks and a last number of 1, the second three walks and a 0.
    // Only the first may carry the perfect game note.
    feat(5, pitcher, 9, 0, 12, 1, teams[1]->team_id); // perfect
    feat(5, pitcher, 9, 3, 8, 0, teams[1]->team_id);  // walks: no-hitter only
    feat(3, pitcher, 8, 1, 16, 2, teams[1]->team_id);
    feat(10, hitter, 3000, 0, 0, 0, 0);
    feat(11, hitter, 500, 0, 0, 0, 0);
    feat(17, hitter, 31, 0, 0, 0, 0);
    // The entry is made for a real player and then pointed at an id nobody has. Its row must be
    // left out, so the page of kind 2 still has two rows.
    feat(2, hitters[0][1], 6, 6, 0, 0, 0)->player_id = 999999; // a player since removed

    std::string page = page_of(2);
    std::vector<ROW> rows = data_rows(page);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].cells[0], "Six Hits");
    EXPECT_EQ(rows[0].cells[1], "06-07-2010");
    EXPECT_EQ(rows[0].cells[2], "6 Hits in 6 AB, 2 RBI versus Home while playing for %h %t Sox");
    // With a home run the sentence takes another form, which adds "1 HR and" before the runs
    // batted in.
    EXPECT_EQ(rows[1].cells[2], "6 Hits in 7 AB, 1 HR and 4 RBI versus Home while playing for %h %t Sox");
    EXPECT_EQ(rows[0].shade, "g");
    EXPECT_EQ(rows[1].shade, "");
    // The sub-menu: the page's own entry as text, the other ten linked.
    EXPECT_NE(page.find("<b>6+ Hits</b>"), std::string::npos);
    EXPECT_NE(page.find("league_1_accomplishments_11.html\">Hitting Streaks</a>"), std::string::npos);
    EXPECT_EQ(page.find("league_1_accomplishments_2.html"), std::string::npos);

    rows = data_rows(page_of(5));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].cells[2], "12 K, 0 BB and 9 IP versus Home while playing for %h %t Sox (PERFECT GAME)");
    EXPECT_EQ(rows[1].cells[2].find("PERFECT"), std::string::npos);
    rows = data_rows(page_of(3));
    ASSERT_EQ(rows.size(), 1u);
    // The last number of this kind is the thirds: 8 innings and 2 thirds print as "8.2".
    EXPECT_EQ(rows[0].cells[2], "16 K, 1 BB and 8.2 IP versus Home while playing for %h %t Sox");
    rows = data_rows(page_of(10));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].cells[2], "3000 Hits, while playing for %h %t Sox");
    EXPECT_EQ(rows[1].cells[2], "500 Home Runs, while playing for %h %t Sox");
    rows = data_rows(page_of(11));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].cells[2], "31 Games, while playing for %h %t Sox");
    // Types 0 and 12 write the page of type 1.
    for (int32_t type : {0, 12})
    {
        // Types outside 1 to 11 fall back to the first page, so the one feat of kind 1 shows up
        // for both.
        rows = data_rows(page_of(type));
        ASSERT_EQ(rows.size(), 1u) << type;
        EXPECT_EQ(rows[0].cells[2], "3 Home Runs, 4 for 5, 7 RBI versus Home while playing for %h %t Sox");
    }
}

TEST_F(HistoryAccomplishmentsTest, ASeasonMarkShowsTheSeasonInThisLeagueOnly)
{
    PLAYER* slugger = hitters[0][0];
    // Slugging is (150 + 3 * 52) / 500 = 306 / 500 = .612.
    BASIC_BATTING_STATS* line = season(slugger, 2010, 1, 500, 150);
    line->hr = 52;
    line->rbi = 130;
    line->r = 110;
    line->vorp = 0.5;
    // Adding this line in would give 72 home runs and change every rate, so the text below shows
    // that only the league's own line is read.
    season(slugger, 2010, 2, 100, 90)->hr = 20; // another league the same year
    // The feat itself stores only zeros, so all figures on the page have to come from the season's
    // batting line.
    feat(6, slugger, 0, 0, 0, 0, 0);
    const std::vector<ROW> rows = data_rows(page_of(6));
    ASSERT_EQ(rows.size(), 1u);
    // A season mark shows just the year, where a feat of a single game shows the full date.
    EXPECT_EQ(rows[0].cells[1], "2010");
    EXPECT_EQ(rows[0].cells[2], "52 Home Runs, .300/.300/.612, 130 RBI and 110 Runs in 500 AB, .5 VORP");
}
} // namespace history_honours_test

namespace history_honours_test
{
class HistoryTeamRegistersTest : public HistoryHonoursTest
{
  protected:
    std::string register_of(int32_t type)
    {
        HISTORY_REPORT_ARGS a;
        a.team_id = teams[0]->team_id;
        const KWEL_STRING name = make_history_report(type, a);
        EXPECT_GT(name.length(), 0);
        const std::string page = history_page(name.c_str());
        expect_strict(page, name.c_str());
        return page;
    }
    TEAM_HISTORY* history_of(int32_t year) const
    {
        for (int32_t i = 0; i < teams[0]->team_histories.count; ++i)
            if (auto* s = static_cast<TEAM_HISTORY*>(teams[0]->team_histories.items[i]); s->year == year)
                return s;
        return nullptr;
    }
    // The row of the "hsx" line that starts with the caption.
    static std::vector<std::string> summary(const std::string& page, const std::string& caption)
    {
        // The caption must fill the first cell exactly. If there is no such row the result is
        // empty, so callers assert the size before they index a cell.
        const size_t at = page.find("<tr class=\"hsx\"><td class=\"l\">" + caption + "</td>");
        if (at == std::string::npos)
            return {};
        std::string row = page.substr(at, page.find("</tr>", at) - at);
        std::vector<std::string> cells;
        const std::regex cell_re("<td[^>]*>(.*?)</td>");
        // Unlike data_rows(), this leaves tags inside a cell as they are. The row is a local
        // string so that the iterators stay valid.
        for (auto c = std::sregex_iterator(row.begin(), row.end(), cell_re); c != std::sregex_iterator(); ++c)
            cells.push_back((*c)[1]);
        return cells;
    }
};

TEST_F(HistoryTeamRegistersTest, TheTeamsSeasonsTotalsAveragesAndItsBatters)
{
    history_of(2009)->batting_stats.r = 700;
    history_of(2009)->batting_stats.g = 100;
    history_of(2010)->batting_stats.r = 805;
    history_of(2010)->batting_stats.g = 100;
    // The club's running season is cleared first, so that only the run and the ten games set here
    // count. It makes up the third season: 700 + 805 + 1 = 1506 runs in 100 + 100 + 10 = 210
    // games.
    teams[0]->batting_stats = BATTING_STATS();
    teams[0]->batting_stats.r = 1;
    teams[0]->batting_stats.g = 10;
    // A batter for the club over two seasons, and a pitcher who never batted.
    PLAYER* batter = hitters[0][0];
    batter->set_first_name("Bat", database);
    batter->set_last_name("Man", database);
    season(batter, 2009, 1, 400, 100)->team_id = teams[0]->team_id;
    season(batter, 2010, 1, 400, 100)->team_id = teams[0]->team_id;
    PLAYER* arm = pitchers[0][0];
    arm->set_first_name("Only", database);
    arm->set_last_name("Pitched", database);
    pitched(arm, 2010, 5, 5)->team_id = teams[0]->team_id;

    const std::string page = register_of(HISTORY_TEAM_BATTING_REGISTER);
    EXPECT_NE(page.find("Batting Register"), std::string::npos);
    const std::vector<std::string> total = summary(page, "Total");
    ASSERT_GE(total.size(), 3u);
    EXPECT_EQ(total[1], "7.2") << "1506 runs over 210 games";
    EXPECT_EQ(total[2], "1506");
    const std::vector<std::string> average = summary(page, "Average");
    ASSERT_GE(average.size(), 3u);
    // 1506 / 3 is exactly 502, so this checks that the running season is one of the three; over
    // the two archived ones it would be 753.
    EXPECT_EQ(average[2], "502") << "1506 over three seasons, rounded";
    EXPECT_NE(page.find(">Bat Man</a>"), std::string::npos);
    EXPECT_NE(page.find("2009-2010"), std::string::npos);
    EXPECT_EQ(page.find("Only Pitched"), std::string::npos) << "no batting games for the club";
    EXPECT_NE(page.find(">1 Players<"), std::string::npos);
}

TEST_F(HistoryTeamRegistersTest, ThePitchingRegisterCarriesThirdsAndMarksLeftHanders)
{
    // The thirds must carry: 1450 2/3 + 1 2/3 are 1451 innings and 4 thirds, which is 1452 1/3,
    // printed "1452.1". The running season is cleared below so that it adds nothing.
    history_of(2009)->pitching_stats.ip = 1450;
    history_of(2009)->pitching_stats.ipf = 2;
    history_of(2010)->pitching_stats.ip = 1;
    history_of(2010)->pitching_stats.ipf = 2;
    teams[0]->pitching_stats[0] = PITCHING_STATS();
    PLAYER* lefty = pitchers[0][0];
    lefty->set_first_name("Left", database);
    lefty->set_last_name("Arm", database);
    // The value 2 gets the asterisk after the name and 1 gets none. Both have the same pitching
    // line, so nothing else separates the two rows.
    lefty->throws = 2;
    pitched(lefty, 2010, 5, 5)->team_id = teams[0]->team_id;
    PLAYER* righty = pitchers[0][1];
    righty->set_first_name("Right", database);
    righty->set_last_name("Arm", database);
    righty->throws = 1;
    pitched(righty, 2010, 5, 5)->team_id = teams[0]->team_id;
    const std::string page = register_of(HISTORY_TEAM_PITCHING_REGISTER);
    const std::vector<std::string> total = summary(page, "Total");
    ASSERT_GE(total.size(), 9u);
    EXPECT_NE(std::find(total.begin(), total.end(), "1452.1"), total.end());
    EXPECT_NE(page.find(">Left Arm*</a>"), std::string::npos);
    EXPECT_NE(page.find(">Right Arm</a>"), std::string::npos);
    EXPECT_NE(page.find(">2 Players<"), std::string::npos);
}
} // namespace history_honours_test
