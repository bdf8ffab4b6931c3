// The player contract page headless: its link, the offer edits as a table, the refusals,
// the summary's sections on fixture offers, and the page built for a manager with and
// without a club.
#include <gtest/gtest.h>

#include <climits>
#include <utility>
#include <memory>
#include <string>
#include <vector>

#include "app/framework/app_globals.h"
#include "app/framework/page_base.h"
#include "app/framework/page_registry.h"
#include "common/test_support.h"
#include "gui/app/panel_frame.h"
#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_script.h"
#include "gui/headless_gui.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_floating_menu.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_menu.h"
#include "html/browser_history.h"
#include "model/database/database.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/people/scouting_report.h"
#include "model/players/contract_offer.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "pages/coach/offer_summary.h"
#include "pages/coach/player_contract_page.h"
#include "pages/coach/player_contract_page_commands.h"
#include "platform/message.h"
#include "tests/common/recording_hooks.h"
#include "tests/model/fixtures/database_test_paths.h"
#include "util/page_link.h"

namespace player_contract_page_test
{
std::vector<std::unique_ptr<WM_SCREEN_OBJECT>> boxes;

WM_SCREEN_OBJECT* record_box(const char*, const char*, const PAGE_BASE_SERVICES::BOX_BUTTON*, int32_t)
{
    boxes.push_back(std::make_unique<WM_SCRIPT>(true));
    return boxes.back().get();
}

// The first object under root sending the command (a button, a list, an edit).
WM_SCREEN_OBJECT* find_command(WM_SCREEN_OBJECT* root, intptr_t command)
{
    if (root == nullptr)
        return nullptr;
    std::vector<WM_SCREEN_OBJECT*> under = root->get_children();
    if (auto* grid = dynamic_cast<WM_GRID*>(root))
        for (int32_t row = 0; row < 40; ++row)
            for (int16_t column = 0; column < 8; ++column)
                if (WM_SCREEN_OBJECT* cell = grid->get_cell(column, row))
                    under.push_back(cell);
    for (WM_SCREEN_OBJECT* child : under)
    {
        if (child->user_data_1 == command && child->callback != nullptr)
            return child;
        if (WM_SCREEN_OBJECT* found = find_command(child, command))
            return found;
    }
    return nullptr;
}

bool has_button_text(WM_SCREEN_OBJECT* root, const std::string& text)
{
    if (root == nullptr)
        return false;
    std::vector<WM_SCREEN_OBJECT*> under = root->get_children();
    if (auto* grid = dynamic_cast<WM_GRID*>(root))
        for (int32_t row = 0; row < 40; ++row)
            for (int16_t column = 0; column < 8; ++column)
                if (WM_SCREEN_OBJECT* cell = grid->get_cell(column, row))
                    under.push_back(cell);
    // A list's choices stand in its pop-up.
    if (auto* list = dynamic_cast<WM_MENU*>(root); list != nullptr && list->popup_menu != nullptr)
        under.push_back(list->popup_menu);
    for (WM_SCREEN_OBJECT* child : under)
    {
        if (auto* b = dynamic_cast<WM_BUTTON*>(child); b != nullptr && text == b->get_text())
            return true;
        if (has_button_text(child, text))
            return true;
    }
    return false;
}

bool contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

class PlayerContractPageTest : public kwel_test::HEADLESS_GUI
{
  protected:
    database_test_paths::DATABASE_TEST_PATHS paths = database_test_paths::register_database_test_paths();
    DATABASE* saved = db;
    RECORDING_HOOKS hooks;
    LEAGUE* league = nullptr;
    TEAM* team_a = nullptr;
    TEAM* team_b = nullptr;
    HUMAN_MANAGER* me = nullptr;
    PLAYER* hitter = nullptr;

