// The game setup page's "Expand League & Expansion Draft" on the small played world:
// the wizard opens only for a league outside its season whose inaugural draft is
// behind it; before that draft the page says why, and nothing is changed either way.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/league/expansion_dialog.h"
#include "model/world/league_event.h"
#include "pages/game_setup/game_setup_commands.h"
#include "pages/game_setup/game_setup_page.h"
#include "tests/pages/schedule/schedule_pages_fixture.h"

namespace
{
using namespace schedule_pages_fixture;

// One table of league states drives the expansion command: each case sets the state and the draft
// event, opens the page, sends the command and looks for the wizard among the top-level objects.
// The texts of the boxes are collected here, so a refusal with a reason can be told from a silent
// one.
std::vector<std::string> box_texts;

WM_SCREEN_OBJECT* record_box(const char*, const char* text, const PAGE_BASE_SERVICES::BOX_BUTTON*, int32_t)
{
    box_texts.emplace_back(text != nullptr ? text : "");
    // One static object serves every call, so the pointer returned stays valid after the test has
    // ended.
    static WM_SCRIPT box(true);
    return &box;
}

class GameSetupExpansionTest : public SchedulePagesTest
{
  protected:
    void SetUp() override
    {
        SchedulePagesTest::SetUp();
        page_base_services().make_box = record_box;
        box_texts.clear();
    }
};

// The game setup page's "Expand League & Expansion Draft" (sent to its handle_page).
TEST_F(GameSetupExpansionTest, TheGameSetupPageOpensTheWizardOnlyWhenTheLeagueMayBeExpanded)
{
    struct CASE
    {
        const char* what;
        uint8_t state;
        bool inaugural_pending;
        bool opens;
        // Null means that no box may appear at all, as for the regular season and the playoffs,
        // where the command is refused without a word.
        const char* box;
    };
    const CASE cases[] = {
        {"preseason", 0, false, true, nullptr},
        {"off-season", 4, false, true, nullptr},
        {"before the inaugural draft", 0, true, false, "Cannot expand the league before the inaugural draft is held!"},
        {"regular season", 1, false, false, nullptr},
        {"playoffs", 2, false, false, nullptr},
    };
    for (const CASE& c : cases)
    {
        // A wizard opened by the case before would otherwise be found again and counted for this
        // one.
        manager->close_all_dialogs(true);
        box_texts.clear();
        league->league_state = c.state;
        // Clears the draft left by an earlier case; only a case with inaugural_pending adds one
        // again, a day ahead, so that it is still to come.
        world()->delete_events(LEAGUE_EVENT_INAUGURAL_DRAFT, 1);
        if (c.inaugural_pending)
        {
            CALENDAR_DATE when = world()->date;
            when.add_days(1);
            world()->add_event(when, LEAGUE_EVENT_INAUGURAL_DRAFT, 1, "TL Inaugural Draft");
        }
        new GAME_SETUP_PAGE(1, LEAGUE_SETUP_TAB_FUNCTIONS, GAME_SETUP_SECTION_LEAGUE_SETUP);
        auto* page = show_content<GAME_SETUP_PAGE>();
        ASSERT_NE(page, nullptr);
        const int32_t teams = database->teams.count;
        WM_SCRIPT dummy(true);
        EXPECT_EQ(WM_RESULT_NOTHING, page->handle_page(&dummy, GAME_SETUP_EXPAND_LEAGUE, 0)) << c.what;
        // A frame is run before the search, so the list is read after the screen has been brought
        // up to date.
        frame();
        bool wizard = false;
        for (WM_SCREEN_OBJECT* o : top_level_list)
            wizard = wizard || dynamic_cast<EXPANSION_DIALOG*>(o) != nullptr;
        EXPECT_EQ(c.opens, wizard) << c.what;
        if (c.box != nullptr)
        {
            ASSERT_EQ(box_texts.size(), 1u) << c.what;
            EXPECT_EQ(box_texts[0], c.box);
        }
        else
            EXPECT_TRUE(box_texts.empty()) << c.what;
        // Opening the wizard or being refused must not add or remove a club.
        EXPECT_EQ(database->teams.count, teams) << c.what;
    }
    EXPECT_TRUE(is_game_setup_command_wired(GAME_SETUP_EXPAND_LEAGUE, GAME_SETUP_HANDLE_PAGE));
}
} // namespace
