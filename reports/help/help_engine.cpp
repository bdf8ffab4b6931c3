/*
 * Turns help numbers, links and names into HTML pages in the help folder. The constructor sets up
 * folders and conversions, and load_page_names then fills the table that lookup_page_name searches
 * in both directions. Given a name, the page builders strip the link parts, test the rest with
 * is_safe_help_name and pass file, template and title to build_page, which refreshes the template,
 * fills the frame and writes the page. The file name it answers can differ from the one asked for,
 * so callers go by the return value. check_help_files runs the same builders in bulk with
 * offline_check set.
 */
#include "reports/help/help_engine.h"
#include "reports/help/help_manual_source.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "platform/data_file.h"
#include "platform/folder_scan.h"
#include "platform/text_file.h"
#include "reports/frame/report_page_frame.h"
#include "reports/help/help_page_table.h"
#include "text/template_cache.h"
#include "text/templates_engine.h"
#include "text/text_settings.h"
#include "util/file_operations.h"
#include "util/log_file.h"

HELP_ENGINE* help_engine = nullptr;

namespace help_engine_impl
{
// Longest help name taken from outside; longer ones are no page of ours.
constexpr size_t HELP_NAME_MAX = 200;
constexpr int32_t CONVERSION_LINE_MAX = 1024;

// Cuts the pattern wherever it first stands, not just at the front, and leaves further
// occurrences. The page builders chain these calls to peel a link down to a bare name.
void remove_first(std::string& text, const char* pattern)
{
    const size_t at = text.find(pattern);
    if (at != std::string::npos)
        text.erase(at, std::strlen(pattern));
}

void replace_all(std::string& text, const char* pattern, const char* replacement)
{
    const size_t length = std::strlen(pattern);
    for (size_t at = text.find(pattern); at != std::string::npos; at = text.find(pattern, at))
    {
        text.replace(at, length, replacement);
        at += std::strlen(replacement);
    }
}

// Text of blanks only comes back empty, which load_conversions relies on to drop half-filled
// lines. The casts keep negative char values out of isspace, where they are undefined.
std::string trim(const std::string& text)
{
    size_t first = 0;
    size_t last = text.size();
    while (first < last && std::isspace(static_cast<unsigned char>(text[first])))
        ++first;
    while (last > first && std::isspace(static_cast<unsigned char>(text[last - 1])))
        --last;
    return text.substr(first, last - first);
}

// Only the text is lowered, so the pattern has to be given in lower case.
bool contains_no_case(const std::string& text, const char* pattern)
{
    std::string lower = text;
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower.find(pattern) != std::string::npos;
}

// The stubs of the content templates a page lacks, so the page shows where its text
// belongs and the writer of help texts finds the file to fill.
std::string make_stub(bool browser, bool manual, const std::string& template_name)
{
    if (!browser && !manual)
        return "<span class=\"hhl\">Headline</span><br>\n<span class=\"hcl\">Content... File name = " +
               template_name + "</span>\n";
    return std::string("<span class=\"hhl\">Not found</span><br>\n<span class=\"hcl\">Sorry, there's no ") +
           (manual ? "manual" : "help") + " page available for this browser page.<br>Page name = " + template_name +
           "</span>\n";
}

bool write_text_file(const FOLDER& folder, const std::string& name, const std::string& text)
{
    TEXT_FILE* file = folder.open_text_file(name.c_str(), 1);
    if (!file)
        return false;
    const bool written = file->write_text(text.c_str());
    // Closing stands first in the expression so that it happens even after a failed write; with
    // the operands swapped, a false written would skip it.
    return close_text_file(file) && written;
}

// The filled-in text of a help template (not cached), or empty when it is missing.
std::string fill_help_template(const std::string& name, const char* toc)
{
    // Asked for uncached, so this function deletes the engine itself. The buffer is copied into
    // text before that.
    TEMPLATES_ENGINE* engine = get_template(name.c_str(), false, TEMPLATE_KIND_HELP);
    if (!engine)
        return std::string();
    engine->clear_values();
    if (toc)
        engine->set_value("TOC", toc);
    std::string text = engine->get_work_buffer() ? engine->get_work_buffer() : "";
    delete engine;
    return text;
}
} // namespace help_engine_impl

// templates_folder and images_folder start as copies of help_folder, so it must already stand in
// help when they are assigned. The page-name table is still empty afterwards.
HELP_ENGINE::HELP_ENGINE()
{
    help_folder.set_from_path("$MYCUSTDATA");
    help_folder.enter("help", true);
    templates_folder = help_folder;
    templates_folder.enter("templates", true);
    images_folder = help_folder;
    images_folder.enter("images", true);
    load_conversions();
}

