#include "html/html_parser.h"

#include "html/browser.h"
#include "html/browser_panel.h"
#include "html/html_element_node.h"
#include "html/html_style_set.h"
#include "platform/app_hooks.h"
#include "platform/include/colour.h"
#include "platform/text_file.h"
#include "util/log_file.h"
#include "util/open_game.h"
#include "util/kept_game_file.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <strings.h>
#include <vector>

static_assert(HTML_PARSER_STYLE_SLOTS == HTML_ELEMENT_TYPE_COUNT + 1);

namespace
{
HTML_NOT_FOUND_PAGE_MAKER not_found_maker = nullptr;

struct TAG_ENTRY
{
    const char* name;
    uint32_t type;
};
// The tag names the engine knows, matched ignoring case.
constexpr TAG_ENTRY tag_table[] = {
    {"html", HTML_DOCUMENT}, {"head", HTML_HEAD}, {"style", HTML_STYLE}, {"title", HTML_TITLE},
    {"body", HTML_BODY}, {"table", HTML_TABLE_ELEMENT}, {"tr", HTML_TR}, {"td", HTML_TD}, {"a", HTML_A},
    {"b", HTML_B}, {"u", HTML_U}, {"i", HTML_I}, {"img", HTML_IMG}, {"span", HTML_SPAN}, {"div", HTML_DIV},
    {"br", HTML_BR}, {"hr", HTML_HR}, {"link", HTML_LINK_ELEMENT}, {"select", HTML_SELECT},
    {"option", HTML_OPTION}, {"script", HTML_SCRIPT}, {"form", HTML_FORM}, {"ul", HTML_UL}, {"ol", HTML_UL},
    {"li", HTML_LI}, {"p", HTML_P}, {"h1", HTML_H1}, {"h2", HTML_H2}, {"h3", HTML_H3}, {"h4", HTML_H4},
    {"h5", HTML_H5}, {"h6", HTML_H6}, {"thead", HTML_THEAD}, {"tbody", HTML_TBODY}, {"tfoot", HTML_TFOOT}};

// A tag name of up to eight characters packed into one word, letters lowered; 0 for a
// longer (so unknown) or empty name. Names hold no NUL, so the length is in the word.
uint64_t pack_tag_name(const char* name)
{
    uint64_t key = 0;
    int i = 0;
    for (; name[i]; ++i)
    {
        if (i == 8)
            return 0;
        const unsigned char c = static_cast<unsigned char>(name[i]);
        key |= static_cast<uint64_t>(c >= 'A' && c <= 'Z' ? c + 32 : c) << (8 * i);
    }
    return key;
}

// What the reading of a page asks of each byte: whether it ends a tag's name (">", "<"
// and the blanks), whether text reads it as a space (the blanks but the space itself).
constexpr uint8_t ends_tag_name = 1;
constexpr uint8_t read_as_space = 2;
constexpr std::array<uint8_t, 256> byte_classes = [] {
    std::array<uint8_t, 256> classes{};
    for (const unsigned char c : {'>', '<', ' ', '\t', '\n', '\r', '\f'})
        classes[c] |= ends_tag_name;
    for (const unsigned char c : {'\t', '\n', '\r', '\f'})
        classes[c] |= read_as_space;
    return classes;
}();
uint8_t class_of(char c) { return byte_classes[static_cast<unsigned char>(c)]; }

// Every start and end tag of a page is looked up: one hashed probe into a table of the
// packed names instead of comparing with each name in turn.
struct TAG_INDEX
{
    static constexpr int bits = 7;
    uint64_t keys[1 << bits] = {};
    int32_t types[1 << bits] = {};
    static uint32_t slot_of(uint64_t key) { return static_cast<uint32_t>((key * 0x9E3779B97F4A7C15ull) >> (64 - bits)); }
    TAG_INDEX()
    {
        for (const TAG_ENTRY& e : tag_table)
        {
            const uint64_t key = pack_tag_name(e.name);
            uint32_t slot = slot_of(key);
            while (keys[slot] != 0)
                slot = (slot + 1) & ((1u << bits) - 1);
            keys[slot] = key;
            types[slot] = static_cast<int32_t>(e.type);
        }
    }
    int32_t find(uint64_t key) const
    {
        if (key == 0)
            return -1;
        for (uint32_t slot = slot_of(key);; slot = (slot + 1) & ((1u << bits) - 1))
        {
            if (keys[slot] == key)
                return types[slot];
            if (keys[slot] == 0)
                return -1;
        }
    }
};
const TAG_INDEX tag_index;

int32_t find_tag(uint64_t packed_name) { return tag_index.find(packed_name); }
const uint64_t meta_tag = pack_tag_name("meta");
const uint64_t xml_tag = pack_tag_name("?xml");

bool is_text_container(uint32_t t)
{
    return t == HTML_SPAN || (t >= HTML_DIV && t <= HTML_H6) || t == HTML_A || t == HTML_STYLE ||
           t == HTML_SCRIPT || t == HTML_OPTION || t == HTML_TITLE;
}

bool allowed_parent(uint32_t child, uint32_t p, bool* valid)
{
    *valid = true;
    switch (child)
    {
    case HTML_HEAD: case HTML_BODY: return p == HTML_DOCUMENT;
    case HTML_STYLE: case HTML_TITLE: case HTML_LINK_ELEMENT: case HTML_SCRIPT: return p == HTML_HEAD;
    case HTML_TABLE_ELEMENT: case HTML_DIV: case HTML_SELECT:
        return p == HTML_TD || p == HTML_BODY || p == HTML_DIV || p == HTML_SPAN;
    case HTML_TR: return p == HTML_TABLE_ELEMENT;
    case HTML_TD: return p == HTML_TR;
    case HTML_A: case HTML_SPAN: case HTML_P: case HTML_H1: case HTML_H2: case HTML_H3: case HTML_H4: case HTML_H5:
    case HTML_H6: return p == HTML_TD || p == HTML_BODY || p == HTML_LI;
    case HTML_IMG: return p == HTML_TD || p == HTML_BODY || p == HTML_DIV || p == HTML_A || p == HTML_SPAN;
    case HTML_BR: return p == HTML_TD || p == HTML_BODY || p == HTML_DIV || p == HTML_A || p == HTML_SPAN || p == HTML_LI;
    case HTML_OPTION: return p == HTML_SELECT;
    case HTML_UL: return p == HTML_TD || p == HTML_DIV || p == HTML_BODY;
    case HTML_LI: return p == HTML_UL;
    default: *valid = false; return false;
    }
}

const char* missing_parent_name(uint32_t t)
{
    switch (t)
    {
    case HTML_TABLE_ELEMENT: return "table!";
    case HTML_TR: return "tr!";
    case HTML_TD: return "td!";
    case HTML_IMG: return "img!";
    case HTML_A: return "a!";
    case HTML_SPAN: return "span!";
    case HTML_SELECT: return "select!";
    case HTML_OPTION: return "option!";
    case HTML_UL: return "ul!";
    case HTML_LI: return "li!";
    default: return "div/p/h!";
    }
}

int32_t read_int(const char* value)
{
    long n = std::strtol(value, nullptr, 10);
    return static_cast<int32_t>(std::clamp<long>(n, -1000000, 1000000));
}
} // namespace

