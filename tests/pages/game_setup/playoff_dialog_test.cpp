// The playoff customisation dialog on the small played world (eight clubs), whose league
// is reshaped per case: the pairing of the ticked places, the slot swaps, the lengths
// and patterns, "Reset & Cancel", the refused ticks and offered places, the labels, the
// game setup page's "Customize Playoffs", and a confirmed bracket played to a champion.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "dialogs/league/playoff_dialog.h"
#include "gui/core/wm_text_edit.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_check_box.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_list_box.h"
#include "model/world/division.h"
#include "model/world/playoff_fixture.h"
#include "model/world/sub_league.h"
#include "pages/game_setup/game_setup_commands.h"
#include "pages/game_setup/game_setup_page.h"
#include "tests/pages/schedule/schedule_pages_fixture.h"
#include "util/random_numbers.h"

namespace
{
using namespace schedule_pages_fixture;

// List boxes are matched by the command in change_user_data_2, every other control by user_data_2,
// so a lookup by command has to pass through here instead of reading one field directly.
intptr_t command_of(WM_SCREEN_OBJECT* o)
{
    if (auto* list = dynamic_cast<WM_LIST_BOX*>(o))
        return list->change_user_data_2;
    return o->user_data_2;
}

// Every object of the tree, grid cells included, in no fixed order.
std::vector<WM_SCREEN_OBJECT*> all_objects(WM_SCREEN_OBJECT* root)
{
    std::vector<WM_SCREEN_OBJECT*> out;
    // An explicit stack replaces recursion. Null pointers may be pushed freely, because they are
    // dropped when popped, so empty grid cells or a null root need no check of their own.
    std::vector<WM_SCREEN_OBJECT*> todo{root};
    while (!todo.empty())
    {
        WM_SCREEN_OBJECT* o = todo.back();
        todo.pop_back();
        if (o == nullptr)
            continue;
        out.push_back(o);
        // Grid cells are fetched through the grid in addition to the children walked below. The
        // row count is not asked for: the loop ends at the first row that comes back null.
        if (auto* grid = dynamic_cast<WM_GRID*>(o))
            for (int32_t r = 0; grid->get_row(r) != nullptr; ++r)
                for (int16_t c = 0; c < grid->get_row(r)->column_count; ++c)
                    todo.push_back(grid->get_cell(c, r));
        for (WM_SCREEN_OBJECT* c : o->get_children())
            todo.push_back(c);
    }
    return out;
}

// The texts of every label of the tree, grid cells included.
std::vector<std::string> label_texts(WM_SCREEN_OBJECT* root)
{
    std::vector<std::string> out;
    for (WM_SCREEN_OBJECT* o : all_objects(root))
        if (auto* label = dynamic_cast<WM_SCRIPT*>(o); label != nullptr && label->text.value.text != nullptr)
            out.emplace_back(label->text.value.text);
    return out;
}

// Returns the first object that is both of type T and carries the command, or nullptr. The type is
// part of the key, and where several controls of one type share a command the walk order decides
// which is returned, so choose() does its own search.
template <typename T> T* control_of(WM_SCREEN_OBJECT* root, intptr_t command)
{
    for (WM_SCREEN_OBJECT* o : all_objects(root))
        if (auto* t = dynamic_cast<T*>(o); t != nullptr && command_of(t) == command)
            return t;
    return nullptr;
}

// Counts disabled controls too; nothing but the type is tested.
template <typename T> int32_t count_of(WM_SCREEN_OBJECT* root)
{
    int32_t n = 0;
    for (WM_SCREEN_OBJECT* o : all_objects(root))
        n += dynamic_cast<T*>(o) != nullptr ? 1 : 0;
    return n;
}

// Builds the command of a qualifier box from digits: tens for the sub-league, hundreds for the
// row, ten-thousands for the place counted from zero. For example qualifier(1, 0, 2) is
// QUALIFIER_COMMAND + 10 + 10000. Row 50 adds 5000, so the highest row used here still stays below
// the step of a place. Rows are the divisions in order, followed by the wild-card row.
int32_t qualifier(int32_t sub, int32_t row, int32_t place)
{
    return PLAYOFF_DIALOG::QUALIFIER_COMMAND + 10 * sub + 100 * row + 10000 * (place - 1);
}

// Shared base of the cases: reshape() prepares the league, then a dialog is built on it, and
// tick(), choose() and send() drive it through its callback without mouse events. Call reshape()
// before constructing the dialog, since it frees and replaces the divisions.
class PlayoffDialogTest : public SchedulePagesTest
{
  protected:
    void SetUp() override
    {
        SchedulePagesTest::SetUp();
        // Set after the base class has run, because league belongs to the fixture it prepares.
        // Cases that call reset_playoffs() switch custom playoffs on again themselves.
        league->league_state = 0;
        league->playoffs.custom_playoffs = true;
    }

