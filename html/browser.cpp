#include "html/browser.h"

#include "html/browser_address.h"
#include "html/browser_panel.h"
#include "platform/folder.h"

#include "gui/core/wm_script.h"
#include "gui/core/wm_style_set.h"
#include "gui/skin/gui_skin.h"
#include "html/html_element_node.h"
#include "html/html_image.h"
#include "html/html_link.h"
#include "html/html_parser.h"
#include "html/html_style_set.h"
#include "util/log_file.h"
#include "platform/temp_string_ring.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <cstring>
#include <strings.h>

// The module's state, constructed before main in this order and destroyed in the
// reverse one: the ring's heap buffers go last. The lists free only their slot
// storage at exit; records still held by html_style_cache are not deleted then.
[[maybe_unused]] static TEMP_STRING_RING browser_text_ring;
PTRARRAY html_style_cache(1000);
KWEL_STRING html_style_cache_sheet;
PTRARRAY open_browsers(0);

namespace browser_impl
{
int32_t next_browser_id = 0;
uint32_t style_cache_generation = 0;
// The browsers whose page links the shared sheet (shown, kept for Back or made aside).
int32_t shared_sheet_users = 0;
bool last_page_known = false;
KWEL_STRING last_page_file_name;
// Made on first use and kept for the program's life (a folder is a device client).
FOLDER& last_page_folder()
{
    static FOLDER* folder = new FOLDER();
    return *folder;
}
} // namespace browser_impl

namespace
{
// The first rule of a list for each (tag, class, pseudo-class), so a page of 30,000
// cells looks its rules up without walking the sheet; kept up to date as rules are
// appended, rebuilt when the list was emptied and filled again.
struct RULE_INDEX
{
    std::unordered_map<std::string, HTML_STYLE_SET*> first;
    int32_t built = 0;
    void* last = nullptr;

    static const std::string& key(const char* tag, const char* class_name, const char* pseudo)
    {
        static std::string k;  // one buffer for every look-up of a page
        k.clear();
        for (const char* p = tag; *p; ++p)
            k.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(*p))));
        k.push_back('\x1f');
        k += class_name;
        k.push_back('\x1f');
        for (const char* p = pseudo; *p; ++p)
            k.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(*p))));
        return k;
    }

    HTML_STYLE_SET* find(const PTRARRAY& list, const char* tag, const char* class_name, const char* pseudo)
    {
        if (list.count < built || (built > 0 && list.items[built - 1] != last))
        {
            first.clear();
            built = 0;
        }
        for (; built < list.count; ++built)
        {
            auto* rule = static_cast<HTML_STYLE_SET*>(list.items[built]);
            // A descendant rule is never an element's own rule.
            if (!rule->has_context)
                first.emplace(key(rule->element.c_str(), rule->class_name.c_str(), rule->pseudo_class.c_str()),
                              rule);
            last = rule;
        }
        auto it = first.find(key(tag, class_name, pseudo));
        return it == first.end() ? nullptr : it->second;
    }
};

RULE_INDEX cache_index;
std::unordered_map<const BROWSER*, RULE_INDEX> own_indexes;

// The last few answers of find_style_rule: a page asks the same few questions (td, a
// and its link and hover rules) tens of thousands of times. Valid for one browser while
// neither rule list changed; emptied whenever rules are deleted.
struct RULE_MEMO
{
    struct ENTRY
    {
        std::string tag, class_name, pseudo;
        HTML_STYLE_SET* rule = nullptr;
        bool used = false;
    };
    ENTRY entries[8];
    int32_t next = 0;
    int32_t last_hit = 0, hit_before = 0;
    const BROWSER* owner = nullptr;
    int32_t own_count = -1, cache_count = -1;
    void* own_last = nullptr;
    void* cache_last = nullptr;

    static void* last_of(const PTRARRAY& list) { return list.count > 0 ? list.items[list.count - 1] : nullptr; }

    // The answers for an element type alone (no class, no pseudo-class), by type number
    // (the last one for "UNKNOWN"): most elements of a page ask only that.
    HTML_STYLE_SET* by_type[HTML_ELEMENT_TYPE_COUNT + 1] = {};
    bool by_type_known[HTML_ELEMENT_TYPE_COUNT + 1] = {};

