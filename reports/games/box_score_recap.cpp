#include "reports/games/box_score_recap.h"

#include <cstring>
#include <string>
#include <string_view>

#include "platform/app_hooks.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "platform/text_file.h"
#include "reports/frame/report_page_frame.h"
#include "reports/games/box_score_page.h"
#include "season/news/name_links.h"
#include "text/templates_engine.h"
#include "util/tagged_text.h"
#include "util/open_game.h"
#include "util/file_operations.h"
#include "util/kept_game_file.h"

namespace box_score_recap_impl
{
constexpr int32_t TEMPLATE_RECAP = 12;
constexpr std::string_view RECAP_START = "<!--RECAP_START-->";
constexpr std::string_view RECAP_END = "<!--RECAP_END-->";
constexpr std::string_view SUBJECT_START = "<!--RECAP_SUBJECT_START-->";
constexpr std::string_view SUBJECT_END = "<!--RECAP_SUBJECT_END-->";
constexpr std::string_view TEXT_START = "<!--RECAP_TEXT_START-->";
constexpr std::string_view TEXT_END = "<!--RECAP_TEXT_END-->";

DATA_FILE* open_plain(const FOLDER& folder, const char* name)
{
    return folder.open_data_file(name, DATA_FILE_CREATE, 0);
}
RECAP_FILE_OPENER g_opener = open_plain;

bool read_page(int32_t game_id, FOLDER* folder, std::string* page)
{
    if (!get_report_folder(OPEN_GAME_FOLDER_HTML_BOX_SCORES, folder))
        return false;
    return read_kept_file(*folder, get_box_score_file_name(game_id).c_str(), page);
}

// Everything after the start marker up to the end marker, both searched in the text;
// empty when either is missing.
std::string_view between(std::string_view text, std::string_view start, std::string_view end,
                         std::string_view* before_end)
{
    *before_end = text;
    const size_t end_at = text.find(end);
    if (end_at == std::string_view::npos)
        return {};
    *before_end = text.substr(0, end_at);
    const size_t start_at = before_end->find(start);
    if (start_at == std::string_view::npos)
        return {};
    return before_end->substr(start_at + start.size());
}

// "<BR>" back to line ends, then every tag dropped; an unclosed "<" drops the rest.
std::string to_plain_text(std::string_view html)
{
    std::string lines;
    for (size_t i = 0; i < html.size(); ++i)
    {
        if (html.compare(i, 4, "<BR>") == 0)
        {
            lines.push_back('\n');
            i += 3;
        }
        else
            lines.push_back(html[i]);
    }
    std::string plain;
    bool in_tag = false;
    for (char c : lines)
    {
        if (in_tag)
            in_tag = c != '>';
        else if (c == '<')
            in_tag = true;
        else
            plain.push_back(c);
    }
    return plain;
}

// The subject was escaped when it went into the page; the editor gets back what the
// user typed, so saving it again does not escape it twice.
std::string unescape_subject(std::string_view html)
{
    static const struct
    {
        std::string_view entity;
        char plain;
    } entities[] = {{"&amp;", '&'},  {"&#060;", '<'}, {"&lt;", '<'},   {"&#062;", '>'},
                    {"&gt;", '>'},   {"&quot;", '"'}, {"&#039;", '\''}, {"&#39;", '\''}};
    std::string plain;
    for (size_t i = 0; i < html.size();)
    {
        bool replaced = false;
        for (const auto& e : entities)
            if (html.compare(i, e.entity.size(), e.entity) == 0)
            {
                plain.push_back(e.plain);
                i += e.entity.size();
                replaced = true;
                break;
            }
        if (!replaced)
            plain.push_back(html[i++]);
    }
    return plain;
}

// Pages are written in UTF-8; one written before that declares Latin-1, whose bytes are
// the characters of the internal text form as they stand. The recap is read and written
// in the page's own encoding, so an old page stays readable.
bool declares_latin1(std::string_view page)
{
    const size_t head_end = page.find("</head>");
    std::string head(page.substr(0, head_end == std::string_view::npos ? page.size() : head_end));
    for (char& c : head)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return head.find("charset=iso-8859-1") != std::string::npos;
}

// A recap block for a Latin-1 page: characters past U+00FF become character references.
std::string to_latin1_page(const char* text)
{
    std::string out;
    bool in_run = false;
    for (int32_t c; (c = get_next_internal_char(text, in_run)) >= 0;)
    {
        // A character past U+FFFF travels as a surrogate pair.
        if (c >= 0xD800 && c <= 0xDBFF)
        {
            const char* after = text;
            bool after_in_run = in_run;
            const int32_t low = get_next_internal_char(after, after_in_run);
            if (low >= 0xDC00 && low <= 0xDFFF)
            {
                c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
                text = after;
                in_run = after_in_run;
            }
        }
        if (c <= 0xFF)
            out.push_back(static_cast<char>(c));
        else
            out.append("&#").append(std::to_string(c)).append(";");
    }
    return out;
}

std::string to_internal(std::string_view bytes, bool latin1)
{
    return latin1 ? std::string(bytes) : convert_utf8_to_internal(bytes.data(), static_cast<int32_t>(bytes.size()));
}

bool write_all(DATA_FILE* file, std::string_view bytes)
{
    return bytes.empty() || file->write(bytes.data(), static_cast<int32_t>(bytes.size())) ==
                                static_cast<int32_t>(bytes.size());
}
} // namespace box_score_recap_impl

