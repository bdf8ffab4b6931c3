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
    std::vector<WM_SCREEN_OBJECT*> todo{root};
    while (!todo.empty())
    {
        WM_SCREEN_OBJECT* o = todo.back();
        todo.pop_back();
        if (o == nullptr)
            continue;
        out.push_back(o);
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

template <typename T> T* control_of(WM_SCREEN_OBJECT* root, intptr_t command)
{
    for (WM_SCREEN_OBJECT* o : all_objects(root))
        if (auto* t = dynamic_cast<T*>(o); t != nullptr && command_of(t) == command)
            return t;
    return nullptr;
}

template <typename T> int32_t count_of(WM_SCREEN_OBJECT* root)
{
    int32_t n = 0;
    for (WM_SCREEN_OBJECT* o : all_objects(root))
        n += dynamic_cast<T*>(o) != nullptr ? 1 : 0;
    return n;
}

int32_t qualifier(int32_t sub, int32_t row, int32_t place)
{
    return PLAYOFF_DIALOG::QUALIFIER_COMMAND + 10 * sub + 100 * row + 10000 * (place - 1);
}

class PlayoffDialogTest : public SchedulePagesTest
{
  protected:
    void SetUp() override
    {
        SchedulePagesTest::SetUp();
        league->league_state = 0;
        league->playoffs.custom_playoffs = true;
    }

    // Sub-leagues "AL" and "NL" of divisions "East", "West", "Central" ... of the sizes
    // given, filled with the league's clubs and new ones when more are needed.
    void reshape(const std::vector<std::vector<int32_t>>& shape)
    {
        PTRARRAY teams(50);
        league->get_teams(&teams);
        std::vector<int32_t> pool;
        for (int32_t i = 0; i < teams.count; ++i)
            pool.push_back(static_cast<TEAM*>(teams.items[i])->team_id);
        const char* division_names[] = {"East", "West", "Central", "North Coast"};
        size_t next = 0;
        for (size_t s = 0; s < shape.size(); ++s)
        {
            SUB_LEAGUE* sub = league->get_sub_league(static_cast<int32_t>(s));
            ASSERT_NE(sub, nullptr);
            sub->abbr = s == 0 ? "AL" : "NL";
            sub->name = s == 0 ? "American" : "National";
            sub->free_divisions();
            for (size_t d = 0; d < shape[s].size(); ++d)
            {
                auto* division = new DIVISION();
                division->name = division_names[d % 4];
                for (int32_t t = 0; t < shape[s][d]; ++t)
                {
                    if (next == pool.size())
                    {
                        auto* club = new TEAM("Extra", "Extras", "EX");
                        pool.push_back(database->add_team(club, false));
                        club->league_id = league->league_id;
                        club->level = 1;
                    }
                    TEAM* club = database->get_team(pool[next++]);
                    club->sub_league_id = static_cast<int32_t>(s);
                    division->add_team_id(club->team_id);
                }
                sub->divisions.add(division);
            }
        }
        // Clubs of the pool left over go with the last division.
        for (; next < pool.size(); ++next)
        {
            SUB_LEAGUE* last = league->get_sub_league(static_cast<int32_t>(shape.size() - 1));
            static_cast<DIVISION*>(last->divisions.items[last->divisions.count - 1])->add_team_id(pool[next]);
            database->get_team(pool[next])->sub_league_id = static_cast<int32_t>(shape.size() - 1);
        }
    }

    WM_RESULT_CODE send(PLAYOFF_DIALOG& dialog, WM_SCREEN_OBJECT* object, int32_t command)
    {
        return PLAYOFF_DIALOG::handle_callback(object, reinterpret_cast<intptr_t>(&dialog), command);
    }
    void tick(PLAYOFF_DIALOG& dialog, int32_t command, bool on = true)
    {
        auto* box = control_of<WM_CHECK_BOX>(&dialog, command);
        ASSERT_NE(box, nullptr) << command;
        box->set_checked(on);
        send(dialog, box, command);
        dialog.monitor();
    }
    void choose(PLAYOFF_DIALOG& dialog, int32_t command, int32_t value)
    {
        auto* list = control_of<WM_LIST_BOX>(&dialog, command);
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
            const int16_t index = dialog.bracket_slots[i];
            out.push_back(index >= 0 && static_cast<size_t>(index) < dialog.team_refs.size()
                              ? make_playoff_team_label(*league, dialog.team_refs[static_cast<size_t>(index)])
                              : "-");
        }
        return out;
    }
    bool confirm_enabled(PLAYOFF_DIALOG& dialog) { return dialog.confirm_button->enabled; }
};

TEST_F(PlayoffDialogTest, TickedPlacesArePairedByHalvesOrInOneBracket)
{
    struct CASE
    {
        const char* what;
        std::vector<std::vector<int32_t>> shape;
        std::vector<int32_t> ticks;
        int32_t mode;
        uint16_t rounds;
        bool confirm;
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
        const std::string count = std::to_string(c.ticks.size()) + " Teams qualify for the playoffs.";
        EXPECT_NE(std::find(texts.begin(), texts.end(), count), texts.end()) << c.what;
        const bool message =
            std::find(texts.begin(), texts.end(),
                      "The number of qualified teams has to be a power of two (i.e. 4, 8, 16,...)!") != texts.end();
        EXPECT_EQ(message, !c.confirm) << c.what;
        if (c.confirm)
        {
            EXPECT_EQ(slot_labels(dialog), c.slots) << c.what;
        }
        // One slot list per qualifier in the first round, none without rounds.
        int32_t slots = 0;
        for (WM_SCREEN_OBJECT* o : all_objects(dialog.bracket_page))
            if (auto* list = dynamic_cast<WM_LIST_BOX*>(o);
                list != nullptr && list->change_user_data_2 >= PLAYOFF_DIALOG::SLOT_COMMAND && list->enabled)
                ++slots;
        EXPECT_EQ(slots, c.rounds > 0 ? static_cast<int32_t>(c.ticks.size()) : 0) << c.what;
    }
}
} // namespace