void HELP_ENGINE::load_page_names()
{
    page_names.clear();
    int32_t count = 0;
    const HELP_TABLE_ROW* table = get_help_page_table(&count);
    page_names.reserve(static_cast<size_t>(count + HELP_PLAYER_ACTION_LAST - HELP_PLAYER_ACTION_FIRST + 1));
    for (int32_t i = 0; i < count; ++i)
    {
        HELP_PAGE_ENTRY entry;
        entry.id = table[i].id;
        entry.name = table[i].name;
        entry.children.reserve(static_cast<size_t>(table[i].child_count));
        for (int32_t c = 0; c < table[i].child_count; ++c)
            entry.children.push_back({table[i].children[c].id, table[i].children[c].name, {}});
        page_names.push_back(std::move(entry));
    }
    // The player actions follow the table rows, so on an equal id or name lookup_page_name finds
    // the table row first. Action n gets the id HELP_PLAYER_ACTION_BASE + n and the name
    // player_action_n.
    for (int32_t action = HELP_PLAYER_ACTION_FIRST; action <= HELP_PLAYER_ACTION_LAST; ++action)
        page_names.push_back({HELP_PLAYER_ACTION_BASE + action, "player_action_" + std::to_string(action), {}});
}

// Clearing first lets a reload replace the list; a missing misc folder or file then leaves it
// empty. Pairs are kept in file order, duplicates included.
void HELP_ENGINE::load_conversions()
{
    using namespace help_engine_impl;
    conversions.clear();
    FOLDER misc("$MYCUSTDATA");
    if (!misc.enter("misc"))
        return;
    FILE* file = misc.open_file("conversions.txt", "r");
    if (!file)
        return;
    char line[CONVERSION_LINE_MAX + 2];
    while (std::fgets(line, sizeof(line), file))
    {
        std::string text(line);
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
            text.pop_back();
        // The first tab splits the line and later ones stay in the second half. Blanks around
        // either half are trimmed, and a line without a tab is skipped.
        const size_t tab = text.find('\t');
        if (tab == std::string::npos || tab > static_cast<size_t>(CONVERSION_LINE_MAX - 2))
            continue;
        HELP_CONVERSION conversion{trim(text.substr(0, tab)), trim(text.substr(tab + 1))};
        if (!conversion.from.empty() && !conversion.to.empty())
            conversions.push_back(std::move(conversion));
    }
    std::fclose(file);
}

// An empty name selects the direction. A miss changes nothing, so callers set a default
// beforehand: make_help_page passes -1 and tests for it afterwards.
void HELP_ENGINE::lookup_page_name(std::string& name, int32_t& help_number, int32_t& sub_number) const
{
    if (name.empty())
    {
        for (const HELP_PAGE_ENTRY& entry : page_names)
        {
            if (entry.id != help_number)
                continue;
            name = entry.name;
            for (const HELP_PAGE_ENTRY& child : entry.children)
                if (child.id == sub_number)
                {
                    // Page a with child b becomes a.b; an unknown sub number leaves just a, so a
                    // tab without an entry falls back to the help of its page.
                    name += "." + child.name;
                    break;
                }
            return;
        }
        return;
    }
    std::vector<std::string> parts;
    size_t start = 0;
    // Splits at dots and drops empty parts: "a..b." gives a and b. The loop ends because start
    // passes the size once the last part is taken. Only the first two parts are used below.
    while (start <= name.size())
    {
        size_t dot = name.find('.', start);
        if (dot == std::string::npos)
            dot = name.size();
        if (dot > start)
            parts.push_back(name.substr(start, dot - start));
        start = dot + 1;
    }
    if (parts.empty())
        return;
    for (const HELP_PAGE_ENTRY& entry : page_names)
    {
        if (entry.name != parts[0])
            continue;
        help_number = entry.id;
        if (parts.size() > 1)
            for (const HELP_PAGE_ENTRY& child : entry.children)
                if (child.name == parts[1])
                {
                    sub_number = child.id;
                    break;
                }
        return;
    }
}

// With no slash, backslash, colon or ".." admitted, a name that passes stays a single file name in
// the folder it is joined to: "a.b" passes, "../a" and ".a" do not. The builders call it after
// stripping, since a raw link such as "../help/help_a.html" would be refused.
bool HELP_ENGINE::is_safe_help_name(const std::string& name)
{
    if (name.empty() || name.size() > help_engine_impl::HELP_NAME_MAX || name == "." || name == ".." ||
        name[0] == '.' || name.find("..") != std::string::npos)
        return false;
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '_' && c != '-')
            return false;
    return true;
}