HTML_NOT_FOUND_PAGE_MAKER install_html_not_found_page_maker(HTML_NOT_FOUND_PAGE_MAKER maker)
{
    HTML_NOT_FOUND_PAGE_MAKER before = not_found_maker;
    not_found_maker = maker;
    return before;
}

HTML_PARSER::HTML_PARSER(BROWSER* in_owner) : owner(in_owner), folder("$APP") {}

HTML_PARSER::~HTML_PARSER() { reset(); }

void HTML_PARSER::reset()
{
    delete root;
    root = head = style = body = nullptr;
    free_shared_styles();
    in_comment = bold_pending = implicit_span = linked_images = false;
    quote_mode = 0;
    show_errors = true;
    stack.clear();
    record = HTML_PARSE_RECORD();
    forget_context_answers();
}

void HTML_PARSER::note_deviation(const std::string& what)
{
    if (record.first_deviation.empty())
        record.first_deviation = what;
}

void HTML_PARSER::report_parse_error(const char* text, const char* detail)
{
    ++record.errors;
    note_deviation(detail ? std::string(text) + " " + detail : std::string(text));
    if (!show_errors)
        return;
    KWEL_STRING message(text);
    if (detail)
    {
        message.append(" (");
        message.append(detail);
        message.append(")");
    }
    // OK and Cancel; Cancel silences the rest of this document's reports.
    if (app_msgbox("Parse Error", message.c_str(), MSGBOX_OK_CANCEL) == MSGBOX_ANSWER_CANCEL)
        show_errors = false;
}

bool HTML_PARSER::parse(const FOLDER& document_folder, const KWEL_STRING& file_name)
{
    folder = document_folder;
    show_errors = true;
    // The game's kept box scores are stored compressed; their reader reads a plain
    // page too, so every page is read through it.
    std::string kept;
    if (read_kept_file(folder, file_name.c_str(), &kept, static_cast<size_t>(HTML_MAX_FILE_SIZE) + 1))
    {
        if (kept.size() > static_cast<size_t>(HTML_MAX_FILE_SIZE))
        {
            report_error("HTML_PARSER::parse - cannot create file buffer");
            return false;
        }
        return parse_text(kept.data(), kept.size());
    }
    std::string path = folder.get_path(file_name.c_str());
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
    {
        KWEL_STRING error("HTML_PARSER::parse - cannot open source file ");
        error.append(file_name);
        if (!is_game_open() || !not_found_maker)
        {
            report_error(error);
            return false;
        }
        // The page is written to news/pages/temp of the open game.
        const FOLDER* html_folder = open_game().get_folder(OPEN_GAME_FOLDER_HTML);
        std::error_code failed;
        std::string temp_path = html_folder ? html_folder->get_path("temp") : std::string();
        if (!html_folder || (!std::filesystem::create_directories(temp_path, failed) && failed))
        {
            report_error(error);
            return false;
        }
        FOLDER target;
        target.set_from_absolute_path(temp_path.c_str());
        // The folder's path is copied out of the folders' shared buffer, which the maker's
        // own look-ups reuse.
        const std::string searched = document_folder.get_path();
        KWEL_STRING page = not_found_maker(searched.c_str(), file_name.c_str(), target, false);
        if (page.length() == 0)
        {
            report_error(error);
            return false;
        }
        folder = target;
        file = std::fopen(folder.get_path(page.c_str()), "rb");
        if (!file)
            return true;
    }
    std::fseek(file, 0, SEEK_END);
    long size = std::ftell(file);
    std::fseek(file, 0, SEEK_SET);
    if (size < 0 || size > HTML_MAX_FILE_SIZE)
    {
        std::fclose(file);
        report_error("HTML_PARSER::parse - cannot create file buffer");
        return false;
    }
    std::string buffer(static_cast<size_t>(size), '\0');
    size_t got = size > 0 ? std::fread(buffer.data(), 1, buffer.size(), file) : 0;
    std::fclose(file);
    buffer.resize(got);
    return parse_text(buffer.data(), buffer.size());
}

bool HTML_PARSER::parse_text(const char* text, size_t length)
{
    show_errors = true;
    if (length > static_cast<size_t>(HTML_MAX_FILE_SIZE))
    {
        report_error("HTML_PARSER::parse - cannot create file buffer");
        return false;
    }
    // A byte-order mark is skipped; the rest is read into the internal text form.
    if (length >= 3 && std::memcmp(text, "\xEF\xBB\xBF", 3) == 0)
        text += 3, length -= 3;
    // A page of plain ASCII (no byte past 0x7F, no NUL, no escape-run mark) is its own
    // internal form: it is copied whole instead of read byte by byte (the generated
    // report pages are that).
    static_assert(TEXT_ESCAPE_RUN == 0x01, "the plain range below starts past the run mark");
    const auto* bytes = reinterpret_cast<const unsigned char*>(text);
    unsigned char outside = 0;
    for (size_t i = 0; i < length; ++i)
        outside |= static_cast<unsigned char>(static_cast<unsigned char>(bytes[i] - 2) > 0x7D);
    std::string buffer;
    if (outside)
        buffer = convert_utf8_to_internal(text, static_cast<int32_t>(length));
    else
    {
        buffer.reserve(length + 1);
        buffer.assign(text, length);
    }
    buffer.push_back('\0');
    tokenize(buffer.data(), buffer.size() - 1);
    return true;
}

