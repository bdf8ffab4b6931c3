// Dropping dragged players: the dispatch over fake pages that name their places, the
// rules on a real organisation (teams, players, parks, leagues of the open game).
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/framework/app_framework.h"
#include "app/framework/app_test_install.h"
#include "app/framework/drag_and_drop.h"
#include "gui/core/wm_screen_object.h"
#include "gui/widgets/wm_drag_handler.h"
#include "model/people/human_manager.h"
#include "model/teams/draft_list.h"
#include "model/trades/draft_pick.h"
#include "model/trades/rule5_draft.h"
#include "model/trades/trade.h"
#include "model/world/park.h"
#include "sim/engine/game.h"
#include "tests/model/teams/organization_fixture.h"

namespace
{
struct PANEL
{
    int32_t group;
    int16_t x1, y1, x2, y2;
};

// A page that names its places from a table and records what the dispatcher asks.
class FAKE_PAGE : public DROP_PAGE
{
  public:
    std::map<const WM_SCREEN_OBJECT*, DROP_PLACE> places;
    int32_t tab = 0;
    TEAM* team = nullptr;
    PARK* park = nullptr;
    GAME* game = nullptr;
    RULE5_DRAFT* rule5 = nullptr;
    TRADE* trade = nullptr;
    int32_t summaries_cleared = 0;
    int32_t list_kind = 0;
    LEAGUE* league = nullptr;
    AWARD_BALLOT ballot;
    int32_t vote_mode = 0;
    int16_t picture_width = 0, picture_height = 0;
    bool replay = false;
    int32_t selected = 0;
    int32_t shop_left = -1; // -1: the page has no shop
    std::vector<PANEL> panels;
    mutable int32_t asked = 0;
    std::vector<std::string> messages;

    int32_t get_drop_tab() const override { return tab; }
    DROP_PLACE find_drop_place(const WM_SCREEN_OBJECT* object) const override
    {
        ++asked;
        auto it = places.find(object);
        return it == places.end() ? DROP_PLACE{} : it->second;
    }
    void show_drop_message(const char* title, const char* text, int32_t help) override
    {
        messages.push_back(std::string(title) + ": " + text + " #" + std::to_string(help));
    }
    TEAM* get_drop_team() override { return team; }
    PARK* get_drop_park() override { return park; }
    GAME* get_drop_game() override { return game; }
    RULE5_DRAFT* get_drop_rule5_draft() override { return rule5; }
    TRADE* get_drop_trade() override { return trade; }
    void clear_trade_summary() override { ++summaries_cleared; }
    int32_t get_draft_list_kind() const override { return list_kind; }
    int16_t get_picture_width() const override { return picture_width; }
    int16_t get_picture_height() const override { return picture_height; }
    bool is_replay_viewer() const override { return replay; }
    int32_t get_vote_mode() const override { return vote_mode; }
    LEAGUE* get_drop_league() override { return league; }
    AWARD_BALLOT* get_award_ballot() override { return &ballot; }
    int32_t get_selected_player() const override { return selected; }
    void set_selected_player(int32_t id) override { selected = id; }
    int32_t* get_shop_requests_left() override { return shop_left >= 0 ? &shop_left : nullptr; }
    int32_t count_list_panels() const override { return static_cast<int32_t>(panels.size()); }
    int32_t get_list_panel_group(int32_t i) const override { return panels[i].group; }
    bool list_panel_contains(int32_t i, int16_t x, int16_t y) const override
    {
        const PANEL& p = panels[i];
        return x >= p.x1 && x <= p.x2 && y >= p.y1 && y <= p.y2;
    }
};

DROP_PLACE place(DROP_PLACE_KIND kind, int32_t group, int32_t row, bool named = false, int32_t column = 0)
{
    DROP_PLACE p;
    p.kind = kind;
    p.group = group;
    p.row = row;
    p.named = named;
    p.column = column;
    return p;
}

DROP_EVENT drop(int32_t value, int32_t source, DROP_PLACE to, DROP_PLACE from = {})
{
    DROP_EVENT e;
    e.value = value;
    e.source = source;
    e.to = to;
    e.from = from;
    e.has_target = to.kind != DROP_NONE;
    return e;
}
} // namespace

class DragAndDropTest : public organization_fixture::OrganizationTest
{
  protected:
    std::unique_ptr<HUMAN_MANAGER> manager;
    WM_SCREEN_OBJECT dragged{false};
    WM_SCREEN_OBJECT target{false};

    void SetUp() override
    {
        OrganizationTest::SetUp();
        reset_drag_and_drop_state();
        manager = std::make_unique<HUMAN_MANAGER>();
        manager->team_id = top->team_id;
        database->current_manager = manager.get();
    }
    void TearDown() override
    {
        database->current_manager = nullptr;
        reset_drag_and_drop_state();
        OrganizationTest::TearDown();
    }
    int32_t id_of(TEAM* team, int32_t index) const { return team->roster[index]; }
    // Everything a team page drop may change.
    std::string snapshot(const TEAM* team) const
    {
        std::string s;
        auto add = [&s](const void* p, size_t n) { s.append(static_cast<const char*>(p), n); };
        add(team->lineups, sizeof team->lineups);
        add(team->seven_day_lineups, sizeof team->seven_day_lineups);
        add(team->seven_day_starters, sizeof team->seven_day_starters);
        add(team->depth_charts, sizeof team->depth_charts);
        add(&team->pitching_staff, sizeof team->pitching_staff);
        add(team->active_roster, sizeof team->active_roster);
        return s;
    }
};