    void clear()
    {
        for (ENTRY& e : entries)
            e.used = false;
        for (bool& known : by_type_known)
            known = false;
        owner = nullptr;
    }
    // Empties the memo unless it still speaks for these lists.
    void check(const BROWSER* browser, const PTRARRAY& own, const PTRARRAY& cache)
    {
        if (owner == browser && own_count == own.count && own_last == last_of(own) && cache_count == cache.count &&
            cache_last == last_of(cache))
            return;
        clear();
        owner = browser;
        own_count = own.count, own_last = last_of(own);
        cache_count = cache.count, cache_last = last_of(cache);
    }
    const ENTRY* find(const char* tag, const char* class_name, const char* pseudo)
    {
        // The three names measured once, not once per entry; the entry that answered
        // last, and the one before it, are asked first (cells and their text runs ask
        // by turns).
        const std::string_view t(tag), c(class_name), p(pseudo);
        auto matches = [&](const ENTRY& e) { return e.used && e.tag == t && e.class_name == c && e.pseudo == p; };
        if (matches(entries[last_hit]))
            return &entries[last_hit];
        if (matches(entries[hit_before]))
        {
            std::swap(last_hit, hit_before);
            return &entries[last_hit];
        }
        for (int32_t i = 0; i < 8; ++i)
            if (matches(entries[i]))
            {
                hit_before = last_hit;
                last_hit = i;
                return &entries[i];
            }
        return nullptr;
    }
    void remember(const char* tag, const char* class_name, const char* pseudo, HTML_STYLE_SET* rule)
    {
        hit_before = last_hit;
        last_hit = next;
        ENTRY& e = entries[next];
        next = (next + 1) % 8;
        e.tag = tag, e.class_name = class_name, e.pseudo = pseudo;
        e.rule = rule;
        e.used = true;
    }
};
RULE_MEMO rule_memo;
} // namespace


BROWSER::BROWSER(int32_t requested_id) : style_rules(1000)
{
    // The page's fonts are the skin's "vera" and "verabd"; every label starts from a
    // fresh working style.
    GUI_SKIN& skin = get_gui_skin();
    if (skin.is_loaded())
    {
        uint8_t normal = skin.get_font("vera");
        uint8_t bold = skin.get_font("verabd");
        if (normal != 255)
            html_normal_font = normal;
        if (bold != 255)
            html_bold_font = bold;
    }
    forget_html_text_gaps();
    // Page labels are flat: left-set text over a plain fill, no bevelled box.
    WM_STYLE_SET& working = get_html_working_style_set();
    working.style_flags = 0x80040;
    working.extended_flags = 0x48000;
    working.shading_flags = 0;
    if (requested_id >= 0)
        id = requested_id;
    else
        take_next_id();
    // The default body rule, which the engine reads when it styles a body element.
    HTML_STYLE_SET* body = new HTML_STYLE_SET(HTML_STYLE_ELEMENT_RULE);
    body->element = "body";
    body->class_name = "";
    style_rules.add(body);
    parser = new HTML_PARSER(this);
    browser_impl::last_page_known = false;
    browser_impl::last_page_file_name = "";
}

void BROWSER::take_next_id()
{
    id = browser_impl::next_browser_id;
    browser_impl::next_browser_id = id == INT32_MAX ? 0 : id + 1;
}

BROWSER::~BROWSER()
{
    if (uses_shared_sheet)
        --browser_impl::shared_sheet_users;
    delete parser;
    rule_memo.clear();
    own_indexes.erase(this);
    for (int32_t i = 0; i < style_rules.count; ++i)
        delete static_cast<HTML_STYLE_SET*>(style_rules.items[i]);
    style_rules.free_all();
    for (int32_t i = 0; i < open_browsers.count; ++i)
    {
        if (open_browsers.items[i] == this)
        {
            open_browsers.remove_at(i);
            break;
        }
    }
}

HTML_STYLE_SET* BROWSER::get_style(int16_t index)
{
    if (index < 0 || index >= style_rules.count)
        return nullptr;
    return static_cast<HTML_STYLE_SET*>(style_rules.items[index]);
}

int32_t BROWSER::empty_callback(WM_SCREEN_OBJECT*, intptr_t, intptr_t) { return 0; }

BROWSER* get_newest_open_browser()
{
    for (int32_t i = open_browsers.count - 1; i >= 0; --i)
    {
        if (open_browsers.items[i] != nullptr)
            return static_cast<BROWSER*>(open_browsers.items[i]);
    }
    return nullptr;
}

void free_html_style_cache()
{
    // A document kept for Back was laid out with the sheet being emptied.
    BROWSER_PANEL::free_kept_pages();
    rule_memo.clear();
    ++browser_impl::style_cache_generation;
    cache_index.first.clear();
    cache_index.built = 0;
    for (int32_t i = 0; i < html_style_cache.count; ++i)
        delete static_cast<HTML_STYLE_SET*>(html_style_cache.items[i]);
    html_style_cache.clear();
    html_style_cache_sheet = "";
}

bool is_html_style_cache_in_use(const BROWSER* except)
{
    const int32_t own = except != nullptr && except->get_uses_shared_sheet() ? 1 : 0;
    return browser_impl::shared_sheet_users - own > 0;
}