    void SetUp() override
    {
        with_manager = true;
        HEADLESS_GUI::SetUp();
        app_page_manager = manager.get();
        reset_page_base_state();
        reset_page_registry();
        page_history = new BROWSER_HISTORY();
        page_base_services().make_box = record_box;
        manager->set_page(
            AREA_TOP, [](WM_PAGE_MANAGER*) {}, nullptr, nullptr, nullptr, false, 0, nullptr);
        manager->set_page(
            AREA_BOTTOM_BAR, [](WM_PAGE_MANAGER*) {}, nullptr, nullptr, nullptr, false, 0, nullptr);
        manager->show_area(AREA_TOP);
        manager->show_area(AREA_BOTTOM_BAR);

        db = new DATABASE("contract_page.lg");
        db->world = new WORLD();
        db->world->date.set_date(15, 7, 2007);
        league = new LEAGUE();
        league->league_id = 1;
        league->league_level = 1;
        league->season_year = 2007;
        league->rules_minimum_salary = 400000;
        league->rules_player_salary2 = 1500000;
        league->hitter_award_name = "Most Valuable Player";
        db->world->leagues.add(league);
        team_a = add_team("Alpha", "ALP");
        team_b = add_team("Beta", "BET");
        me = new HUMAN_MANAGER();
        db->add_human_manager(me);
        me->team_id = team_a->team_id;
        me->league_id = 1;
        set_current_human_manager(db, me);
        hitter = new PLAYER();
        db->add_player(hitter);
        hitter->set_first_name("Al", db);
        hitter->set_last_name("Hitter", db);
        hitter->position = 9;
        hitter->age = 28;
        hitter->free_agent = 1;
    }
    void TearDown() override
    {
        manager.reset();
        app_page_manager = nullptr;
        delete db;
        db = saved;
        free_browser_histories();
        reset_page_base_state();
        reset_page_registry();
        boxes.clear();
        HEADLESS_GUI::TearDown();
        database_test_paths::remove_database_test_paths();
    }
    TEAM* add_team(const char* name, const char* abbr)
    {
        auto* team = new TEAM(name, abbr, "Nick");
        db->add_team(team, false);
        team->league_id = 1;
        return team;
    }
    CONTRACT_OFFER* offer_of(std::initializer_list<int32_t> salaries)
    {
        CONTRACT_OFFER* offer = hitter->get_or_create_offer(team_a->team_id, CONTRACT_OFFER_NEW_CONTRACT);
        offer->is_major = 1;
        offer->season_year = 2007;
        offer->years = static_cast<uint8_t>(salaries.size());
        int32_t y = 0;
        for (int32_t s : salaries)
            offer->*player_contract_salary_members[y++] = s;
        return offer;
    }
    OFFER_SUMMARY summary(const CONTRACT_OFFER* offer, bool commissioner = true)
    {
        return compose_offer_summary(hitter, offer, CONTRACT_OFFER_NEW_CONTRACT, team_a, league, league, commissioner);
    }
    PLAYER_CONTRACT_PAGE* show()
    {
        manager->set_current_area(AREA_CONTENT);
        manager->show_area(AREA_CONTENT);
        return dynamic_cast<PLAYER_CONTRACT_PAGE*>(WM_PAGE_BASE::get_current_page());
    }
};

// ---- link ----

TEST_F(PlayerContractPageTest, TheLinkHoldsPlayerKindAndTheOfferTabInEitherByteOrder)
{
    for (int32_t swap : {0, 1})
    {
        auto& page = *new PLAYER_CONTRACT_PAGE(hitter->id, 1, CONTRACT_TAB_SCOUTING);
        PAGE_LINK link;
        link.set_swap(swap);
        ASSERT_TRUE(page.write_to_page_link(&link));
        ASSERT_EQ(link.get_size(), 9);
        const uint8_t* bytes = link.get_data();
        EXPECT_EQ(bytes[swap ? 3 : 0], static_cast<uint8_t>(hitter->id));
        EXPECT_EQ(bytes[4], 1);           // the extension
        EXPECT_EQ(bytes[swap ? 8 : 5], 1); // the tab is written as the offer tab
        link.set_position(0, false);
        auto& again = *new PLAYER_CONTRACT_PAGE(link);
        EXPECT_FALSE(link.has_failed());
        EXPECT_EQ(again.user_id, hitter->id);
        EXPECT_EQ(again.offer_kind, 1);
        EXPECT_EQ(again.tab_item_id, CONTRACT_TAB_OFFER);
    }
    EXPECT_TRUE(hooks.errors.empty());
}

TEST_F(PlayerContractPageTest, AFailedLinkReadReportsAndStops)
{
    PAGE_LINK empty;
    auto& page = *new PLAYER_CONTRACT_PAGE(empty);
    EXPECT_TRUE(empty.has_failed());
    EXPECT_EQ(page.user_id, -1);
    PAGE_LINK half;
    half.write_long(static_cast<uint32_t>(hitter->id));
    half.write_byte(0);
    half.set_position(0, false);
    auto& cut = *new PLAYER_CONTRACT_PAGE(half);
    EXPECT_EQ(cut.user_id, hitter->id);
    ASSERT_EQ(hooks.errors.size(), 2u);
    EXPECT_EQ(hooks.errors[0], "PLAYER_CONTRACT_PAGE::PLAYER_CONTRACT_PAGE - unable to read user id from page link");
    EXPECT_EQ(hooks.errors[1],
              "PLAYER_CONTRACT_PAGE::PLAYER_CONTRACT_PAGE - unable to read tab item id from page link");
}

// ---- edits ----

TEST_F(PlayerContractPageTest, SalaryEditsAndStepsAsATable)
{
    struct CASE
    {
        int32_t command;
        const char* text;
        double factor;
        int32_t before;
        int32_t after;
        OFFER_EDIT_RESULT result;
    };
    const CASE cases[] = {
        {201, "$1,500,000", 1.0, 400000, 1500000, OFFER_EDIT_RESULT::REFRESH_SUMMARY},
        {203, "-5", 1.0, 400000, 0, OFFER_EDIT_RESULT::REFRESH_AND_REBUILD},
        {201, "99,999,999,999", 1.0, 0, INT32_MAX, OFFER_EDIT_RESULT::REFRESH_SUMMARY},
        {301, nullptr, 1.0, 400000, 410000, OFFER_EDIT_RESULT::REBUILD},
        {401, nullptr, 1.0, 400000, 500000, OFFER_EDIT_RESULT::REBUILD},
        {510, nullptr, 1.0, 400000, 1400000, OFFER_EDIT_RESULT::REBUILD},
        {601, nullptr, 1.0, 400000, 390000, OFFER_EDIT_RESULT::REBUILD},
        {701, nullptr, 1.0, 50000, 0, OFFER_EDIT_RESULT::REBUILD},
        {801, nullptr, 1.0, 400000, 0, OFFER_EDIT_RESULT::REBUILD},
        // A shown dollar is 1.5 stored ones: 10,000 / 1.5 rounds to 6,667.
        {301, nullptr, 1.5, 0, 6667, OFFER_EDIT_RESULT::REBUILD},
        {801, nullptr, 1.5, 1000000, 333333, OFFER_EDIT_RESULT::REBUILD},
        {501, nullptr, 1.0, INT32_MAX - 5, INT32_MAX, OFFER_EDIT_RESULT::REBUILD},
        // No year 0 or 11.
        {300, nullptr, 1.0, 400000, 400000, OFFER_EDIT_RESULT::NOTHING},
        {311, nullptr, 1.0, 400000, 400000, OFFER_EDIT_RESULT::NOTHING},
    };
    for (const CASE& c : cases)
    {
        CONTRACT_OFFER offer;
        offer.years = 10;
        const int32_t year = c.command % 100;
        const int32_t index = year >= 1 && year <= 10 ? year - 1 : 0;
        offer.*player_contract_salary_members[index] = c.before;
        EXPECT_EQ(PLAYER_CONTRACT_PAGE::apply_offer_edit(&offer, c.command, c.text, 0, c.factor), c.result)
            << c.command;
        EXPECT_EQ(offer.*player_contract_salary_members[index], c.after) << c.command;
    }
}

TEST_F(PlayerContractPageTest, TermEditsAsATable)
{
    CONTRACT_OFFER offer;
    offer.years = 2;
    using R = OFFER_EDIT_RESULT;
    EXPECT_EQ(PLAYER_CONTRACT_PAGE::apply_offer_edit(&offer, 900, "1,000", 0, 1.0), R::REFRESH_SUMMARY);
    EXPECT_EQ(offer.minimum_pa, 1);
    PLAYER_CONTRACT_PAGE::apply_offer_edit(&offer, 902, "40000", 0, 1.0);
    EXPECT_EQ(offer.minimum_ip, 32767);
    PLAYER_CONTRACT_PAGE::apply_offer_edit(&offer, 902, "-5", 0, 1.0);
    EXPECT_EQ(offer.minimum_ip, 0);
    EXPECT_EQ(PLAYER_CONTRACT_PAGE::apply_offer_edit(&offer, 905, "-1", 0, 1.0), R::REFRESH_AND_REBUILD);
    EXPECT_EQ(offer.mvp_bonus, 0);
    PLAYER_CONTRACT_PAGE::apply_offer_edit(&offer, 904, "$250,000", 0, 1.0);
    EXPECT_EQ(offer.cyyoung_bonus, 250000);
    PLAYER_CONTRACT_PAGE::apply_offer_edit(&offer, 901, "12", 0, 1.0);
    PLAYER_CONTRACT_PAGE::apply_offer_edit(&offer, 903, "13", 0, 1.0);
    EXPECT_EQ(offer.minimum_pa_bonus, 12);
    EXPECT_EQ(offer.minimum_ip_bonus, 13);
    struct OPTION
    {
        int32_t value;
        uint8_t team, player;
    };
    for (const OPTION& o : {OPTION{1, 1, 0}, OPTION{2, 0, 1}, OPTION{3, 1, 1}, OPTION{0, 0, 0}})
    {
        EXPECT_EQ(PLAYER_CONTRACT_PAGE::apply_offer_edit(&offer, 106, nullptr, o.value, 1.0), R::REFRESH_SUMMARY);
        EXPECT_EQ(offer.last_year_team_option, o.team);
        EXPECT_EQ(offer.last_year_player_option, o.player);
    }
    offer.last_year_team_option = 1;
    EXPECT_EQ(PLAYER_CONTRACT_PAGE::apply_offer_edit(&offer, 106, nullptr, 7, 1.0), R::NOTHING);
    EXPECT_EQ(offer.last_year_team_option, 1);
    EXPECT_EQ(PLAYER_CONTRACT_PAGE::apply_offer_edit(&offer, 105, nullptr, 1, 1.0), R::REFRESH_SUMMARY);
    EXPECT_EQ(offer.no_trade, 1);
    EXPECT_EQ(PLAYER_CONTRACT_PAGE::apply_offer_edit(&offer, 102, nullptr, 4, 1.0), R::REBUILD);
    EXPECT_EQ(offer.years, 4);
    EXPECT_EQ(PLAYER_CONTRACT_PAGE::apply_offer_edit(&offer, 102, nullptr, 11, 1.0), R::NOTHING);
    EXPECT_EQ(offer.years, 4);
}

TEST_F(PlayerContractPageTest, MinorThenMajorRestoresTheFirstSeasonAndLeague)
{
    CONTRACT_OFFER* offer = hitter->get_or_create_offer(team_a->team_id, CONTRACT_OFFER_NEW_CONTRACT);
    const int32_t season = offer->season_year;
    const int32_t league_id = offer->contract_league_id;
    ASSERT_GT(season, 0);
    offer->salary0 = 900000;
    offer->no_trade = 1;
    PLAYER_CONTRACT_PAGE::apply_offer_edit(offer, 104, nullptr, 0, 1.0);
    EXPECT_EQ(offer->is_major, 0);
    EXPECT_EQ(offer->salary0, 0);
    EXPECT_EQ(offer->no_trade, 0);
    EXPECT_EQ(offer->season_year, 0);
    EXPECT_EQ(offer->contract_team_id, team_a->team_id);
    EXPECT_EQ(offer->player_id, hitter->id);
    PLAYER_CONTRACT_PAGE::apply_offer_edit(offer, 104, nullptr, 1, 1.0);
    EXPECT_EQ(offer->is_major, 1);
    EXPECT_EQ(offer->season_year, season);
    EXPECT_EQ(offer->contract_league_id, league_id);
}

// ---- refusals ----

TEST_F(PlayerContractPageTest, ExtensionRefusalsByContractYearsAndPendingOffers)
{
    hitter->free_agent = 0;
    hitter->team_id = team_a->team_id;
    hitter->contract.is_major = 1;
    hitter->contract.years = 5;
    hitter->contract.current_year = 1;
    CONTRACT_OFFER* shown = nullptr;
    const std::string not_last = "The player is not in his last or next to last contract year.";
    EXPECT_EQ(PLAYER_CONTRACT_PAGE::find_offer_refusal(hitter, team_a->team_id, 1, false, &shown), not_last);
    hitter->contract.current_year = 4;
    hitter->contract_extension.years = 2;
    EXPECT_EQ(PLAYER_CONTRACT_PAGE::find_offer_refusal(hitter, team_a->team_id, 1, false, &shown), not_last);
    // A new contract skips the extension rules.
    hitter->contract.current_year = 1;
    EXPECT_NE(PLAYER_CONTRACT_PAGE::find_offer_refusal(hitter, team_a->team_id, 0, false, &shown), not_last);
    hitter->contract_extension.years = 0;
    // Aged 34 with two years left: rule two does not apply.
    hitter->contract.current_year = 3;
    hitter->age = 34;
    EXPECT_NE(PLAYER_CONTRACT_PAGE::find_offer_refusal(hitter, team_a->team_id, 1, false, &shown),
              "This player will not listen to offers until he is in his last contract year.");

    // A submitted offer blocks a new one and is what the summary describes.
    hitter->free_agent = 1;
    hitter->team_id = 0;
    CONTRACT_OFFER* offer = offer_of({500000});
    hitter->register_contract_offer(offer);
    EXPECT_EQ(PLAYER_CONTRACT_PAGE::find_offer_refusal(hitter, team_a->team_id, 0, false, &shown),
              "You have recently submitted an offer. Please wait for the response before you make a new offer.");
    EXPECT_EQ(shown, offer);
    const OFFER_SUMMARY s = summary(shown);
    EXPECT_TRUE(contains(s.text, "You are waiting for a response from the player."));
    EXPECT_TRUE(contains(s.text, "You have offered "));
    EXPECT_FALSE(s.submit_enabled);
}

// ---- summary ----

TEST_F(PlayerContractPageTest, AnUnevenDealFailsByThePlayerSalaryRule)
{
    CONTRACT_OFFER* offer = offer_of({500000, 2000000, 500000});
    const std::string uneven = "Make sure you distribute the total salary more evenly";
    OFFER_SUMMARY s = summary(offer);
    EXPECT_TRUE(s.structure_fault);
    EXPECT_FALSE(s.submit_enabled);
    EXPECT_TRUE(contains(s.text, uneven));
    EXPECT_FALSE(contains(s.text, "You are offering"));
    league->rules_player_salary2 = 2000000;
    s = summary(offer);
    EXPECT_FALSE(s.structure_fault);
    EXPECT_TRUE(s.submit_enabled); // commissioner mode
    EXPECT_FALSE(contains(s.text, uneven));
    offer->salary1 = 300000;
    s = summary(offer);
    EXPECT_TRUE(contains(s.text, "One year has a salary below the minimum."));
    EXPECT_FALSE(s.submit_enabled);
}

TEST_F(PlayerContractPageTest, TheOfferSectionForOneYearAnOptionYearAndIncentives)
{
    CONTRACT_OFFER* offer = offer_of({1000000});
    offer->last_year_team_option = 1; // left from a longer offer
    OFFER_SUMMARY s = summary(offer);
    EXPECT_TRUE(contains(s.text, "The contract runs over 1 guaranteed year. The total value of the contract is "
                                 "$1,000,000. "))
        << s.text;

    offer = offer_of({1000000, 1000000, 1000000});
    offer->last_year_team_option = 1;
    s = summary(offer);
    EXPECT_TRUE(contains(s.text, "The contract runs over 2 guaranteed years. The 2009 season is a team option "
                                 "year. The total guaranteed value of the contract is $2,000,000, which equals a "
                                 "value of $1,000,000 per season. Through incentives and options, however, the deal "
                                 "could be worth a total of $3,000,000, which equals a value of $1,000,000 per "
                                 "season. "))
        << s.text;

    offer = offer_of({1000000, 1000000});
    offer->last_year_team_option = 0;
    offer->mvp_bonus = 100000;
    offer->no_trade = 1;
    s = summary(offer);
    EXPECT_TRUE(contains(s.text, "The total guaranteed value of the contract is $2,000,000, which equals a value of "
                                 "$1,000,000 per season. Through incentives and options, however, the deal could be "
                                 "worth a total of $2,200,000, which equals a value of $1,100,000 per season. \n"
                                 "A no-trade clause is included in the contract."))
        << s.text;
}

TEST_F(PlayerContractPageTest, TheFavouriteOwnOrAnotherClubsShownLiterally)
{
    team_b->name = "B<b>ad</b> & Co";
    CONTRACT_OFFER* other = hitter->get_or_create_offer(team_b->team_id, CONTRACT_OFFER_NEW_CONTRACT);
    CONTRACT_OFFER* mine = offer_of({500000});
    hitter->best_contract_offer_id = other->offer_id;
    EXPECT_TRUE(contains(summary(mine).text, "The player favors the offer of the B<b>ad</b> & Co Nick."));
    hitter->best_contract_offer_id = mine->offer_id;
    EXPECT_TRUE(contains(summary(mine).text, "The player favors your recent offer!"));
    // An extension has no favourite line; no offer gives no text.
    EXPECT_FALSE(contains(compose_offer_summary(hitter, mine, 1, team_a, league, league, true).text, "favors"));
    EXPECT_TRUE(summary(nullptr).text.empty());
    EXPECT_FALSE(summary(nullptr).submit_enabled);
}

// ---- the page ----

TEST_F(PlayerContractPageTest, TheRegistryOpensThePageAndSubmitRegistersTheOffer)
{
    me->set_commissioner_mode(true);
    register_player_contract_page();
    const int32_t values[3] = {hitter->id, 0, 1};
    ASSERT_TRUE(open_page_with_values(CONTRACT_PAGE_ID, values, 3));
    PLAYER_CONTRACT_PAGE* page = show();
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->frame, nullptr);
    ASSERT_NE(page->current_offer, nullptr);
    CONTRACT_OFFER* offer = page->current_offer;
    EXPECT_EQ(offer->contract_team_id, team_a->team_id);
    EXPECT_EQ(offer->salary0, 400000); // the league minimum as the default
    EXPECT_TRUE(page->information_text.empty());
    EXPECT_TRUE(contains(page->summary_text, "You are offering 28-year old "));
    // "+ $1m" on year 1, then the summary speaks of the new amount.
    EXPECT_EQ(page->handle_page(nullptr, 501, 0), WM_RESULT_RECREATE_PAGE);
    EXPECT_EQ(offer->salary0, 1400000);
    // The rebuild reads the offer again from the database.
    new PLAYER_CONTRACT_PAGE(hitter->id, 0, CONTRACT_TAB_OFFER);
    page = show();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(contains(page->summary_text, "$1,400,000")) << page->summary_text;
    EXPECT_EQ(page->handle_page(nullptr, CONTRACT_COMMAND_SUBMIT, 0), WM_RESULT_RECREATE_PAGE);
    EXPECT_TRUE(offer->is_pending());
    new PLAYER_CONTRACT_PAGE(hitter->id, 0, CONTRACT_TAB_OFFER);
    page = show();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->current_offer, offer);
    EXPECT_TRUE(contains(page->information_text, "You have recently submitted an offer."));
    // A second submit does nothing.
    EXPECT_EQ(page->handle_page(nullptr, CONTRACT_COMMAND_SUBMIT, 0), WM_RESULT_NOTHING);
}

