/*
 * Builds three stand-alone HTML pages from templates and writes each into a folder. Each public
 * function fetches its template, prepares its texts in local strings and hands them to one shared
 * writer, which opens the target, calls a page-specific fill function, writes the result and
 * closes the file. Once a template has been asked for, finish_report_maker ends the run even if no
 * file was written. The answers are fixed and do not tell whether the file was written.
 */
#include "reports/frame/error_pages.h"

#include <ctime>
#include <string>

#include "platform/calendar_date.h"
#include "platform/folder.h"
#include "platform/platform_clock.h"
#include "reports/frame/report_page_frame.h"
#include "text/template_cache.h"
#include "text/templates_engine.h"
#include "util/date_texts.h"
#include "util/open_game.h"
#include "util/tagged_text.h"

namespace error_pages_impl
{
constexpr const char* FILE_NOT_FOUND_PAGE = "file_not_found.html";
constexpr const char* STATUS_PAGE = "online_league_status.html";
constexpr int8_t DATE_FORM_LONG = 8;

// The computer's date, read through the platform's settable clock.
CALENDAR_DATE get_computer_date()
{
    const time_t now = get_wall_clock_seconds();
    struct tm local;
    CALENDAR_DATE date;
    // If the conversion fails, the date stays as its constructor left it. tm_mon counts from 0 and
    // tm_year from 1900, so 0 and 125 become month 1 of 2025.
    if (localtime_r(&now, &local) != nullptr)
        date.set_date_and_time(static_cast<int8_t>(local.tm_mday), static_cast<int8_t>(local.tm_mon + 1),
                               static_cast<int16_t>(local.tm_year + 1900), static_cast<int8_t>(local.tm_hour),
                               static_cast<int8_t>(local.tm_min), static_cast<int8_t>(local.tm_sec));
    return date;
}

// fill is a plain function pointer, so the lambdas passed in cannot capture. What they need
// travels through data, which each casts back to the type its caller passed; it is borrowed and
// must live until this call returns.
void write_page(TEMPLATES_ENGINE* page, const FOLDER& folder, const char* name,
                void (*fill)(TEMPLATES_ENGINE* page, const void* data), const void* data)
{
    DATA_FILE* file = page ? page->open_target_file(folder, name) : nullptr;
    if (file != nullptr)
    {
        fill(page, data);
        page->write_buffer_to_target_file(file);
        page->close_target_file(file);
    }
    // Stands outside the test so that the run also ends when there is no template or the file
    // cannot be opened.
    finish_report_maker();
}
} // namespace error_pages_impl

KWEL_STRING make_file_not_found_page(const char* folder_path, const char* file_name, const FOLDER& folder,
                                     bool help)
{
    using namespace error_pages_impl;
    // Copied first: a caller's folder path is often the folders' shared path buffer, which
    // finding the template below writes over with the template's own path.
    const std::string searched = folder_path ? folder_path : "";
    const std::string sought = file_name ? file_name : "";
    TEMPLATES_ENGINE* page =
        help ? get_template("help_error_file_not_found_page.tpl", true, TEMPLATE_KIND_HELP)
             : get_template("error_file_not_found_page.tpl", true, TEMPLATE_KIND_REPORT);
    add_head_bits(page);
    const char* texts[2] = {searched.c_str(), sought.c_str()};
    write_page(
        page, folder, FILE_NOT_FOUND_PAGE,
        [](TEMPLATES_ENGINE* p, const void* data)
        {
            const auto* t = static_cast<const char* const*>(data);
            p->set_value("PAGE_HEADER_WIDE", make_page_header_wide(0).c_str());
            p->set_escaped_value("PATH", t[0]);
            p->set_escaped_value("FILENAME", t[1]);
            set_page_footer_and_bottom_line(p);
        },
        texts);
    return KWEL_STRING(FILE_NOT_FOUND_PAGE);
}

bool make_page_too_big_page(const FOLDER& folder, const char* file_name)
{
    using namespace error_pages_impl;
    // Leaves before a template is fetched, so there is no run to finish here.
    if (file_name == nullptr || *file_name == '\0')
        return true;
    TEMPLATES_ENGINE* page = get_template("error_page_too_big.tpl", true, TEMPLATE_KIND_REPORT);
    add_head_bits(page);
    // The address goes into an attribute: each part of the path is encoded, its
    // slashes stay.
    std::string moved = "toolong_";
    moved += file_name;
    std::string path = folder.get_path(moved.c_str());
    for (char& c : path)
        if (c == '\\')
            c = '/';
    std::string encoded = "file://localhost";
    // For "/a b/c.html" the first slash is at 0, so only "/" is added; then "a b" is encoded and
    // followed by "/". For "c.html" no slash is found, so slash becomes the size, none is added,
    // and start passes the end.
    for (size_t start = 0; start < path.size();)
    {
        size_t slash = path.find('/', start);
        if (slash == std::string::npos)
            slash = path.size();
        if (slash > start)
            encoded += percent_encode_file_name(path.substr(start, slash - start).c_str()).c_str();
        if (slash < path.size())
            encoded += '/';
        start = slash + 1;
    }
    write_page(
        page, folder, file_name,
        [](TEMPLATES_ENGINE* p, const void* data)
        {
            p->set_value("PAGE_HEADER_WIDE", make_page_header_wide(0).c_str());
            p->set_value("URL", static_cast<const std::string*>(data)->c_str());
            set_page_footer_and_bottom_line(p);
        },
        &encoded);
    return true;
}

KWEL_STRING make_online_league_status_page(const char* log_text)
{
    using namespace error_pages_impl;
    const FOLDER* import_export = get_open_game_folder(OPEN_GAME_FOLDER_IMPORT_EXPORT);
    TEMPLATES_ENGINE* page = get_template("online_league_status.tpl", true, TEMPLATE_KIND_REPORT);
    // The log is plain text: escaped first, then each line end becomes a break.
    std::string content = get_html_escaped_string(KWEL_STRING(log_text ? log_text : "")).c_str();
    // The search resumes behind the four characters just put in: "a\nb" becomes "a<br>b" with at =
    // 1, and goes on at 5, the "b". Escaping after this step would turn the breaks into visible
    // text.
    for (size_t at = content.find('\n'); at != std::string::npos; at = content.find('\n', at + 4))
        content.replace(at, 1, "<br>");
    std::string title = "Online league status, ";
    title += get_date_string(get_computer_date(), DATE_FORM_LONG).c_str();
    const std::string texts[2] = {title, content};
    if (import_export != nullptr)
        write_page(
            page, *import_export, STATUS_PAGE,
            [](TEMPLATES_ENGINE* p, const void* data)
            {
                const auto* t = static_cast<const std::string*>(data);
                // The title is still plain text and is escaped here; the content was escaped
                // before its breaks went in, so it must not be escaped again.
                p->set_escaped_value("TITLE", t[0].c_str());
                p->set_value("CONTENT", t[1].c_str());
            },
            texts);
    else
        finish_report_maker();
    return KWEL_STRING(STATUS_PAGE);
}