TEST_F(DragAndDropTest, ThePageThatTakesTheDropFollowsTheFixedOrder)
{
    struct CASE
    {
        int32_t page_id;
        int32_t full_screen_tab; // -1: the full-screen area not shown
        bool replay;
        const char* decides; // "page", "full" or "none"
    };
    const CASE cases[] = {
        {DROP_PAGE_ID_PARK, 1, false, "page"},
        {DROP_PAGE_ID_VOTE, 1, false, "page"},
        {DROP_PAGE_ID_TEAM, 5, false, "page"},
        {DROP_PAGE_ID_DRAFT, 1, false, "full"},
        {DROP_PAGE_ID_TRANSACTIONS, 6, false, "full"},
        {DROP_PAGE_ID_RULE5_DRAFT, 5, false, "full"},
        {DROP_PAGE_ID_DRAFT, 5, true, "page"},
        {DROP_PAGE_ID_TRANSACTIONS, 1, true, "full"},
        {DROP_PAGE_ID_RULE5_DRAFT, 2, false, "page"},
        {DROP_PAGE_ID_TRANSACTIONS, -1, false, "page"},
        {13, 2, false, "none"},
        {13, 5, true, "none"},
        {13, 5, false, "full"},
    };
    for (const CASE& c : cases)
    {
        FAKE_PAGE page;
        FAKE_PAGE full;
        page.team = top;
        full.tab = c.full_screen_tab;
        full.replay = c.replay;
        DROP_SCENE scene;
        scene.page = &page;
        scene.page_id = c.page_id;
        scene.full_screen = c.full_screen_tab >= 0 ? &full : nullptr;
        dispatch_drop(scene, &dragged, &target, 10, 10, id_of(top, 0), 0);
        const std::string decided = page.asked > 0 ? "page" : full.asked > 0 ? "full" : "none";
        EXPECT_EQ(c.decides, decided) << "page " << c.page_id << " full-screen tab " << c.full_screen_tab;
        EXPECT_FALSE(page.asked > 0 && full.asked > 0);
    }
}

TEST_F(DragAndDropTest, ReleasingWhereItStartedOrOverItselfChangesNothing)
{
    // With the real handler: only a release over another object is a drop. Events 2 and 8
    // never look for a page; with no page on screen a drop changes nothing either.
    const std::string before = snapshot(top);
    for (int32_t event : {int32_t{DROP_EVENT_AT_START}, int32_t{DROP_EVENT_OVER_SELF}, int32_t{16}})
        EXPECT_EQ(0, APP_FRAMEWORK::handle_drag_and_drop(nullptr, &target, 5, 5, event, id_of(top, 0), 0));
    EXPECT_EQ(before, snapshot(top));
    EXPECT_EQ(0, APP_FRAMEWORK::handle_drag_and_drop(nullptr, nullptr, 7, 9, DROP_EVENT_STARTED, 1, 0));
    EXPECT_EQ(7, drag_start_x);
    EXPECT_EQ(9, drag_start_y);

    // Dropped on his own place (the target is the place he came from): every rule leaves
    // the team as it was.
    const int32_t p = id_of(top, 0);
    top->lineups[2][3] = {p, 6};
    top->seven_day_lineups[1][4] = {p, 6};
    top->depth_charts[1][6].starter = p;
    top->pitching_staff.rotation[2] = p;
    const std::string placed = snapshot(top);
    using namespace drop_rules;
    DROP_PLACE batting = place(DROP_BATTING_PLACE, 2, 3, true);
    drop_on_lineups(top, 14, drop(p, 3, batting, batting));
    DROP_PLACE day = place(DROP_DAY_PLACE, 1, 4, true);
    drop_on_seven_day_lineups(top, drop(p, 2, day, day));
    DROP_PLACE depth = place(DROP_DEPTH_PLACE, 0, 6, true, 0);
    drop_on_lineups(top, 13, drop(p, 1, depth, depth));
    DROP_PLACE staff = place(DROP_STAFF_PLACE, TEAM_ROLE_ROTATION, 2, true);
    drop_on_pitching_staff(top, drop(p, TEAM_ROLE_ROTATION, staff, staff));
    EXPECT_EQ(placed, snapshot(top));
}

TEST_F(DragAndDropTest, AnotherOrganisationsTeamPageGivesTheMessageOnEveryTabAndChangesNothing)
{
    FAKE_PAGE page;
    page.team = rival;
    page.places[&target] = place(DROP_BATTING_PLACE, 0, 0);
    page.panels.push_back({DROP_GROUP_ACTIVE, 0, 0, 100, 100});
    DROP_SCENE scene{&page, DROP_PAGE_ID_TEAM, nullptr};
    int32_t actions = 0;
    install_drop_player_action([](int32_t, int32_t, int32_t, int32_t) { return true; });
    const std::string before = snapshot(rival);
    for (int32_t tab : {1, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16, 17, 23})
    {
        page.tab = tab;
        page.messages.clear();
        const DROP_OUTCOME out = dispatch_drop(scene, &dragged, &target, 50, 50, id_of(rival, 0), 0);
        ASSERT_EQ(1u, page.messages.size()) << "tab " << tab;
        EXPECT_EQ("Information: You are not allowed to control this team. #0", page.messages[0]);
        EXPECT_FALSE(out.rebuild);
        actions += out.action;
    }
    EXPECT_EQ(0, actions);
    EXPECT_EQ(before, snapshot(rival));
    EXPECT_EQ(0, page.selected);
    EXPECT_TRUE(keep_list_state);

    // The commissioner may.
    manager->set_commissioner_mode(true);
    page.tab = 12;
    page.messages.clear();
    dispatch_drop(scene, &dragged, &target, 50, 50, id_of(rival, 0), 0);
    EXPECT_TRUE(page.messages.empty());
    EXPECT_EQ(id_of(rival, 0), rival->lineups[0][0].player_id);
}