TEST_F(PlayerContractPageTest, ATabClickMakesANewPageForTheSamePlayerAndKind)
{
    new PLAYER_CONTRACT_PAGE(hitter->id, 0, CONTRACT_TAB_OFFER);
    PLAYER_CONTRACT_PAGE* page = show();
    ASSERT_NE(page, nullptr);
    page->frame->selected_id = CONTRACT_TAB_SCOUTING;
    EXPECT_EQ(page->handle_page(page->frame, 0, 0), WM_RESULT_SHOW_AREAS);
    page = show();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->tab_item_id, CONTRACT_TAB_SCOUTING);
    EXPECT_EQ(page->user_id, hitter->id);
    EXPECT_EQ(page->current_offer, nullptr);
}

TEST_F(PlayerContractPageTest, AManagerWithoutAClubGetsTheNoticeAndNoOffer)
{
    me->team_id = 0;
    me->set_commissioner_mode(true);
    const int32_t before = hitter->contract_offers.count;
    new PLAYER_CONTRACT_PAGE(hitter->id, 0, CONTRACT_TAB_OFFER);
    PLAYER_CONTRACT_PAGE* page = show();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->information_text, "You need to manage a team to make contract offers.");
    EXPECT_EQ(page->current_offer, nullptr);
    EXPECT_EQ(hitter->contract_offers.count, before);
    ASSERT_NE(page->submit_button, nullptr);
    EXPECT_FALSE(page->submit_button->enabled);
    EXPECT_FALSE(page->meet_demand_button->enabled);
    EXPECT_FALSE(page->profile_button->enabled);
    EXPECT_EQ(page->handle_page(nullptr, CONTRACT_COMMAND_SUBMIT, 0), WM_RESULT_NOTHING);
    EXPECT_EQ(page->handle_page(nullptr, 501, 0), WM_RESULT_NOTHING);
}
TEST_F(PlayerContractPageTest, TheBuilderFillsAddedYearsAndDisablesMinusStepsBelowTheirAmount)
{
    me->set_commissioner_mode(true);
    CONTRACT_OFFER* offer = offer_of({9999, 10000});
    offer->salary2 = 0;
    offer->salary3 = 0;
    PLAYER_CONTRACT_PAGE::apply_offer_edit(offer, CONTRACT_COMMAND_YEARS, nullptr, 4, 1.0);
    new PLAYER_CONTRACT_PAGE(hitter->id, 0, CONTRACT_TAB_OFFER);
    PLAYER_CONTRACT_PAGE* page = show();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->current_offer, offer);
    // Years 3 and 4 repeat year 2.
    EXPECT_EQ(offer->salary2, 10000);
    EXPECT_EQ(offer->salary3, 10000);
    struct STEP
    {
        int32_t command;
        bool enabled;
    };
    for (const STEP& st : {STEP{601, false}, STEP{602, true}, STEP{702, false}, STEP{501, true}, STEP{301, true}})
    {
        auto* b = dynamic_cast<WM_BUTTON*>(find_command(page->frame, st.command));
        ASSERT_NE(b, nullptr) << st.command;
        EXPECT_EQ(b->enabled, st.enabled) << st.command;
    }
    // A top league's club without affiliates offers only major-league contracts.
    EXPECT_FALSE(has_button_text(page->frame, "Minor League Contract"));
    EXPECT_NE(find_command(page->frame, CONTRACT_COMMAND_HITTER_AWARD_BONUS), nullptr);
    EXPECT_EQ(find_command(page->frame, CONTRACT_COMMAND_PITCHER_AWARD_BONUS), nullptr);
    // A manager's league below a parent may offer minor-league contracts.
    auto* minor = new LEAGUE();
    minor->league_id = 2;
    minor->league_level = 3;
    minor->parent_league_id = 1;
    db->world->leagues.add(minor);
    me->league_id = 2;
    new PLAYER_CONTRACT_PAGE(hitter->id, 0, CONTRACT_TAB_OFFER);
    page = show();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(has_button_text(page->frame, "Minor League Contract"));
}