void HTML_PARSER::tokenize(char* buf, size_t length)
{
    char* attributes[HTML_MAX_ATTRIBUTES * 2];
    int32_t names = 0;
    char* tag_start = nullptr;
    char* text_start = nullptr;
    bool blank_only = true;
    char* name_start = nullptr;
    char* value_start = nullptr;
    bool in_tag_name = false;
    size_t i = 0;
    while (i < length && static_cast<unsigned char>(buf[i]) >= 0x80)
        ++i;
    for (; i < length; ++i)
    {
        char c = buf[i];
        if (in_comment)
        {
            if (c == '>' && i >= 2 && buf[i - 1] == '-' && buf[i - 2] == '-')
                in_comment = false;
            continue;
        }
        if (value_start)
        {
            // The value's inside up to its closing quote or a '>' in one tight loop.
            const char quote = quote_mode == 2 ? '"' : quote_mode == 1 ? '\'' : '>';
            while (c != quote && c != '>' && i + 1 < length)
                c = buf[++i];
            if ((quote_mode == 2 && c == '"') || (quote_mode == 1 && c == '\''))
            {
                buf[i] = '\0';
                if (names > 0 && names <= HTML_MAX_ATTRIBUTES)
                    attributes[names * 2 - 1] = value_start;
                value_start = nullptr;
                quote_mode = 0;
                continue;
            }
            if (c != '>')
                continue;
            // A '>' inside a quoted value ends the tag there.
            buf[i] = '\0';
            if (names > 0 && names <= HTML_MAX_ATTRIBUTES)
                attributes[names * 2 - 1] = value_start;
            value_start = nullptr;
            quote_mode = 0;
        }
        if (c == '<')
        {
            if (text_start)
            {
                buf[i] = '\0';
                add_text(text_start, blank_only);
                text_start = nullptr;
            }
            blank_only = true;
            if (i + 3 < length && buf[i + 1] == '!' && buf[i + 2] == '-' && buf[i + 3] == '-')
            {
                in_comment = true;
                i += 3;
            }
            else
            {
                // The name up to its first blank or the tag's end, read in one tight
                // loop: a tag of a name alone ("<td>", "</td>", most of a page's tags)
                // is handed over at once; any other goes on through the reading of
                // attributes below with the name already passed.
                size_t end = i + 1;
                while (end < length && !(class_of(buf[end]) & ends_tag_name))
                    ++end;
                quote_mode = 0;
                names = 0;
                name_start = nullptr;
                if (end < length && buf[end] == '>')
                {
                    buf[end] = '\0';
                    if (buf[i + 1] == '/')
                        end_tag(buf + i + 2);
                    else
                        start_tag(buf + i + 1, attributes, 0);
                    tag_start = nullptr;
                    in_tag_name = false;
                    i = end;
                    continue;
                }
                tag_start = buf + i;
                in_tag_name = true;
                i = end - 1;
            }
            quote_mode = 0;
            continue;
        }
        if (!tag_start)
        {
            if (c == '>' || c == '=')
            {
                // Shown as text, as any reader of the page shows them.
                if (!text_start)
                    text_start = buf + i;
                blank_only = false;
                continue;
            }
            if (!text_start)
                text_start = buf + i;
            // The rest of the run up to the next tag in one tight loop (nothing in it
            // but a tag's start changes the reading).
            for (; i < length && buf[i] != '<'; ++i)
            {
                const char d = buf[i];
                if (class_of(d) & read_as_space)
                    buf[i] = ' ';
                else if (d != ' ')
                    blank_only = false;
            }
            --i;
            continue;
        }
        // Inside a tag.
        if (c == '>')
        {
            buf[i] = '\0';
            if (name_start)
            {
                name_start = nullptr;  // a name without a value carries nothing
            }
            bool closing = tag_start[1] == '/';
            char* name = tag_start + (closing ? 2 : 1);
            // The name ends at the first blank (already written as NUL when met).
            int32_t kept = std::min(names, HTML_MAX_ATTRIBUTES);
            for (int32_t k = 0; k < kept; ++k)
            {
                if (!attributes[k * 2 + 1])
                    attributes[k * 2 + 1] = const_cast<char*>("");
            }
            if (closing)
            {
                end_tag(name);
                quote_mode = 0;
            }
            else
                start_tag(name, attributes, kept * 2);
            tag_start = nullptr;
            in_tag_name = false;
            names = 0;
            continue;
        }
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f')
        {
            if (!name_start)
            {
                buf[i] = '\0';
                in_tag_name = false;
            }
            else
            {
                // A blank before '=' ends the name: the attribute is lost.
                buf[i] = '\0';
                name_start = nullptr;
            }
            continue;
        }
        if (c == '=')
        {
            if (name_start)
            {
                buf[i] = '\0';
                ++names;
                if (names <= HTML_MAX_ATTRIBUTES)
                {
                    attributes[names * 2 - 2] = name_start;
                    attributes[names * 2 - 1] = nullptr;
                }
                else
                    ++record.dropped_attributes;
                name_start = nullptr;
            }
            continue;
        }
        if ((c == '"' || c == '\'') && quote_mode == 0)
        {
            if (names > 0)
            {
                quote_mode = c == '"' ? 2 : 1;
                value_start = buf + i + 1;
            }
            continue;
        }
        if (in_tag_name)
        {
            // The name's other characters up to a blank, the tag's end or a new tag.
            while (i + 1 < length)
            {
                const char d = buf[i + 1];
                if (class_of(d) & ends_tag_name)
                    break;
                ++i;
            }
            continue;
        }
        if (!name_start)
            name_start = buf + i;
    }
    if (text_start && !tag_start)
        add_text(text_start, blank_only);
}

void HTML_PARSER::close_implicit_span()
{
    if (implicit_span)
    {
        implicit_span = false;
        end_tag(static_cast<uint32_t>(HTML_SPAN));
    }
}

