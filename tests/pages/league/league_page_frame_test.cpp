// What every league page shares: its link record (the league id first, in the device's
// byte order; the statistics page adds its tab, the transactions page its 42 bytes),
// the current league a link sets, a league that no longer exists, the help key and the
// grade styles.
#include "tests/pages/league/league_page_fixture.h"

#include <cstring>
#include <functional>

#include "gui/widgets/wm_manager.h"
#include "html/browser_panel.h"
#include "pages/league/league_home_page.h"
#include "pages/league/league_transactions_page.h"

namespace
{
using league_page_fixture::LeaguePageTest;

struct LINK_CASE
{
    const char* page;
    int32_t page_id;
    int32_t bytes;
};
constexpr LINK_CASE link_cases[] = {
    {"LEAGUE_HOME_PAGE", 13, 4},
    {"LEAGUE_STANDINGS_PAGE", 15, 4},
    {"LEAGUE_STATS_PAGE", 17, 8},
    {"LEAGUE_TRANSACTIONS_PAGE", 18, 42},
};

// The page of the case built explicitly (its values as the menus give them).
PAGE_BASE* make_explicit(int32_t page_id)
{
    switch (page_id)
    {
    case 13:
        return new LEAGUE_HOME_PAGE();
    case 15:
        return new LEAGUE_STANDINGS_PAGE();
    case 17:
        return new LEAGUE_STATS_PAGE(3);
    default:
        return new LEAGUE_TRANSACTIONS_PAGE(11, 0, 0);
    }
}

class LeaguePageFrame : public LeaguePageTest
{
  protected:
    void SetUp() override
    {
        LeaguePageTest::SetUp();
        auto* other = new LEAGUE();
        other->league_id = 5;
        other->name = "Other League";
        other->league_level = 3;
        database->world->leagues.add(other);
    }
    // Writes a link for league 5 the way set_title does: page built, shown for the
    // current league, then written.
    PAGE_LINK write_link(int32_t page_id, bool swap)
    {
        local_user.current_league_id = 5;
        PAGE_BASE* page = make_explicit(page_id);
        show();
        PAGE_LINK link;
        link.set_swap(swap ? 1 : 0);
        EXPECT_TRUE(page->write_to_page_link(&link));
        link.set_position(0, false);
        local_user.current_league_id = 1;
        return link;
    }
};

TEST_F(LeaguePageFrame, LinksHoldTheShownLeagueInEitherByteOrderAndSetItWhenRead)
{
    for (const LINK_CASE& c : link_cases)
        for (bool swap : {false, true})
        {
            SCOPED_TRACE(std::string(c.page) + (swap ? " swapped" : ""));
            PAGE_LINK link = write_link(c.page_id, swap);
            ASSERT_EQ(link.get_size(), c.bytes);
            // The league id is the first int32, in the device's order.
            const auto* bytes = static_cast<const uint8_t*>(link.get_data());
            EXPECT_EQ(swap ? bytes[3] : bytes[0], 5);
            link.page_id = c.page_id;
            local_user.current_league_id = 1;
            ASSERT_TRUE(link.create_page());
            EXPECT_EQ(local_user.current_league_id, 5);
            EXPECT_TRUE(hooks.errors.empty()) << hooks.errors[0];
            // Shown again, it writes the same bytes.
            WM_PAGE_BASE* again = show();
            ASSERT_NE(again, nullptr);
            PAGE_LINK second;
            second.set_swap(swap ? 1 : 0);
            static_cast<PAGE_BASE*>(again)->write_to_page_link(&second);
            ASSERT_EQ(second.get_size(), c.bytes);
            EXPECT_EQ(0, std::memcmp(second.get_data(), link.get_data(), static_cast<size_t>(c.bytes)));
        }
}

TEST_F(LeaguePageFrame, AnEmptyLinkReportsAndKeepsTheCurrentLeague)
{
    for (const LINK_CASE& c : link_cases)
    {
        SCOPED_TRACE(c.page);
        hooks.errors.clear();
        local_user.current_league_id = 1;
        PAGE_LINK empty;
        empty.page_id = c.page_id;
        ASSERT_TRUE(empty.create_page());
        ASSERT_EQ(hooks.errors.size(), 1u);
        EXPECT_EQ(hooks.errors[0],
                  std::string(c.page) + "::" + c.page + " - unable to read user id from page link");
        EXPECT_EQ(local_user.current_league_id, 1);
        // Built all the same, for the league that was current.
        WM_PAGE_BASE* page = show();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->page_id, c.page_id);
        EXPECT_NE(static_cast<PAGE_BASE*>(page)->get_main_title().find("Fixture League"), std::string::npos);
    }
}

TEST_F(LeaguePageFrame, TheTransactionsLinkSetsTheLeagueOnlyAfterItsTabAndTheStatisticsPageFallsBackToTabOne)
{
    // League id alone: the tab read fails, the league stays.
    for (int32_t page_id : {17, 18})
    {
        SCOPED_TRACE(page_id);
        hooks.errors.clear();
        PAGE_LINK link;
        link.write_long(5);
        link.set_position(0, false);
        link.page_id = page_id;
        ASSERT_TRUE(link.create_page());
        EXPECT_EQ(local_user.current_league_id, 1);
        ASSERT_EQ(hooks.errors.size(), 1u);
        const std::string page = page_id == 17 ? "LEAGUE_STATS_PAGE" : "LEAGUE_TRANSACTIONS_PAGE";
        EXPECT_EQ(hooks.errors[0], page + "::" + page + " - unable to read tab item id from page link");
        WM_PAGE_BASE* shown = show();
        if (page_id == 17)
            EXPECT_EQ(static_cast<LEAGUE_STATS_PAGE*>(shown)->tab_item_id, 1);
        else
            EXPECT_EQ(static_cast<LEAGUE_TRANSACTIONS_PAGE*>(shown)->tab_item_id, 1);
    }
    // League and tab, the rest cut: the league is set, the other fields keep defaults.
    PAGE_LINK link;
    link.write_long(5);
    link.write_long(13);
    link.write_long(77);
    link.set_position(0, false);
    link.page_id = 18;
    ASSERT_TRUE(link.create_page());
    EXPECT_EQ(local_user.current_league_id, 5);
    auto* page = static_cast<LEAGUE_TRANSACTIONS_PAGE*>(show());
    EXPECT_EQ(page->tab_item_id, 13);
    EXPECT_EQ(page->second_team_id, 77);
    EXPECT_EQ(page->selected_round, 1);
    EXPECT_EQ(page->offers_scroll_position, -1);
    EXPECT_EQ(page->message_folder, 12);
}