TEST_F(PlayerContractPageTest, AFreshDefaultOfferTakesOverTheLastAnsweredTerms)
{
    CONTRACT_OFFER* first = offer_of({700000, 800000});
    first->no_trade = 1;
    hitter->register_contract_offer(first);
    first->answered = 1;
    ASSERT_EQ(hitter->find_accepted_offer_from(team_a->team_id, 0), first);
    new PLAYER_CONTRACT_PAGE(hitter->id, 0, CONTRACT_TAB_OFFER);
    PLAYER_CONTRACT_PAGE* page = show();
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->current_offer, nullptr);
    ASSERT_NE(page->current_offer, first);
    EXPECT_EQ(page->current_offer->years, 2);
    EXPECT_EQ(page->current_offer->salary1, 800000);
    EXPECT_EQ(page->current_offer->no_trade, 1);
    EXPECT_TRUE(page->current_offer->is_open());
}

TEST_F(PlayerContractPageTest, MeetDemandCopiesTheDemandsTermsAndKeepsTheOffersOwnFields)
{
    CONTRACT_OFFER* offer = offer_of({500000});
    offer->times_offered = 3;
    const int32_t id = offer->offer_id;
    ASSERT_TRUE(PLAYER_CONTRACT_PAGE::meet_demand(hitter, offer, team_a->team_id, 0));
    const CONTRACT_OFFER demand = hitter->would_accept_minor_league_contract(team_a->team_id, false)
                                      ? CONTRACT_OFFER()
                                      : hitter->get_contract_demand(team_a->team_id);
    if (!hitter->would_accept_minor_league_contract(team_a->team_id, false))
    {
        EXPECT_EQ(offer->years, demand.years);
        EXPECT_EQ(offer->salary0, demand.salary0);
    }
    else
        EXPECT_EQ(offer->is_major, 0);
    EXPECT_EQ(offer->offer_id, id);
    EXPECT_EQ(offer->times_offered, 3);
    EXPECT_FALSE(PLAYER_CONTRACT_PAGE::meet_demand(hitter, nullptr, team_a->team_id, 0));
}
TEST_F(PlayerContractPageTest, TheTitleNamesThePlayerAndAFramePassPaintsBothTabs)
{
    me->set_commissioner_mode(true);
    for (int32_t tab : {CONTRACT_TAB_OFFER, CONTRACT_TAB_SCOUTING})
    {
        new PLAYER_CONTRACT_PAGE(hitter->id, 0, tab);
        PLAYER_CONTRACT_PAGE* page = show();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->get_main_title(), hitter->get_full_name(true).c_str());
        // A whole frame, painting included, over the built page.
        manager->run_frame(false);
        manager->draw_dirty_rectangles();
    }
    EXPECT_TRUE(hooks.errors.empty());
}