TEST_F(DragAndDropTest, TheTransactionsTableOfSourceAndTargetGroups)
{
    const int32_t W = -1, S = -2;
    // Columns: none, 1 active .. 8 Untouchable, affiliate 0, affiliate 3.
    const int32_t targets[] = {-1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 12};
    struct ROW
    {
        int32_t source;
        int32_t expected[11];
    };
    const ROW rows[] = {
        {1, {129, 0, 138, 142, 140, 131, 130, 128, 127, 146, 149}},
        {4, {129, 141, 138, 142, 0, 131, 130, 128, 127, 146, 149}},
        {6, {129, 141, 138, 142, 140, 131, 0, 128, 127, 146, 149}},
        {10, {129, 141, 138, 142, 140, 131, 130, 128, 127, 146, 149}},
        {2, {139, 141, 0, S, S, 131, 130, S, S, S, S}},
        {3, {129, 141, 0, 0, 0, 131, 0, 128, 127, 0, 0}},
        {5, {132, W, W, W, W, 0, W, W, W, W, W}},
        {7, {126, 126, 126, 126, 126, 126, 126, 0, 126, 126, 126}},
        {8, {126, 126, 126, 126, 126, 126, 126, 126, 0, 126, 126}},
    };
    for (const ROW& row : rows)
        for (size_t c = 0; c < std::size(targets); ++c)
        {
            // The cell of the source's own group never applies: a panel of that group
            // under the point makes the drop do nothing before the table is read.
            const int32_t got =
                targets[c] == row.source ? 0 : drop_rules::get_transactions_action(row.source, targets[c]);
            EXPECT_EQ(row.expected[c], got) << "from " << row.source << " onto " << targets[c];
        }

    // Through the tab: the target group comes from the point, not the target object.
    FAKE_PAGE page;
    page.team = top;
    page.tab = 9;
    page.panels = {{DROP_GROUP_ACTIVE, 0, 0, 99, 99},
                   {DROP_GROUP_UNTOUCHABLE, 50, 0, 149, 99},
                   {DROP_GROUP_WAIVERS, 200, 0, 299, 99}};
    page.places[&target] = place(DROP_NONE, 0, 0);
    struct CALL
    {
        int32_t player, team, action, group;
    };
    static std::vector<CALL> calls;
    calls.clear();
    install_drop_player_action(
        [](int32_t p, int32_t t, int32_t a, int32_t g)
        {
            calls.push_back({p, t, a, g});
            return true;
        });
    DROP_SCENE scene{&page, DROP_PAGE_ID_TEAM, nullptr};
    const int32_t p = id_of(top, 30);
    // "On the Block" onto "Untouchable": Available.
    DROP_OUTCOME out = dispatch_drop(scene, &dragged, &target, 120, 10, p, DROP_GROUP_ON_THE_BLOCK);
    ASSERT_EQ(1u, calls.size());
    EXPECT_EQ(p, calls[0].player);
    EXPECT_EQ(top->team_id, calls[0].team);
    EXPECT_EQ(DROP_ACTION_SET_AVAILABLE, calls[0].action);
    EXPECT_EQ(DROP_GROUP_UNTOUCHABLE, calls[0].group);
    EXPECT_TRUE(out.rebuild);
    // The active roster's own panel under the point wins over the overlapping one.
    out = dispatch_drop(scene, &dragged, &target, 60, 10, p, DROP_GROUP_ACTIVE);
    EXPECT_EQ(1u, calls.size());
    EXPECT_FALSE(out.rebuild);
    EXPECT_TRUE(page.messages.empty());
    // Waivers onto a list: the message; to the lower section: off the waivers.
    dispatch_drop(scene, &dragged, &target, 10, 10, p, DROP_GROUP_WAIVERS);
    ASSERT_EQ(1u, page.messages.size());
    EXPECT_EQ(
        "Information: Move Players to the lower section of this page in order to remove him from waivers. "
        "#30000071",
        page.messages[0]);
    dispatch_drop(scene, &dragged, &target, 10, 500, p, DROP_GROUP_WAIVERS);
    ASSERT_EQ(2u, calls.size());
    EXPECT_EQ(DROP_ACTION_REMOVE_FROM_WAIVERS, calls[1].action);
    EXPECT_EQ(DROP_GROUP_NONE, calls[1].group);
    // Secondary roster onto the disabled list: message S. Without a target: nothing.
    page.panels.push_back({DROP_GROUP_DISABLED, 0, 200, 99, 299});
    dispatch_drop(scene, &dragged, &target, 10, 250, p, DROP_GROUP_SECONDARY);
    ASSERT_EQ(2u, page.messages.size());
    EXPECT_NE(std::string::npos, page.messages[1].find("from the secondary roster."));
    dispatch_drop(scene, &dragged, nullptr, 10, 250, p, DROP_GROUP_ACTIVE);
    dispatch_drop(scene, &dragged, &target, 10, 250, p, 0);
    EXPECT_EQ(2u, calls.size());
    // A failed action leaves the page as it is.
    install_drop_player_action([](int32_t, int32_t, int32_t, int32_t) { return false; });
    out = dispatch_drop(scene, &dragged, &target, 10, 250, p, DROP_GROUP_ACTIVE);
    EXPECT_EQ(DROP_ACTION_TO_DISABLED_LIST, out.action);
    EXPECT_FALSE(out.rebuild);
}

