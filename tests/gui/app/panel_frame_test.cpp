// The tabbed panel frame headless: which pieces a tab array gives (each style set of
// the skin carries its own colour, so a piece names the style it was built with), the
// normalised array, the selection and its caption, clicks and the tab menu, title and
// bottom objects, and captions at their full length.
#include "gui/app/panel_frame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "gui/core/wm_script.h"
#include "gui/headless_gui.h"
#include "gui/skin_test_entries.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_floating_menu.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_manager.h"

namespace panel_frame_test
{
// Builds tabbed frames from small hand-made tab arrays and compares the widgets they create with
// expected lists. The fixture gives each style set a colour of its own, makes a frame with
// record_owner as its callback, and turns child widgets and menu rows into strings. Clicks go
// straight to the tab handler, and what the owner was told is read from owner_calls. The frame
// writes into the tab array it is given, so a test that calls make twice starts the second time
// from an array the first frame has already adjusted.
const char* const frame_styles[] = {"BACKGROUND",
                                    "TAB_FIRST",
                                    "TAB_FIRST_SELECTED",
                                    "TAB_MID",
                                    "TAB_MID_SELECTED",
                                    "TAB_LAST",
                                    "TAB_LAST_SELECTED",
                                    "TOP_FIRST",
                                    "TOP_MID",
                                    "TOP_MID_SELECTED",
                                    "TOP_LAST",
                                    "TOP_NO_TABS_FIRST",
                                    "TOP_NO_TABS_MID",
                                    "TOP_NO_TABS_LAST",
                                    "SUB_FIRST",
                                    "SUB_FIRST_SELECTED",
                                    "SUB_MID",
                                    "SUB_MID_SELECTED",
                                    "SUB_LAST",
                                    "SUB_LAST_SELECTED",
                                    "TITLE",
                                    "TITLE_SUBS",
                                    "CENTRE",
                                    "CENTRE_SMALL_BORDER",
                                    "CENTRE_HOLDER",
                                    "CENTRE_HOLDER_SMALL_BORDER",
                                    "BOTTOM_FIRST",
                                    "BOTTOM_MID",
                                    "BOTTOM_LAST",
                                    "BOTTOM_FIRST_HOLDER",
                                    "BOTTOM_MID_HOLDER",
                                    "BOTTOM_LAST_HOLDER"};

std::vector<std::string> owner_calls;

// The cast is unchecked, so this may only serve as the callback of a PANEL_FRAME. The returned 10
// lets a test tell a click that reached the owner from an ignored one, which gives 0. A report of
// "30/7 7,8" reads as selected id, selected param, then the two values that make hands to the
// constructor.
WM_RESULT_CODE record_owner(WM_SCREEN_OBJECT* object, intptr_t data_1, intptr_t data_2)
{
    auto* frame = static_cast<PANEL_FRAME*>(object);
    owner_calls.push_back(std::to_string(frame->selected_id) + "/" + std::to_string(frame->selected_param) +
                          " " + std::to_string(data_1) + "," + std::to_string(data_2));
    return 10;
}

class PanelFrame : public kwel_test::HEADLESS_GUI
{
  protected:
    void SetUp() override
    {
        // Must be set before the base SetUp, which would otherwise run with the flag's earlier
        // value.
        with_manager = false;
        HEADLESS_GUI::SetUp();
        reset_gui_skin();
        owner_calls.clear();
        // Each style set its own colour; gaps that tell the pieces' places apart.
        for (size_t i = 0; i < std::size(frame_styles); ++i)
        {
            const std::string name = std::string("PANEL_FRAME_") + frame_styles[i];
            WM_STYLE_SET* s = kwel_test::add_skin_style(name.c_str(), 2, 2, 2, 2);
            // Numbers start at 1, so BACKGROUND gets 0xFF000001 and TITLE, the 21st entry,
            // 0xFF000015. The key in the map leaves out the top byte, and name_of masks its colour
            // the same way; the two masks have to agree or no piece is found.
            s->bg_colour = 0xFF000000u | static_cast<COLOUR>(i + 1);
            names[s->bg_colour & 0xFFFFFF] = frame_styles[i];
        }
        // Four different gaps, so that a position worked out with the wrong side's gap misses its
        // expected value. The tests below rely on 4 at the left, 3 at the top and 6 at the right.
        WM_STYLE_SET* back = get_gui_skin().get_app_info().find_style_set("PANEL_FRAME_BACKGROUND");
        back->border_left_gap = 4;
        back->border_right_gap = 6;
        back->border_top_gap = 3;
        back->border_bottom_gap = 5;
        // The 2 and the 3 differ, so the spacing between title objects cannot be mistaken for the
        // one between bottom objects.
        get_gui_skin().get_app_info().find_style_set("PANEL_FRAME_TITLE")->x_spacing = 2;
        get_gui_skin().get_app_info().find_style_set("PANEL_FRAME_BOTTOM_LAST_HOLDER")->x_spacing = 3;
        // The four tab constants also differ from each other: main tabs start at 20 with gaps of
        // 3, sub tabs at 10 with gaps of 2.
        kwel_test::add_skin_constant("PANEL_FRAME_MAIN_TAB_START_X", 20);
        kwel_test::add_skin_constant("PANEL_FRAME_MAIN_TAB_X_GAP", 3);
        kwel_test::add_skin_constant("PANEL_FRAME_SUB_TAB_START_X", 10);
        kwel_test::add_skin_constant("PANEL_FRAME_SUB_TAB_X_GAP", 2);
    }
    void TearDown() override
    {
        // The frame goes first, while the skin it was built from is still in place. A test that
        // made no frame deletes a null pointer, which does nothing.
        delete frame;
        reset_gui_skin();
        HEADLESS_GUI::TearDown();
    }
    // Replaces the current frame, so every widget pointer taken from the earlier one dangles after
    // this call and has to be fetched again. The tab array stays the test's own, and the
    // constructor may change its ids and params.
    PANEL_FRAME* make(PANEL_FRAME_TAB* tabs, int32_t count, int32_t id, int32_t param, uint8_t flags = 0,
                      const char* title = nullptr, int16_t right = 309)
    {
        delete frame;
        frame = new PANEL_FRAME(nullptr, 10, 10, right, 229, title, tabs, count, id, param, flags, nullptr,
                                record_owner, 7, 8);
        return frame;
    }
    // The pieces on the background in the order built: a label by its style, a button
    // by its style and caption (with "-" when disabled).
    std::vector<std::string> pieces() const
    {
        // Expected lists are in build order and not in screen order, so a change in the order of
        // construction fails these tests even if the picture stays the same.
        std::vector<std::string> out;
        for (WM_SCREEN_OBJECT* o : frame->background->get_children())
        {
            if (auto* b = dynamic_cast<WM_BUTTON*>(o))
                out.push_back(name_of(b->background_colour) + ":" + b->get_text() + (b->enabled ? "" : "-"));
            else if (auto* l = dynamic_cast<WM_SCRIPT*>(o))
                out.push_back(name_of(l->bg_colour));
            else
                out.push_back("content");
        }
        return out;
    }
    std::string name_of(COLOUR c) const
    {
        // A colour that no registered style has gives "?", so a piece built with an unexpected
        // style shows up as a difference in the compared list.
        auto it = names.find(c & 0xFFFFFF);
        return it != names.end() ? it->second : "?";
    }
    std::vector<std::string> menu_lines() const
    {
        // A missing menu and a menu without lines both give an empty list; a test that cares about
        // the difference has to look at tab_menu itself. Rows without a button are left out, so
        // positions in the result need not be row numbers.
        std::vector<std::string> out;
        if (frame->tab_menu == nullptr)
            return out;
        for (int32_t r = 0; r < frame->tab_menu->line_count; ++r)
            if (WM_BUTTON* b = frame->tab_menu->get_item(r))
                out.push_back(std::string(b->get_text()) + (b->enabled ? "" : "-"));
        return out;
    }
    // Buttons are stored with all main tabs first and then the sub tabs of the selected group, so
    // the index is not the place in the tab array. With Roster (Batters, Pitchers) and Stats, the
    // order is Roster 0, Stats 1, Batters 2, Pitchers 3. The index is not checked here.
    WM_BUTTON* tab(int32_t index) const { return static_cast<WM_BUTTON*>(frame->tab_buttons.items[index]); }
    // Passes the button's own two data values to the handler, as they were stored when the tab was
    // built, and returns what the handler returns.
    WM_RESULT_CODE click(WM_BUTTON* b) { return PANEL_FRAME::tab_clicked(b, b->user_data_1, b->user_data_2); }

