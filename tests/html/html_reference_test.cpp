// The engine's laid-out tree of real pages against what a standard HTML parser
// (html5lib, tests/html/reference_tree.py) reads from the same files.
#include "gui/core/wm_script.h"
#include "html/browser.h"
#include "html/html_element_node.h"
#include "html/html_link.h"
#include "html/html_parser.h"
#include "platform/folder.h"
#include "platform/text_file.h"

#include "gui/headless_gui.h"

#include "common/recording_hooks.h"
#include "common/test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <regex>
#include <sstream>
#include <vector>

namespace
{
namespace fs = std::filesystem;

// Whitespace is dropped instead of collapsed, so the engine and the reference reader are compared
// by their characters and not by where either puts a space: "a b" and "a\n b" both become "ab".
std::string squeeze(const std::string& utf8)
{
    std::string out;
    for (size_t i = 0; i < utf8.size(); ++i)
    {
        unsigned char c = static_cast<unsigned char>(utf8[i]);
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f')
            continue;
        // A no-break space is the two bytes C2 A0 in UTF-8 and goes as a pair. The bound check
        // keeps a C2 at the very end from reading past the string; such a byte is copied like any
        // other.
        if (c == 0xC2 && i + 1 < utf8.size() && static_cast<unsigned char>(utf8[i + 1]) == 0xA0)
        {
            ++i;
            continue;
        }
        out.push_back(utf8[i]);
    }
    return out;
}

std::string label_text(FIXED_SIZE_WM_SCRIPT* label)
{
    // One byte more than the text length leaves room for the terminator. The conversion below
    // reads the buffer as a C string, so zeros left over at its end do not reach the result.
    std::string buffer(label->text.get_text_length() + 1, '\0');
    label->text.to_text(label->text.value, buffer.data(), buffer.size());
    return convert_internal_to_utf8(buffer.c_str());
}

// What the screen objects made for a node show.
std::string shown_text(const HTML_ELEMENT_NODE* node)
{
    // The casts rely on scripts holding FIXED_SIZE_WM_SCRIPT objects and buttons holding HTML_LINK
    // objects. Labels come before links here, whatever their places on screen.
    std::string out;
    for (int32_t i = 0; i < node->scripts.count; ++i)
        out += label_text(static_cast<FIXED_SIZE_WM_SCRIPT*>(node->scripts.items[i]));
    for (int32_t i = 0; i < node->buttons.count; ++i)
        out += convert_internal_to_utf8(static_cast<HTML_LINK*>(node->buttons.items[i])->get_text());
    return out;
}

// Flattens a laid-out tree depth first into text lines that can be compared one by one. Links are
// kept in a list of their own, because engine_form writes them after all the other lines.
class WALKER
{
  public:
    std::vector<std::string> lines;
    std::vector<std::string> links;
    int tables = 0;

    // Ends the run of loose text gathered so far. The sink is emptied even when it held nothing
    // but blanks, so no text leaks into the next run.
    void flush(std::string& sink)
    {
        std::string text = squeeze(sink);
        if (!text.empty())
            lines.push_back("text|" + text);
        sink.clear();
    }

    // Text is appended to sink in tree order, and the caller decides when it becomes a line. With
    // body_level false, tables met on the way are put into deferred for the caller to write later.
    void walk(const HTML_ELEMENT_NODE* node, std::string& sink,
              std::vector<const HTML_ELEMENT_NODE*>& deferred, bool body_level)
    {
        if (node->element_type == HTML_TABLE_ELEMENT)
        {
            // At body level the text before a table must be written first to keep page order.
            // Inside a cell the table has to wait, since the cell's line is pushed once all the
            // cell's text is known.
            if (body_level)
            {
                flush(sink);
                table(node);
            }
            else
                deferred.push_back(node);
            return;
        }
        if (node->element_type == HTML_A)
        {
            // A link's text counts twice: here in its own line, and again in sink when the walk
            // goes on into the node and its children. An anchor without visible text gives no link
            // line.
            std::string text = squeeze(text_under(node));
            if (!text.empty())
                links.push_back("link|" + convert_internal_to_utf8(node->link.c_str()) + "|" + text);
        }
        sink += shown_text(node);
        for (int32_t i = 0; i < node->get_child_count(); ++i)
            walk(node->get_child(i), sink, deferred, body_level);
    }