// The page and content names are taken by value because the fetch may change them. The return
// value is the final file name even when the frame is missing or the target cannot be opened.
std::string HELP_ENGINE::build_page(std::string page_file, std::string content_template, const std::string& title,
                                    FRAME_SET frames, STUB_KIND stub, const std::string& toc_template) const
{
    using namespace help_engine_impl;
    const bool manual = frames == FRAME_SET::manual;
    TEMPLATES_ENGINE* frame =
        get_template(manual ? "manual_page.tpl" : "help_page.tpl", true, TEMPLATE_KIND_REPORT);
    if (frame)
    {
        // The online manual's start page while one is set and may be asked; the local
        // table of contents otherwise (and always during the start-up check).
        const HELP_MANUAL_SOURCE& source = help_manual_source();
        const std::string manual_url = !offline_check && online_mode_now(source) != 0 && !source.host.empty()
                                           ? "http://" + source.host + HELP_MANUAL_START_PATH
                                           : std::string(HELP_MANUAL_URL);
        frame->set_value("APPLICATION_MANUAL_URL", manual_url.c_str());
        frame->set_value("APPLICATION_HOMEPAGE_URL", HELP_HOMEPAGE_URL);
        frame->set_value("APPLICATION_FAQ_URL", HELP_FAQ_URL);
        frame->set_value("APPLICATION_SUPPORT_URL", HELP_SUPPORT_URL);
    }
    const std::string asked = content_template;
    std::string source = fetch_online_manual_page(content_template, templates_folder, images_folder);
    // When the fetch converted the template's name, the page is renamed with it: a.tpl turned into
    // b.tpl is written as b.html.
    if (content_template != asked)
    {
        page_file = content_template;
        const size_t at = page_file.find(".tpl");
        if (at != std::string::npos)
            page_file.replace(at, 4, ".html");
    }
    // The table of contents is fetched as a template of its own, and its note replaces the one of
    // the content template in SOURCE. Its name may be converted too, so the code below uses
    // toc_name and not toc_template.
    std::string toc_name = toc_template;
    if (!toc_name.empty())
        source = fetch_online_manual_page(toc_name, templates_folder, images_folder);
    TEMPLATES_ENGINE writer;
    DATA_FILE* file = writer.open_target_file(help_folder, page_file.c_str());
    if (file && frame)
    {
        std::string content;
        // Extended help pages come this way: a missing template gives a page with empty content,
        // and no stub is left in templates_folder.
        if (stub == STUB_KIND::none)
        {
            TEMPLATES_ENGINE* engine = get_template(content_template.c_str(), false, TEMPLATE_KIND_HELP);
            if (engine)
            {
                content = engine->get_work_buffer() ? engine->get_work_buffer() : "";
                delete engine;
            }
        }
        else
        {
            // A stub is written only where no file exists, so a template somebody has filled in is
            // not replaced by it.
            if (!does_file_exist(content_template.c_str(), templates_folder))
                write_text_file(templates_folder, content_template,
                                make_stub(stub == STUB_KIND::browser, stub == STUB_KIND::manual, content_template));
            // Asked again because writing the stub can fail, for instance in a read-only folder;
            // the page then names the template it lacks.
            if (does_file_exist(content_template.c_str(), templates_folder))
            {
                std::string toc;
                // The table of contents is filled first, since its finished text goes into the
                // content template as TOC. A null pointer leaves TOC unset for pages that have
                // none.
                if (!toc_name.empty())
                    toc = fill_help_template(toc_name, nullptr);
                content = fill_help_template(content_template, toc_name.empty() ? nullptr : toc.c_str());
            }
            else
                content = std::string(manual ? "MANUAL FILE TEMPLATE NOT FOUND: " : "HELP FILE TEMPLATE NOT FOUND: ") +
                          content_template;
        }
        TEMPLATES_ENGINE* footer =
            get_template(manual ? "manual_page_footer.tpl" : "help_page_footer.tpl", true, TEMPLATE_KIND_REPORT);
        TEMPLATES_ENGINE* bottom = get_template(manual ? "manual_page_bottom_line.tpl" : "help_page_bottom_line.tpl",
                                                true, TEMPLATE_KIND_REPORT);
        const std::string footer_text = footer && footer->get_work_buffer() ? footer->get_work_buffer() : "";
        std::string bottom_text;
        if (bottom)
        {
            // The values go in before the buffer is read. SOURCE and FILENAME are plain text
            // placed in HTML, hence the escaping.
            bottom->set_value("VERSION", get_report_version_line().c_str());
            bottom->set_escaped_value("SOURCE", source.c_str());
            bottom->set_escaped_value("FILENAME", page_file.c_str());
            bottom_text = bottom->get_work_buffer() ? bottom->get_work_buffer() : "";
        }
        // Content and footers are finished HTML and go in as they are, while the title holds a
        // page name as plain text and is escaped.
        frame->set_value("CONTENT", content.c_str());
        frame->set_escaped_value("TITLE", title.c_str());
        frame->set_value("PAGE_FOOTER", footer_text.c_str());
        frame->set_value("PAGE_BOTTOM_LINE", bottom_text.c_str());
        frame->write_buffer_to_target_file(file);
    }
    if (file)
        writer.close_target_file(file);
    // Comes after the last use of frame, footer and bottom, which were requested as cached
    // templates and are not deleted here.
    if (!text_settings.cache_templates)
        clear_templates();
    return page_file;
}