    // Sub-leagues "AL" and "NL" of divisions "East", "West", "Central" ... of the sizes
    // given, filled with the league's clubs and new ones when more are needed.
    void reshape(const std::vector<std::vector<int32_t>>& shape)
    {
        PTRARRAY teams(50);
        league->get_teams(&teams);
        // The ids are collected before any division is freed, so no club is lost while the
        // structure is rebuilt.
        std::vector<int32_t> pool;
        for (int32_t i = 0; i < teams.count; ++i)
            pool.push_back(static_cast<TEAM*>(teams.items[i])->team_id);
        const char* division_names[] = {"East", "West", "Central", "North Coast"};
        // A sub-league the shape leaves out keeps no division.
        for (int32_t s = static_cast<int32_t>(shape.size()); s < league->sub_leagues.count; ++s)
            league->get_sub_league(s)->free_divisions();
        // Runs on through the pool across divisions and sub-leagues, so each club is placed once.
        // With eight clubs and the shape {{2, 2}, {4}}, "AL" East takes entries 0 and 1, West 2
        // and 3, and "NL" East 4 to 7.
        size_t next = 0;
        for (size_t s = 0; s < shape.size(); ++s)
        {
            SUB_LEAGUE* sub = league->get_sub_league(static_cast<int32_t>(s));
            // A fatal assertion here leaves only reshape(); the calling test goes on with a
            // half-built league, so look at the first failure reported.
            ASSERT_NE(sub, nullptr);
            sub->abbr = s == 0 ? "AL" : "NL";
            sub->name = s == 0 ? "American" : "National";
            sub->free_divisions();
            for (size_t d = 0; d < shape[s].size(); ++d)
            {
                auto* division = new DIVISION();
                // Names repeat from the fifth division on, so with sixty divisions a name no
                // longer identifies one.
                division->name = division_names[d % 4];
                for (int32_t t = 0; t < shape[s][d]; ++t)
                {
                    // The pool grows only when the shape asks for more clubs than the league has.
                    // The id returned by add_team goes into the pool, so the lookup below treats
                    // old and new clubs alike.
                    if (next == pool.size())
                    {
                        auto* club = new TEAM("Extra", "Extras", "EX");
                        pool.push_back(database->add_team(club, false));
                        club->league_id = league->league_id;
                        club->level = 1;
                    }
                    TEAM* club = database->get_team(pool[next++]);
                    // The club's own sub_league_id and the division's list of ids both record
                    // where it plays and have to be changed together.
                    club->sub_league_id = static_cast<int32_t>(s);
                    division->add_team_id(club->team_id);
                }
                sub->divisions.add(division);
            }
        }
        // Clubs of the pool left over go with the last division.
        for (; next < pool.size(); ++next)
        {
            // This needs a shape that is not empty and whose last sub-league has at least one
            // division; otherwise the index of the last division would be -1.
            SUB_LEAGUE* last = league->get_sub_league(static_cast<int32_t>(shape.size() - 1));
            static_cast<DIVISION*>(last->divisions.items[last->divisions.count - 1])->add_team_id(pool[next]);
            database->get_team(pool[next])->sub_league_id = static_cast<int32_t>(shape.size() - 1);
        }
    }

