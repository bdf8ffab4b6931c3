#include "util/tagged_text.h"

#include "platform/kwel_string.h"

#include <cstring>
#include <string>

namespace tagged_text_impl
{
struct LINK_KIND
{
    const char* tag;
    const char* link_start; // null: no link, the bare name
};

constexpr LINK_KIND link_kinds[] = {
    {":player#", "<a href=\"../players/player_"},
    {":team#", "<a href=\"../teams/team_"},
    {":coach#", "<a href=\"../coaches/coach_"},
    {":manager#", nullptr},
    {":help#", "<a href=\"../../../../../help/help_"},
};

constexpr const char* link_middle = ".html\">";
constexpr const char* link_end = "</a>";

// Left to right, never inside what was put in. Built anew rather than replaced in place:
// a text with a match on every character would otherwise move its whole tail each time.
void replace_all(std::string& s, const std::string& from, const std::string& to)
{
    size_t pos = s.find(from);
    if (from.empty() || pos == std::string::npos)
        return;
    std::string out;
    out.reserve(s.size() + (to.size() > from.size() ? s.size() / 4 : 0));
    size_t copied = 0;
    for (; pos != std::string::npos; pos = s.find(from, copied))
    {
        out.append(s, copied, pos - copied);
        out += to;
        copied = pos + from.size();
    }
    out.append(s, copied, std::string::npos);
    s.swap(out);
}

// Names come from exchanged team files and imports and end up on public pages.
std::string escape_name(const std::string& name)
{
    std::string out;
    out.reserve(name.size());
    for (char c : name)
    {
        switch (c)
        {
        case '&': out += "&amp;"; break;
        case '<': out += "&#060;"; break;
        case '>': out += "&#062;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&#039;"; break;
        default: out += c;
        }
    }
    return out;
}

std::string unescape_name(std::string name)
{
    replace_all(name, "&#060;", "<");
    replace_all(name, "&#062;", ">");
    replace_all(name, "&quot;", "\"");
    replace_all(name, "&#039;", "'");
    replace_all(name, "&amp;", "&");
    return name;
}

// The shown name of a tag as get_link_markup_escaped_string wrote it, back to its own
// characters, so that the page escapes each of them once.
std::string unescape_markup_name(std::string name)
{
    replace_all(name, "&#060;", "<");
    replace_all(name, "&#062;", ">");
    replace_all(name, "&#058;", ":");
    return name;
}

bool is_all_digits(const std::string& s)
{
    if (s.empty())
        return false;
    for (char c : s)
        if (c < '0' || c > '9')
            return false;
    return true;
}
} // namespace tagged_text_impl

void convert_tagged_text_to_html(KWEL_STRING& text)
{
    using namespace tagged_text_impl;
    std::string s = text.c_str();
    // The line breaks become <br> only once every tag is a link: made first, the "<" of a
    // <br> inside a name that holds a line break would be taken for the tag's start, and
    // the rest of the name would reach the page as markup.
    for (const LINK_KIND& kind : link_kinds)
    {
        const std::string tag = kind.tag;
        size_t search = 0;
        for (;;)
        {
            size_t tag_pos = s.find(tag, search);
            if (tag_pos == std::string::npos)
                break;
            size_t open = tag_pos == 0 ? std::string::npos : s.rfind('<', tag_pos - 1);
            if (open == std::string::npos)
                break;
            size_t close = s.find('>', tag_pos + tag.size());
            std::string id =
                close == std::string::npos ? std::string() : s.substr(tag_pos + tag.size(), close - tag_pos - tag.size());
            if (close == std::string::npos || !is_all_digits(id))
            {
                search = tag_pos + tag.size();
                continue;
            }
            std::string name = escape_name(unescape_markup_name(s.substr(open + 1, tag_pos - open - 1)));
            std::string replacement =
                kind.link_start ? std::string(kind.link_start) + id + link_middle + name + link_end : name;
            s.replace(open, close - open + 1, replacement);
            search = open;
        }
    }
    replace_all(s, "\n", "<br>");
    replace_all(s, "(nl)", "<br>");
    text.assign(s.c_str());
}

void convert_html_links_to_tagged_text(KWEL_STRING& text)
{
    using namespace tagged_text_impl;
    std::string s = text.c_str();
    for (const LINK_KIND& kind : link_kinds)
    {
        if (kind.link_start == nullptr)
            continue;
        const std::string start = kind.link_start;
        size_t search = 0;
        for (;;)
        {
            size_t begin = s.find(start, search);
            if (begin == std::string::npos)
                break;
            size_t middle = s.find(link_middle, begin + start.size());
            if (middle == std::string::npos)
                break;
            size_t middle_end = middle + std::char_traits<char>::length(link_middle);
            size_t end = s.find(link_end, middle_end);
            if (end == std::string::npos)
            {
                search = middle;
                continue;
            }
            std::string id = s.substr(begin + start.size(), middle - begin - start.size());
            // The page's name back to its characters, then escaped as a tag's name is.
            std::string name =
                get_link_markup_escaped_string(KWEL_STRING(unescape_name(s.substr(middle_end, end - middle_end)).c_str()))
                    .c_str();
            std::string tagged = "<" + name + kind.tag + id + ">";
            s.replace(begin, end + std::char_traits<char>::length(link_end) - begin, tagged);
            search = begin;
        }
    }
    text.assign(s.c_str());
}