void HTML_PARSER::start_tag(char* name, char** attributes, int32_t count)
{
    if (!name || !name[0])
        return;
    // The page's doctype and charset lines are part of the dialect and carry nothing.
    const uint64_t packed = pack_tag_name(name);
    if (name[0] == '!' || packed == meta_tag || packed == xml_tag)
        return;
    int32_t found = find_tag(packed);
    if (found == HTML_BR)
    {
        add_text("\n", false);
        return;
    }
    if (found == HTML_HR || found == HTML_FORM || found == HTML_THEAD || found == HTML_TBODY || found == HTML_TFOOT)
        return;
    if (found == HTML_UL || found == HTML_LI)
    {
        if (is_element_open(HTML_LI))
            end_tag(static_cast<uint32_t>(HTML_LI));
    }
    if (found < 0)
    {
        ++record.unknown_tags;
        KWEL_STRING message("HTML_PARSER::start_tag - unknown tag_type found: ");
        message.append(name);
        report_parse_error(message.c_str());
        return;
    }
    uint32_t type = static_cast<uint32_t>(found);
    close_implicit_span();
    if (type == HTML_B || type == HTML_I || type == HTML_U)
    {
        bold_pending = true;
        return;
    }
    if (type == HTML_DOCUMENT)
    {
        if (root)
            return;  // one document element per page
        root = new HTML_ELEMENT_NODE(HTML_DOCUMENT, &folder);
        stack.add(root);
        return;
    }
    if (!root)
    {
        log_error("HTML_PARSER::start_tag - document not set!");
        return;
    }
    if (stack.count >= HTML_MAX_OPEN_ELEMENTS)
    {
        ++record.too_deep;  // deeper start tags are dropped; their text stays
        return;
    }
    bool head_level = type == HTML_HEAD || type == HTML_BODY || type == HTML_STYLE || type == HTML_TITLE ||
                      type == HTML_LINK_ELEMENT || type == HTML_SCRIPT;
    HTML_ELEMENT_NODE* node = nullptr;
    if (head_level)
    {
        if (type != HTML_HEAD && type != HTML_BODY && !head)
        {
            log_error("HTML_PARSER::start_tag - head not set!");
            return;
        }
        if ((type == HTML_HEAD && head) || (type == HTML_BODY && body))
            return;  // one head and one body
        HTML_ELEMENT_NODE* p = find_parent_node(type);
        if (!p)
        {
            static const char* names[] = {"", "HEAD!", "STYLE!", "TITLE!", "BODY!"};
            const char* which = type == HTML_HEAD ? names[1] : type == HTML_STYLE ? names[2]
                              : type == HTML_TITLE ? names[3] : type == HTML_BODY ? names[4]
                              : type == HTML_LINK_ELEMENT ? "LINK!" : "SCRIPT!";
            KWEL_STRING message("HTML_PARSER::start_tag - no valid parent node found for ");
            message.append(which);
            log_error(message);
            ++record.reparented;
            return;
        }
        node = new HTML_ELEMENT_NODE(type, &folder, false);
        node->assign_parent(p);
        take_dropped_blank(node, p);
        if (type == HTML_HEAD)
            head = node;
        if (type == HTML_STYLE)
            style = node;
        if (type != HTML_LINK_ELEMENT)
            stack.add(node);
        if (type == HTML_BODY)
        {
            node->width = static_cast<int16_t>(std::clamp(owner ? owner->get_view_width() : 800, 0, 30000));
            node->width_fixed = 1;
            body = node;
        }
    }
    else
    {
        if (!body)
        {
            log_error("HTML_PARSER::start_tag - body not set!");
            return;
        }
        HTML_ELEMENT_NODE* p = find_parent_node(type);
        // A row's cells are counted only once it holds as many children as the limit
        // (its cells are among them), not at every cell.
        if (p && type == HTML_TD && p->get_child_count() >= HTML_MAX_ROW_CELLS)
        {
            int32_t cells = 0;
            for (int32_t k = 0; k < p->get_child_count(); ++k)
                cells += p->get_child(k)->element_type == HTML_TD ? 1 : 0;
            if (cells >= HTML_MAX_ROW_CELLS)
            {
                ++record.reparented;
                return;
            }
        }
        if (!p)
        {
            ++record.reparented;
            KWEL_STRING message("HTML_PARSER::start_tag - no valid parent node found for ");
            message.append(missing_parent_name(type));
            report_parse_error(message.c_str());
            return;
        }
        // An element whose parent is not the innermost open one is read otherwise than
        // a standard parser reads it: the page's markup strays from the dialect.
        if (stack.count > 0 && p != stack.items[stack.count - 1])
        {
            ++record.reparented;
            note_deviation(std::string(get_html_element_type_name(type)) + " inside " +
                           static_cast<HTML_ELEMENT_NODE*>(stack.items[stack.count - 1])->get_type_name() +
                           " is placed under " + p->get_type_name());
        }
        node = new HTML_ELEMENT_NODE(type, &folder, false);
        node->assign_parent(p);
        take_dropped_blank(node, p);
        if (type == HTML_IMG && p->element_type == HTML_A)
            linked_images = true;
        if (type != HTML_IMG)
            stack.add(node);
        if (type == HTML_LI)
            node->link = "../images/dot1.jpg";
    }
    // The style: the one of an earlier element with the same inputs, or computed here.
    bool keyed = false;
    bool shared = false;
    if (html_element_has_style(type))
    {
        if (HTML_STYLE_SET* found = find_style_for(node, attributes, count, &keyed))
        {
            node->style = found;
            node->style_shared = 1;
            shared = true;
        }
        else
            node->style = new HTML_STYLE_SET(static_cast<int32_t>(type));
    }
    if (shared)
        set_class_attribute(node, attributes, count);
    else
        apply_styles(node, attributes, count);
    if (type >= HTML_H1 && type <= HTML_H6 && node->style)
    {
        static const int16_t sizes[] = {20, 18, 16, 14, 12, 12};
        if (!shared)
            node->style->set_font_size(sizes[type - HTML_H1]);
        bold_pending = true;
    }
    bool has_style = node->style != nullptr && !shared;
    bool style_attribute_read = false;
    for (int32_t k = 0; k + 1 < count; k += 2)
    {
        const char* n = attributes[k];
        // Values carry character references as the page's text does.
        std::string decoded = decode_html_references(attributes[k + 1] ? attributes[k + 1] : "");
        const char* v = decoded.c_str();
        HTML_STYLE_SET* s = node->style;
        if (strcasecmp(n, "width") == 0)
        {
            int32_t w = read_int(v);
            if (w > 0)
            {
                if (std::strchr(v, '%'))
                    node->percent_width = static_cast<int16_t>(std::min(w, 1000));
                else
                {
                    node->width = static_cast<int16_t>(std::min(w, 30000));
                    node->width_fixed = 1;
                }
            }
        }
        else if (strcasecmp(n, "height") == 0)
        {
            node->height = static_cast<int16_t>(std::clamp(read_int(v), 0, 30000));
            node->height_fixed = 1;
        }
        else if (strcasecmp(n, "align") == 0 && has_style)
        {
            int32_t a = strcasecmp(v, "left") == 0 ? 1 : strcasecmp(v, "right") == 0 ? 2
                      : strcasecmp(v, "center") == 0 ? 3 : 0;
            if (a)
                s->text_alignment = a, s->text_align_unset = false;
        }
        else if (strcasecmp(n, "valign") == 0 && has_style)
        {
            int32_t a = strcasecmp(v, "top") == 0 ? 4 : strcasecmp(v, "middle") == 0 ? 6
                      : strcasecmp(v, "bottom") == 0 ? 5 : 0;
            if (a)
                s->vertical_alignment = a, s->vertical_align_unset = false;
        }
        else if (strcasecmp(n, "href") == 0)
        {
            if (type == HTML_A || type == HTML_LINK_ELEMENT)
                node->link = v;
        }
        else if (strcasecmp(n, "onchange") == 0)
        {
            if (type == HTML_SELECT)
                node->link = v;
        }
        else if (strcasecmp(n, "value") == 0)
        {
            if (type == HTML_OPTION)
                node->link = v;
        }
        else if (strcasecmp(n, "selected") == 0)
        {
            if (type == HTML_OPTION)
                node->selected = 1;
        }
        else if (strcasecmp(n, "background") == 0 && has_style)
            s->background_picture = v;
        else if (strcasecmp(n, "id") == 0 || strcasecmp(n, "name") == 0)
            node->id = v;
        else if (strcasecmp(n, "src") == 0)
        {
            if (type == HTML_IMG)
                node->link = v;
        }
        else if (strcasecmp(n, "bgcolor") == 0 && has_style)
        {
            parse_colour(&s->background_colour, v);
            s->background_colour |= 0xFF000000u;
            s->background_unset = false;
        }
        else if (strcasecmp(n, "colspan") == 0)
            node->colspan = static_cast<int16_t>(std::clamp(read_int(v), 1, HTML_MAX_COLSPAN));
        else if (strcasecmp(n, "cellpadding") == 0 && has_style)
            s->set_cell_padding(read_int(v));
        else if (strcasecmp(n, "cellspacing") == 0 && has_style)
            s->set_cell_spacing(read_int(v));
        else if (strcasecmp(n, "style") == 0 && has_style && !style_attribute_read)
        {
            s->read_declarations(v);
            style_attribute_read = true;
        }
    }
    if (type == HTML_LINK_ELEMENT)
        read_css_file(node->link.c_str());
    node->apply_start_style(bold_pending);
    if (keyed && !shared)
        share_style(node);
}