void reset_browser_id_counter(int32_t next) { browser_impl::next_browser_id = next < 0 ? 0 : next; }

HTML_STYLE_SET* BROWSER::add_style_rule(bool global)
{
    auto* rule = new HTML_STYLE_SET(HTML_STYLE_ELEMENT_RULE);
    (global ? html_style_cache : style_rules).add(rule);
    if (global)
        set_uses_shared_sheet(true);
    return rule;
}

void BROWSER::set_uses_shared_sheet(bool uses)
{
    if (uses == uses_shared_sheet)
        return;
    uses_shared_sheet = uses;
    browser_impl::shared_sheet_users += uses ? 1 : -1;
    // The remembered answers and descendant rules were found with the other choice.
    rule_memo.clear();
    context_own_count = -1;
}

HTML_STYLE_SET* BROWSER::find_style_rule(const char* tag, const char* class_name, const char* pseudo_class)
{
    if (!tag)
        tag = "";
    if (!class_name)
        class_name = "";
    if (!pseudo_class)
        pseudo_class = "";
    rule_memo.check(this, style_rules, html_style_cache);
    if (const RULE_MEMO::ENTRY* known = rule_memo.find(tag, class_name, pseudo_class))
        return known->rule;
    HTML_STYLE_SET* rule = find_style_rule_in_lists(tag, class_name, pseudo_class);
    rule_memo.remember(tag, class_name, pseudo_class, rule);
    return rule;
}

HTML_STYLE_SET* BROWSER::find_type_style_rule(uint32_t type)
{
    const uint32_t slot = std::min<uint32_t>(type, HTML_ELEMENT_TYPE_COUNT);
    rule_memo.check(this, style_rules, html_style_cache);
    if (rule_memo.by_type_known[slot])
        return rule_memo.by_type[slot];
    HTML_STYLE_SET* rule = find_style_rule_in_lists(get_html_element_type_name(slot), "", "");
    rule_memo.by_type[slot] = rule;
    rule_memo.by_type_known[slot] = true;
    return rule;
}

const std::vector<HTML_CONTEXT_RULE>& BROWSER::make_context_rules()
{
    auto last_of = [](const PTRARRAY& list) { return last_rule_of(list); };
    context_generation = browser_impl::style_cache_generation;
    ++context_rules_version;
    context_rules.clear();
    static const PTRARRAY no_rules(0);
    const PTRARRAY* shared = uses_shared_sheet ? &html_style_cache : &no_rules;
    for (const PTRARRAY* list : {shared, static_cast<const PTRARRAY*>(&style_rules)})
        for (int32_t i = 0; i < list->count; ++i)
            if (auto* rule = static_cast<HTML_STYLE_SET*>(list->items[i]);
                rule->has_context && rule->pseudo_class.length() == 0)
            {
                // Empty names stand for any element; others become type numbers once
                // here instead of a name comparison per element and ancestor.
                auto type_of = [](const char* name) {
                    return name[0] == 0 ? -1 : get_html_element_type_of_name(name);
                };
                HTML_CONTEXT_RULE ready;
                ready.rule = rule;
                ready.element = type_of(rule->element.c_str());
                ready.class_name = rule->class_name.c_str();
                std::string_view rest(rule->context.c_str());
                while (!rest.empty())
                {
                    const size_t blank = rest.find(' ');
                    const std::string_view compound = rest.substr(0, blank);
                    rest = blank == std::string_view::npos ? std::string_view() : rest.substr(blank + 1);
                    if (compound.empty())
                        continue;
                    const size_t dot = compound.find('.');
                    HTML_CONTEXT_COMPOUND part;
                    part.element = type_of(std::string(compound.substr(0, dot)).c_str());
                    if (dot != std::string_view::npos)
                        part.class_name = std::string(compound.substr(dot + 1));
                    ready.context.push_back(std::move(part));
                }
                // A page's answers count the compounds matched so far in one byte each.
                if (ready.context.empty() || ready.context.size() > HTML_MAX_CONTEXT_COMPOUNDS)
                    continue;
                context_rules.push_back(std::move(ready));
            }
    context_own_count = style_rules.count, context_own_last = last_of(style_rules);
    context_cache_count = html_style_cache.count, context_cache_last = last_of(html_style_cache);
    return context_rules;
}

