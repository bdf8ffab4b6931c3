// Looking changes nothing: after a simulated day and a save, opening every tab of the
// four league pages, ticking their boxes and sorting the sortable table, then saving
// again writes byte-identical files, with no display cache refreshed before either save.
#include "tests/pages/league/league_page_fixture.h"

#include <filesystem>
#include <map>

#include "gui/app/table.h"
#include "gui/widgets/wm_check_box.h"
#include "model/world/world.h"
#include "pages/league/league_home_page.h"
#include "pages/league/league_transactions_page.h"
#include "pages/list_panels/player_list_panel.h"

namespace
{
using league_page_fixture::LeaguePageTest;

std::map<std::string, std::string> read_tree(const std::string& root)
{
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
        if (entry.is_regular_file())
        {
            const std::string rel = std::filesystem::relative(entry.path(), root).string();
            // The report site is written by the pages themselves; the save is what counts.
            if (rel.rfind("news", 0) == 0)
                continue;
            // The save's checksum list covers the files' save times masked below, so it
            // changes with every save's clock.
            if (rel == "save.sums")
                continue;
            std::string bytes = kwel_test::read_file(entry.path().string());
            // The save time in the header (after the marker byte, at 86 of the header)
            // is the clock's, not the game's.
            if (rel != "world.dat" && rel.size() > 4 && rel.substr(rel.size() - 4) == ".dat" &&
                bytes.size() > 1 + 110)
                std::fill(bytes.begin() + 1 + 86, bytes.begin() + 1 + 110, '\0');
            files[rel] = bytes;
        }
    return files;
}

class LeaguePagesViewing : public LeaguePageTest
{
};

TEST_F(LeaguePagesViewing, OpeningEveryTabChangesNoStoredByte)
{
    add_division(add_sub_league("East"), "Only", {teams[0], teams[1]});
    for (int32_t side = 0; side < 2; ++side)
    {
        for (int32_t i = 0; i < 9; ++i)
            give_batting(hitter(side, i), 40, static_cast<int16_t>(150 + i), static_cast<int16_t>(40 + i), 3);
        for (int32_t i = 0; i < 5; ++i)
            give_pitching(pitcher(side, i), 8, static_cast<int16_t>(50 + i), 20);
    }
    database->world->simulate_day(false);
    // Both saves stamp the same save time into the files' headers.
    set_wall_clock(1700000000);
    ASSERT_TRUE(database->save_database(false)) << (hooks.errors.empty() ? "" : hooks.errors.back());
    const std::string folder = saved_games + "/" + database->game_name.c_str();
    ASSERT_TRUE(std::filesystem::exists(folder)) << folder;
    const std::map<std::string, std::string> before = read_tree(folder);
    ASSERT_FALSE(before.empty());

    new LEAGUE_HOME_PAGE();
    show();
    new LEAGUE_STANDINGS_PAGE();
    auto* standings = static_cast<LEAGUE_STANDINGS_PAGE*>(show());
    standings->leaders_box->set_checked(true);
    standings->handle_page(standings->leaders_box, LEAGUE_STANDINGS_PAGE::COMMAND_SHOW_LEADERS, 0);
    frame();
    for (int32_t tab = 1; tab <= 18; ++tab)
    {
        new LEAGUE_TRANSACTIONS_PAGE(tab, 0, 0);
        auto* page = static_cast<LEAGUE_TRANSACTIONS_PAGE*>(show());
        if (page->retired_box != nullptr)
        {
            page->retired_box->set_checked(true);
            page->handle_page(page->retired_box, LEAGUE_TRANSACTIONS_PAGE::COMMAND_INCLUDE_RETIRED, 0);
            frame();
        }
    }
    // A list narrowed by a filter, another scope and a sort changes nothing stored either.
    {
        new LEAGUE_TRANSACTIONS_PAGE(13, 0, 0);
        auto* page = static_cast<LEAGUE_TRANSACTIONS_PAGE*>(show());
        ASSERT_NE(page->list_panel, nullptr);
        TABLE_FILTER adults;
        TABLE_FILTER_CONDITION age;
        age.id = 7;
        age.type = TABLE_FILTER_IS_AT_LEAST;
        age.value = 20;
        age.enabled = 1;
        adults.add_condition(age);
        page->list_panel->table->set_filter(adults);
        frame();
        const intptr_t panel = reinterpret_cast<intptr_t>(page->list_panel);
        PLAYER_LIST_PANEL::handle_callback(nullptr, panel, 401);
        PLAYER_LIST_PANEL::handle_callback(nullptr, panel, 802);
        frame();
        PLAYER_LIST_PANEL::sort_players(7, 1);
        frame();
    }
    for (int32_t tab = 1; tab <= 11; ++tab)
    {
        open_league_stats_page(tab);
        auto* page = static_cast<LEAGUE_STATS_PAGE*>(show());
        if (page->sortable_list_panel != nullptr)
        {
            PLAYER_LIST_PANEL::sort_players(1, 1);
            page->handle_page(nullptr, LEAGUE_STATS_PAGE::SORTABLE_QUALIFY_COMMAND, 1);
        }
        frame();
    }
    set_wall_clock(1700000000);
    ASSERT_TRUE(database->save_database(false));
    const std::map<std::string, std::string> after = read_tree(folder);
    ASSERT_EQ(after.size(), before.size());
    for (const auto& [name, bytes] : before)
    {
        ASSERT_TRUE(after.count(name)) << name;
        size_t at = 0;
        while (at < bytes.size() && at < after.at(name).size() && bytes[at] == after.at(name)[at])
            ++at;
        EXPECT_TRUE(after.at(name) == bytes) << name << " changed at byte " << at << " of " << bytes.size();
    }
    EXPECT_TRUE(hooks.errors.empty()) << hooks.errors.front();
}
} // namespace
