// The team statistics pages' set and split lists in the in-game browser: the shipped
// templates filled through the template engine as the makers fill them, laid out, and the
// chosen value put into the list's address as a click does; the resolver must find the
// page of the chosen set or split, since it reads the page's numbers from every run of
// digits in the address.
#include "gui/headless_gui.h"

#include "html/browser.h"
#include "html/browser_panel.h"
#include "html/html_element_node.h"
#include "html/html_list_box.h"
#include "html/html_parser.h"
#include "html/report_link_resolver.h"
#include "reports/report_sets/report_setting_ids.h"
#include "platform/folder.h"
#include "text/templates_engine.h"

#include "common/recording_hooks.h"
#include "common/test_files.h"
#include "common/test_support.h"

#include <cctype>
#include <string>

namespace
{
// Builds a team statistics page from the shipped templates, writes it to a temporary folder and
// has a real browser parse and lay it out, so the test reads its lists from the same nodes the
// browser uses.
class StatsListBox : public kwel_test::HEADLESS_GUI
{
  protected:
    void SetUp() override
    {
        kwel_test::HEADLESS_GUI::SetUp();
        FOLDER shipped;
        ASSERT_TRUE(shipped.set_from_absolute_path((kwel_test::source_folder() + "/data").c_str()));
        // Set before any page is filled, so that the templates come from the source tree's data
        // folder and not from a copy made for the test.
        set_path_variable("$MYCUSTDATA", shipped);
        folder = kwel_test::folder_at(kwel_test::make_temp_folder("stats_lists"));
    }

    // The template's text with the values set as the maker sets them.
    static std::string filled(const std::string& name, const std::vector<std::pair<const char*, std::string>>& values)
    {
        TEMPLATES_ENGINE engine;
        EXPECT_TRUE(engine.load_template_file(name.c_str(), TEMPLATE_KIND_REPORT)) << name;
        for (const auto& [placeholder, value] : values)
            engine.set_value(placeholder, value.c_str());
        // The values go in first and the buffer is rebuilt afterwards; the text is then copied
        // out, because the engine is gone when the function returns.
        engine.rebuild_work_buffer();
        return std::string(engine.get_work_buffer(), engine.get_work_buffer_length());
    }

    // Writes one option for each number from first to last, both included, and marks own as
    // selected. Sets count from 0 and splits from 1, so two sets are options(0, 1, 0) but 63
    // splits are options(1, 63, 1).
    static std::string options(int32_t first, int32_t last, int32_t own)
    {
        std::string out;
        for (int32_t n = first; n <= last; ++n)
            out += "<option value=\"" + std::to_string(n) + "\"" + (n == own ? " selected=\"1\"" : "") + ">Item " +
                   std::to_string(n) + "</option>";
        return out;
    }

    // The page of team 5, set 0, split 1 of the family, laid out.
    HTML_ELEMENT_NODE* lay_out_page(const std::string& family, int32_t sets, int32_t splits)
    {
        const std::string base = "team_" + family + "_stats_report";
        // Each address has TOKEN where its own list's value goes and a fixed number for the other
        // list: 0 for the set, 1 for the split. The tables are nested into the page as plain text,
        // so they have to be filled before it.
        const std::string table =
            filled(base + "_data_header.tpl",
                   {{"COLSPAN", "17"},
                    {"SETURL", "'../teams/team_5_" + family + "_stats_TOKEN_1.html'"},
                    {"SPLITURL", "'../teams/team_5_" + family + "_stats_0_TOKEN.html'"},
                    {"SET_OPTIONS", options(0, sets - 1, 0)},
                    {"SPLIT_OPTIONS", options(1, splits, 1)}}) +
            filled(base + "_basic_header.tpl", {}) + filled(base + "_footer.tpl", {});
        const std::string page = filled(base + "_page.tpl", {{"HEAD_BITS", filled("head_bits.tpl", {})},
                                                             {"TITLE", "Basic Stats Report - Split: Overall"},
                                                             {"TEAM_NAME", "Team"},
                                                             {"STATS_TABLE", table}});
        kwel_test::write_file(std::string(folder.get_path()) + "/page.html", page);
        browser.set_view_width(800);
        EXPECT_TRUE(browser.parse_file(folder, KWEL_STRING("page.html")));
        // A markup error in a template fails here with the parser's first deviation, rather than
        // later as a list that cannot be found.
        EXPECT_EQ(browser.get_parser()->get_record().errors, 0) << browser.get_parser()->get_record().first_deviation;
        browser.layout_page(&content, 600);
        return browser.get_parser()->get_body();
    }