TEST_F(LeaguePageFrame, ALeagueThatNoLongerExistsShowsTheFrameWithAMessage)
{
    for (const LINK_CASE& c : link_cases)
    {
        SCOPED_TRACE(c.page);
        local_user.current_league_id = 99;
        make_explicit(c.page_id);
        WM_PAGE_BASE* page = show();
        ASSERT_NE(page, nullptr);
        WM_MANAGER* content = manager->get_area_container(AREA_CONTENT);
        EXPECT_TRUE(shows_label(content, LEAGUE_GONE_TEXT));
        // The page goes on: a frame runs, and it writes its link.
        frame();
        PAGE_LINK link;
        EXPECT_TRUE(static_cast<PAGE_BASE*>(page)->write_to_page_link(&link));
    }
    EXPECT_TRUE(hooks.errors.empty());
}

TEST_F(LeaguePageFrame, F1OpensThePageHelpWithItsTabButNotWhileADialogIsOpen)
{
    struct HELP_CASE
    {
        int32_t page_id;
        int32_t sub_id;
    };
    for (const HELP_CASE c : {HELP_CASE{13, 0}, HELP_CASE{15, 0}, HELP_CASE{17, 3}, HELP_CASE{18, 11}})
    {
        SCOPED_TRACE(c.page_id);
        league_page_fixture::help_calls().clear();
        make_explicit(c.page_id);
        show();
        // A dialog open: the key stays for it.
        auto* dialog = new WM_SCRIPT(0, 0, 20, 20, get_gui_skin().get_style_set("DEFAULT"), "box");
        manager->get_area_container(AREA_CONTENT)->add_top_level_object(dialog, false);
        dialog->visible = true;
        set_last_key(PC_KEY_F1);
        frame();
        EXPECT_TRUE(league_page_fixture::help_calls().empty());
        EXPECT_EQ(peek_last_key(), PC_KEY_F1);
        delete dialog;
        frame();
        ASSERT_EQ(league_page_fixture::help_calls().size(), 1u);
        EXPECT_EQ(league_page_fixture::help_calls()[0].id, c.page_id);
        EXPECT_EQ(league_page_fixture::help_calls()[0].sub_1, c.sub_id);
        EXPECT_EQ(peek_last_key(), 0);
        // The main menu's help entry works the same way and is cleared by the help.
        help_requested = true;
        frame();
        EXPECT_EQ(league_page_fixture::help_calls().size(), 2u);
        EXPECT_FALSE(help_requested);
    }
}

TEST_F(LeaguePageFrame, GradesMapToTheFiveStylesWithTheBoundsInTheLowerBand)
{
    struct GRADE_CASE
    {
        int32_t grade;
        const char* style;
    };
    constexpr GRADE_CASE cases[] = {
        {0, "GRID_ENTRY_VERY_LOW_VALUE"},
        {20, "GRID_ENTRY_VERY_LOW_VALUE"},
        {30, "GRID_ENTRY_VERY_LOW_VALUE"},
        {31, "GRID_ENTRY_LOW_VALUE"},
        {45, "GRID_ENTRY_LOW_VALUE"},
        {46, "GRID_ENTRY_MEDIUM_VALUE"},
        {60, "GRID_ENTRY_MEDIUM_VALUE"},
        {61, "GRID_ENTRY_HIGH_VALUE"},
        {75, "GRID_ENTRY_HIGH_VALUE"},
        {76, "GRID_ENTRY_VERY_HIGH_VALUE"},
        {80, "GRID_ENTRY_VERY_HIGH_VALUE"},
        // taken as 16 bits: 65536 + 80 is 80
        {65536 + 80, "GRID_ENTRY_VERY_HIGH_VALUE"},
        {-5, "GRID_ENTRY_VERY_LOW_VALUE"},
    };
    for (const GRADE_CASE& c : cases)
    {
        SCOPED_TRACE(c.grade);
        EXPECT_STREQ(get_grade_style_name(c.grade), c.style);
        EXPECT_EQ(&LEAGUE_TRANSACTIONS_PAGE::get_grade_style(c.grade),
                  &get_gui_skin().get_style_set(c.style));
    }
}

TEST_F(LeaguePageFrame, TheHomePageShowsTheLeaguesReportTitledAfterIt)
{
    local_user.current_league_id = 5;
    new LEAGUE_HOME_PAGE();
    auto* page = static_cast<LEAGUE_HOME_PAGE*>(show());
    EXPECT_EQ(page->get_main_title(), "Other League Home Page");
    EXPECT_EQ(page->get_sub_title(), " ");
    EXPECT_EQ(last_link_title, "Other League Home Page");
    EXPECT_EQ(page->user_id, 5);
    ASSERT_NE(page->browser_panel, nullptr);
    EXPECT_EQ(page->handle_page(nullptr, 7, 8), 0);
}
} // namespace
