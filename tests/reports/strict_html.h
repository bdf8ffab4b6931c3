/*
 * Checks a page and gathers its contents in one forward walk. read() first tests the bytes, then
 * goes from one '<' to the next, sending the text between through decode() and keeping stacks of
 * the open elements, links and tables, so that a piece of text lands in the right link and cell.
 * Problems are collected in PAGE::errors instead of being thrown; some of them end the walk at
 * once, and the page then holds what was gathered up to that point. A caller therefore looks at
 * errors first, with join() to print them, and at the contents after that.
 */
#pragma once
// A small strict reader of the report pages, stricter than any browser: every element
// is closed by its own end tag in order (void elements excepted), attribute values are
// quoted, every "&" starts a known entity, no "<" stands in text, and the bytes are valid
// UTF-8. It answers what a reader of the page sees: the text with its entities decoded,
// the links with their texts, and the images.
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace strict_html
{
struct LINK
{
    // Decoded like any attribute value, so "&amp;" in the page stands here as a plain "&"; empty
    // when the link has no href.
    std::string href;
    std::string text; // decoded
};

struct ELEMENT
{
    std::string name;
    // Keys are in lower case. An attribute without "=" has an empty value, and when a name is
    // given twice the later value replaces the earlier one.
    std::map<std::string, std::string> attributes; // values decoded
};

// A table as a reader sees its grid: each row's cells with their decoded text (a table
// inside a cell keeps its own text) and the columns each cell spans.
struct CELL
{
    std::string text;
    // read() keeps this at 1 or more, so columns() can add it up without a check.
    int32_t colspan = 1;
};

struct ROW
{
    std::string css_class;
    std::vector<CELL> cells;
    // Adds the spans instead of counting the cells: cells spanning 1, 3 and 1 give 5 columns. A
    // row without cells gives 0.
    int32_t columns() const
    {
        int32_t n = 0;
        for (const CELL& cell : cells)
            n += cell.colspan;
        return n;
    }
};

struct TABLE
{
    std::string css_class;
    std::vector<ROW> rows;
};

struct PAGE
{
    std::vector<std::string> errors;
    std::vector<TABLE> tables;       // in the order they open
    std::string text;                // every text piece of the body and head, decoded
    // Text goes here only while no link is open, so a test can tell a name shown plainly from one
    // shown as a link.
    std::string text_outside_links;  // the same without the texts of links
    std::vector<LINK> links;
    std::vector<ELEMENT> elements;   // start tags in page order
    // Compares exactly, and read() stores names in lower case, so ask for "img", not "IMG". End
    // tags are not recorded and do not count.
    int32_t count(const std::string& name) const
    {
        int32_t n = 0;
        for (const ELEMENT& element : elements)
            n += element.name == name ? 1 : 0;
        return n;
    }
};

// Expects a name already in lower case. read() puts no void element on its stack, because no end
// tag will come to take it off again.
inline bool is_void_element(const std::string& name)
{
    static const std::set<std::string> names = {"area", "base", "br", "col", "embed", "hr", "img",
                                                "input", "link", "meta", "source", "track", "wbr"};
    return names.count(name) != 0;
}

// Changes ASCII letters only and keeps the length, so the bytes of multi-byte characters stay as
// they are and an offset found in the lowered copy fits the original too. read() relies on this
// when it looks for the end of a script, style or title.
inline std::string lower(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// Appends one code point in one to four bytes. The first byte carries the length mark and the top
// bits, each later byte 0x80 and six more bits. The no-break space 0xA0 takes the second branch:
// 0xC0 | 2 is 0xC2, then 0x80 | 0x20 is 0xA0.
inline void append_utf8(std::string& out, uint32_t c)
{
    if (c < 0x80)
        out += static_cast<char>(c);
    else if (c < 0x800)
    {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    else if (c < 0x10000)
    {
        // With 0x2019 the three bytes are 0xE0 | 2 = 0xE2, 0x80 | 0 = 0x80 and 0x80 | 0x19 = 0x99.
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    else
    {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Decodes the character references of a text or attribute value; a "&" that starts no
// known reference, or a "<", is an error.
inline std::string decode(const std::string& raw, std::vector<std::string>& errors)
{
    // Names are matched with their case, so "&AMP;" is reported as a bare '&'.
    static const std::map<std::string, uint32_t> named = {{"amp", '&'}, {"lt", '<'},    {"gt", '>'},
                                                          {"quot", '"'}, {"apos", '\''}, {"nbsp", 0xA0}};
    std::string out;
    for (size_t i = 0; i < raw.size(); ++i)
    {
        const char c = raw[i];
        if (c == '<')
        {
            // Text between tags is cut at the next '<' before it gets here, so this is met in
            // attribute values and in the contents of a title. The character is kept, and decoding
            // goes on to find further errors.
            errors.push_back("raw '<' in text: " + raw.substr(i, 40));
            out += c;
            continue;
        }
        if (c != '&')
        {
            out += c;
            continue;
        }
        const size_t end = raw.find(';', i);
        // The ';' may stand at most 12 characters after the '&', which leaves a name of up to 11.
        // Without the limit, a bare '&' would take a ';' much further on as its own. An empty name
        // matches nothing below and ends as an error.
        const std::string name = end == std::string::npos || end - i > 12 ? "" : raw.substr(i + 1, end - i - 1);
        uint32_t code = 0;
        bool ok = false;
        if (name.size() > 1 && name[0] == '#')
        {
            const bool hex = name[1] == 'x' || name[1] == 'X';
            const std::string digits = name.substr(hex ? 2 : 1);
            // Digits are checked before the conversion, because stoul throws on text without a
            // number. "&#x3C;" has the hex digits "3C" and gives 60, while "&#x;" has none and is
            // an error.
            ok = !digits.empty() &&
                 digits.find_first_not_of(hex ? "0123456789abcdefABCDEF" : "0123456789") == std::string::npos;
            if (ok)
                code = static_cast<uint32_t>(std::stoul(digits, nullptr, hex ? 16 : 10));
        }
        else if (const auto found = named.find(name); found != named.end())
        {
            ok = true;
            code = found->second;
        }
        if (!ok)
        {
            errors.push_back("bare '&' in text: " + raw.substr(i, 40));
            out += c;
            continue;
        }
        append_utf8(out, code);
        // Stops on the ';' and lets the loop step past it. The decoded character is not read
        // again, so "&amp;lt;" gives the text "&lt;" and not a '<'.
        i = end;
    }
    return out;
}

// Writes *bad_at only when it returns false, with the offset of the character's first byte, not of
// the byte that failed.
inline bool is_valid_utf8(const std::string& bytes, size_t* bad_at)
{
    for (size_t i = 0; i < bytes.size();)
    {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        // The first byte tells how many bytes follow. Those from 0x80 to 0xC1 and above 0xF4
        // cannot start a character and give -1.
        const int follow = lead < 0x80 ? 0 : lead >= 0xC2 && lead <= 0xDF ? 1 : lead >= 0xE0 && lead <= 0xEF ? 2
                                           : lead >= 0xF0 && lead <= 0xF4                   ? 3
                                                                                           : -1;
        // A character cut off by the end fails here: a lead at offset 8 of 10 bytes that needs two
        // more would reach offset 10, which is outside.
        bool ok = follow >= 0 && i + static_cast<size_t>(follow) < bytes.size();
        for (int k = 1; ok && k <= follow; ++k)
            ok = (static_cast<unsigned char>(bytes[i + static_cast<size_t>(k)]) & 0xC0) == 0x80;
        if (!ok)
        {
            *bad_at = i;
            return false;
        }
        i += static_cast<size_t>(follow) + 1;
    }
    return true;
}

inline PAGE read(const std::string& html)
{
    PAGE page;
    size_t bad_at = 0;
    if (!is_valid_utf8(html, &bad_at))
        page.errors.push_back("not UTF-8 at byte " + std::to_string(bad_at));
    std::vector<std::string> open;
    // Indexes are kept instead of pointers because page.links and page.tables grow during the walk
    // and may move their elements.
    std::vector<size_t> open_links; // index into page.links of each open <a>
    std::vector<size_t> open_tables; // index into page.tables of each open <table>
    // Grows and shrinks together with open_tables, so back() of both speaks of the same innermost
    // table.
    std::vector<bool> in_cell;       // for each open table: a cell of it is open
    size_t i = 0;
    auto add_text = [&](const std::string& raw) {
        const std::string text = decode(raw, page.errors);
        // Text directly in a table but outside its cells still reaches page.text, but no cell.
        // With nested tables only the innermost one gets the text, and the cell around it does
        // not.
        if (!open_tables.empty() && in_cell.back())
            page.tables[open_tables.back()].rows.back().cells.back().text += text;
        page.text += text;
        if (open_links.empty())
            page.text_outside_links += text;
        else
            page.links[open_links.back()].text += text;
    };
    while (i < html.size())
    {
        const size_t lt = html.find('<', i);
        add_text(html.substr(i, lt == std::string::npos ? std::string::npos : lt - i));
        if (lt == std::string::npos)
            break;
        if (html.compare(lt, 4, "<!--") == 0)
        {
            // The search starts behind the opening mark, so its own dashes cannot serve as the
            // end.
            const size_t end = html.find("-->", lt + 4);
            if (end == std::string::npos)
            {
                page.errors.push_back("unclosed comment");
                break;
            }
            i = end + 3;
            continue;
        }
        if (lower(html.substr(lt, 9)) == "<!doctype")
        {
            i = html.find('>', lt) + 1;
            continue;
        }
        const bool closing = lt + 1 < html.size() && html[lt + 1] == '/';
        size_t at = lt + (closing ? 2 : 1);
        size_t name_end = at;
        while (name_end < html.size() && std::isalnum(static_cast<unsigned char>(html[name_end])))
            ++name_end;
        // A tag name must start with a letter, so the '<' in "a < b" or "<3" counts as text.
        if (name_end == at || !std::isalpha(static_cast<unsigned char>(html[at])))
        {
            page.errors.push_back("raw '<' in text: " + html.substr(lt, 40));
            // Adds the '<' in its escaped form, so that decode() does not report the same
            // character a second time.
            add_text("&#60;");
            i = lt + 1;
            continue;
        }
        const std::string name = lower(html.substr(at, name_end - at));
        at = name_end;
        ELEMENT element{name, {}};
        bool self_closed = false;
        for (;;)
        {
            while (at < html.size() && std::isspace(static_cast<unsigned char>(html[at])))
                ++at;
            if (at >= html.size())
            {
                page.errors.push_back("tag runs to the end: " + name);
                return page;
            }
            if (html[at] == '>')
            {
                ++at;
                break;
            }
            if (html.compare(at, 2, "/>") == 0)
            {
                self_closed = true;
                at += 2;
                break;
            }
            size_t attribute_end = at;
            while (attribute_end < html.size() && html[attribute_end] != '=' && html[attribute_end] != '>' &&
                   !std::isspace(static_cast<unsigned char>(html[attribute_end])))
                ++attribute_end;
            const std::string attribute = lower(html.substr(at, attribute_end - at));
            // An empty name comes from an '=' with nothing before it, and a quote in a name from
            // misplaced quoting. Where the tag ends is then unclear, so reading stops here.
            if (attribute.empty() || attribute.find_first_of("\"'<") != std::string::npos)
            {
                page.errors.push_back("bad attribute in <" + name + ">: " + html.substr(at, 40));
                return page;
            }
            at = attribute_end;
            std::string value;
            if (at < html.size() && html[at] == '=')
            {
                ++at;
                const char quote = at < html.size() ? html[at] : '\0';
                // A value without quotes and one whose closing quote is absent both end up as npos
                // and share the error below.
                const size_t end = quote == '"' || quote == '\'' ? html.find(quote, at + 1) : std::string::npos;
                if (end == std::string::npos)
                {
                    page.errors.push_back("unquoted value of " + attribute + " in <" + name + ">");
                    return page;
                }
                value = decode(html.substr(at + 1, end - at - 1), page.errors);
                at = end + 1;
            }
            if (closing)
                page.errors.push_back("attribute in an end tag: " + name);
            element.attributes[attribute] = value;
        }
        i = at;
        if (closing)
        {
            // On a mismatch nothing is taken off the stacks, so one wrong end tag can bring
            // further errors after it. The first message is the one to look at.
            if (open.empty() || open.back() != name)
                page.errors.push_back("</" + name + "> closes " + (open.empty() ? "nothing" : "<" + open.back() + ">"));
            else
            {
                open.pop_back();
                if (name == "a" && !open_links.empty())
                    open_links.pop_back();
                if (name == "table" && !open_tables.empty())
                {
                    // Taking both off brings back the outer table with its own cell flag, so text
                    // after an inner table goes on in the outer cell.
                    open_tables.pop_back();
                    in_cell.pop_back();
                }
                if ((name == "td" || name == "th") && !open_tables.empty())
                    in_cell.back() = false;
            }
            continue;
        }
        page.elements.push_back(element);
        // Tested before self_closed, so "<br/>" is accepted while "<div/>" is an error.
        if (is_void_element(name))
            continue;
        if (self_closed)
        {
            page.errors.push_back("self-closed <" + name + ">");
            continue;
        }
        if (name == "a" && !open_links.empty())
            page.errors.push_back("a link inside a link");
        open.push_back(name);
        if (name == "table")
        {
            // Asking for an absent attribute adds it with an empty value, but only to this local
            // element; the copy in page.elements was made before.
            page.tables.push_back(TABLE{element.attributes["class"], {}});
            open_tables.push_back(page.tables.size() - 1);
            in_cell.push_back(false);
        }
        else if (name == "tr" && !open_tables.empty())
            page.tables[open_tables.back()].rows.push_back(ROW{element.attributes["class"], {}});
        else if ((name == "td" || name == "th") && !open_tables.empty() &&
                 !page.tables[open_tables.back()].rows.empty())
        {
            const std::string span = element.attributes["colspan"];
            // An absent, zero, negative or non-numeric colspan counts as 1, so "3" gives 3 and "0"
            // or "x" gives 1.
            const int32_t colspan = span.empty() ? 1 : std::atoi(span.c_str());
            page.tables[open_tables.back()].rows.back().cells.push_back(CELL{"", colspan > 0 ? colspan : 1});
            in_cell.back() = true;
        }
        if (name == "a")
        {
            page.links.push_back(LINK{element.attributes["href"], ""});
            open_links.push_back(page.links.size() - 1);
        }
        // The text of a script or style element is not markup.
        if (name == "script" || name == "style" || name == "title")
        {
            const size_t end = lower(html).find("</" + name, i);
            if (end == std::string::npos)
            {
                page.errors.push_back("unclosed <" + name + ">");
                return page;
            }
            // A title's contents are shown to the reader and are decoded as text; those of a
            // script or style are passed over.
            if (name == "title")
                add_text(html.substr(i, end - i));
            // Leaves the end tag unread, so the next round of the loop closes the element in the
            // usual way.
            i = end;
        }
    }
    // Reached only when the walk was not broken off by an early return. The outermost open element
    // is named first.
    for (const std::string& name : open)
        page.errors.push_back("<" + name + "> never closed");
    return page;
}

inline std::string join(const std::vector<std::string>& errors)
{
    std::string all;
    for (const std::string& error : errors)
        all += error + "\n";
    return all;
}
} // namespace strict_html