    // Searches depth first and returns the first select with that id in document order, or null
    // when the tree has none.
    static HTML_ELEMENT_NODE* find_select(HTML_ELEMENT_NODE* node, const char* name)
    {
        if (node->element_type == HTML_SELECT && std::string(node->id.c_str()) == name)
            return node;
        for (int i = 0; i < node->get_child_count(); ++i)
            if (HTML_ELEMENT_NODE* found = find_select(node->get_child(i), name))
                return found;
        return nullptr;
    }

    FOLDER folder;
    RECORDING_HOOKS hooks;
    BROWSER browser;
    WM_SCREEN_OBJECT content{true};
};
} // namespace

// Choosing split 40 on the batting page turns team_5_batting_stats_0_TOKEN into
// team_5_batting_stats_0_40, which must resolve to team 5, set 0, split 40. Choosing a set must
// likewise leave split 1 as it was.
TEST_F(StatsListBox, TheChosenSetOrSplitOpensThatPageOfTheFamily)
{
    struct CASE
    {
        const char* family;
        int32_t sets, splits;
        const char* list;
        int32_t chosen;
        int32_t maker, set, split;
    } cases[] = {
        {"batting", 2, 63, "set", 1, REPORT_TEAM_BATTING_STATS_REPORT, 1, 1},
        {"batting", 2, 63, "split", 40, REPORT_TEAM_BATTING_STATS_REPORT, 0, 40},
        {"pitching", 4, 30, "set", 1, REPORT_TEAM_PITCHING_STATS_REPORT, 1, 1},
        {"pitching", 4, 30, "set", 2, REPORT_TEAM_PITCHING_STATS_REPORT, 2, 1},
        {"pitching", 4, 30, "set", 3, REPORT_TEAM_PITCHING_STATS_REPORT, 3, 1},
        {"pitching", 4, 30, "split", 25, REPORT_TEAM_PITCHING_STATS_REPORT, 0, 25},
    };
    for (const CASE& c : cases)
    {
        // Names the row in every failure, including those raised inside lay_out_page and filled,
        // which know nothing of the table.
        SCOPED_TRACE(std::string(c.family) + " " + c.list + " " + std::to_string(c.chosen));
        // The page is laid out anew for each row and its select looked up again, so no node from
        // the previous page is used.
        HTML_ELEMENT_NODE* select = find_select(lay_out_page(c.family, c.sets, c.splits), c.list);
        ASSERT_NE(select, nullptr);
        ASSERT_NE(select->list_box, nullptr);
        // the page's own option is the chosen one
        EXPECT_EQ(select->list_box->selected_value, std::string(c.list) == "set" ? 0 : 1);
        const std::string action = select->list_box->change_action.c_str();
        // The text in front of the quoted address stays in the link. A digit there would be read
        // as the page's first number and push the team, set and split one place along. If there is
        // no quote, the whole action is checked.
        const std::string before_address = action.substr(0, action.find('\''));
        // The cast matters because isdigit is undefined for negative values, which a plain char
        // may hold.
        for (char ch : before_address)
            EXPECT_FALSE(std::isdigit(static_cast<unsigned char>(ch))) << action;
        KWEL_STRING link = BROWSER_PANEL::make_list_box_link(action.c_str(), c.chosen);
        // Done by hand because the resolver is called directly here, without open_report_link. It
        // has to follow the replacement, since lowering first would change the TOKEN marker as
        // well.
        link.to_lower();
        const REPORT_LINK_TARGET target = resolve_report_link(link.c_str());
        EXPECT_EQ(target.kind, REPORT_LINK_KIND::maker) << link.c_str();
        EXPECT_EQ(target.maker_key, c.maker) << link.c_str();
        EXPECT_EQ(target.args.id, 5) << link.c_str();
        EXPECT_EQ(target.args.a, c.set) << link.c_str();
        EXPECT_EQ(target.args.b, c.split) << link.c_str();
    }
    // The list of messages is not cleared between rows, so one check at the end covers every page.
    EXPECT_TRUE(hooks.messages.empty()) << (hooks.messages.empty() ? "" : hooks.messages[0]);
}