KWEL_STRING get_link_markup_escaped_string(const KWEL_STRING& text)
{
    std::string s = text.c_str();
    tagged_text_impl::replace_all(s, "<", "&#060;");
    tagged_text_impl::replace_all(s, ">", "&#062;");
    // A colon would let a name carry a marker of its own (":player#9") that the readers
    // of tagged text take for the tag.
    tagged_text_impl::replace_all(s, ":", "&#058;");
    return KWEL_STRING(s.c_str());
}

std::string get_html_escaped_text(const char* text)
{
    if (text == nullptr)
        return std::string();
    if (std::strpbrk(text, "&<>\"'") == nullptr)
        return text;
    return get_html_escaped_string(KWEL_STRING(text)).c_str();
}

KWEL_STRING get_html_escaped_string(const KWEL_STRING& text)
{
    // Apostrophes too: the text may land inside a single-quoted attribute. No entity
    // holds a character of the set, so one pass gives what replacing each in turn gives.
    const char* in = text.c_str();
    const char* special = std::strpbrk(in, "&<>\"'");
    if (special == nullptr)
        return KWEL_STRING(in);
    std::string s(in, static_cast<size_t>(special - in));
    for (const char* c = special; *c; ++c)
        append_html_escaped_char(s, *c);
    return KWEL_STRING(s.c_str());
}

void append_html_escaped_char(std::string& out, char c)
{
    switch (c)
    {
    case '&':
        out += "&amp;";
        break;
    case '<':
        out += "&#060;";
        break;
    case '>':
        out += "&#062;";
        break;
    case '"':
        out += "&quot;";
        break;
    case '\'':
        out += "&#039;";
        break;
    default:
        out += c;
    }
}

KWEL_STRING get_csv_safe_text(const KWEL_STRING& text)
{
    std::string s = text.c_str();
    for (char& c : s)
        if (c == '"')
            c = '\'';
    return KWEL_STRING(s.c_str());
}

KWEL_STRING escape_quotes_for_script(KWEL_STRING& text)
{
    std::string s;
    for (const char* p = text.c_str(); *p; ++p)
        if (*p != '\r' && *p != '\n' && *p != '\t' && *p != '\f')
            s += *p;
    // The backslash goes first, or a text ending in one would swallow the closing quote.
    tagged_text_impl::replace_all(s, "\\", "\\\\");
    tagged_text_impl::replace_all(s, "\"", "\\\"");
    tagged_text_impl::replace_all(s, "'", "\\'");
    text.assign(s.c_str());
    return KWEL_STRING(text);
}

namespace tagged_text_impl
{
// Whether the inside of a tag is NAME ":" KIND "#" DIGITS with one of the program's kinds.
bool is_program_link_tag(const std::string& inner)
{
    const size_t colon = inner.find(':');
    const size_t hash = colon == std::string::npos ? std::string::npos : inner.find('#', colon);
    if (colon == std::string::npos || colon == 0 || hash == std::string::npos || hash + 1 >= inner.size())
        return false;
    std::string kind = inner.substr(colon + 1, hash - colon - 1);
    for (char& c : kind)
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    if (kind != "player" && kind != "team" && kind != "coach" && kind != "manager")
        return false;
    for (size_t i = hash + 1; i < inner.size(); ++i)
        if (inner[i] < '0' || inner[i] > '9')
            return false;
    return inner.find('<') == std::string::npos;
}
} // namespace tagged_text_impl

KWEL_STRING keep_only_program_link_tags(const char* text)
{
    std::string out;
    const std::string in = text != nullptr ? text : "";
    size_t i = 0;
    while (i < in.size())
    {
        const char c = in[i];
        if (c == '<')
        {
            const size_t close = in.find('>', i + 1);
            if (close != std::string::npos &&
                tagged_text_impl::is_program_link_tag(in.substr(i + 1, close - i - 1)))
            {
                out.append(in, i, close - i + 1);
                i = close + 1;
                continue;
            }
            out += '\xAB';
        }
        else if (c == '>')
            out += '\xBB';
        else
            out += c;
        ++i;
    }
    return KWEL_STRING(out.c_str());
}