std::string HELP_ENGINE::make_help_page(int32_t help_number, int32_t sub_number, std::string& name) const
{
    using namespace help_engine_impl;
    // A number of 0 or more outranks the name, which is cleared in the caller's string as well.
    if (help_number >= 0)
        name.clear();
    if (help_number < 0 && !name.empty())
    {
        remove_first(name, "go('");
        remove_first(name, "index.php?page=");
        remove_first(name, "../help/");
        remove_first(name, "help_");
        remove_first(name, ".html");
        if (!is_safe_help_name(name))
            return std::string();
        help_number = -1;
        lookup_page_name(name, help_number, sub_number);
    }
    // Still negative means the table does not know the name. Nothing is built then; the answer is
    // just the file name such a page would have, or empty without a name.
    if (help_number < 0)
        return name.empty() ? std::string() : "help_" + name + ".html";
    if (help_number > 0)
    {
        // A number the table lacks still gets a page: 12 gives help_12.html with the template
        // help_12.tpl. Page a with child b gives help_a.b.html and shows a/b in the title.
        std::string page_name;
        lookup_page_name(page_name, help_number, sub_number);
        const std::string page_file =
            "help_" + (page_name.empty() ? std::to_string(help_number) : page_name) + ".html";
        std::string content = page_file.substr(0, page_file.size() - 5) + ".tpl";
        std::string shown = page_name;
        for (char& c : shown)
            if (c == '.')
                c = '/';
        return build_page(page_file, content, "Vorn Baseball In-game Help Page (" + shown + ")", FRAME_SET::help,
                          STUB_KIND::help, std::string());
    }
    // Selects the table of contents for the index: 0 takes toc.tpl, 7 takes toc_00007.tpl, and a
    // negative number, as check_help_files passes, takes none.
    std::string toc;
    if (sub_number == 0)
        toc = "toc.tpl";
    else if (sub_number > 0)
    {
        char digits[24];
        std::snprintf(digits, sizeof(digits), "toc_%05d.tpl", static_cast<int>(sub_number));
        toc = digits;
    }
    return build_page("help_index.html", "help_index.tpl", "Vorn Baseball In-game Help Index", FRAME_SET::help,
                      STUB_KIND::help, toc);
}

std::string HELP_ENGINE::make_browser_help_page(std::string& name) const
{
    using namespace help_engine_impl;
    if (!name.empty())
    {
        // The prefix helpb_ survives these cuts, because "help_" does not match it; it stays part
        // of the page and template names.
        remove_first(name, "go('");
        remove_first(name, "../help/");
        remove_first(name, "help_");
        remove_first(name, ".html");
    }
    // Whatever stands around these patterns is dropped: "helpb_league_players_by_letter_x" becomes
    // "helpb_league_players_by_letter", so one help page serves the whole letter series.
    if (contains_no_case(name, "league_players_batting_reg_by_letter"))
        name = "helpb_league_players_batting_reg_by_letter";
    else if (contains_no_case(name, "league_players_pitching_reg_by_letter"))
        name = "helpb_league_players_pitching_reg_by_letter";
    else if (contains_no_case(name, "league_players_by_letter"))
        name = "helpb_league_players_by_letter";
    if (!is_safe_help_name(name))
        return std::string();
    return build_page(name + ".html", name + ".tpl", "Vorn Baseball In-game Help Page (" + name + ")",
                      FRAME_SET::help, STUB_KIND::browser, std::string());
}