void HTML_PARSER::end_tag(const char* name)
{
    if (in_comment || !name)
        return;
    const uint64_t packed = pack_tag_name(name);
    if (packed == meta_tag)
        return;
    int32_t found = find_tag(packed);
    if (found < 0)
    {
        ++record.unknown_tags;
        KWEL_STRING message("HTML_PARSER::end_tag - unknown tag_type found: ");
        message.append(name);
        report_parse_error(message.c_str());
        return;
    }
    end_tag(static_cast<uint32_t>(found));
}

// Whether the node comes right after a span, a link or an image in the page's body. The
// report pages' cells and lists lay out around the line ends they have always lost
// there, so only the body's own flow keeps them.
bool HTML_PARSER::follows_inline_item(const HTML_ELEMENT_NODE* node)
{
    // The body and the containers whose loose text becomes a span of its own: a news
    // article's cell holds "<span>date</span><br><span>headline</span>".
    const HTML_ELEMENT_NODE* p = node->parent;
    if (p == nullptr ||
        (p->element_type != HTML_BODY && p->element_type != HTML_TD && p->element_type != HTML_LI))
        return false;
    for (int32_t i = p->get_child_count() - 1; i > 0; --i)
        if (p->get_child(i) == node)
        {
            const uint32_t before = p->get_child(i - 1)->element_type;
            return before == HTML_SPAN || before == HTML_A || before == HTML_IMG;
        }
    return false;
}

void HTML_PARSER::end_tag(uint32_t type)
{
    if (in_comment)
        return;
    if (type == HTML_BR || type == HTML_HR || type == HTML_LINK_ELEMENT || type == HTML_FORM ||
        (type >= HTML_THEAD && type <= HTML_TFOOT))
        return;
    if (type >= HTML_DIV && type <= HTML_H6)
        add_text("\n", false);
    // An open implicit span closes first (its flag is cleared before, so this does not
    // come back here); an explicit span's end tag then closes the span it names.
    close_implicit_span();
    if (type == HTML_B || type == HTML_I || type == HTML_U)
    {
        bold_pending = false;
        return;
    }
    if (type == HTML_UL && is_element_open(HTML_LI))
        end_tag(static_cast<uint32_t>(HTML_LI));
    int32_t at = -1;
    for (int32_t k = stack.count - 1; k >= 0; --k)
    {
        if (static_cast<HTML_ELEMENT_NODE*>(stack.items[k])->element_type == type)
        {
            at = k;
            break;
        }
    }
    if (at < 0)
    {
        ++record.unclosed;
        report_parse_error("HTML_PARSER::end_tag - no open tag found for the tag which is to be closed",
                           get_html_element_type_name(type));
        return;
    }
    auto* node = static_cast<HTML_ELEMENT_NODE*>(stack.items[at]);
    stack.remove_at(at);
    if (type == HTML_SPAN || (type >= HTML_DIV && type <= HTML_H6))
    {
        node->trim_text();
        // Only blanks and line ends left: the element shows nothing and goes, unless it
        // ends a line of text, images or links before it in its block ("</span><br><span>"):
        // its line end is what keeps the next text below that line instead of beside it.
        const char* left = node->text.c_str();
        bool line_end = false;
        while (*left == ' ' || *left == '\n')
            line_end = *left++ == '\n' || line_end;
        if (*left == '\0' && node->get_child_count() == 0 && !(line_end && follows_inline_item(node)))
        {
            node->remove_from_parent();
            if (node == style)
                style = nullptr;
            // Its block may come back as another node under other ancestors.
            forget_context_answers();
            delete node;
            node = nullptr;
        }
    }
    else if (type == HTML_TITLE)
    {
        node->trim_text();
        if (owner)
            owner->set_title(node->text.c_str());
    }
    else if (type == HTML_A)
        node->trim_text();
    if (type >= HTML_H1 && type <= HTML_H6)
        bold_pending = false;
    if (type == HTML_STYLE && node && node == style)
        read_style_sheet(node->text.c_str(), false);
    if (type == HTML_TD && node && node->colspan > 1 && node->parent)
    {
        HTML_ELEMENT_NODE* row = node->parent;
        int32_t cells = 0;
        for (int32_t k = 0; k < row->get_child_count(); ++k)
            cells += row->get_child(k)->element_type == HTML_TD ? 1 : 0;
        int32_t phantoms = std::min<int32_t>(node->colspan - 1, HTML_MAX_ROW_CELLS - cells);
        for (int32_t k = 0; k < phantoms; ++k)
        {
            auto* phantom = new HTML_ELEMENT_NODE(HTML_TD, &folder);
            phantom->assign_parent(row);
            phantom->spanned_by = node;
        }
    }
}

void HTML_PARSER::take_dropped_blank(HTML_ELEMENT_NODE* node, const HTML_ELEMENT_NODE* parent)
{
    node->blank_before = blank_dropped_in == parent ? 1 : 0;
    blank_dropped_in = nullptr;
}