TEST_F(PlayerContractPageTest, MoodWordsAtTheirBandEdges)
{
    const std::pair<int32_t, const char*> cases[] = {{100, "Great"},  {91, "Great"},       {90, "Very Good"},
                                                     {76, "Very Good"}, {75, "Good"},      {56, "Good"},
                                                     {55, "Normal"},  {41, "Normal"},      {40, "Unhappy"},
                                                     {31, "Unhappy"}, {30, "Very Unhappy"}, {11, "Very Unhappy"},
                                                     {10, "Angry"},   {1, "Angry"}};
    for (const auto& [morale, word] : cases)
        EXPECT_STREQ(get_contract_mood_word(morale), word) << morale;
}

TEST_F(PlayerContractPageTest, APendingOfferShownByTheRefusalTakesNoEdits)
{
    CONTRACT_OFFER* offer = offer_of({500000});
    hitter->register_contract_offer(offer);
    new PLAYER_CONTRACT_PAGE(hitter->id, 0, CONTRACT_TAB_OFFER);
    PLAYER_CONTRACT_PAGE* page = show();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->current_offer, offer);
    EXPECT_EQ(page->handle_page(nullptr, 501, 0), WM_RESULT_NOTHING);
    EXPECT_EQ(page->handle_page(nullptr, CONTRACT_COMMAND_MEET_DEMAND, 0), WM_RESULT_NOTHING);
    EXPECT_EQ(offer->salary0, 500000);
}