    WM_RESULT_CODE send(PLAYOFF_DIALOG& dialog, WM_SCREEN_OBJECT* object, int32_t command)
    {
        // The callback is static and receives its dialog as an integer, so the pointer is cast the
        // same way here.
        return PLAYOFF_DIALOG::handle_callback(object, reinterpret_cast<intptr_t>(&dialog), command);
    }
    void tick(PLAYOFF_DIALOG& dialog, int32_t command, bool on = true)
    {
        // The box is looked up on every call and not kept across monitor(), so a caller never
        // holds on to a control from before the last update.
        auto* box = control_of<WM_CHECK_BOX>(&dialog, command);
        ASSERT_NE(box, nullptr) << command;
        // The box gets its new state first and the command follows, so the callback finds the box
        // as it would be after a click.
        box->set_checked(on);
        send(dialog, box, command);
        dialog.monitor();
    }
    void choose(PLAYOFF_DIALOG& dialog, int32_t command, int32_t value)
    {
        // Later rounds' slots share the first round's commands, shown disabled.
        WM_LIST_BOX* list = nullptr;
        // Only enabled lists count, which leaves out the disabled ones of later rounds with the
        // same command. There is no early exit: if several enabled lists matched, the last one
        // visited would be used.
        for (WM_SCREEN_OBJECT* o : all_objects(&dialog))
            if (auto* l = dynamic_cast<WM_LIST_BOX*>(o); l != nullptr && l->enabled && command_of(l) == command)
                list = l;
        ASSERT_NE(list, nullptr) << command;
        list->select_value(value, true);
        send(dialog, list, command);
        dialog.monitor();
    }
    // The first round as the slots show it.
    std::vector<std::string> slot_labels(PLAYOFF_DIALOG& dialog)
    {
        std::vector<std::string> out;
        for (size_t i = 0; i < dialog.team_refs.size(); ++i)
        {
            // A slot holds an index into team_refs, not a team. An index outside that vector,
            // negative or too large, is shown as "-"; that is how the case with one ticked place
            // gets its single "-".
            const int16_t index = dialog.bracket_slots[i];
            out.push_back(index >= 0 && static_cast<size_t>(index) < dialog.team_refs.size()
                              ? make_playoff_team_label(*league, dialog.team_refs[static_cast<size_t>(index)])
                              : "-");
        }
        return out;
    }
    bool confirm_enabled(PLAYOFF_DIALOG& dialog) { return dialog.confirm_button->enabled; }
};

// Each case ticks places in a fresh dialog and compares rounds, button, texts and slots. Places
// are ranked and then paired from the outside in: four in one bracket give 1 against 4 and 2
// against 3.
TEST_F(PlayoffDialogTest, TickedPlacesArePairedByHalvesOrInOneBracket)
{
    struct CASE
    {
        const char* what;
        std::vector<std::vector<int32_t>> shape;
        // Ticking order does not decide the pairing. The wild-card case ticks "WC #2" before "WC
        // #1", yet the ranking is East, West, WC #1, WC #2, so East meets WC #2 and West meets WC
        // #1.
        std::vector<int32_t> ticks;
        // Stored as matchup_mode[0]. With 0 the labels name division places and wild cards; with 1
        // they carry seed numbers that run on from one sub-league to the next, so "AL" has #1 and
        // #2 and "NL" #3 and #4.
        int32_t mode;
        // Each round halves the field: four places need 2 rounds, eight need 3. One place needs 0
        // and may still be confirmed, while three are not a power of two and give 0 with "Confirm"
        // disabled.
        uint16_t rounds;
        bool confirm;
        // Neighbours form a series: entries 0 and 1 meet, then 2 and 3, and so on. The list is
        // compared only when confirm is true.
        std::vector<std::string> slots;
    } cases[] = {
        {"four division winners: each sub-league its half", {{2, 2}, {2, 2}},
         {qualifier(0, 0, 1), qualifier(0, 1, 1), qualifier(1, 0, 1), qualifier(1, 1, 1)}, 0, 2, true,
         {"AL Ea #1", "AL We #1", "NL Ea #1", "NL We #1"}},
        {"three ticked: no bracket", {{2, 2}, {2, 2}}, {qualifier(0, 0, 1), qualifier(0, 1, 1), qualifier(1, 0, 1)},
         0, 0, false, {}},
        // A lone qualifier has nobody to meet: no series, no round.
        {"one ticked", {{4}, {4}}, {qualifier(0, 0, 1)}, 0, 0, true, {"-"}},
        {"three and one: one bracket over both", {{4}, {4}},
         {qualifier(0, 0, 1), qualifier(0, 0, 2), qualifier(0, 0, 3), qualifier(1, 0, 1)}, 0, 2, true,
         {"AL Ea #1", "NL Ea #1", "AL Ea #2", "AL Ea #3"}},
        {"eight of one division", {{8}},
         {qualifier(0, 0, 1), qualifier(0, 0, 2), qualifier(0, 0, 3), qualifier(0, 0, 4), qualifier(0, 0, 5),
          qualifier(0, 0, 6), qualifier(0, 0, 7), qualifier(0, 0, 8)},
         0, 3, true, {"AL Ea #1", "AL Ea #8", "AL Ea #4", "AL Ea #5", "AL Ea #3", "AL Ea #6", "AL Ea #2", "AL Ea #7"}},
        {"division places before wild cards", {{2, 2}, {4}},
         {qualifier(0, 0, 1), qualifier(0, 1, 1), qualifier(0, 2, 2), qualifier(0, 2, 1)}, 0, 2, true,
         {"AL Ea #1", "AL WC #2", "AL We #1", "AL WC #1"}},
        {"seeded: the scan's numbers", {{4}, {4}},
         {qualifier(0, 0, 1), qualifier(0, 0, 2), qualifier(1, 0, 1), qualifier(1, 0, 2)}, 1, 2, true,
         {"AL Seed #1", "AL Seed #2", "NL Seed #3", "NL Seed #4"}},
    };
    for (const CASE& c : cases)
    {
        // All cases work on the same league, so the ticks of the previous one must go. The flag
        // and the mode are written after the reset so that it cannot overwrite them.
        league->reset_playoffs();
        league->playoffs.custom_playoffs = true;
        league->playoffs.matchup_mode[0] = static_cast<uint16_t>(c.mode);
        reshape(c.shape);
        PLAYOFF_DIALOG dialog(league, database);
        for (int32_t command : c.ticks)
            tick(dialog, command);
        EXPECT_EQ(league->playoffs.max_round, c.rounds) << c.what;
        EXPECT_EQ(confirm_enabled(dialog), c.confirm) << c.what;
        const std::vector<std::string> texts = label_texts(dialog.bracket_page);
        // The wording does not change for a single place: one tick is expected to read "1 Teams
        // qualify for the playoffs."
        const std::string count = std::to_string(c.ticks.size()) + " Teams qualify for the playoffs.";
        EXPECT_NE(std::find(texts.begin(), texts.end(), count), texts.end()) << c.what;
        const bool message =
            std::find(texts.begin(), texts.end(),
                      "The number of qualified teams has to be a power of two (i.e. 4, 8, 16,...)!") != texts.end();
        // The message and an enabled "Confirm" exclude each other, and one of the two is always
        // present.
        EXPECT_EQ(message, !c.confirm) << c.what;
        if (c.confirm)
        {
            EXPECT_EQ(slot_labels(dialog), c.slots) << c.what;
        }
        // One slot list per qualifier in the first round, none without rounds.
        int32_t slots = 0;
        // Disabled lists are left out because they belong to later rounds. Eight ticks give 8
        // lists; the single tick gives 0, although "Confirm" is enabled.
        for (WM_SCREEN_OBJECT* o : all_objects(dialog.bracket_page))
            if (auto* list = dynamic_cast<WM_LIST_BOX*>(o);
                list != nullptr && list->change_user_data_2 >= PLAYOFF_DIALOG::SLOT_COMMAND && list->enabled)
                ++slots;
        EXPECT_EQ(slots, c.rounds > 0 ? static_cast<int32_t>(c.ticks.size()) : 0) << c.what;
    }
}

// The steps build on each other in one dialog: the bracket is filled, edited and confirmed, then
// ticked beyond the league's size and finally reset. Moving a step changes what the later ones
// start from.
TEST_F(PlayoffDialogTest, SlotsSwapLengthsResetTheirPatternAndTicksStayWithinTheLeague)
{
    reshape({{8}});
    league->reset_playoffs();
    league->playoffs.custom_playoffs = true;
    PLAYOFF_DIALOG dialog(league, database);
    for (int32_t p = 1; p <= 8; ++p)
        tick(dialog, qualifier(0, 0, p));
    // Slot 0 holds #1, slot 1 #8: choosing #8 for slot 0 swaps the two.
    const std::vector<int16_t> before(dialog.bracket_slots.begin(), dialog.bracket_slots.begin() + 8);
    // The value chosen is an index into team_refs, taken from the copy made before the swap, since
    // bracket_slots itself changes with the choice.
    choose(dialog, PLAYOFF_DIALOG::SLOT_COMMAND + 0, before[1]);
    EXPECT_EQ(dialog.bracket_slots[0], before[1]);
    EXPECT_EQ(dialog.bracket_slots[1], before[0]);
    // Multisets ignore the order but count repeats, so a slot overwritten without the matching
    // swap would show up as one qualifier twice and another missing.
    std::multiset<int16_t> a(before.begin(), before.end());
    std::multiset<int16_t> b(dialog.bracket_slots.begin(), dialog.bracket_slots.begin() + 8);
    EXPECT_EQ(a, b) << "the slot lists never change who is in the bracket";

    // A length change resets the round's pattern and the list shows the new length's.
    league->playoffs.best_of[0] = 7;
    // A pattern other than 0 is planted first; otherwise the reset to 0 could not be told from a
    // pattern that was never touched.
    league->playoffs.home_field_pattern[0] = 3;
    choose(dialog, PLAYOFF_DIALOG::LENGTH_COMMAND + 0, 5);
    EXPECT_EQ(league->playoffs.best_of[0], 5);
    EXPECT_EQ(league->playoffs.home_field_pattern[0], 0);
    auto* pattern = control_of<WM_LIST_BOX>(&dialog, PLAYOFF_DIALOG::PATTERN_COMMAND + 0);
    ASSERT_NE(pattern, nullptr);
    EXPECT_STREQ(pattern->get_text(), "5 home, 0 away");
    // A series of five offers five patterns, starting with "5 home, 0 away" as pattern 0. The
    // choice of 4 below is therefore the highest of 0 to 4.
    EXPECT_EQ(pattern->row_count, 5);
    choose(dialog, PLAYOFF_DIALOG::PATTERN_COMMAND + 0, 4);
    EXPECT_EQ(league->playoffs.home_field_pattern[0], 4);

    // A round's name: as typed, cut at 50 characters.
    auto* name = control_of<WM_TEXT_EDIT>(&dialog, PLAYOFF_DIALOG::ROUND_NAME_COMMAND + 1);
    ASSERT_NE(name, nullptr);
    name->text = std::string(60, 'x').c_str();
    // The text is set on the control and the command sent by hand, so the cut to 50 is checked on
    // the stored name. The 1 added to the command selects round_names[1].
    send(dialog, name, PLAYOFF_DIALOG::ROUND_NAME_COMMAND + 1);
    EXPECT_EQ(std::string(league->playoffs.round_names[1].c_str()), std::string(50, 'x'));

    // "Confirm" stores the bracket as the slots show it; the wild cards count what was ticked.
    const std::vector<std::string> shown = slot_labels(dialog);
    // The result only asks for the dialog to be closed. The object lives on this test's stack and
    // is used further below.
    EXPECT_EQ(send(dialog, dialog.confirm_button, PLAYOFF_DIALOG::CONFIRM_COMMAND), WM_RESULT_CLOSE_TOP_LEVEL);
    // Slot i belongs to series i / 2, side i % 2, of round 0: slot 5 is the second side of series
    // 2.
    for (int32_t i = 0; i < 8; ++i)
        EXPECT_EQ(make_playoff_team_label(*league, league->playoffs.custom_playoff_series[i / 2][0][i % 2]),
                  shown[static_cast<size_t>(i)]);
    // All eight ticks were on row 0, the division's places, and none on the wild-card row.
    EXPECT_EQ(league->playoffs.num_wild_cards, 0);

    // Once every club of the league qualifies, one place more is refused and its box shows
    // unchecked again.
    const int32_t clubs = league->count_teams(-1);
    // With exactly eight clubs this loop does nothing. Any further clubs were put into the only
    // division by reshape(), so their places are on row 0 as well.
    for (int32_t p = 9; p <= clubs; ++p)
        tick(dialog, qualifier(0, 0, p));
    // With a single division, row 1 is the wild-card row.
    const int32_t wild = qualifier(0, 1, 1);
    tick(dialog, wild);
    EXPECT_EQ(league->playoffs.custom_playoff_slots[0][1][0], 0);
    EXPECT_EQ(league->count_custom_playoff_slots(-1), clubs);
    // The box is fetched again after the refused tick, because the check concerns the control the
    // dialog shows now.
    ASSERT_NE(control_of<WM_CHECK_BOX>(&dialog, wild), nullptr);
    EXPECT_FALSE(control_of<WM_CHECK_BOX>(&dialog, wild)->checked);

    // "Reset & Cancel": back to the playoffs of the structure, custom playoffs off.
    EXPECT_EQ(send(dialog, dialog.reset_button, PLAYOFF_DIALOG::RESET_COMMAND), WM_RESULT_CLOSE_TOP_LEVEL);
    EXPECT_FALSE(league->playoffs.custom_playoffs);
    EXPECT_EQ(league->count_custom_playoff_slots(-1), 0);
    EXPECT_EQ(league->playoffs.custom_playoff_series[0][0][0].byte2, 0);
}

TEST_F(PlayoffDialogTest, AtMostFiftyPlacesAndFiftyOneRowsAreOffered)
{
    // One division of 60 clubs: 50 places, and a wild-card row of 50.
    reshape({{60}});
    {
        // The inner scope destroys this dialog before the league is reshaped again and its
        // divisions are freed.
        PLAYOFF_DIALOG dialog(league, database);
        // One row for the division and one for the wild cards.
        EXPECT_EQ(dialog.count_rows(0), 2);
        EXPECT_EQ(dialog.count_places(0, 0), PLAYOFF_DIALOG::MAX_PLACES);
        EXPECT_EQ(dialog.count_places(0, 1), PLAYOFF_DIALOG::MAX_PLACES);
        // Two rows of 50 boxes each.
        EXPECT_EQ(count_of<WM_CHECK_BOX>(dialog.qualifier_page), 100);
        // A place past the offered ones stores nothing, whatever sends it.
        WM_CHECK_BOX box(0, 0, get_gui_skin().get_style_set("DIALOG_CHECK_BOX"), "x", nullptr, 0, 0);
        // This box is not part of the dialog; it merely carries a checked state to the callback,
        // which lets commands be sent that no box of the dialog has. Place 51 is past the limit,
        // and row 5 does not exist with two rows.
        box.set_checked(true);
        send(dialog, &box, qualifier(0, 0, 51));
        send(dialog, &box, qualifier(0, 5, 1));
        EXPECT_EQ(league->count_custom_playoff_slots(-1), 0);
    }
    // Sixty divisions of two clubs: 50 division rows, then the wild-card row.
    std::vector<int32_t> twos(60, 2);
    reshape({twos});
    PLAYOFF_DIALOG dialog(league, database);
    // Rows 0 to 49 are divisions and row 50 is the wild-card row, so the last ten divisions get no
    // row.
    EXPECT_EQ(dialog.count_rows(0), PLAYOFF_DIALOG::MAX_ROWS);
    EXPECT_EQ(dialog.count_places(0, 0), 2);
    EXPECT_EQ(dialog.count_places(0, 50), PLAYOFF_DIALOG::MAX_PLACES);
    // 50 division rows of 2 places make 100, and the wild-card row adds 50.
    EXPECT_EQ(count_of<WM_CHECK_BOX>(dialog.qualifier_page), 150);
}

TEST_F(PlayoffDialogTest, LabelsNameTheSubLeagueAndThePlace)
{
    reshape({{4, 4}});
    SUB_LEAGUE* sub = league->get_sub_league(0);
    // A name of two words is needed to show the abbreviation: the first two letters of each word
    // are joined, "NoCo", where "East" becomes "Ea".
    static_cast<DIVISION*>(sub->divisions.items[1])->name = "North Coast";
    struct CASE
    {
        // As the cases show, a first value other than 0 gives a seed label. Otherwise the third
        // value is the row and the fourth the place, except that 255 there marks a wild card whose
        // number is the fifth value.
        PLAYOFF_TEAM_REF reference;
        const char* label;
    } cases[] = {
        {{0, 0, 0, 1, 0}, "AL Ea #1"},
        {{0, 0, 1, 3, 0}, "AL NoCo #3"},
        {{0, 0, 2, 255, 2}, "AL WC #2"},
        {{5, 0, 0, 0, 0}, "AL Seed #5"},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(make_playoff_team_label(*league, c.reference), c.label);
}

TEST_F(PlayoffDialogTest, AnOnlineManagerWithoutCommissionerModeChangesNothing)
{
    reshape({{4}, {4}});
    world()->online_league_mode = 1;
    // A precondition: with commissioner rights the changes would be allowed and the checks below
    // would test something else.
    ASSERT_FALSE(human->is_commissioner());
    PLAYOFF_DIALOG dialog(league, database);
    // tick() also asserts that the box exists, so the places are still displayed; it is the change
    // that is refused.
    tick(dialog, qualifier(0, 0, 1));
    tick(dialog, qualifier(1, 0, 1));
    EXPECT_EQ(league->count_custom_playoff_slots(-1), 0);
    send(dialog, dialog.reset_button, PLAYOFF_DIALOG::RESET_COMMAND);
    // The flag is still on from SetUp, which shows that the reset was refused too.
    EXPECT_TRUE(league->playoffs.custom_playoffs);
}

// The eight clubs of the fixture's two sub-leagues all qualify; the confirmed bracket is
// played series by series until the champion is crowned.
TEST_F(PlayoffDialogTest, AConfirmedEightTeamBracketIsPlayedToOneChampion)
{
    reshape({{4}, {4}});
    league->reset_playoffs();
    league->playoffs.custom_playoffs = true;
    {
        PLAYOFF_DIALOG dialog(league, database);
        for (int32_t s = 0; s < 2; ++s)
            for (int32_t p = 1; p <= 4; ++p)
                tick(dialog, qualifier(s, 0, p));
        // Four places per sub-league fill one half each, paired 1 against 4 and 2 against 3 within
        // the half.
        EXPECT_EQ(slot_labels(dialog), (std::vector<std::string>{"AL Ea #1", "AL Ea #4", "AL Ea #2", "AL Ea #3",
                                                                 "NL Ea #1", "NL Ea #4", "NL Ea #2", "NL Ea #3"}));
        // Fatal on purpose: without a stored bracket the rest of the test has nothing to play.
        ASSERT_EQ(send(dialog, dialog.confirm_button, PLAYOFF_DIALOG::CONFIRM_COMMAND), WM_RESULT_CLOSE_TOP_LEVEL);
    }
    ASSERT_TRUE(league->playoffs.custom_playoffs);
    PTRARRAY teams(10);
    league->get_teams(&teams);
    for (int32_t i = 0; i < teams.count; ++i)
    {
        auto* club = static_cast<TEAM*>(teams.items[i]);
        // Every club gets a different record over 162 games, from 60-102 for the first to 95-67
        // for the eighth, so no tie affects who takes which place.
        club->record.w = static_cast<int16_t>(60 + 5 * i);
        club->record.l = static_cast<int16_t>(102 - 5 * i);
        club->record.g = 162;
        club->record.pct = club->record.w / 162.0;
    }
    league->league_state = 2;
    // Has to follow the new records and precede start_playoffs(), so that the standings are worked
    // out from these numbers.
    league->compute_games_behind();
    ASSERT_TRUE(league->start_playoffs());
    ASSERT_TRUE(league->playoffs.custom_playoffs) << "the bracket was used, not given up";
    std::set<int32_t> lost;
    // Three rounds suffice for eight clubs. The guard ends the loop if no champion ever appears,
    // so a failure is reported instead of the test hanging.
    for (int32_t guard = 0; guard < 10 && league->playoffs.winner == 0; ++guard)
    {
        // Decided series are skipped by their winner, so each pass plays only the series still
        // open.
        for (int32_t f = 0; f < league->playoff_fixtures.count; ++f)
            if (auto* fixture = static_cast<PLAYOFF_FIXTURE*>(league->playoff_fixtures.items[f]);
                fixture != nullptr && fixture->winner == 0)
            {
                // The winner is drawn at random because the checks hold for any outcome. The
                // winning side gets just over half of the games: 4 in a best of 7, 3 in a best of
                // 5.
                const bool first = get_random_bool();
                (first ? fixture->result0 : fixture->result1) = static_cast<uint8_t>(fixture->best_of / 2 + 1);
                EXPECT_TRUE(league->check_series_decided(fixture));
                // The insertion fails if the club has already lost a series, which catches an
                // eliminated club turning up again.
                EXPECT_TRUE(lost.insert(static_cast<int32_t>(first ? fixture->team_id1 : fixture->team_id0)).second);
            }
        EXPECT_TRUE(league->advance_playoffs());
    }
    EXPECT_NE(league->playoffs.winner, 0);
    // 4 + 2 + 1 series, each with a different loser, leave one of the eight clubs unbeaten.
    EXPECT_EQ(lost.size(), 7u);
    EXPECT_EQ(lost.count(league->playoffs.winner), 0u);
}

// The game setup page's "Customize Playoffs" (sent to its handle_callback).
TEST_F(PlayoffDialogTest, TheGameSetupPageOpensTheDialogOverItsRebuild)
{
    // The last three cases each differ from the first in one setting, so each shows that this
    // setting alone keeps the dialog closed.
    struct CASE
    {
        const char* what;
        bool custom;
        bool split;
        bool online;
        bool opens;
    } cases[] = {
        {"custom playoffs on", true, false, false, true},
        {"custom playoffs off", false, false, false, false},
        {"split season", true, true, false, false},
        {"online, not the commissioner", true, false, true, false},
    };
    EXPECT_TRUE(is_game_setup_command_wired(GAME_SETUP_CUSTOMIZE_PLAYOFFS, GAME_SETUP_HANDLE_CALLBACK));
    EXPECT_FALSE(has_game_setup_command(GAME_SETUP_CUSTOMIZE_PLAYOFFS, GAME_SETUP_HANDLE_PAGE));
    for (const CASE& c : cases)
    {
        // Clears what the previous case opened, since the count below covers all top-level
        // objects.
        manager->close_all_dialogs(true);
        league->playoffs.custom_playoffs = c.custom;
        league->playoffs.split_season = c.split;
        world()->online_league_mode = c.online ? 1 : 0;
        // The settings are in place before the page is built. The pointer is not kept; the page is
        // fetched as the content on show.
        new GAME_SETUP_PAGE(1, LEAGUE_SETUP_TAB_OPTIONS, GAME_SETUP_SECTION_LEAGUE_SETUP);
        auto* page = show_content<GAME_SETUP_PAGE>();
        ASSERT_NE(page, nullptr);
        WM_SCRIPT dummy(true);
        // The result is the same whether or not the dialog opens, so only the count of top-level
        // dialogs below tells the cases apart.
        EXPECT_EQ(GAME_SETUP_PAGE::handle_callback(&dummy, reinterpret_cast<intptr_t>(page),
                                                   GAME_SETUP_CUSTOMIZE_PLAYOFFS),
                  WM_RESULT_NOTHING)
            << c.what;
        // The next frames rebuild the page; the dialog stays over it.
        frame();
        frame();
        int32_t dialogs = 0;
        for (WM_SCREEN_OBJECT* o : top_level_list)
            dialogs += dynamic_cast<PLAYOFF_DIALOG*>(o) != nullptr ? 1 : 0;
        EXPECT_EQ(dialogs, c.opens ? 1 : 0) << c.what;
        EXPECT_NE(show_content<GAME_SETUP_PAGE>(), nullptr) << c.what;
        // Opening the dialog, or being refused, must leave the league's own setting as it was.
        EXPECT_EQ(league->playoffs.custom_playoffs, c.custom) << c.what;
    }
}
} // namespace