void HTML_PARSER::add_text(const char* run, bool blank_only)
{
    if (in_comment || stack.count == 0)
        return;
    auto* top = static_cast<HTML_ELEMENT_NODE*>(stack.items[stack.count - 1]);
    uint32_t t = top->element_type;
    if (is_text_container(t))
    {
        top->append_text(blank_only ? " " : run);
        return;
    }
    if (t == HTML_TD || t == HTML_LI || t == HTML_BODY)
    {
        if (blank_only)
        {
            // No node is made for the blanks between two tags; the next piece in this
            // container is told they were there.
            blank_dropped_in = top;
            return;
        }
        if (stack.count >= HTML_MAX_OPEN_ELEMENTS)
        {
            ++record.dropped_text;
            return;
        }
        auto* span = new HTML_ELEMENT_NODE(HTML_SPAN, &folder, false);
        span->assign_parent(top);
        take_dropped_blank(span, top);
        stack.add(span);
        implicit_span = true;
        span->append_text(run);
        bool keyed = false;
        if (HTML_STYLE_SET* found = find_style_for(span, nullptr, 0, &keyed))
        {
            span->style = found;
            span->style_shared = 1;
            span->apply_start_style(bold_pending);
            return;
        }
        span->style = new HTML_STYLE_SET(HTML_SPAN);
        apply_styles(span, nullptr, 0);
        span->apply_start_style(bold_pending);
        if (keyed)
            share_style(span);
        return;
    }
    if (!blank_only)
    {
        ++record.dropped_text;
        note_deviation(std::string("text inside ") + top->get_type_name() + " is dropped: " +
                       std::string(run).substr(0, 40));
    }
}

HTML_ELEMENT_NODE* HTML_PARSER::find_parent_node(uint32_t type)
{
    for (int32_t k = stack.count - 1; k >= 0; --k)
    {
        auto* node = static_cast<HTML_ELEMENT_NODE*>(stack.items[k]);
        bool valid = true;
        bool ok = allowed_parent(type, node->element_type, &valid);
        if (!valid)
        {
            log_error("HTML_PARSER::find_parent_node - invalid parameter!");
            return nullptr;
        }
        if (ok)
            return node;
    }
    return nullptr;
}

bool HTML_PARSER::is_element_open(uint32_t type) const
{
    for (int32_t k = 0; k < stack.count; ++k)
    {
        if (static_cast<HTML_ELEMENT_NODE*>(stack.items[k])->element_type == type)
            return true;
    }
    return false;
}

namespace html_parser_impl
{
// The sort kind a class name gives a head cell or a row: numbers, names, dates, money,
// heights and positions; a row that ends a sortable block, one that keeps its place.
int16_t sort_kind_of_class(const char* class_name)
{
    static const struct
    {
        const char* prefix;
        int16_t kind;
    } kinds[] = {{"hsn", 1}, {"hsc", 2}, {"hsd", 3}, {"hsu", 4}, {"hsf", 5}, {"hsp", 6}, {"hsx", -1}, {"hsi", -2}};
    for (const auto& k : kinds)
        if (std::strncmp(class_name, k.prefix, 3) == 0)
            return k.kind;
    return 0;
}

// Whether the class attribute lists the class among its blank-separated names.
bool has_class(const char* list, const std::string& wanted)
{
    const size_t length = wanted.size();
    for (const char* p = list; *p;)
    {
        while (*p == ' ' || *p == '\t')
            ++p;
        const char* start = p;
        while (*p && *p != ' ' && *p != '\t')
            ++p;
        if (static_cast<size_t>(p - start) == length && length > 0 &&
            std::strncmp(start, wanted.data(), length) == 0)
            return true;
    }
    return false;
}

// The element's type as a rule names it (every number past the known ones is
// "UNKNOWN").
int32_t rule_type_of(const HTML_ELEMENT_NODE* node)
{
    return static_cast<int32_t>(std::min<uint32_t>(node->element_type, HTML_ELEMENT_TYPE_COUNT));
}

bool compound_matches(int32_t element, const std::string& class_name, const HTML_ELEMENT_NODE* node)
{
    if (element != -1 && element != rule_type_of(node))
        return false;
    return class_name.empty() || has_class(node->class_attribute.c_str(), class_name);
}

} // namespace html_parser_impl

bool HTML_PARSER::make_style_key(const HTML_ELEMENT_NODE* node, char** attributes, int32_t count)
{
    if (!owner || !node)
        return false;
    const HTML_ELEMENT_NODE* parent = node->parent;
    const HTML_STYLE_SET* parent_style = parent ? parent->style : nullptr;
    // A record its node owns alone could go and its address come back as another's:
    // only the parser's records, kept until the tree goes, may name a parent's style.
    if (parent_style && !parent->style_shared)
        return false;
    const std::vector<HTML_CONTEXT_RULE>& rules = owner->get_context_rules();
    // The fixed part in one piece: most elements have no attributes and no descendant
    // rules to answer.
    char head[sizeof(uint32_t) * 4 + sizeof(parent_style) + 1];
    const uint32_t numbers[4] = {style_generation, owner->get_context_rules_version(), node->element_type,
                                 parent ? parent->element_type : UINT32_MAX};
    std::memcpy(head, numbers, sizeof numbers);
    std::memcpy(head + sizeof numbers, &parent_style, sizeof parent_style);
    head[sizeof head - 1] = bold_pending ? 1 : 0;
    style_key.assign(head, sizeof head);
    auto put = [this](const void* data, size_t size) { style_key.append(static_cast<const char*>(data), size); };
    if (!rules.empty())
    {
        const uint8_t* above = find_context_answers(parent);
        if (above)
            put(above, rules.size());
        else
            style_key.push_back(2);
    }
    for (int32_t k = 0; k + 1 < count; k += 2)
    {
        style_key.append(attributes[k]);
        style_key.push_back('\0');
        if (attributes[k + 1] == nullptr)
            style_key.push_back('\0');
        else
        {
            style_key.push_back('\1');
            style_key.append(attributes[k + 1]);
            style_key.push_back('\0');
        }
    }
    return true;
}

HTML_STYLE_SET* HTML_PARSER::find_style_for(const HTML_ELEMENT_NODE* node, char** attributes, int32_t count,
                                            bool* keyed)
{
    *keyed = false;
    key_plain = false;
    if (!owner || !node)
        return nullptr;
    const HTML_ELEMENT_NODE* parent = node->parent;
    const HTML_STYLE_SET* parent_style = parent ? parent->style : nullptr;
    if (parent_style && !parent->style_shared)
        return nullptr;
    // Without attributes and descendant rules the inputs are a few numbers: compared as
    // they are, with no key made (the runs of a statistics page's cells).
    key_plain = count < 2 && owner->get_context_rules().empty();
    const uint32_t parent_type = parent ? parent->element_type : UINT32_MAX;
    const uint32_t rules_version = owner->get_context_rules_version();
    QUICK_STYLE& quick = quick_styles[std::min<size_t>(node->element_type, HTML_ELEMENT_TYPE_COUNT)];
    if (key_plain && quick.style && quick.parent_style == parent_style && quick.parent_type == parent_type &&
        quick.generation == style_generation && quick.rules_version == rules_version && quick.bold == bold_pending)
    {
        *keyed = true;
        return quick.style;
    }
    quick_asked = QUICK_STYLE{parent_style, parent_type, style_generation, rules_version, bold_pending, nullptr};
    const QUICK_STYLE& asked = quick_asked;
    if (!make_style_key(node, attributes, count))
        return nullptr;
    *keyed = true;
    HTML_STYLE_SET* found = find_shared_style();
    if (found && key_plain)
    {
        quick = asked;
        quick.style = found;
    }
    return found;
}