// ---- the scouting tab ----

class ContractScoutingTabTest : public PlayerContractPageTest
{
  protected:
    COACH* scout = nullptr;
    SCOUTING_REPORT* report(int32_t scout_id, int32_t team_id, int8_t day, bool past)
    {
        auto* r = new SCOUTING_REPORT();
        r->player_id = hitter->id;
        r->scout_id = scout_id;
        r->team_id = team_id;
        r->league_id = 1;
        r->ability_grade = 50;
        r->potential_grade = 60;
        r->date.set_date(day, 5, 2007);
        if (past)
            hitter->scouting_reports.add(r);
        else
            db->add_scouting_report(r);
        return r;
    }
    void SetUp() override
    {
        PlayerContractPageTest::SetUp();
        scout = new COACH();
        db->add_coach(scout);
        scout->set_first_name("Sam", db);
        scout->set_last_name("Scout", db);
        scout->team_id = team_a->team_id;
        team_a->head_scout = scout->id;
        db->world->overall_rating_display = 1;
        report(SCOUTING_REPORT_VSA_SCOUT_ID, 0, 1, false);
        report(scout->id, team_a->team_id, 2, false);
        // Past reports, oldest first: the VSA's, another club's, the manager's club's.
        report(-1, 0, 3, true);
        report(999, team_b->team_id, 4, true);
        report(scout->id, team_a->team_id, 5, true);
    }
    PLAYER_CONTRACT_PAGE* open_tab()
    {
        new PLAYER_CONTRACT_PAGE(hitter->id, 0, CONTRACT_TAB_SCOUTING);
        return show();
    }
};