    std::string text_under(const HTML_ELEMENT_NODE* node)
    {
        // Tables are left out just as walk leaves them out of the surrounding text, so a link
        // around a table does not swallow the text of its cells.
        if (node->element_type == HTML_TABLE_ELEMENT)
            return "";
        std::string out = shown_text(node);
        for (int32_t i = 0; i < node->get_child_count(); ++i)
            out += text_under(node->get_child(i));
        return out;
    }

    void table(const HTML_ELEMENT_NODE* node)
    {
        // The number is taken before any nested table is reached, so an outer table is numbered
        // lower than those inside it. A one-cell table holding "x" gives "table 0", "row 0.0
        // cells=1" and "cell 0.0.0 span=1|x".
        int number = tables++;
        lines.push_back("table " + std::to_string(number));
        int r = 0;
        for (int32_t i = 0; i < node->get_child_count(); ++i)
        {
            const HTML_ELEMENT_NODE* row = node->get_child(i);
            // Children that are not rows do not advance r, so row numbers count table rows and can
            // differ from the child index i.
            if (row->element_type != HTML_TR)
                continue;
            std::vector<const HTML_ELEMENT_NODE*> cells;
            for (int32_t k = 0; k < row->get_child_count(); ++k)
            {
                const HTML_ELEMENT_NODE* cell = row->get_child(k);
                // Cells with spanned_by set are neither counted nor numbered. The index c below
                // therefore runs over the remaining cells, and a wide cell shows up through its
                // span= value.
                if (cell->element_type == HTML_TD && !cell->spanned_by)
                    cells.push_back(cell);
            }
            std::string prefix = std::to_string(number) + "." + std::to_string(r);
            lines.push_back("row " + prefix + " cells=" + std::to_string(cells.size()));
            for (size_t c = 0; c < cells.size(); ++c)
            {
                std::string sink;
                std::vector<const HTML_ELEMENT_NODE*> deferred;
                // walk is called for the children alone, so what the cell node itself shows has to
                // be added first.
                sink += shown_text(cells[c]);
                for (int32_t k = 0; k < cells[c]->get_child_count(); ++k)
                    walk(cells[c]->get_child(k), sink, deferred, false);
                lines.push_back("cell " + prefix + "." + std::to_string(c) +
                                " span=" + std::to_string(cells[c]->colspan) + "|" + squeeze(sink));
                // Nested tables follow the line of their cell and come before the next cell: "cell
                // 0.0.0", then "table 1" with its rows, then "cell 0.0.1".
                for (const HTML_ELEMENT_NODE* nested : deferred)
                    table(nested);
            }
            ++r;
        }
    }
};

// Builds the whole form in a fixed order: title, body, links. The reference script has to print
// the same order and spelling, because first_difference compares line by line.
std::string engine_form(BROWSER& browser)
{
    WALKER walker;
    std::istringstream title(convert_internal_to_utf8(browser.get_title().c_str()));
    std::string word;
    std::string collapsed;
    // Extraction by word trims the title and turns each run of whitespace into one space, so "  A
    // \n B" becomes "A B". Unlike squeezed text, the title keeps its word breaks.
    while (title >> word)
        collapsed += (collapsed.empty() ? "" : " ") + word;
    walker.lines.push_back("title|" + collapsed);
    std::string sink;
    if (const HTML_ELEMENT_NODE* body = browser.get_parser()->get_body())
    {
        // Stays empty: with body_level true, walk writes tables at once and defers none.
        std::vector<const HTML_ELEMENT_NODE*> unused;
        for (int32_t i = 0; i < body->get_child_count(); ++i)
            walker.walk(body->get_child(i), sink, unused, true);
    }
    // Text after the last table has no following table to flush it, so it would be lost without
    // this call.
    walker.flush(sink);
    std::string out;
    for (const std::string& line : walker.lines)
        out += line + "\n";
    for (const std::string& line : walker.links)
        out += line + "\n";
    return out;
}

// The reference reader's forms of all the pages, by path, from one run of it.
bool reference_forms(const std::vector<std::string>& pages, std::map<std::string, std::string>* out,
                     std::string* problem)
{
    // One process reads all the pages, which saves starting Python once per page. The result is
    // false with a reason in problem when the reader is absent, cannot be started or ends with an
    // error.
    std::string script = kwel_test::source_folder() + "/tests/html/reference_tree.py";
    if (!fs::exists("/usr/bin/python3"))
    {
        *problem = "/usr/bin/python3 is missing (scripts/deps installs python3 and python3-html5lib)";
        return false;
    }
    std::string command = "/usr/bin/python3 '" + script + "'";
    for (const std::string& page : pages)
        command += " '" + page + "'";
    // Error output joins the same pipe, so a Python traceback ends up in the problem text when the
    // script fails.
    command += " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
    {
        *problem = "cannot run " + command;
        return false;
    }
    std::string all;
    char buffer[65536];
    size_t got = 0;
    while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        all.append(buffer, got);
    // The pipe has been read to its end by now, so the script cannot be stuck on a full pipe while
    // pclose waits for it and fetches its exit status.
    if (pclose(pipe) != 0)
    {
        *problem = "the reference reader failed: " + all;
        return false;
    }
    std::istringstream lines(all);
    std::string line;
    std::string* current = nullptr;
    while (std::getline(lines, line))
    {
        // "=== " is four characters, so substr(4) is the page's path. Lines before the first such
        // header are dropped. The pointer stays good as more pages are added, because std::map
        // does not move its elements.
        if (line.rfind("=== ", 0) == 0)
            current = &(*out)[line.substr(4)];
        else if (current)
            *current += line + "\n";
    }
    return true;
}

// Returns an empty string when both forms are equal, otherwise the first differing line with the
// last matching table, row or cell line as its place.
std::string first_difference(const std::string& engine, const std::string& reference)
{
    std::istringstream a(engine);
    std::istringstream b(reference);
    std::string la;
    std::string lb;
    std::string context = "(before the first table)";
    for (int line = 1;; ++line)
    {
        // Both streams are read in each round, so when one form is shorter the report shows
        // "<end>" on its side against the other's extra line.
        bool ga = static_cast<bool>(std::getline(a, la));
        bool gb = static_cast<bool>(std::getline(b, lb));
        if (!ga && !gb)
            return "";
        if (!ga || !gb || la != lb)
            return "line " + std::to_string(line) + " after " + context +
                   ":\n  engine:    " + (ga ? la : "<end>") + "\n  reference: " + (gb ? lb : "<end>");
        // Reached only for equal lines, so the context is a place both sides agree on. The cell's
        // text is cut off: "cell 0.1.0 span=1|x" leaves "cell 0.1.0 span=1". A line without a bar
        // is kept whole.
        if (la.rfind("table ", 0) == 0 || la.rfind("row ", 0) == 0 || la.rfind("cell ", 0) == 0)
            context = la.substr(0, la.find('|'));
    }
}

std::string read_file(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Whether the text so far ends with a row or a table's start tag (only its tail is read: the
// pages of long registers are large).
bool ends_a_row_or_table_start(const std::string& text)
{
    static const std::regex tail(R"((</tr>|<table[^>]*>)\s*$)");
    // The tag and any blanks after it must fit into these last 512 bytes to be recognised.
    const size_t from = text.size() > 512 ? text.size() - 512 : 0;
    return std::regex_search(text.begin() + static_cast<std::ptrdiff_t>(from), text.end(), tail);
}

// Row placeholders of the families file: "template placeholder" and the templates that fill it.
using ROW_TEMPLATES = std::map<std::string, std::vector<std::string>>;

// Every placeholder of a whole-page template filled as a maker fills it, with probe
// values; row placeholders hold two rows of their row template, or their listed pieces once each.
std::string fill_template(const std::string& name, const ROW_TEMPLATES& rows, int depth = 0)
{
    fs::path folder = fs::path(kwel_test::source_folder()) / "data" / "templates";
    std::string text = read_file(folder / name);
    // Matches names such as [%HEAD_BITS]; the captured part is the name without its brackets and
    // percent sign.
    static const std::regex placeholder(R"(\[%([^\]\[]+)\])");
    std::string out;
    std::sregex_iterator it(text.begin(), text.end(), placeholder);
    size_t last = 0;
    for (; it != std::sregex_iterator(); ++it)
    {
        // Copies the plain text between two placeholders. For "a[%X]b" the match is at 1 with
        // length 4, so "a" is copied, last becomes 5, and "b" is added after the loop.
        out += text.substr(last, static_cast<size_t>(it->position()) - last);
        last = static_cast<size_t>(it->position() + it->length());
        std::string key = (*it)[1];
        // The key is the template name, a space and the placeholder name, as read_families builds
        // it.
        auto row = rows.find(name + " " + key);
        // The order of these branches matters, as the first that fits wins. The depth test ends
        // the recursion: a page is depth 0, its rows 1 and their rows 2, where a listed
        // placeholder gets a plain probe value instead of more templates.
        if (key == "HEAD_BITS" && depth < 2)
            out += fill_template("head_bits.tpl", rows, depth + 1);
        else if (row == rows.end() && ends_a_row_or_table_start(out))
            out += "<tr><td>probe &amp; row</td></tr>"; // a row placeholder without a listed row template
        else if (row != rows.end() && depth < 2)
            for (size_t n = 0; n < (row->second.size() == 1 ? 2u : row->second.size()); ++n)
                out += fill_template(row->second[row->second.size() == 1 ? 0 : n], rows, depth + 1);
        else if (key.size() > 5 && (key.compare(key.size() - 5, 5, "COLOR") == 0 || key.compare(key.size() - 5, 5, "Color") == 0))
            out += "#15203E";
        else if (key.size() > 8 && key.compare(key.size() - 8, 8, "_OPTIONS") == 0)
            out += "<option value=\"0\">probe</option><option value=\"1\" selected=\"1\">probe</option>";
        else if (key.find("URL") != std::string::npos)
            out += "'probe.html'";
        else
            out += "probe &amp; value";
    }
    out += text.substr(last);
    return out;
}

// Laid out with the real glyph widths of the headless screen, so text wraps as it does
// in the program.
class HtmlReference : public kwel_test::HEADLESS_GUI
{
  protected:
    void check_page(const fs::path& page)
    {
        SCOPED_TRACE(page.filename().string());
        RECORDING_HOOKS hooks;
        // The style cache is shared between browsers, so it is emptied before and after each page
        // to keep one page's sheet from styling another.
        free_html_style_cache();
        BROWSER browser;
        browser.set_view_width(800);
        FOLDER folder;
        folder.set_from_absolute_path(page.parent_path().string().c_str());
        ASSERT_TRUE(browser.parse_file(folder, page.filename().string().c_str()));
        const HTML_PARSE_RECORD& record = browser.get_parser()->get_record();
        // Adds the parser's first recorded deviation to the message of any check that fails below.
        SCOPED_TRACE(record.first_deviation);
        EXPECT_EQ(record.errors, 0);
        EXPECT_EQ(record.unknown_tags, 0);
        EXPECT_EQ(record.reparented, 0);
        EXPECT_EQ(record.dropped_text, 0);
        EXPECT_EQ(record.dropped_attributes, 0);
        EXPECT_EQ(record.unclosed, 0);
        EXPECT_TRUE(hooks.messages.empty()) << (hooks.messages.empty() ? "" : hooks.messages[0]);
        // Layout has to come before engine_form, which reads the labels and links held by the
        // nodes. The null container means that no screen object holds the page.
        browser.layout_page(nullptr, 600);
        // Stored as text, so it outlives the browser. The full path is the key because the
        // reference reader's answers are looked up by the same path. A page that failed to open
        // has returned above and gets no entry.
        engine_forms[page.string()] = engine_form(browser);
        free_html_style_cache();
    }

    // Every page read so far against the reference reader's forms (two pages at least,
    // so the reader always writes its "===" lines).
    void compare_all()
    {
        std::vector<std::string> pages;
        for (const auto& [path, form] : engine_forms)
            pages.push_back(path);
        ASSERT_GE(pages.size(), 2u);
        std::map<std::string, std::string> reference;
        std::string problem;
        ASSERT_TRUE(reference_forms(pages, &reference, &problem)) << problem;
        for (const auto& [path, form] : engine_forms)
        {
            SCOPED_TRACE(path);
            // Checked before the lookup below, since operator[] would quietly add an empty form
            // for a page the reader did not report.
            ASSERT_EQ(reference.count(path), 1u);
            std::string difference = first_difference(form, reference[path]);
            EXPECT_TRUE(difference.empty()) << difference;
        }
    }

    // Filled by check_page and read by compare_all, which therefore comes last in a test.
    // GoogleTest builds a new fixture for each test, so the map starts empty.
    std::map<std::string, std::string> engine_forms;

    // The site's layout under a fresh folder: pages one folder below the style sheet.
    fs::path site_folder()
    {
        fs::path root = kwel_test::make_temp_folder("site");
        fs::create_directories(root / "pages");
        fs::copy_file(fs::path(kwel_test::source_folder()) / "data" / "templates" / "styles.css",
                      root / "styles.css");
        return root;
    }
};
} // namespace

TEST_F(HtmlReference, WritersGoldenPagesMatchTheReferenceReader)
{
    fs::path root = site_folder();
    fs::path golden = fs::path(kwel_test::source_folder()) / "tests" / "reports" / "golden";
    int pages = 0;
    for (const auto& entry : fs::directory_iterator(golden))
    {
        if (entry.path().extension() != ".html")
            continue;
        // Copied one folder below the sheet, so a page's "../styles.css" resolves as it does on
        // the site.
        fs::path page = root / "pages" / entry.path().filename();
        fs::copy_file(entry.path(), page);
        check_page(page);
        ++pages;
    }
    EXPECT_GE(pages, 5); // box score, both standings pages, game log, power rankings
    // The site's entry, home and player pages of a played league are among them.
    for (const char* name :
         {"rvx_home_played.html", "league_home_played.html", "team_home_played.html",
          "player_hitter_played.html", "player_pitcher_played.html", "schedule_grid_played.html"})
        EXPECT_EQ(engine_forms.count((root / "pages" / name).string()), 1u) << name;
    compare_all();
}

// The families file: its row placeholders, and its sequences of pieces that make a page.
struct FAMILIES
{
    ROW_TEMPLATES rows;
    std::vector<std::vector<std::string>> sequences;
};

// Lines are split into words, and the first word picks the kind; blank lines and other kinds are
// skipped. "rows: a.tpl LINES b.tpl+c.tpl" gives rows["a.tpl LINES"] = {b.tpl, c.tpl}, while "seq:
// a.tpl b.tpl" adds one sequence of two pieces.
FAMILIES read_families()
{
    FAMILIES families;
    std::ifstream file(fs::path(kwel_test::source_folder()) / "tests" / "reports" / "report_template_families.txt");
    std::string line;
    while (std::getline(file, line))
    {
        std::istringstream words(line);
        std::string kind, tpl, key, row;
        if (!(words >> kind))
            continue;
        if (kind == "rows:" && words >> tpl >> key)
            // Several templates, listed or joined by "+", are the pieces of one block.
            for (std::vector<std::string>& pieces = families.rows[tpl + " " + key]; words >> row;)
            {
                // Without a "+" the word comes through as a single piece. Pieces are appended, so
                // a second line for the same placeholder extends its list.
                std::istringstream joined(row);
                for (std::string piece; std::getline(joined, piece, '+');)
                    pieces.push_back(piece);
            }
        else if (kind == "seq:")
            for (std::vector<std::string>& pieces = families.sequences.emplace_back(); words >> row;)
                pieces.push_back(row);
    }
    return families;
}

TEST_F(HtmlReference, WholePageTemplatesMatchTheReferenceReader)
{
    fs::path root = site_folder();
    const ROW_TEMPLATES rows = read_families().rows;
    int pages = 0;
    fs::path templates = fs::path(kwel_test::source_folder()) / "data" / "templates";
    for (const auto& entry : fs::directory_iterator(templates))
    {
        // Templates without "<html" are pieces of pages and cannot be opened on their own, so they
        // are left to the pages that include them.
        if (entry.path().extension() != ".tpl" || read_file(entry.path()).find("<html") == std::string::npos)
            continue;
        fs::path page = root / "pages" / (entry.path().stem().string() + ".html");
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before check_page opens it.
        std::ofstream(page, std::ios::binary) << fill_template(entry.path().filename().string(), rows);
        check_page(page);
        ++pages;
    }
    EXPECT_GE(pages, 30);
    compare_all();
}

// Every history page as its generators put it together (page head, menus, tables with their
// rows and repeated headlines, foot) opens without one parse deviation and lays out as the
// reference reader reads it; the leaderboard, sub-league year and team register pages among them.
TEST_F(HtmlReference, HistoryPagesMatchTheReferenceReader)
{
    fs::path root = site_folder();
    const FAMILIES families = read_families();
    std::set<std::string> written;
    int pages = 0;
    for (const std::vector<std::string>& pieces : families.sequences)
    {
        if (pieces.empty() || pieces[0] != "history_page_header.tpl")
            continue;
        // A run of one line template is cut to three lines; the team batting register keeps
        // its 30 lines, its repeated headline and its 31st line, as the in-game browser reads them.
        const bool whole = std::count(pieces.begin(), pieces.end(), "history_team_batting_reg_p_line.tpl") != 0;
        std::string text;
        // A piece is dropped when the three before it are the same. In a run of five equal lines,
        // the first three stay and the fourth and fifth go, while a different piece in between
        // starts a new run.
        for (size_t n = 0; n < pieces.size(); ++n)
            if (whole || n < 3 || pieces[n] != pieces[n - 1] || pieces[n] != pieces[n - 2] || pieces[n] != pieces[n - 3])
                text += fill_template(pieces[n], families.rows);
        // Names are taken from the uncut sequence. Cutting a run keeps its first three lines, so a
        // name recorded here was also put on the page.
        for (const std::string& piece : pieces)
            written.insert(piece);
        fs::path page = root / "pages" / ("history_" + std::to_string(++pages) + ".html");
        std::ofstream(page, std::ios::binary) << text;
        check_page(page);
    }
    EXPECT_GE(pages, 30);
    // Guards the coverage itself: if the families file stopped listing one of these pieces, the
    // comparison could still pass without having tested it.
    for (const char* piece : {"history_leaderboard_table_line.tpl", "history_sl_standings_line.tpl",
                              "history_sl_leaders_line.tpl", "history_team_batting_reg_p_headline_add.tpl",
                              "history_batting_reg_headline_add.tpl", "history_team_yr_batting_stats_line.tpl"})
        EXPECT_EQ(written.count(piece), 1u) << piece << " is on no history page";
    compare_all();
}