size_t HTML_PARSER::get_last_style_slot() const
{
    uint32_t type = 0;
    std::memcpy(&type, style_key.data() + 2 * sizeof(uint32_t), sizeof type);
    return std::min<size_t>(type, HTML_ELEMENT_TYPE_COUNT);
}

HTML_STYLE_SET* HTML_PARSER::find_shared_style()
{
    // The cells of a row and the runs of its cells ask the same as the element of their
    // type before them.
    LAST_STYLE& last = last_styles[get_last_style_slot()];
    if (last.style && last.key == style_key)
        return last.style;
    const auto found = shared_style_index.find(style_key);
    if (found == shared_style_index.end())
        return nullptr;
    last.key = style_key;
    last.style = found->second;
    return found->second;
}

void HTML_PARSER::share_style(HTML_ELEMENT_NODE* node)
{
    if (!node->style || node->style_shared)
        return;
    shared_styles.push_back(node->style);
    node->style_shared = 1;
    shared_style_index.emplace(style_key, node->style);
    LAST_STYLE& last = last_styles[get_last_style_slot()];
    last.key = style_key;
    last.style = node->style;
    // Under the inputs as they were asked (a sheet read or a bold opened by the element
    // since does not count for it).
    if (key_plain)
    {
        QUICK_STYLE& quick = quick_styles[get_last_style_slot()];
        quick = quick_asked;
        quick.style = node->style;
    }
}

void HTML_PARSER::free_shared_styles()
{
    for (LAST_STYLE& last : last_styles)
        last.style = nullptr;
    for (QUICK_STYLE& quick : quick_styles)
        quick.style = nullptr;
    shared_style_index.clear();
    for (HTML_STYLE_SET* record : shared_styles)
        delete record;
    shared_styles.clear();
}

void HTML_PARSER::set_class_attribute(HTML_ELEMENT_NODE* node, char** attributes, int32_t count)
{
    for (int32_t k = 0; k + 1 < count; k += 2)
        if (strcasecmp(attributes[k], "class") == 0 && attributes[k + 1] != nullptr)
        {
            node->class_attribute = attributes[k + 1];
            break;
        }
}

void HTML_PARSER::apply_styles(HTML_ELEMENT_NODE* node, char** attributes, int32_t count)
{
    if (!node || !node->style || !owner)
        return;
    uint32_t type = node->element_type;
    if (type == HTML_BODY)
    {
        if (HTML_STYLE_SET* body_rule = owner->get_style(0))
            body_rule->copy_into(node->style);
    }
    const char* tag = get_html_element_type_name(type);
    HTML_STYLE_SET* rule = nullptr;
    const char* last_class = "";
    for (int32_t k = 0; k + 1 < count && !rule; k += 2)
    {
        if (strcasecmp(attributes[k], "class") != 0)
            continue;
        last_class = attributes[k + 1] ? attributes[k + 1] : "";
        rule = owner->find_style_rule(tag, last_class, "");
    }
    set_class_attribute(node, attributes, count);
    if (!rule)
        rule = owner->find_type_style_rule(type);
    if (rule)
    {
        rule->inherit_into(node->style, HTML_STYLE_ELEMENT_RULE, HTML_STYLE_ELEMENT_RULE, true);
        if (type == HTML_A)
        {
            if (HTML_STYLE_SET* link_rule = owner->find_style_rule(tag, last_class, "link"))
                link_rule->copy_into(node->style);
            if (HTML_STYLE_SET* hover = owner->find_style_rule(tag, last_class, "hover"))
                node->style->hover_colour = hover->text_colour;
        }
    }
    else if (node->parent && node->parent->style)
        node->parent->style->inherit_into(node->style, static_cast<int32_t>(node->parent->element_type),
                                          static_cast<int32_t>(type), false);
    // A row's class alone marks it as ending a sortable block or keeping its place: the
    // sheet may style such rows only through their cells ("tr.hsx td").
    if (type == HTML_TR && node->style->sort_kind == 0 && node->class_attribute.length() > 0)
    {
        const int16_t kind = html_parser_impl::sort_kind_of_class(node->class_attribute.c_str());
        if (kind < 0)
            node->style->sort_kind = kind;
    }
    // Descendant rules ("tr.hd td") go over the element's own style, in sheet order.
    const std::vector<HTML_CONTEXT_RULE>& context_rules = owner->get_context_rules();
    const uint8_t* found_above = context_rules.empty() ? nullptr : find_context_answers(node->parent);
    if (found_above == nullptr)
        return;
    for (size_t i = 0; i < context_rules.size(); ++i)
        if (found_above[i] == context_rules[i].context.size() &&
            html_parser_impl::compound_matches(context_rules[i].element, context_rules[i].class_name, node))
            context_rules[i].rule->merge_declared_into(node->style);
}

void HTML_PARSER::forget_context_answers()
{
    context_chain.clear();
    context_answers.clear();
}