    std::map<COLOUR, std::string> names;
    PANEL_FRAME* frame = nullptr;
};

TEST_F(PanelFrame, WithoutATabRowTheTitleBarSitsUnderTheTopEdge)
{
    make(nullptr, 0, -1, -1, 0, "Fixed Title");
    // Both end pieces come before the middle one, in the top row as in the bottom row.
    EXPECT_EQ((std::vector<std::string>{"TOP_NO_TABS_FIRST", "TOP_NO_TABS_LAST", "TOP_NO_TABS_MID", "TITLE",
                                        "BOTTOM_FIRST", "BOTTOM_LAST", "BOTTOM_MID", "CENTRE", "content"}),
              pieces());
    EXPECT_EQ(0, frame->tab_buttons.count);
    EXPECT_EQ(nullptr, frame->tab_menu);
    EXPECT_STREQ("Fixed Title", frame->title->text.value.text);
    EXPECT_EQ("", frame->selected_caption);
    // The content area starts right below the title bar, inside the centre's gaps.
    EXPECT_EQ(frame->title->y + frame->title->height + frame->centre->border_top_gap, frame->content->y);
    // The 3 is the background's top gap: with no tab row the title bar begins right at it.
    EXPECT_EQ(frame->title->y, frame->y + 3);

    PANEL_FRAME_TAB one[1];
    // The values are caption, level, id, param and state. Level 0 is a main tab, and level 1 a sub
    // tab of the nearest main tab before it.
    one[0].set("Only Tab", 0, 5, -1, 0);
    make(one, 1, 5, -1);
    // A single tab makes no button and still uses the middle piece for "no tabs", but the two top
    // ends are already those of a frame with tabs.
    EXPECT_EQ((std::vector<std::string>{"TOP_FIRST", "TOP_LAST", "TOP_NO_TABS_MID", "TITLE", "BOTTOM_FIRST",
                                        "BOTTOM_LAST", "BOTTOM_MID", "CENTRE", "content"}),
              pieces());
    EXPECT_STREQ("Only Tab", frame->title->text.value.text) << "without a title the only tab names the frame";
    EXPECT_EQ((std::vector<std::string>{"Only Tab"}), menu_lines())
        << "the menu exists, though nothing opens it";
    make(one, 1, 5, -1, 0, "Given");
    EXPECT_STREQ("Given", frame->title->text.value.text);
}

TEST_F(PanelFrame, AMainTabReportsOneOfItsSubTabsAndTheSelectionShowsItsGroup)
{
    PANEL_FRAME_TAB tabs[6];
    tabs[0].set("Roster", 0, 1, -1, 0);
    tabs[1].set("Batters", 1, 11, 0, 0);
    // Neither sub tab of Roster has its pair 1/-1, so the constructor overwrites that pair with
    // 11/0 from Batters, the first one.
    tabs[2].set("Pitchers", 1, 12, 0, 0);
    tabs[3].set("Stats", 0, 2, -1, 0);
    tabs[4].set("Season", 1, 21, 5, 0);
    tabs[5].set("Career", 1, 2, -1, 0); // the main tab's own pair: kept
    make(tabs, 6, 11, 0);
    EXPECT_EQ(11, tabs[0].id) << "no sub tab had the main tab's pair: the first one's";
    EXPECT_EQ(0, tabs[0].param);
    EXPECT_EQ(2, tabs[3].id);
    // TITLE_SUBS takes the place of TITLE here, and the sub tabs are built right after it. Season
    // and Career have no button, because their group is not the selected one.
    EXPECT_EQ((std::vector<std::string>{"TOP_FIRST", "TOP_LAST", "TAB_FIRST_SELECTED:Roster",
                                        "TOP_MID_SELECTED", "TOP_MID", "TAB_LAST:Stats", "TOP_MID", "TOP_MID",
                                        "TITLE_SUBS", "SUB_FIRST_SELECTED:Batters", "SUB_LAST:Pitchers",
                                        "BOTTOM_FIRST", "BOTTOM_LAST", "BOTTOM_MID", "CENTRE", "content"}),
              pieces());
    EXPECT_EQ("Roster - Batters", frame->selected_caption);
    // Main tabs from the start constant along the top; sub tabs from theirs, centred in
    // the title bar.
    EXPECT_EQ(frame->x + 4 + 20, tab(0)->x);
    // The row starts at the background's top gap of 3.
    EXPECT_EQ(frame->y + 3, tab(0)->y);
    // From here the numbers are the skin constants: 3 between main tabs, then 4 + 10 for the left
    // gap and the start of the sub tabs, and 2 between sub tabs.
    EXPECT_EQ(tab(0)->x + tab(0)->width + 3, tab(1)->x);
    EXPECT_EQ(frame->x + 4 + 10, tab(2)->x);
    EXPECT_EQ(tab(2)->x + tab(2)->width + 2, tab(3)->x);
    // The title style has gaps of 2 above and below, so 4 comes off the height before the button
    // is centred in the rest.
    EXPECT_EQ(frame->title->y + 2 + (frame->title->height - 4 - tab(2)->height) / 2, tab(2)->y);
    EXPECT_EQ(frame->y + 3 + tab(0)->height, frame->title->y) << "the title bar lies under the tab row";
    EXPECT_EQ((std::vector<std::string>{"Roster - Batters", "Roster - Pitchers", "Stats - Season",
                                        "Stats - Career"}),
              menu_lines());

    // The second group's sub tab: the group shows with it selected.
    make(tabs, 6, 2, -1);
    // The pair 2/-1 belongs both to Stats and to its sub tab Career; the caption names both, so
    // the sub tab is found too.
    EXPECT_EQ("Stats - Career", frame->selected_caption);
    // Entry 8 is the title bar, 9 the first sub tab and 10 the second.
    EXPECT_EQ("SUB_LAST_SELECTED:Career", pieces()[10]);
}

// The sub tabs lie over the title bar, where the title is centred: a title too long for
// the room right of them keeps clear of them, one that fits stays centred, and a title
// set later or squeezed by title objects keeps clear as well.
TEST_F(PanelFrame, ALongTitleKeepsRightOfTheSubTabsAndAShortOneStaysCentred)
{
    PANEL_FRAME_TAB tabs[4];
    tabs[0].set("Roster", 0, 1, -1, 0);
    tabs[1].set("Batters", 1, 11, 0, 0);
    tabs[2].set("Pitchers", 1, 12, 0, 0);
    tabs[3].set("Stats", 0, 2, -1, 0);
    const auto text_left = [&] {
        // The probe is a label that takes its size from the text, in the same style as the title
        // bar. Taking its gaps off leaves the width of the text alone.
        const WM_SCRIPT probe(0, 0, -1, -1, get_gui_skin().get_style_set("PANEL_FRAME_TITLE_SUBS"),
                              frame->title->text.value.text);
        const int32_t w = probe.width - probe.border_left_gap - probe.border_right_gap;
        const int32_t left = frame->title->x + frame->title->border_left_gap;
        const int32_t right = frame->title->x + frame->title->width - frame->title->border_right_gap;
        // Works out where centred text begins: between 100 and 200 a text 40 wide starts at 130.
        // Text wider than its room would give a negative offset, so it starts at the left end
        // instead.
        return left + std::max(0, (right - left - w) / 2);
    };
    make(tabs, 4, 11, 0, 0, "S", 629);
    WM_BUTTON* last_sub = tab(3);
    ASSERT_STREQ("Pitchers", last_sub->get_text());
    const int32_t gap = frame->title->border_left_gap;
    // The frame keeps text clear of the sub tabs by widening the title's left border gap. The
    // style's own 2 therefore means that nothing was moved.
    EXPECT_EQ(2, gap) << "a title that fits stays centred on the bar";
    EXPECT_GT(text_left(), last_sub->x + last_sub->width);
    const std::string long_title(40, 'W');
    for (int way = 0; way < 3; ++way)
    {
        SCOPED_TRACE(way == 0 ? "built with it" : way == 1 ? "set later" : "beside a title object");
        if (way == 0)
            make(tabs, 4, 11, 0, 0, long_title.c_str(), 629);
        else
        {
            make(tabs, 4, 11, 0, 0, "S", 629);
            frame->set_title(long_title.c_str(), nullptr);
        }
        // The third way sets the long title first and then takes room away on the right, so adding
        // an object has to keep the left side clear as well.
        if (way == 2)
            frame->add_title_object(new WM_SCRIPT(0, 0, 39, 9, get_gui_skin().get_style_set("BLANK"), ""));
        // make has replaced the frame, so the button fetched before the loop is gone.
        last_sub = tab(3);
        // x + width is the first position past the button, so text that starts exactly there is
        // still clear.
        EXPECT_GE(frame->title->x + frame->title->border_left_gap, last_sub->x + last_sub->width)
            << "the long title runs under the sub tabs";
        // The widened gaps must leave some width for the text.
        EXPECT_GT(frame->title->width - frame->title->border_left_gap - frame->title->border_right_gap, 0);
    }
    // Short again: centred again.
    frame->set_title("S", nullptr);
    // The frame is the last one from the loop and still has its title object, so the left gap goes
    // back to 2 even with an object on the right.
    EXPECT_EQ(gap, frame->title->border_left_gap);
}

TEST_F(PanelFrame, ASelectionOfNothingShowsNoSubTabsYetTheSubTitleStyle)
{
    PANEL_FRAME_TAB tabs[4];
    tabs[0].set("A", 0, 1, 0, 0);
    tabs[1].set("B", 0, 2, 0, 0);
    tabs[2].set("B1", 1, 2, 0, 0);
    tabs[3].set("B2", 1, 3, 0, 0);
    // No entry has id 99, so neither main tab is selected and no group shows its sub tabs. The
    // title bar still takes TITLE_SUBS, since the array holds sub tabs.
    make(tabs, 4, 99, 0);
    EXPECT_EQ((std::vector<std::string>{"TOP_FIRST", "TOP_LAST", "TAB_FIRST:A", "TOP_MID", "TOP_MID",
                                        "TAB_LAST:B", "TOP_MID", "TOP_MID", "TITLE_SUBS", "BOTTOM_FIRST",
                                        "BOTTOM_LAST", "BOTTOM_MID", "CENTRE", "content"}),
              pieces());
    EXPECT_EQ("", frame->selected_caption);
    make(tabs, 4, -1, 0);
    EXPECT_EQ("", frame->selected_caption) << "-1 selects nothing even where an entry holds -1";
}

TEST_F(PanelFrame, NegativeIdsDisableMainTabsAndMenuLinesButNeverSubTabs)
{
    PANEL_FRAME_TAB tabs[5];
    tabs[0].set("Open", 0, 1, 0, 0);
    tabs[1].set("Locked", 0, -2, 0, 0);
    tabs[2].set("Mine", 0, -3, 0, 1);
    tabs[3].set("Sub", 1, -3, 0, 0);
    tabs[4].set("Other", 1, 4, 0, 0);
    // A negative id never selects; the group is selected through its other sub tab,
    // and the main tab keeps its own negative pair, which its first sub tab shares.
    make(tabs, 5, -3, 0);
    // Both Mine and Sub hold exactly the pair asked for, -3/0, and still nothing is selected.
    EXPECT_EQ("", frame->selected_caption);
    make(tabs, 5, 4, 0);
    // Indexes into the list: the two top ends at 0 and 1, Open at 2 with two top pieces after it,
    // Locked at 5, Mine at 7, the title bar at 10 and the sub tabs at 11 and 12.
    const std::vector<std::string> p = pieces();
    EXPECT_EQ("TAB_MID:Locked-", p[5]);
    EXPECT_EQ("TAB_LAST_SELECTED:Mine", p[7]) << "a selected tab stays enabled whatever its id";
    EXPECT_EQ(1, tab(2)->state) << "its entry's state";
    EXPECT_EQ(0, tab(1)->state);
    EXPECT_EQ("SUB_FIRST:Sub", p[11]) << "a sub tab with a negative id stays enabled";
    EXPECT_EQ("SUB_LAST_SELECTED:Other", p[12]);
    // Sub is disabled as a menu line although its button is enabled. Mine has no line of its own,
    // because its sub tabs stand for it: five entries give four lines.
    EXPECT_EQ((std::vector<std::string>{"Open", "Locked-", "Mine - Sub-", "Mine - Other"}), menu_lines());
    // Buttons run Open, Locked, Mine, Sub, Other, so button 4 is Other, with the pair 4/0.
    frame->set_tab_state(4, 0, 1);
    EXPECT_EQ(1, tab(4)->state);
}

TEST_F(PanelFrame, ClicksCallTheOwnerOnceAndRememberSubTabsWhenAsked)
{
    PANEL_FRAME_TAB tabs[5];
    tabs[0].set("Main", 0, 1, 0, 0);
    tabs[1].set("One", 1, 10, 0, 0);
    tabs[2].set("Two", 1, 20, 0, 0);
    tabs[3].set("Three", 1, 30, 7, 0);
    tabs[4].set("Other", 0, 2, 0, 0);
    make(tabs, 5, 10, 0);
    // Buttons are Main 0, Other 1, One 2, Two 3, Three 4, and One is selected. The 0 shows that
    // the owner was not called.
    EXPECT_EQ(0, click(tab(2))) << "the selected tab again: nothing";
    EXPECT_TRUE(owner_calls.empty());
    EXPECT_EQ(10, click(tab(4)));
    EXPECT_EQ((std::vector<std::string>{"30/7 7,8"}), owner_calls);
    // This 10 comes from the constructor, which replaced Main's pair 1/0 with that of One. The
    // click on Three did not touch it.
    EXPECT_EQ(10, tabs[0].id) << "without the flag the array stays";

    make(tabs, 5, 10, 0, PANEL_FRAME_REMEMBER_SUB_TAB);
    owner_calls.clear();
    click(tab(4));
    // With the flag, the click copies the sub tab's pair into the main tab's entry. The array
    // therefore has to live as long as the frame can be clicked.
    EXPECT_EQ(30, tabs[0].id);
    EXPECT_EQ(7, tabs[0].param);
    // Built again from the same array, the main tab leads to the third sub tab.
    make(tabs, 5, tabs[0].id, tabs[0].param);
    // Main now holds 30/7, which Three has too, so the constructor keeps the pair instead of going
    // back to One.
    EXPECT_EQ("Main - Three", frame->selected_caption);

    // A menu line reports its own pair the same way.
    owner_calls.clear();
    WM_BUTTON* other_line = frame->tab_menu->get_item(4);
    ASSERT_NE(nullptr, other_line);
    EXPECT_STREQ("Other", other_line->get_text());
    // The line passes the owner's result on, just as a tab button does.
    EXPECT_EQ(10, other_line->fire_callback());
    EXPECT_EQ((std::vector<std::string>{"2/0 7,8"}), owner_calls);
}

TEST_F(PanelFrame, TitleObjectsLineUpFromTheRightAndBottomObjectsNeedTheHolder)
{
    PANEL_FRAME_TAB tabs[2];
    tabs[0].set("A", 0, 1, 0, 0);
    tabs[1].set("B", 0, 2, 0, 0);
    make(tabs, 2, 1, 0);
    auto* first = new WM_SCRIPT(0, 0, 29, 9, get_gui_skin().get_style_set("BLANK"), "");
    auto* second = new WM_SCRIPT(0, 0, 19, 9, get_gui_skin().get_style_set("BLANK"), "");
    frame->add_title_object(first);
    frame->add_title_object(nullptr);
    frame->add_title_object(second);
    // title_right_gap is the gap with no objects on the bar, while border_right_gap of the title
    // grows as objects are added. Only the first is a fixed point to measure from.
    const int right = frame->title->x + frame->title->width - frame->title_right_gap;
    // The label runs from 0 to 29 with both ends counted, so it is 30 wide; the second is 20 wide,
    // and 2 is the title style's spacing.
    EXPECT_EQ(right - 30, first->x) << "the first added stays rightmost";
    EXPECT_EQ(first->x - 2 - 20, second->x);
    // The null pointer between the two was skipped and takes up neither a place nor spacing.
    EXPECT_EQ(2, frame->title_objects.count);
    // The title's text keeps left of the leftmost object, and gets its room back when
    // the objects go.
    EXPECT_LT(frame->title->x + frame->title->width - frame->title->border_right_gap, second->x);
    frame->clear_title_objects();
    EXPECT_EQ(frame->title->border_right_gap, frame->title_right_gap);

    auto* ignored = new WM_SCRIPT(0, 0, 19, 9, get_gui_skin().get_style_set("BLANK"), "");
    frame->add_bottom_object(ignored);
    EXPECT_EQ(0, frame->bottom_objects.count) << "without the holder flag nothing is added";
    // The frame did not take the object, so it still belongs to the test.
    delete ignored;

    make(tabs, 2, 1, 0, PANEL_FRAME_BOTTOM_HOLDER);
    auto* ok = new WM_SCRIPT(0, 0, 39, 9, get_gui_skin().get_style_set("BLANK"), "");
    auto* cancel = new WM_SCRIPT(0, 0, 49, 9, get_gui_skin().get_style_set("BLANK"), "");
    // The 6 is the background's right gap.
    const int inner_right = frame->x + frame->width - 6;
    frame->add_bottom_object(ok);
    frame->add_bottom_object(cancel);
    EXPECT_EQ(inner_right, frame->bottom_last->x + frame->bottom_last->width)
        << "the holder grows to the left";
    // Bottom objects run from left to right in the order added, the reverse of title objects: ok
    // is leftmost and cancel follows.
    EXPECT_EQ(frame->bottom_last->x + frame->bottom_last->border_left_gap, ok->x);
    EXPECT_EQ(ok->x + 40 + 3, cancel->x) << "the holder style's x_spacing between them";
    // The middle piece gives up the width that the holder gains, so the bottom row has neither a
    // hole nor an overlap.
    EXPECT_EQ(frame->bottom_first->x + frame->bottom_first->width + frame->bottom_mid->width,
              frame->bottom_last->x);
    frame->clear_bottom_objects();
    EXPECT_EQ(0, frame->bottom_objects.count);
    EXPECT_EQ(0, frame->bottom_last->get_object_count());
    // Children given to the frame go into the content area.
    auto* child = new WM_SCRIPT(0, 0, 9, 9, get_gui_skin().get_style_set("BLANK"), "");
    frame->add_object(child, true);
    ASSERT_EQ(1, frame->content->get_object_count());
    EXPECT_EQ(child, frame->content->get_object(0));
    // The child was made at x 0 and now stands at the content area's left edge, so adding it has
    // moved it there.
    EXPECT_EQ(frame->content->x, child->x);
}

TEST_F(PanelFrame, FullLengthCaptionsKeepTheirWholeTextAndLongerOnesAreCut)
{
    const std::string main(255, 'M'), sub(255, 'S');
    PANEL_FRAME_TAB tabs[3];
    tabs[0].set(main.c_str(), 0, 1, 0, 0);
    // The sub tab shares the main tab's pair 1/0, so the pair stays and selecting 1/0 shows both
    // captions.
    tabs[1].set(sub.c_str(), 1, 1, 0, 0);
    tabs[2].set((std::string(300, 'x')).c_str(), 0, 2, 0, 0);
    EXPECT_EQ(std::string(255, 'x'), tabs[2].caption) << "a caption is cut to its 255 characters";
    set_panel_frame_tab(&tabs[2], nullptr, 0, 2, 0, 0);
    // A null caption is stored as an empty string.
    EXPECT_STREQ("", tabs[2].caption);
    make(tabs, 3, 1, 0);
    // The limit of 255 holds for each caption alone: the joined one has 255 + 3 + 255 = 513
    // characters.
    EXPECT_EQ(main + " - " + sub, frame->selected_caption);
    // The entry with the empty caption still gets its menu line.
    EXPECT_EQ((std::vector<std::string>{main + " - " + sub, ""}), menu_lines());
}
} // namespace panel_frame_test