TEST_F(DragAndDropTest, SevenDayLineups)
{
    using drop_rules::drop_on_seven_day_lineups;
    const int32_t a = id_of(top, 1), b = id_of(top, 2), c = id_of(top, 3);
    auto& days = top->seven_day_lineups;
    int32_t* starters = top->seven_day_starters;
    top->seven_day_dh_flags[0] = top->seven_day_dh_flags[2] = 1;
    // From the roster: a batting place, the starting pitcher's place; nothing elsewhere.
    EXPECT_TRUE(drop_on_seven_day_lineups(top, drop(a, 0, place(DROP_DAY_PLACE, 0, 2))).rebuild);
    EXPECT_EQ(a, days[0][2].player_id);
    EXPECT_TRUE(drop_on_seven_day_lineups(top, drop(c, 0, place(DROP_DAY_STARTER, 3, 0))).rebuild);
    EXPECT_EQ(c, starters[3]);
    EXPECT_FALSE(drop_on_seven_day_lineups(top, drop(b, 0, place(DROP_PLAYER_BOX, 0, 0))).rebuild);
    // Day 3's starter onto day 5's empty marker moves; onto a named one, the two swap.
    drop_on_seven_day_lineups(top, drop(c, 4, place(DROP_DAY_STARTER, 5, 0, false)));
    EXPECT_EQ(0, starters[3]);
    EXPECT_EQ(c, starters[5]);
    starters[1] = b;
    drop_on_seven_day_lineups(top, drop(c, 6, place(DROP_DAY_STARTER, 1, 0, true)));
    EXPECT_EQ(c, starters[1]);
    EXPECT_EQ(b, starters[5]);
    // A named place of his own day: the two swap with their positions.
    days[0][2].position = 6;
    days[0][7] = {b, 2};
    drop_on_seven_day_lineups(top, drop(a, 1, place(DROP_DAY_PLACE, 0, 7, true)));
    EXPECT_EQ(a, days[0][7].player_id);
    EXPECT_EQ(6, days[0][7].position);
    EXPECT_EQ(b, days[0][2].player_id);
    EXPECT_EQ(2, days[0][2].position);
    // A named place of another day: set there.
    drop_on_seven_day_lineups(top, drop(a, 1, place(DROP_DAY_PLACE, 2, 4, true)));
    EXPECT_EQ(a, days[2][4].player_id);
    EXPECT_EQ(a, days[0][7].player_id) << "his own day keeps him";
    // Nowhere: off his day.
    EXPECT_TRUE(drop_on_seven_day_lineups(top, drop(a, 1, DROP_PLACE{})).rebuild);
    EXPECT_EQ(0, days[0][7].player_id);
    EXPECT_EQ(a, days[2][4].player_id);
}

TEST_F(DragAndDropTest, LineupsAndDepthCharts)
{
    using drop_rules::drop_on_lineups;
    const int32_t a = id_of(top, 1), b = id_of(top, 2), c = id_of(top, 3);
    auto& lineups = top->lineups;
    auto& chart = top->depth_charts[1];
    // From the roster: a batting place of any lineup, else a place of the shown chart.
    EXPECT_TRUE(drop_on_lineups(top, 13, drop(a, 0, place(DROP_BATTING_PLACE, 3, 0))).rebuild);
    EXPECT_EQ(a, lineups[3][0].player_id);
    drop_on_lineups(top, 13, drop(b, 0, place(DROP_DEPTH_PLACE, 0, 4, false, 0)));
    EXPECT_EQ(b, chart[4].starter);
    EXPECT_FALSE(drop_on_lineups(top, 13, drop(c, 0, DROP_PLACE{})).rebuild);
    // The overview tab has no chart.
    EXPECT_FALSE(drop_on_lineups(top, 16, drop(c, 0, place(DROP_DEPTH_PLACE, 0, 4, false, 1))).rebuild);
    // From a batting place: a named place of the same lineup swaps with positions.
    lineups[3][0].position = 4;
    lineups[3][5] = {b, 8};
    const DROP_PLACE from = place(DROP_BATTING_PLACE, 3, 0, true);
    drop_on_lineups(top, 15, drop(a, 4, place(DROP_BATTING_PLACE, 3, 5, true), from));
    EXPECT_EQ(a, lineups[3][5].player_id);
    EXPECT_EQ(4, lineups[3][5].position);
    EXPECT_EQ(b, lineups[3][0].player_id);
    EXPECT_EQ(8, lineups[3][0].position);
    // ... another lineup's place puts him there; nowhere takes him out of his lineup.
    drop_on_lineups(top, 15, drop(a, 4, place(DROP_BATTING_PLACE, 2, 1, true), from));
    EXPECT_EQ(a, lineups[2][1].player_id);
    drop_on_lineups(top, 15, drop(a, 4, DROP_PLACE{}, from));
    EXPECT_EQ(0, lineups[3][5].player_id);
    EXPECT_EQ(a, lineups[2][1].player_id);
    // From a depth-chart place: onto another starter the two change rows; onto an empty
    // utility place he moves; nowhere he leaves the row.
    chart[6].starter = c;
    drop_on_lineups(top, 13,
                    drop(b, 1, place(DROP_DEPTH_PLACE, 0, 6, true, 0), place(DROP_DEPTH_PLACE, 0, 4, true)));
    EXPECT_EQ(b, chart[6].starter);
    EXPECT_EQ(c, chart[4].starter);
    drop_on_lineups(top, 13,
                    drop(c, 1, place(DROP_DEPTH_PLACE, 0, 8, false, 1), place(DROP_DEPTH_PLACE, 0, 4, true)));
    EXPECT_EQ(c, chart[8].utility1.player_id);
    EXPECT_EQ(0, chart[4].starter);
    drop_on_lineups(top, 13, drop(c, 1, DROP_PLACE{}, place(DROP_DEPTH_PLACE, 0, 8, true, 1)));
    EXPECT_EQ(0, chart[8].utility1.player_id);
}