const uint8_t* HTML_PARSER::find_context_answers(const HTML_ELEMENT_NODE* parent)
{
    if (parent == nullptr)
        return nullptr;
    const std::vector<HTML_CONTEXT_RULE>& rules = owner->get_context_rules();
    const size_t count = rules.size();
    if (owner->get_context_rules_version() != context_answers_version || count != context_answers_rules)
    {
        forget_context_answers();
        context_answers_version = owner->get_context_rules_version();
        context_answers_rules = count;
    }
    // Cells of a row, and the text runs of a cell, ask for one parent in turn.
    if (!context_chain.empty() && context_chain.back() == parent)
        return context_answers.data() + (context_chain.size() - 1) * count;
    // The nearest of parent and its ancestors already on the chain; the ones below it
    // are added, topmost first, each answering yes where the node above it did.
    std::vector<const HTML_ELEMENT_NODE*>& missing = context_missing;
    missing.clear();
    size_t kept = 0;
    for (const HTML_ELEMENT_NODE* n = parent; n != nullptr; n = n->parent)
    {
        const auto at = std::find(context_chain.rbegin(), context_chain.rend(), n);
        if (at != context_chain.rend())
        {
            kept = static_cast<size_t>(context_chain.rend() - at);
            break;
        }
        missing.push_back(n);
    }
    context_chain.resize(kept);
    context_answers.resize(kept * count);
    for (auto it = missing.rbegin(); it != missing.rend(); ++it)
    {
        const size_t above = context_chain.size();
        context_chain.push_back(*it);
        context_answers.resize(context_chain.size() * count);
        uint8_t* answers = context_answers.data() + above * count;
        // The parent's answers are the row before (an unsigned i - count would point
        // far past the buffer before it came back).
        const uint8_t* parent_answers = above > 0 ? answers - count : nullptr;
        // Each answer counts the rule's ancestor compounds found so far, outermost
        // first, each on the nearest node that matches it: taking the nearest never
        // loses a match a later node would have given, so no other way down is tried.
        for (size_t i = 0; i < count; ++i)
        {
            const std::vector<HTML_CONTEXT_COMPOUND>& context = rules[i].context;
            const uint8_t found = parent_answers != nullptr ? parent_answers[i] : 0;
            answers[i] = found < context.size() &&
                                 html_parser_impl::compound_matches(context[found].element, context[found].class_name,
                                                                    *it)
                             ? static_cast<uint8_t>(found + 1)
                             : found;
        }
    }
    return context_answers.data() + (context_chain.size() - 1) * count;
}

void HTML_PARSER::read_style_sheet(const char* text, bool global)
{
    ++style_generation;
    if (!text || !owner)
        return;
    // Comments go first: left in, one would become part of the next rule's selector and
    // that rule would match nothing.
    std::string uncommented;
    for (const char* p = text; *p;)
    {
        if (p[0] == '/' && p[1] == '*')
        {
            const char* end = std::strstr(p + 2, "*/");
            if (end == nullptr)
                break;
            uncommented.push_back(' ');
            p = end + 2;
            continue;
        }
        uncommented.push_back(*p++);
    }
    std::string_view all(uncommented);
    size_t start = 0;
    int32_t rules = 0;
    bool warned = false;
    while (start < all.size())
    {
        size_t end = all.find('}', start);
        if (end == std::string_view::npos)
            end = all.size();
        std::string piece(all.substr(start, end - start));
        start = end + 1;
        size_t brace = piece.find('{');
        if (brace == std::string::npos)
            continue;
        if (rules >= HTML_MAX_SHEET_RULES)
        {
            if (!warned)
                log_error("HTML_PARSER::read_style_sheet - rules past the limit ignored");
            warned = true;
            continue;
        }
        auto trim = [](std::string s) {
            size_t a = s.find_first_not_of(" \t\r\n");
            size_t b = s.find_last_not_of(" \t\r\n");
            return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
        };
        std::string selector = trim(piece.substr(0, brace));
        std::string declarations = trim(piece.substr(brace + 1));
        HTML_STYLE_SET* rule = owner->add_style_rule(global);
        ++rules;
        std::string rest = selector;
        size_t colon = selector.find(':');
        if (colon != std::string::npos)
        {
            rule->pseudo_class = trim(selector.substr(colon + 1)).c_str();
            rest = trim(selector.substr(0, colon));
        }
        // A descendant selector: the last compound is the element's, the ones before it
        // its ancestors', kept outermost first with one blank between them.
        const size_t blank = rest.find_last_of(" \t\r\n");
        if (blank != std::string::npos && rest.find(',') == std::string::npos)
        {
            const std::string outer = trim(rest.substr(0, blank));
            rest = trim(rest.substr(blank + 1));
            std::string context;
            for (size_t at = 0; at < outer.size();)
            {
                const size_t from = outer.find_first_not_of(" \t\r\n", at);
                if (from == std::string::npos)
                    break;
                const size_t to = std::min(outer.find_first_of(" \t\r\n", from), outer.size());
                if (!context.empty())
                    context.push_back(' ');
                context.append(outer, from, to - from);
                at = to;
            }
            rule->has_context = true;
            rule->context = context.c_str();
        }
        size_t dot = rest.find('.');
        if (dot == std::string::npos)
            rule->element = rest.c_str();
        else
        {
            rule->element = trim(rest.substr(0, dot)).c_str();
            rule->class_name = trim(rest.substr(dot + 1)).c_str();
        }
        rule->sort_kind = html_parser_impl::sort_kind_of_class(rule->class_name.c_str());
        rule->read_declarations(declarations.c_str());
    }
}

void HTML_PARSER::read_css_file(const char* reference)
{
    if (!reference || !reference[0])
        return;
    // A sheet is named relative to the page's folder; an absolute or scheme-led
    // reference names nothing of the site's.
    std::string ref(reference);
    ++style_generation;
    std::string file_name = ref.substr(ref.find_last_of("/\\") == std::string::npos ? 0 : ref.find_last_of("/\\") + 1);
    if (ref[0] == '/' || ref.find(':') != std::string::npos)
    {
        KWEL_STRING message("HTML_PARSER::read_css_file - cannot open css file ");
        message.append(file_name.c_str());
        log_error(message);
        return;
    }
    std::replace(ref.begin(), ref.end(), '\\', '/');
    // One sheet has one name, whichever folder of the site links it ("styles.css" from
    // the site's top, "../styles.css" from a page below it).
    const std::string path = std::filesystem::path(folder.get_path(ref.c_str())).lexically_normal().string();
    // The shared rules are read once per sheet: a page linking the sheet they came from
    // takes them as they are.
    if (html_style_cache_sheet.length() > 0 || html_style_cache.count > 0)
    {
        if (path == html_style_cache_sheet.c_str())
        {
            owner->set_uses_shared_sheet(true);
            return;
        }
        // Another sheet (another game's folder): the rules may be replaced only while no
        // other page is laid out with them (the documents kept for Back go first);
        // otherwise this page goes without a sheet.
        BROWSER_PANEL::free_kept_pages();
        if (is_html_style_cache_in_use(owner))
        {
            KWEL_STRING message("HTML_PARSER::read_css_file - another style sheet is in use, not reading ");
            message.append(file_name.c_str());
            log_error(message);
            return;
        }
        free_html_style_cache();
    }
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
    {
        KWEL_STRING message("HTML_PARSER::read_css_file - cannot open css file ");
        message.append(file_name.c_str());
        log_error(message);
        return;
    }
    std::string text;
    char chunk[65536];
    size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0 && text.size() < HTML_MAX_FILE_SIZE)
        text.append(chunk, got);
    std::fclose(file);
    html_style_cache_sheet = path.c_str();
    owner->set_uses_shared_sheet(true);
    read_style_sheet(text.c_str(), true);
}
