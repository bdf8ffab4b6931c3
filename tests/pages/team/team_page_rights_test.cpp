// Who may change what from the team page's roster, chart, lineup and strategy tabs and
// from the player action menu: for a club the current manager does not control (another
// club's page, or a page left over after the manager changed) every command, slider,
// drop and changing menu entry is refused and the game as the save writes it stays
// byte-identical; the commissioner's entries need commissioner mode. The controller's
// and the commissioner's rows act.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "gui/core/wm_script.h"
#include "gui/core/wm_scrollbar.h"
#include "gui/core/wm_text_edit.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_check_box.h"
#include "gui/widgets/wm_list_box.h"
#include "gui/widgets/wm_value.h"
#include "model/trades/trade.h"
#include "pages/list_panels/panel_slider.h"
#include "pages/list_panels/small_player_list_panel.h"
#include "tests/pages/team/team_page_fixture.h"

using namespace team_page_fixture;

namespace
{
enum SENDER
{
    NO_SENDER,
    CHECKED_BOX,
    LIST_VALUE,
    TEXT_77
};

// One command of a tab: what sends it, the list value or day it carries, and what makes
// it change something on the team (act: the controller's run must change the state).
struct COMMAND_ROW
{
    int32_t tab;
    int32_t command;
    SENDER sender;
    int32_t value;
    intptr_t extra;
    bool act;
    std::function<void(TEAM*)> prepare;
};

class TeamPageRightsTest : public TeamPageTest
{
  protected:
    std::unique_ptr<WM_CHECK_BOX> box;
    std::unique_ptr<WM_LIST_BOX> list;
    std::unique_ptr<WM_TEXT_EDIT> edit;

    void SetUp() override
    {
        TeamPageTest::SetUp();
        GUI_SKIN& skin = get_gui_skin();
        box =
            std::make_unique<WM_CHECK_BOX>(0, 0, skin.get_style_set("DIALOG_CHECK_BOX"), "x", nullptr, 0, 0);
        box->set_checked(true);
        list = std::make_unique<WM_LIST_BOX>(0, 0, 100, 19, 0, 0, nullptr, -1,
                                             skin.get_style_set("DIALOG_LIST_BOX_BUTTON"),
                                             skin.get_style_set("DIALOG_LIST_BOX_POPUP"), 0, nullptr, nullptr,
                                             nullptr, nullptr, nullptr, 0, 0, nullptr);
        for (int32_t v = 0; v <= 10; ++v)
            list->add_item(std::to_string(v).c_str(), v);
        edit = std::make_unique<WM_TEXT_EDIT>(0, 0, 40, 50, "77", skin.get_style_set("DIALOG_TEXT_EDIT"),
                                              nullptr, 0, 0);
        league(1)->rules_trading = 1;
    }
    void TearDown() override
    {
        edit.reset();
        list.reset();
        box.reset();
        TeamPageTest::TearDown();
    }

    // The state the save writes, with the trades and the managers' daily counts.
    std::string game() const
    {
        std::string out = state();
        out += " trades " + std::to_string(database->trades.count);
        for (int32_t i = 0; i < database->trades.count; ++i)
            if (auto* t = static_cast<TRADE*>(database->trades.items[i]))
                for (int32_t side = 0; side < 2; ++side)
                    for (int32_t id : t->player_ids[side])
                        out += " " + std::to_string(id);
        out += " shops " + std::to_string(user->shop_around_left) + " " +
               std::to_string(other_user->shop_around_left);
        out += " shortlist " + std::to_string(user->has_item_with_id(top->roster[0]));
        return out;
    }

    // The club and the players of its roster as the save writes them: enough to see a
    // command act.
    std::string club(TEAM* team) const
    {
        MESSAGE out;
        team->put_to_data_device(&out);
        for (int32_t id : team->roster)
            if (PLAYER* p = id > 0 ? database->get_player(id) : nullptr)
                p->put_to_data_device(&out);
        return std::string(reinterpret_cast<const char*>(out.get_data()),
                           static_cast<size_t>(out.get_size()));
    }