TEST_F(ContractScoutingTabTest, CompleteScoutingWithAClubShowsItsHeadScoutAndItsPastReportsNewestFirst)
{
    db->world->complete_scouting_system = 1;
    PLAYER_CONTRACT_PAGE* page = open_tab();
    ASSERT_NE(page, nullptr);
    const std::string scout_name = scout->get_short_name(true).c_str();
    const std::vector<std::string> rows = {"VSA (05-01-2007)", scout_name + " (05-02-2007)", "Past Reports:",
                                           "05-05-2007 (" + scout_name + ")", "05-03-2007"};
    EXPECT_EQ(page->scouting_rows, rows);
    EXPECT_EQ(page->scouting_title, std::string("Scouting Report by ") + scout->get_full_name(false).c_str());
    EXPECT_NE(page->scouting_text, "There is no report for this player available.");
    // No offer is made from the scouting tab.
    EXPECT_EQ(page->current_offer, nullptr);
}

TEST_F(ContractScoutingTabTest, WithoutCompleteScoutingOnlyTheVsasReportsCount)
{
    db->world->complete_scouting_system = 0;
    PLAYER_CONTRACT_PAGE* page = open_tab();
    ASSERT_NE(page, nullptr);
    const std::vector<std::string> rows = {"VSA (05-01-2007)", "Past Reports:", "05-03-2007"};
    EXPECT_EQ(page->scouting_rows, rows);
    EXPECT_EQ(page->scouting_title, "Scouting Report by VSA");
}

TEST_F(ContractScoutingTabTest, CompleteScoutingWithoutAClubShowsTheVsaRowAloneAndNoReportSaysSo)
{
    db->world->complete_scouting_system = 1;
    me->team_id = 0;
    PLAYER_CONTRACT_PAGE* page = open_tab();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->scouting_rows, std::vector<std::string>{"VSA (05-01-2007)"});
    // No current manager reads as no club.
    set_current_human_manager(db, nullptr);
    db->current_manager = nullptr;
    page = open_tab();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->scouting_rows, std::vector<std::string>{"VSA (05-01-2007)"});
    // Another player without any report.
    auto* rookie = new PLAYER();
    db->add_player(rookie);
    new PLAYER_CONTRACT_PAGE(rookie->id, 0, CONTRACT_TAB_SCOUTING);
    page = show();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->scouting_text, "There is no report for this player available.");
    EXPECT_FALSE(page->scouting_scrolls);
}
} // namespace player_contract_page_test