HTML_STYLE_SET* BROWSER::find_style_rule_in_lists(const char* tag, const char* class_name, const char* pseudo_class)
{
    if (tag[0])
    {
        if (HTML_STYLE_SET* rule = own_indexes[this].find(style_rules, tag, class_name, pseudo_class))
            return rule;
        if (uses_shared_sheet)
            if (HTML_STYLE_SET* rule = cache_index.find(html_style_cache, tag, class_name, pseudo_class))
                return rule;
    }
    if (class_name[0])
    {
        if (HTML_STYLE_SET* rule = own_indexes[this].find(style_rules, "", class_name, pseudo_class))
            return rule;
        if (uses_shared_sheet)
            if (HTML_STYLE_SET* rule = cache_index.find(html_style_cache, "", class_name, pseudo_class))
                return rule;
    }
    return nullptr;
}

void BROWSER::clear_page_styles()
{
    title = "";
    set_uses_shared_sheet(false);
    context_own_count = -1;
    rule_memo.clear();
    own_indexes.erase(this);
    for (int32_t i = 1; i < style_rules.count; ++i)
        delete static_cast<HTML_STYLE_SET*>(style_rules.items[i]);
    while (style_rules.count > 1)
        style_rules.remove_at(style_rules.count - 1);
}

bool BROWSER::parse_file(const FOLDER& folder, const KWEL_STRING& file_name)
{
    parser->reset();
    forget_html_sort_link();
    clear_page_styles();
    shown_folder = folder;
    shown_file = file_name;
    return parser->parse(folder, file_name);
}

bool BROWSER::parse_text(const char* text)
{
    parser->reset();
    forget_html_sort_link();
    clear_page_styles();
    return parser->parse_text(text ? text : "", text ? std::strlen(text) : 0);
}

void BROWSER::layout_page(WM_SCREEN_OBJECT* content, int32_t view_height)
{
    HTML_ELEMENT_NODE* body = parser->get_body();
    if (!body)
        return;
    html_layout_overflow = false;
    HTML_LINK_FOLDER_SCOPE link_folder;
    HTML_PICTURE_SCOPE pictures;
    if (parser->holds_linked_images())
        body->merge_linked_images();
    html_layout_width = view_width;
    body->layout(nullptr, 0, 0);
    needs_scrolling = body->height < view_height - 1 ? 0 : 1;
    if (!needs_scrolling)
        body->stretch_height(view_height - 1);
    std::vector<HTML_ELEMENT_NODE*> bordered;
    body->finish_screen_objects(0, 0, content, &bordered);
    // Border strips are plain filled labels drawn the way the page's panels are.
    WM_STYLE_SET borders;
    borders.copy_from(get_html_working_style_set());
    borders.fg_colour = 0xFF000000;
    borders.bg_colour = 0xFFFFFFFF;
    borders.font_id = html_normal_font;
    borders.font_x_sz = borders.font_y_sz = 12;
    borders.border_left_gap = borders.border_right_gap = borders.border_top_gap = borders.border_bottom_gap = 0;
    borders.style_flags = 0x80040;
    borders.extended_flags = 0x48000;
    borders.shading_flags = 0;  // a strip of one pixel is all fill, no bevel
    // Over every other object of the page, in tree order.
    for (HTML_ELEMENT_NODE* node : bordered)
        node->add_own_border_scripts(&borders, content);
    if (html_layout_overflow && content)
    {
        // Screen objects stop at 30,000 pixels: the rest is offered outside.
        log_error("BROWSER::layout_page - page too long to show in full");
        WM_STYLE_SET& working = get_html_working_style_set();
        auto* label = new FIXED_SIZE_WM_SCRIPT(0, 0, -1, -1, working,
                                               "This page is too long to show here: open it in your web browser.");
        label->move_to(5, 29980);
        label->attached = 1;
        content->add_object(label, true);
    }
}

bool BROWSER::load_page(const FOLDER& folder, const char* file_name, WM_SCREEN_OBJECT* content, int32_t view_height)
{
    title = "";
    if (!file_name || !file_name[0])
        return false;
    if (route_browser_address(file_name) != BROWSER_ADDRESS::file)
        return false;
    swap_too_long_page(folder, file_name);
    if (!parse_file(folder, KWEL_STRING(file_name)))
        return false;
    layout_page(content, view_height);
    browser_impl::last_page_known = true;
    browser_impl::last_page_folder() = folder;
    browser_impl::last_page_file_name = file_name;
    return true;
}

bool get_last_browser_page(FOLDER* folder, KWEL_STRING* file_name)
{
    if (!browser_impl::last_page_known)
        return false;
    if (folder)
        *folder = browser_impl::last_page_folder();
    if (file_name)
        *file_name = browser_impl::last_page_file_name;
    return true;
}

void set_last_browser_page(const FOLDER& folder, const char* file_name)
{
    browser_impl::last_page_known = true;
    browser_impl::last_page_folder() = folder;
    browser_impl::last_page_file_name = file_name ? file_name : "";
}