TEST_F(DragAndDropTest, PitchingStaff)
{
    using drop_rules::drop_on_pitching_staff;
    const int32_t a = id_of(top, 1), b = id_of(top, 2);
    TEAM_PITCHING_STAFF& staff = top->pitching_staff;
    // From the roster onto an empty place; nowhere does nothing and asks no rebuild.
    EXPECT_TRUE(
        drop_on_pitching_staff(top, drop(a, 0, place(DROP_STAFF_PLACE, TEAM_ROLE_ROTATION, 1))).rebuild);
    EXPECT_EQ(a, staff.rotation[1]);
    EXPECT_FALSE(drop_on_pitching_staff(top, drop(b, 0, DROP_PLACE{})).rebuild);
    // From a staff place onto a named place: the two exchange.
    staff.setup[0] = b;
    drop_on_pitching_staff(top, drop(a, TEAM_ROLE_ROTATION, place(DROP_STAFF_PLACE, TEAM_ROLE_SETUP, 0, true),
                                     place(DROP_STAFF_PLACE, TEAM_ROLE_ROTATION, 1, true)));
    EXPECT_EQ(a, staff.setup[0]);
    EXPECT_EQ(b, staff.rotation[1]);
    // From a staff place with nothing hit: out of that role, and a rebuild.
    EXPECT_TRUE(drop_on_pitching_staff(top, drop(a, TEAM_ROLE_SETUP, DROP_PLACE{},
                                                 place(DROP_STAFF_PLACE, TEAM_ROLE_SETUP, 0, true)))
                    .rebuild);
    EXPECT_EQ(TEAM_ROLE_NONE, top->get_pitching_staff_role(a));
    EXPECT_EQ(b, staff.rotation[1]);
    // A place of no role is no place: the rotation keeps him.
    EXPECT_FALSE(drop_on_pitching_staff(top, drop(b, 0, place(DROP_STAFF_PLACE, 0, 0))).rebuild);
    EXPECT_EQ(b, staff.rotation[1]);
}

TEST_F(DragAndDropTest, MarkersMoveByTheDragAndOnlyHitLocationsStopAtTheEdge)
{
    PARK park;
    park.ball_location_x[5] = 30;
    park.ball_location_y[5] = 40;
    park.positions_x[6] = 30;
    park.batter_left_x = 10;
    DROP_EVENT e = drop(105, 0, place(DROP_PICTURE, 0, 0));
    e.start_x = 100;
    e.start_y = 100;
    e.x = 50;
    e.y = 90;
    EXPECT_TRUE(drop_rules::drop_on_park(&park, e).rebuild);
    EXPECT_EQ(0, park.ball_location_x[5]);
    EXPECT_EQ(30, park.ball_location_y[5]);
    e.value = 6;
    drop_rules::drop_on_park(&park, e);
    EXPECT_EQ(-20, park.positions_x[6]);
    e.value = 10;
    drop_rules::drop_on_park(&park, e);
    EXPECT_EQ(-40, park.batter_left_x);
    // On another marker, nothing moves.
    e.to = place(DROP_NONE, 0, 0);
    EXPECT_FALSE(drop_rules::drop_on_park(&park, e).rebuild);
    EXPECT_EQ(-40, park.batter_left_x);

    // The field view: 100 pixels on a picture 320 wide are 200 units; a picture of size
    // 0 moves nothing; hit locations are not moved there.
    PARK field;
    field.bases_x[1] = 300;
    field.bases_y[1] = 200;
    DROP_EVENT f = drop(13, 0, place(DROP_PICTURE, 0, 0));
    f.start_x = 10;
    f.start_y = 10;
    f.x = 110;
    f.y = 70;
    EXPECT_TRUE(drop_rules::drop_on_field_view(&field, 320, 240, f).rebuild);
    EXPECT_EQ(500, field.bases_x[1]);
    EXPECT_EQ(320, field.bases_y[1]);
    EXPECT_FALSE(drop_rules::drop_on_field_view(&field, 0, 240, f).rebuild);
    EXPECT_FALSE(drop_rules::drop_on_field_view(&field, 320, 0, f).rebuild);
    EXPECT_EQ(500, field.bases_x[1]);
    f.value = 120;
    EXPECT_FALSE(drop_rules::drop_on_field_view(&field, 320, 240, f).rebuild);
    EXPECT_EQ(0, field.ball_location_x[20]);

    // Through the dispatcher: the full-screen field view scales by the drawn picture.
    FAKE_PAGE full;
    full.tab = 1;
    full.park = &field;
    full.picture_width = 320;
    full.picture_height = 240;
    full.places[&target] = place(DROP_PICTURE, 0, 0);
    drag_start_x = 0;
    drag_start_y = 0;
    dispatch_drop(DROP_SCENE{nullptr, 0, &full}, &dragged, &target, 100, 0, 13, 0);
    EXPECT_EQ(700, field.bases_x[1]);
}