    WM_SCREEN_OBJECT* sender_of(const COMMAND_ROW& row)
    {
        switch (row.sender)
        {
        case CHECKED_BOX:
            return box.get();
        case LIST_VALUE:
            list->select_value(row.value, true);
            return list.get();
        case TEXT_77:
            return edit.get();
        default:
            return nullptr;
        }
    }

    static std::vector<COMMAND_ROW> command_rows()
    {
        auto strategies = [](TEAM* t)
        {
            for (auto& group : t->manager_strategies)
                for (TEAM_STRATEGY& s : group)
                    s = TEAM_STRATEGY();
            t->manager_strategies[0][0].stealing = 3;
        };
        auto settings = [](TEAM* t)
        {
            t->use_seven_day_lineups = t->seven_day_allow_alternative = t->seven_day_allow_depth_chart = 0;
            t->seven_day_sit_tired_starter = t->seven_day_clear_after_use = 0;
        };
        auto days = [](TEAM* t)
        {
            t->seven_day_starters[0] = t->roster[0];
            t->seven_day_lineups[0][0] = {t->roster[1], 2};
            t->seven_day_lineups[1][0] = TEAM_LINEUP_SPOT();
            for (auto& lineup : t->lineups)
                lineup[0] = {t->roster[2], 3};
        };
        auto none = [](TEAM*) {};
        return {
            {22, 162, NO_SENDER, 0, 0, false, strategies}, {22, 163, NO_SENDER, 0, 0, true, strategies},
            {22, 164, NO_SENDER, 0, 0, true, strategies},  {22, 165, NO_SENDER, 0, 0, true, strategies},
            {22, 166, NO_SENDER, 0, 0, true, strategies},  {22, 167, NO_SENDER, 0, 0, false, strategies},
            {23, 171, CHECKED_BOX, 0, 0, true, none},      {23, 172, CHECKED_BOX, 0, 0, true, none},
            {23, 173, TEXT_77, 0, 0, true, none},          {23, 174, LIST_VALUE, 1, 0, true, none},
            {23, 185, LIST_VALUE, 6, 0, true, none},       {17, 186, LIST_VALUE, 1, 0, true, settings},
            {17, 401, LIST_VALUE, 1, 0, true, settings},   {17, 402, LIST_VALUE, 1, 0, true, settings},
            {17, 403, LIST_VALUE, 1, 0, true, settings},   {17, 404, LIST_VALUE, 1, 0, true, settings},
            {17, 405, NO_SENDER, 0, 0, true, days},        {17, 406, NO_SENDER, 0, 0, false, days},
            {17, 407, NO_SENDER, 0, 1, true, days},        {17, 408, NO_SENDER, 0, 2, true, days},
            {17, 409, LIST_VALUE, 6, 1, true, days},
        };
    }

    TEAM_PAGE* show_with_player(TEAM* team, int32_t tab)
    {
        TEAM_PAGE* page = show(team, tab);
        if (page != nullptr && tab == 23)
        {
            page->strategy_player_id = team->roster[3];
            page->create_page();
        }
        return page;
    }

