// The team page's News tab: the club's messages under a filter, the first one shown
// below the list, a picked subject shown in place, and an id from outside the list
// never shown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/app/panel_frame.h"
#include "gui/app/table.h"
#include "gui/core/wm_script.h"
#include "gui/widgets/wm_grid.h"
#include "model/database/database.h"
#include "model/mail/mail_message.h"
#include "pages/list_panels/message_list_panel.h"
#include "pages/list_panels/message_panel.h"
#include "pages/team/team_page_commands.h"
#include "tests/pages/team/team_page_fixture.h"

using namespace team_page_fixture;

namespace
{
// Fixture for the News tab. Tests post messages for the user's club and for the rival, show the
// page and compare its list, its selected id and its message panel, which have to agree with each
// other after every step.
class TeamNewsTabTest : public TeamPageTest
{
  protected:
    void SetUp() override
    {
        TeamPageTest::SetUp();
        vorn_layout.PROFILE_PANEL_ROW_HEIGHT = 18;
        vorn_layout.MIDDLE_AREA_PANEL_Y_GAP = 6;
    }
    // Posts a news message addressed to one team, dated noon on the given day of June 2010. The
    // returned pointer lets a test use the message's id or compare it with the entries of the
    // list.
    MAIL_MESSAGE* post(const char* subject, int32_t team_id, int8_t day)
    {
        auto* m = new MAIL_MESSAGE();
        m->subject = subject;
        m->body = (std::string("Body of ") + subject).c_str();
        m->team_ids[0] = team_id;
        m->distribution = MAIL_DISTRIBUTION_NEWS;
        m->date.set_date_and_time(day, 6, 2010, 12, 0, 0);
        database->post_message(m, false);
        return m;
    }
    // Whether a cell of the message panel's header reads the text.
    static bool header_shows(const MESSAGE_PANEL* panel, const std::string& text)
    {
        // A missing panel or header counts as not showing the text, so the expectation fails
        // without following a null pointer.
        if (panel == nullptr || panel->header_grid == nullptr)
            return false;
        // Searches the first four columns of every row for the text as a part of a label, so a
        // subject is found even when other words stand around it.
        for (int32_t row = 0; row < static_cast<int32_t>(panel->header_grid->rows.size()); ++row)
            for (int16_t column = 0; column < 4; ++column)
                if (const auto* label = dynamic_cast<const WM_SCRIPT*>(panel->header_grid->get_cell(column, row)))
                    if (label->text.value.text != nullptr &&
                        std::string(label->text.value.text).find(text) != std::string::npos)
                        return true;
        return false;
    }
};

TEST_F(TeamNewsTabTest, AnEmptyListSelectsNothingAndShowsNoMessage)
{
    // The rival's message makes sure that the database is not empty: the count of 0 comes from
    // choosing by team.
    post("Rival news", rival->team_id, 3);
    TEAM_PAGE* page = show(top, team_page::TAB_NEWS);
    EXPECT_EQ(page->message_list.count, 0);
    EXPECT_EQ(page->selected_message_id, -1);
    ASSERT_NE(page->message_list_panel, nullptr);
    EXPECT_EQ(page->message_panel, nullptr);
}

TEST_F(TeamNewsTabTest, APickedSubjectOfTheListIsShownInPlace)
{
    post("Older", top->team_id, 2);
    post("Newer", top->team_id, 9);
    MAIL_MESSAGE* foreign = post("Rival news", rival->team_id, 5);
    TEAM_PAGE* page = show(top, team_page::TAB_NEWS);
    ASSERT_EQ(page->message_list.count, 2);
    // The two messages are taken from the list and not by subject, so the test does not depend on
    // which way the list is sorted.
    const auto* first = static_cast<MAIL_MESSAGE*>(page->message_list.items[0]);
    const auto* second = static_cast<MAIL_MESSAGE*>(page->message_list.items[1]);
    EXPECT_EQ(page->selected_message_id, first->message_id);
    ASSERT_NE(page->message_panel, nullptr);
    EXPECT_EQ(page->message_panel->message, first);
    EXPECT_TRUE(header_shows(page->message_panel, first->subject.c_str()));

    // Kept to prove below that picking a subject leaves the list panel standing; a rebuilt page
    // would hold another one.
    MESSAGE_LIST_PANEL* list = page->message_list_panel;
    EXPECT_EQ(page->handle_page(nullptr, team_page::CMD_NEWS_MESSAGE, second->message_id), WM_RESULT_NOTHING);
    EXPECT_EQ(current(), page); // no rebuild: the same page and list
    EXPECT_EQ(page->message_list_panel, list);
    // The selected id is held twice, by the page and by the list panel, and both have to follow
    // the pick.
    EXPECT_EQ(page->selected_message_id, second->message_id);
    EXPECT_EQ(list->selected_message_id, second->message_id);
    ASSERT_NE(page->message_panel, nullptr);
    EXPECT_TRUE(header_shows(page->message_panel, second->subject.c_str()));

    // Another club's message, or no message at all, changes nothing.
    for (int32_t id : {foreign->message_id, 999999, 0, -5})
    {
        // The rival's id belongs to a real message, so finding it in the database is not enough:
        // it has to be in this page's list. The old selection and the old header both stay.
        page->handle_page(nullptr, team_page::CMD_NEWS_MESSAGE, id);
        EXPECT_EQ(page->selected_message_id, second->message_id) << id;
        EXPECT_TRUE(header_shows(page->message_panel, second->subject.c_str())) << id;
    }
}

// Whether a label of the object or below it reads the text.
bool shows_text(WM_SCREEN_OBJECT* object, const std::string& text)
{
    // Unlike header_shows this wants the whole text to match, and it searches the object itself
    // before going down through its children. The object must not be null, since its children are
    // read without a check.
    if (auto* label = dynamic_cast<WM_SCRIPT*>(object);
        label != nullptr && label->text.value.text != nullptr && text == label->text.value.text)
        return true;
    for (WM_SCREEN_OBJECT* child : object->get_children())
        if (shows_text(child, text))
            return true;
    return false;
}

TEST_F(TeamNewsTabTest, EachFilterListsWhatTheDatabaseCollects)
{
    // Indexed by filter - 10, so the filter commands have to run from 10 to 15 in this order;
    // filter 12, for example, gives "Transactions". A new filter needs its name added here.
    const char* const names[] = {"All Messages", "Unread Messages", "Transactions",
                                 "General Messages", "Contracts", "RVX Network News"};
    post("One", top->team_id, 2);
    post("Two", top->team_id, 4);
    for (int32_t filter = team_page::CMD_NEWS_FILTER_FIRST; filter <= team_page::CMD_NEWS_FILTER_LAST; ++filter)
    {
        TEAM_PAGE* page = show(top, team_page::TAB_NEWS);
        // The command's own number is kept as the page's filter, and the same number is passed to
        // the database below.
        page->handle_page(nullptr, filter, 0);
        ASSERT_EQ(page->message_filter, filter);
        page->create(manager.get()); // the rebuild the command asked for
        PTRARRAY expected{10};
        database->collect_team_messages(&expected, top->team_id, filter);
        // Has to stop the test on a mismatch, because the loop after it reads the page's list up
        // to the expected count. The entries are compared as pointers, so the order must agree as
        // well.
        ASSERT_EQ(page->message_list.count, expected.count) << filter;
        for (int32_t i = 0; i < expected.count; ++i)
            EXPECT_EQ(page->message_list.items[i], expected.items[i]);
        // Some filters may collect nothing; the message panel then has to be absent, and otherwise
        // present.
        EXPECT_EQ(page->message_panel != nullptr, expected.count > 0) << filter;
        ASSERT_NE(page->message_list_panel->table, nullptr);
        EXPECT_TRUE(shows_text(page->message_list_panel->table, std::string("Filter: ") + names[filter - 10]))
            << filter;
    }

}
} // namespace