TEST_F(DragAndDropTest, AwardPlacesFillSwapAndEmpty)
{
    AWARD_BALLOT ballot;
    using drop_rules::drop_on_award_ballot;
    const int32_t a = id_of(top, 1), b = id_of(top, 2);
    // From the candidates onto two places: he stands on both.
    drop_on_award_ballot(&ballot, drop(a, 0, place(DROP_AWARD_PLACE, 1, 0, false, 0)));
    drop_on_award_ballot(&ballot, drop(a, 0, place(DROP_AWARD_PLACE, 4, 8, false, 1)));
    EXPECT_EQ(a, ballot.places[1][0][0]);
    EXPECT_EQ(a, ballot.places[4][1][8]);
    // A place of the same award (the other league's) swaps; another award's only takes.
    ballot.places[1][1][2] = b;
    drop_on_award_ballot(
        &ballot, drop(a, 1, place(DROP_AWARD_PLACE, 1, 2, true, 1), place(DROP_AWARD_PLACE, 1, 0, true, 0)));
    EXPECT_EQ(a, ballot.places[1][1][2]);
    EXPECT_EQ(b, ballot.places[1][0][0]);
    drop_on_award_ballot(
        &ballot, drop(b, 1, place(DROP_AWARD_PLACE, 2, 1, true, 0), place(DROP_AWARD_PLACE, 1, 0, true, 0)));
    EXPECT_EQ(b, ballot.places[2][0][1]);
    EXPECT_EQ(b, ballot.places[1][0][0]);
    // A third place of a three-place award is the last one.
    EXPECT_FALSE(drop_on_award_ballot(&ballot, drop(b, 0, place(DROP_AWARD_PLACE, 2, 3, false, 0))).rebuild);
    // Dropped on no place: off every ballot place.
    EXPECT_TRUE(
        drop_on_award_ballot(&ballot, drop(a, 1, DROP_PLACE{}, place(DROP_AWARD_PLACE, 1, 2, true, 1)))
            .rebuild);
    EXPECT_EQ(0, ballot.places[1][1][2]);
    EXPECT_EQ(0, ballot.places[4][1][8]);
    EXPECT_FALSE(drop_on_award_ballot(&ballot, drop(a, 1, DROP_PLACE{})).rebuild);
}

TEST_F(DragAndDropTest, AllStarBallotsFillTheAllStarTeams)
{
    LEAGUE* major = league(1);
    TEAM* first = add_team("Stars A", 1, 0, 1);
    TEAM* second = add_team("Stars B", 1, 0, 1);
    major->allstar_team_id0 = first->team_id;
    major->allstar_team_id1 = second->team_id;
    const int32_t a = id_of(top, 1);
    EXPECT_TRUE(drop_rules::drop_on_allstar_ballot(major, drop(a, 0, place(DROP_ALLSTAR_BOX, 1, 0))).rebuild);
    EXPECT_TRUE(second->is_on_active_roster(a));
    EXPECT_EQ(1, organization_fixture::count_id(second->roster, a));
    // Already an all-star: not again; from a ballot entry: nothing.
    drop_rules::drop_on_allstar_ballot(major, drop(a, 0, place(DROP_ALLSTAR_BOX, 0, 0)));
    EXPECT_FALSE(first->is_on_active_roster(a));
    EXPECT_FALSE(
        drop_rules::drop_on_allstar_ballot(major, drop(a, 1, place(DROP_ALLSTAR_BOX, 0, 0))).rebuild);
}

TEST_F(DragAndDropTest, WithNoShopAroundRequestLeftEveryDropSaysSo)
{
    FAKE_PAGE page;
    page.tab = 9;
    page.shop_left = 0;
    page.places[&target] = place(DROP_SHOP_BOX, 0, 0);
    DROP_SCENE scene{&page, DROP_PAGE_ID_TRANSACTIONS, nullptr};
    const int32_t a = id_of(top, 1);
    for (WM_SCREEN_OBJECT* where : {&target, static_cast<WM_SCREEN_OBJECT*>(nullptr), &dragged})
        dispatch_drop(scene, &dragged, where, 0, 0, a, 0);
    ASSERT_EQ(3u, page.messages.size());
    EXPECT_EQ("Error!: You may only shop around three players per day. #0", page.messages[2]);
    EXPECT_EQ(0, page.selected);
    // With one left: he is shopped, once.
    page.shop_left = 1;
    page.messages.clear();
    EXPECT_TRUE(dispatch_drop(scene, &dragged, &target, 0, 0, a, 0).rebuild);
    EXPECT_EQ(a, page.selected);
    EXPECT_EQ(0, page.shop_left);
    EXPECT_TRUE(page.messages.empty());
}