std::string HELP_ENGINE::make_extended_help_page(std::string& name) const
{
    using namespace help_engine_impl;
    if (name.empty())
        return std::string();
    // The prefix is taken off here and put back below, so "a" and "helpx_a.html" both lead to
    // helpx_a.html.
    remove_first(name, "go('");
    remove_first(name, "helpx_");
    remove_first(name, "../help/");
    remove_first(name, ".html");
    if (!is_safe_help_name(name))
        return std::string();
    return build_page("helpx_" + name + ".html", "helpx_" + name + ".tpl", "Vorn Baseball In-game Help - " + name,
                      FRAME_SET::help, STUB_KIND::none, std::string());
}

std::string HELP_ENGINE::make_manual_page(std::string& name) const
{
    using namespace help_engine_impl;
    if (name.empty())
        return std::string();
    // A link made of the base URL, "index.php?page=" and a name is peeled down to that name, as is
    // "../help/a.html" to a.
    remove_first(name, "go('");
    remove_first(name, HELP_MANUAL_BASE_URL);
    remove_first(name, "index.php?page=");
    remove_first(name, "../help/");
    remove_first(name, "pages/");
    remove_first(name, ".html");
    // This name leads to toc.html, the file check_help_files looks for.
    if (name == "vorn-9")
        name = "toc";
    if (!is_safe_help_name(name))
        return std::string();
    return build_page(name + ".html", name + ".tpl", "Vorn Baseball Manual (" + name + ")", FRAME_SET::manual,
                      STUB_KIND::manual, std::string());
}

// help_index.html and toc.html each stand for their whole set: while one exists, its set is left
// alone, and deleting it makes the next check rebuild the set. load_page_names must have run
// before, or the index is the only help page made.
void HELP_ENGINE::check_help_files() const
{
    // Nothing is downloaded while the start-up rebuilds the pages.
    struct OFFLINE
    {
        bool& flag;
        explicit OFFLINE(bool& f) : flag(f) { flag = true; }
        // The destructor clears the flag on each way out, early returns included, so later
        // requests may go online again.
        ~OFFLINE() { flag = false; }
    } offline(offline_check);
    // Without the frames of the help pages nothing worth writing can be built: an
    // installation that lacks them keeps whatever pages it has.
    FOLDER frames("$MYCUSTDATA");
    if (!frames.enter("templates") || !does_file_exist("help_page.tpl", frames) ||
        !does_file_exist("manual_page.tpl", frames))
    {
        add_to_log_file("check_help_files", "help frame templates not found, help files not checked");
        return;
    }
    if (does_file_exist("help_index.html", help_folder))
        add_to_log_file("check_help_files", "ok, help_index.html found in help_path");
    else
    {
        add_to_log_file("check_help_files", "help_index.html not found in help_path, rebuilding all help files");
        std::string none;
        make_help_page(0, -1, none);
        for (const HELP_PAGE_ENTRY& entry : page_names)
        {
            if (entry.children.empty())
                make_help_page(entry.id, -1, none);
            // A page with children is built once per child; its page without a sub number is left
            // until it is asked for.
            for (const HELP_PAGE_ENTRY& child : entry.children)
                make_help_page(entry.id, child.id, none);
        }
    }
    if (does_file_exist("toc.html", help_folder))
    {
        add_to_log_file("check_help_files", "ok, toc.html found in help_path");
        return;
    }
    add_to_log_file("check_help_files", "toc.html not found in help_path, rebuilding all manual files");
    // The frame templates are no manual pages of their own.
    static const char* const skipped[] = {"manual_page.tpl",
                                          "page_bottom_line.tpl",
                                          "page_footer.tpl",
                                          "help_page.tpl",
                                          "help_page_footer.tpl",
                                          "help_page_bottom_line.tpl",
                                          "manual_page_footer.tpl",
                                          "manual_page_bottom_line.tpl"};
    // The names are collected and the scan is ended before the first page is built, because
    // build_page can write into the scanned folder.
    std::vector<std::string> names;
    if (FOLDER_SCAN* scan = templates_folder.begin_scan(".tpl", false, FOLDER_MATCH_END_NO_CASE, true))
    {
        FOLDER_SCAN_ENTRY entry;
        while (scan->get_next_entry(&entry))
        {
            if (entry.info.is_folder || entry.info.hidden || !entry.name)
                continue;
            bool skip = false;
            for (const char* name : skipped)
                skip = skip || std::strcmp(name, entry.name) == 0;
            if (!skip)
                names.emplace_back(entry.name);
        }
        scan->destroy();
    }
    // Copied for each turn, since make_manual_page edits the string it is given. A file intro.tpl
    // goes in as intro.html and is peeled to intro; a name that is_safe_help_name refuses gets no
    // page.
    for (std::string name : names)
    {
        // The listing matched ".tpl" in any case: the ending is those four characters.
        name.replace(name.size() - 4, 4, ".html");
        make_manual_page(name);
    }
}