    // Every drop place of the page, its small lists and its seven-day places.
    static std::vector<WM_SCREEN_OBJECT*> drop_places(TEAM_PAGE* page)
    {
        std::vector<WM_SCREEN_OBJECT*> places;
        for (WM_SCREEN_OBJECT* o : page->drop_targets)
            if (o != nullptr)
                places.push_back(o);
        for (SMALL_PLAYER_LIST_PANEL* l : page->roster_group_panels)
            if (l != nullptr)
                places.push_back(l);
        for (auto& day : page->seven_day_empty_labels)
            for (WM_SCRIPT* o : day)
                if (o != nullptr)
                    places.push_back(o);
        for (WM_BUTTON* o : page->seven_day_starter_buttons)
            if (o != nullptr)
                places.push_back(o);
        return places;
    }
};

struct RIGHTS_CASE
{
    const char* name;
    bool rival_page; // else the user's own club, acted on by the other manager
};
constexpr RIGHTS_CASE CASES[] = {{"another club's page", true},
                                 {"a page left over after the manager changed", false}};

TEST_F(TeamPageRightsTest, EveryCommandAndSliderOfAClubNotControlledIsRefused)
{
    for (const RIGHTS_CASE& c : CASES)
    {
        TEAM* team = c.rival_page ? rival : top;
        // Per tab: every row's preparation, then all its commands, then one look.
        for (const int32_t tab : {22, 23, 17})
        {
            database->current_manager = user.get();
            for (const COMMAND_ROW& row : command_rows())
                if (row.tab == tab)
                    row.prepare(team);
            TEAM_PAGE* page = show_with_player(team, tab);
            ASSERT_NE(page, nullptr);
            if (!c.rival_page)
                database->current_manager = other_user.get();
            const std::string before = game();
            for (const COMMAND_ROW& row : command_rows())
                if (row.tab == tab)
                    page->handle_page(sender_of(row), row.command, row.extra);
            EXPECT_TRUE(game() == before) << c.name << ": tab " << tab;
        }
        // The sliders of both strategy tabs write nothing either.
        for (const int32_t tab : {22, 23})
        {
            database->current_manager = user.get();
            TEAM_PAGE* page = show_with_player(team, tab);
            if (!c.rival_page)
                database->current_manager = other_user.get();
            const std::string before = game();
            for (PANEL_SLIDER* slider : page->strategy_sliders)
            {
                slider->value->set_value(slider->maximum);
                PANEL_SLIDER::handle_callback(slider->scroll_bar, reinterpret_cast<intptr_t>(slider), 0);
            }
            EXPECT_TRUE(game() == before) << c.name << ": sliders of tab " << tab;
            if (!c.rival_page)
            {
                EXPECT_FALSE(page->strategy_sliders.empty()) << tab;
            }
        }
    }
    // The controller's rows act.
    database->current_manager = user.get();
    for (const COMMAND_ROW& row : command_rows())
    {
        if (!row.act)
            continue;
        row.prepare(top);
        TEAM_PAGE* page = show_with_player(top, row.tab);
        const std::string before = club(top);
        page->handle_page(sender_of(row), row.command, row.extra);
        EXPECT_FALSE(club(top) == before) << row.command;
    }
    TEAM_PAGE* page = show(top, 22);
    ASSERT_FALSE(page->strategy_sliders.empty());
    PANEL_SLIDER* slider = page->strategy_sliders[0];
    slider->value->set_value(slider->maximum);
    PANEL_SLIDER::handle_callback(slider->scroll_bar, reinterpret_cast<intptr_t>(slider), 0);
    EXPECT_EQ(*slider->target, slider->maximum);
}

TEST_F(TeamPageRightsTest, EveryDropOnTheRosterChartAndLineupTabsOfAClubNotControlledIsRefused)
{
    league(1)->rules_waiver_period_length = 3;
    league(1)->rules_dfa_period_length = 10;
    const int32_t tabs[] = {5, 6, 7, 8, 9, 12, 13, 14, 15, 17, 18, 19, 20, 21};
    // The places a name comes from: the roster list, the small lists' groups, a chart.
    const int32_t sources[] = {0, SMALL_LIST_ACTIVE, SMALL_LIST_WAIVERS, SMALL_LIST_FIRST_AFFILIATE, 4};
    for (const RIGHTS_CASE& c : CASES)
    {
        TEAM* team = c.rival_page ? rival : top;
        for (const int32_t tab : tabs)
        {
            database->current_manager = user.get();
            TEAM_PAGE* page = show(team, tab);
            ASSERT_NE(page, nullptr);
            if (!c.rival_page)
                database->current_manager = other_user.get();
            // Building a page marks the names it placed; the look starts after it.
            const std::string before = game();
            const std::vector<WM_SCREEN_OBJECT*> places = drop_places(page);
            EXPECT_TRUE(tab == 17 || !places.empty()) << c.name << ": tab " << tab;
            DROP_SCENE scene;
            scene.page = page;
            scene.page_id = 3;
            WM_SCREEN_OBJECT entry(false);
            WM_SCREEN_OBJECT outside(false);
            for (const int32_t source : sources)
            {
                for (WM_SCREEN_OBJECT* place : places)
                    dispatch_drop(scene, &entry, place, 10, 10, team->roster[1], source);
                for (WM_SCREEN_OBJECT* place : places)
                    dispatch_drop(scene, place, &outside, 10, 10, team->roster[1], source);
            }
            // The seven days' places by their kinds, whether the week has games or not.
            for (int32_t day = 0; tab == 17 && day < 7; ++day)
                for (int32_t row = -1; row < 9; ++row)
                {
                    DROP_EVENT e;
                    e.value = team->roster[1];
                    e.source = 0;
                    e.to.kind = row < 0 ? DROP_DAY_STARTER : DROP_DAY_PLACE;
                    e.to.group = day;
                    e.to.row = row < 0 ? 0 : row;
                    e.has_target = true;
                    drop_rules::drop_on_team_page(*page, e);
                }
            EXPECT_EQ(pending_action.action_id, 0) << c.name << ": tab " << tab << " asked a question";
            EXPECT_TRUE(game() == before) << c.name << ": tab " << tab;
        }
    }
}

TEST_F(TeamPageRightsTest, EveryChangingMenuEntryIsRefusedForAClubNotControlledAndWithoutCommissionerMode)
{
    // The tab each group of entries is offered on.
    struct GROUP
    {
        int32_t first, last, tab;
    };
    const GROUP groups[] = {{12, 32, 11},  {33, 72, 16},  {73, 109, 18}, {124, 128, 5},
                            {129, 165, 5}, {166, 167, 5}, {10, 11, 5},   {168, 171, 5}};
    PLAYER* p = player_of(top, 5);
    PLAYER* retired = player_of(top, 35);
    user->shop_around_left = 3;
    other_user->shop_around_left = 3;
    auto run = [](PLAYER_ACTION_BASE& base, int32_t id)
    { PLAYER_ACTION_BASE::handle_callback(nullptr, reinterpret_cast<intptr_t>(&base), id); };
    // The other manager on the user's club's pages: nothing he may do to it.
    database->current_manager = other_user.get();
    retired->retired = 1;
    for (const GROUP& g : groups)
    {
        show(top, g.tab);
        const std::string before = game();
        for (int32_t id = g.first; id <= g.last; ++id)
        {
            if (!PLAYER_ACTION_BASE::is_changing_action(id))
                continue;
            const bool hall = id == 10 || id == 11 || id == 169 || id == 170;
            retired->hall_of_fame = id == 11 ? 1 : 0;
            PLAYER_ACTION_BASE base((hall ? retired : p)->id, top->team_id, 3);
            run(base, id);
            retired->hall_of_fame = 0;
            EXPECT_EQ(pending_action.action_id, 0) << id << " asked a question";
        }
        EXPECT_TRUE(game() == before) << g.first << " to " << g.last;
    }
    // The user on his own club, without commissioner mode: the commissioner's entries
    // are refused, his own rows act.
    database->current_manager = user.get();
    const std::string before = game();
    for (const int32_t id : {10, 11, 168, 169, 170, 171})
    {
        PLAYER* who = id == 168 || id == 171 ? p : retired;
        retired->hall_of_fame = id == 11 ? 1 : 0;
        p->free_agent = id == 171 ? 1 : 0;
        PLAYER_ACTION_BASE base(who->id, id == 171 ? 0 : top->team_id, 3);
        run(base, id);
        retired->hall_of_fame = 0;
        p->free_agent = 0;
    }
    EXPECT_TRUE(game() == before) << "the commissioner's entries";
    retired->hall_of_fame = 0;
    show(top, 11);
    top->clear_pitching_staff();
    PLAYER_ACTION_BASE own(p->id, top->team_id, 3);
    run(own, 12);
    EXPECT_EQ(top->pitching_staff.rotation[0], p->id);
    show(top, 5);
    run(own, 128);
    EXPECT_EQ(p->trade_status, 2);
    // The commissioner acts on a club he does not run.
    other_user->set_commissioner_mode(true);
    database->current_manager = other_user.get();
    PLAYER_ACTION_BASE hall(retired->id, top->team_id, 3);
    run(hall, 10);
    EXPECT_EQ(retired->hall_of_fame, 1);
    show(top, 11);
    PLAYER_ACTION_BASE commissioner(p->id, top->team_id, 3);
    run(commissioner, 13);
    EXPECT_EQ(top->pitching_staff.rotation[1], p->id);
    other_user->set_commissioner_mode(false);
}
} // namespace