TEST_F(DragAndDropTest, LiveGameLineupsBeforeTheFirstPitchAndTheBullpen)
{
    GAME_OPTIONS options;
    options.manual_lineup[0] = 1;
    options.manual_substitutions[0] = 1;
    GAME game(nullptr, &options);
    game.teams[0] = top;
    game.teams[1] = rival;
    FAKE_PAGE full;
    full.game = &game;
    full.tab = 5;
    WM_SCREEN_OBJECT ninth{false}, pitcher_box{false}, warm_up{false};
    full.places[&ninth] = place(DROP_GAME_BATTING_PLACE, 0, 8);
    full.places[&pitcher_box] = place(DROP_PITCHER_BOX, 0, 0);
    full.places[&warm_up] = place(DROP_WARM_UP, 0, 1);
    const DROP_SCENE scene{nullptr, 0, &full};
    for (int32_t spot = 0; spot < 8; ++spot)
        top->game_lineup[spot] = TEAM_LINEUP_SPOT{id_of(top, spot), static_cast<uint8_t>(spot + 2)};
    const int32_t a = id_of(top, 20);
    // Without the designated hitter the ninth place stays the pitcher's; the pitcher box
    // makes him the starter.
    dispatch_drop(scene, &dragged, &ninth, 0, 0, a, 0);
    EXPECT_EQ(0, top->game_lineup[8].player_id);
    EXPECT_TRUE(dispatch_drop(scene, &dragged, &pitcher_box, 0, 0, a, 0).rebuild);
    EXPECT_EQ(a, top->game_starting_pitcher_id);
    // A lineup entry dropped nowhere leaves the lineup.
    dispatch_drop(scene, &dragged, nullptr, 0, 0, id_of(top, 3), 1);
    EXPECT_FALSE(top->is_in_game_lineup(id_of(top, 3)));
    // The other team is not the user's to manage.
    full.tab = 6;
    dispatch_drop(scene, &dragged, &pitcher_box, 0, 0, id_of(rival, 0), 0);
    ASSERT_EQ(1u, full.messages.size());
    EXPECT_EQ("Information: You are not allowed to control this team. #0", full.messages[0]);
    EXPECT_EQ(0, rival->game_starting_pitcher_id);

    // During the game: a lineup entry does nothing; a bullpen arm goes to a warm-up place
    // and, dropped elsewhere, leaves it.
    full.tab = 5;
    game.not_started = 0;
    const int32_t b = id_of(top, 21);
    EXPECT_FALSE(dispatch_drop(scene, &dragged, &ninth, 0, 0, id_of(top, 0), 1).rebuild);
    EXPECT_EQ(id_of(top, 0), top->game_lineup[0].player_id);
    EXPECT_TRUE(dispatch_drop(scene, &dragged, &warm_up, 0, 0, b, 2).rebuild);
    EXPECT_EQ(b, game.warming_pitchers[0][1]);
    dispatch_drop(scene, &dragged, &warm_up, 0, 0, a, 2);
    EXPECT_EQ(a, game.warming_pitchers[0][1]);
    EXPECT_EQ(b, game.warming_pitchers[0][0]) << "the former occupant moves to the other place";
    dispatch_drop(scene, &dragged, nullptr, 0, 0, b, 2);
    EXPECT_EQ(0, game.warming_pitchers[0][0]);
    EXPECT_EQ(a, game.warming_pitchers[0][1]);
    game.options = nullptr; // the test owns the options
}

TEST_F(DragAndDropTest, DraftListPositionsTakeMoveSwapAndDrop)
{
    FAKE_PAGE page;
    page.tab = 5;
    page.team = top;
    page.list_kind = 1;
    WM_SCREEN_OBJECT third{false}, fifth{false}, seventh_name{false};
    page.places[&third] = place(DROP_DRAFT_POSITION, 0, 3);
    page.places[&fifth] = place(DROP_DRAFT_POSITION, 0, 5);
    page.places[&seventh_name] = place(DROP_DRAFT_POSITION, 0, 7, true, 1);
    const DROP_SCENE scene{&page, DROP_PAGE_ID_TRANSACTIONS, nullptr};
    const int32_t a = id_of(rival, 0), b = id_of(rival, 1);
    auto at = [this](int32_t rank)
    {
        const DRAFT_LIST* entry = top->find_draft_list(1, rank);
        return entry != nullptr ? entry->player_id : 0;
    };
    EXPECT_TRUE(dispatch_drop(scene, &dragged, &third, 0, 0, a, 0).rebuild);
    EXPECT_EQ(a, at(3));
    dispatch_drop(scene, &dragged, &fifth, 0, 0, a, 3);
    EXPECT_EQ(0, at(3));
    EXPECT_EQ(a, at(5));
    top->put_player_on_draft_list(b, 1, 7, 0);
    dispatch_drop(scene, &dragged, &seventh_name, 0, 0, a, 5);
    EXPECT_EQ(b, at(5));
    EXPECT_EQ(a, at(7));
    EXPECT_TRUE(dispatch_drop(scene, &dragged, nullptr, 0, 0, a, 7).rebuild);
    EXPECT_EQ(0, at(7));
    EXPECT_EQ(b, at(5));
    EXPECT_EQ(1, top->draft_lists.count);
}

