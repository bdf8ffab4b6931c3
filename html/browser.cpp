#include "html/browser.h"

#include "html/html_style_set.h"
#include "platform/temp_string_ring.h"

#include <climits>

// The module's state, constructed before main in this order and destroyed in the
// reverse one: the ring's heap buffers go last. The lists free only their slot
// storage at exit; records still held by html_style_cache are not deleted then.
[[maybe_unused]] static TEMP_STRING_RING browser_text_ring;
PTRARRAY html_style_cache(1000);
PTRARRAY open_browsers(0);

namespace browser_impl
{
int32_t next_browser_id = 0;
} // namespace browser_impl

BROWSER::BROWSER(int32_t requested_id) : style_rules(1000)
{
    if (requested_id >= 0)
        id = requested_id;
    else
    {
        id = browser_impl::next_browser_id;
        browser_impl::next_browser_id = id == INT32_MAX ? 0 : id + 1;
    }
    // The default body rule, which the engine reads when it styles a body element.
    HTML_STYLE_SET* body = new HTML_STYLE_SET(HTML_STYLE_ELEMENT_RULE);
    body->element = "body";
    body->class_name = "";
    style_rules.add(body);
}

BROWSER::~BROWSER()
{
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
    for (int32_t i = 0; i < html_style_cache.count; ++i)
        delete static_cast<HTML_STYLE_SET*>(html_style_cache.items[i]);
    html_style_cache.clear();
}

void reset_browser_id_counter(int32_t next) { browser_impl::next_browser_id = next < 0 ? 0 : next; }