KWEL_STRING make_recap_html(const KWEL_STRING& typed, const PTRARRAY& teams, const PTRARRAY& players)
{
    KWEL_STRING text = get_html_escaped_string(typed);
    while (text.replace("\n", "<BR>"))
    {
    }
    link_team_names(text, teams, true, nullptr);
    link_player_names(text, players, true, nullptr);
    return text;
}

RECAP_FILE_OPENER install_recap_file_opener(RECAP_FILE_OPENER opener)
{
    using namespace box_score_recap_impl;
    RECAP_FILE_OPENER previous = g_opener;
    g_opener = opener ? opener : open_plain;
    return previous;
}

bool read_recap_from_box_score(int32_t game_id, KWEL_STRING& subject, KWEL_STRING& text)
{
    using namespace box_score_recap_impl;
    subject.assign("");
    text.assign("");
    FOLDER folder;
    std::string page;
    if (!read_page(game_id, &folder, &page))
        return false;
    // A page read as bytes may hold a zero byte: the markers are looked for before it.
    std::string_view rest(page.c_str());
    std::string_view before_text_end;
    const std::string_view recap = between(rest, TEXT_START, TEXT_END, &before_text_end);
    std::string_view unused;
    const std::string_view headline = between(before_text_end, SUBJECT_START, SUBJECT_END, &unused);
    const bool latin1 = declares_latin1(rest);
    subject.assign(to_internal(unescape_subject(headline), latin1).c_str());
    text.assign(to_internal(unescape_subject(to_plain_text(recap)), latin1).c_str());
    return true;
}

bool write_recap_into_box_scores(int32_t game_id, const KWEL_STRING& subject, KWEL_STRING& text)
{
    using namespace box_score_recap_impl;
    TEMPLATES_ENGINE* recap = TEMPLATES_ENGINE::load_template_from_cache(TEMPLATE_RECAP);
    if (!recap)
    {
        error_msgbox("write_recap_into_box_scores - could not load template E_TEMPLATE_RECAP");
        return false;
    }
    while (text.replace("\n", "<BR>"))
    {
    }
    recap->clear_values();
    recap->set_escaped_value("SUBJECT", subject.c_str());
    recap->set_value("RECAP", text.c_str());

    FOLDER folder;
    std::string page;
    if (!read_page(game_id, &folder, &page))
        return false;
    const size_t start = page.find(RECAP_START);
    const size_t end = page.find(RECAP_END);
    bool written = true;
    if (start != std::string::npos && end != std::string::npos && end >= start + RECAP_START.size())
    {
        const KWEL_STRING name = get_box_score_file_name(game_id);
        const std::string_view all(page);
        const char* block = recap->get_work_buffer();
        const std::string encoded = declares_latin1(all) ? to_latin1_page(block) : convert_internal_to_utf8(block);
        // A box score is a plain page of the site: written whole through the opener, then
        // put in the old one's place (a compressed copy of the name goes).
        KWEL_STRING temporary(name);
        temporary.append(".tmp");
        DATA_FILE* file = g_opener(folder, temporary.c_str());
        written = file != nullptr;
        if (file)
        {
            written = write_all(file, all.substr(0, start + RECAP_START.size())) && write_all(file, encoded) &&
                      write_all(file, all.substr(end));
            written = close_data_file(file) && written;
        }
        // Only a complete new page replaces the old one.
        if (written)
            written = folder.rename_file(temporary.c_str(), folder, name.c_str());
        if (!written)
            folder.delete_file(temporary.c_str());
        // One form of a page at a time: the readers take the compressed one first.
        const std::string stored = get_kept_file_stored_name(name.c_str());
        if (written && does_file_exist(stored.c_str(), folder))
            folder.delete_file(stored.c_str());
    }
    finish_report_maker();
    return written;
}