TEST_F(DragAndDropTest, DraftProtectionAndRuleFivePicks)
{
    // Protection: the user's own players, up to the league's limit.
    FAKE_PAGE draft_page;
    draft_page.tab = 4;
    WM_SCREEN_OBJECT table{false}, pick_box{false};
    draft_page.places[&table] = place(DROP_PROTECTED_TABLE, 0, 0);
    draft_page.league = league(1);
    league(1)->rules_protected_players = 1;
    const DROP_SCENE draft_scene{&draft_page, DROP_PAGE_ID_DRAFT, nullptr};
    PLAYER* first = database->get_player(id_of(top, 4));
    PLAYER* second = database->get_player(id_of(high_a, 0));
    PLAYER* theirs = database->get_player(id_of(rival, 0));
    EXPECT_TRUE(dispatch_drop(draft_scene, &dragged, &table, 0, 0, first->id, 0).rebuild);
    EXPECT_EQ(1, first->draft_protected);
    EXPECT_FALSE(dispatch_drop(draft_scene, &dragged, &table, 0, 0, second->id, 0).rebuild)
        << "the limit counts the affiliates";
    EXPECT_EQ(0, second->draft_protected);
    league(1)->rules_protected_players = 5;
    dispatch_drop(draft_scene, &dragged, &table, 0, 0, theirs->id, 0);
    EXPECT_EQ(0, theirs->draft_protected);
    // A submitted list, an expansion club and a club of another league protect nothing.
    first->draft_protected = 0;
    struct REFUSAL
    {
        const char* why;
        void (*set)(TEAM*, LEAGUE*);
    };
    const REFUSAL refusals[] = {
        {"submitted", [](TEAM* t, LEAGUE*) { t->protection_list_submitted = 1; }},
        {"expansion club", [](TEAM* t, LEAGUE*) { t->expansion_team = 1; }},
        {"another league", [](TEAM* t, LEAGUE* l) { t->league_id = l->league_id + 1; }},
    };
    for (const REFUSAL& r : refusals)
    {
        const int32_t league_before = top->league_id;
        r.set(top, league(1));
        EXPECT_FALSE(dispatch_drop(draft_scene, &dragged, &table, 0, 0, first->id, 0).rebuild) << r.why;
        EXPECT_EQ(0, first->draft_protected) << r.why;
        top->protection_list_submitted = 0;
        top->expansion_team = 0;
        top->league_id = league_before;
    }

    // Rule 5: a pick box drop while the user's club is on the clock.
    RULE5_DRAFT rule5;
    rule5.current_round = 1;
    rule5.current_pick = 1;
    auto* pick = new DRAFT_PICK();
    pick->round = 1;
    pick->pick = 1;
    pick->team_id = top->team_id;
    rule5.picks.add(pick);
    FAKE_PAGE page;
    page.rule5 = &rule5;
    page.places[&pick_box] = place(DROP_PICK_BOX, 0, 0);
    const DROP_SCENE scene{&page, DROP_PAGE_ID_RULE5_DRAFT, nullptr};
    EXPECT_TRUE(dispatch_drop(scene, &dragged, &pick_box, 0, 0, theirs->id, 0).rebuild);
    EXPECT_EQ(theirs->id, page.selected);
    EXPECT_TRUE(page.messages.empty());
    // Its own players, an affiliate's included (organisations, not clubs, are compared),
    // and a player who does not exist.
    for (int32_t own : {first->id, second->id, 999999})
    {
        page.messages.clear();
        EXPECT_TRUE(dispatch_drop(scene, &dragged, &pick_box, 0, 0, own, 0).rebuild);
        ASSERT_EQ(1u, page.messages.size());
        EXPECT_EQ("Error!: The player is already part of your organization! #0", page.messages[0]);
    }
    EXPECT_EQ(theirs->id, page.selected);
    // Elsewhere, finished, or another club on the clock: nothing.
    page.messages.clear();
    EXPECT_FALSE(dispatch_drop(scene, &dragged, &table, 0, 0, id_of(rival, 1), 0).rebuild);
    rule5.finished = 1;
    EXPECT_FALSE(dispatch_drop(scene, &dragged, &pick_box, 0, 0, id_of(rival, 1), 0).rebuild);
    rule5.finished = 0;
    pick->team_id = rival->team_id;
    EXPECT_FALSE(dispatch_drop(scene, &dragged, &pick_box, 0, 0, id_of(top, 5), 0).rebuild);
    EXPECT_TRUE(page.messages.empty());
    EXPECT_EQ(theirs->id, page.selected);
}

TEST_F(DragAndDropTest, TradeOffersTakeThePlayersOfEitherSideOnce)
{
    FAKE_PAGE page;
    page.tab = 8;
    WM_SCREEN_OBJECT offer{false};
    page.places[&offer] = place(DROP_OFFER_BOX, 0, 0);
    const DROP_SCENE scene{&page, DROP_PAGE_ID_TRANSACTIONS, nullptr};
    const int32_t theirs = id_of(rival, 0);
    dispatch_drop(scene, &dragged, &offer, 0, 0, theirs, 0);
    ASSERT_EQ(1u, page.messages.size());
    EXPECT_EQ("Error!: Please select a second team first. #0", page.messages[0]);

    TRADE trade(top->team_id, rival->team_id);
    page.trade = &trade;
    page.messages.clear();
    page.summaries_cleared = 0;
    EXPECT_TRUE(dispatch_drop(scene, &dragged, &offer, 0, 0, theirs, 0).rebuild);
    EXPECT_TRUE(trade.lists_player(theirs));
    EXPECT_TRUE(page.messages.empty());
    EXPECT_FALSE(dispatch_drop(scene, &dragged, &offer, 0, 0, theirs, 0).rebuild);
    ASSERT_EQ(1u, page.messages.size());
    EXPECT_EQ(0u, page.messages[0].find("Error!: The player could not be added to the trade!"));
    EXPECT_EQ(2, page.summaries_cleared);
    // Off the offer areas: nothing.
    EXPECT_FALSE(dispatch_drop(scene, &dragged, &target, 0, 0, id_of(top, 0), 0).rebuild);
    EXPECT_FALSE(trade.lists_player(id_of(top, 0)));
}

class DropHandlerStartUp : public app_test::APP_INSTALL
{
};

// The program's start-up makes the drop handler the one every draggable button gets.
TEST_F(DropHandlerStartUp, StartUpMakesTheDropHandlerEveryDraggableButtonsCallback)
{
    ASSERT_TRUE(start()) << problem.c_str();
    EXPECT_EQ(&APP_FRAMEWORK::handle_drag_and_drop, get_drag_handler());
    WM_BUTTON button(0, 0, 9, 9, COLOUR_BLACK, COLOUR_WHITE, "", 0, 0, 0, nullptr, 0, 0, false, 2);
    make_draggable(&button, 12, 3);
    EXPECT_EQ(&APP_FRAMEWORK::handle_drag_and_drop, button.drag_callback);
    EXPECT_EQ(12, button.drag_user_data_1);
    EXPECT_EQ(3, button.drag_user_data_2);
    EXPECT_EQ(0xFF, button.drag_events);
    APP_FRAMEWORK::shutdown();
    EXPECT_EQ(nullptr, get_drag_handler());
}
