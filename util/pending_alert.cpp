/*
 * One alert slot and a list of texts already told decide whether a notice reaches the user. The
 * raising functions each pass on to the next with zeros for what they lack, so the rules sit in
 * the one that takes a tab. A text enters the list when it is raised or noted as told, and stays
 * until the list is cleared or the bound pushes it out.
 */
#include "util/pending_alert.h"

#include <string>
#include <vector>

namespace pending_alert_state
{
PENDING_ALERT& instance()
{
    static PENDING_ALERT alert;
    return alert;
}

// The texts raised since the date last moved on. A day tells a handful at most; the
// bound only keeps a run that never moves the date from growing it.
constexpr size_t TOLD_LIMIT = 256;
std::vector<std::string>& told()
{
    static std::vector<std::string> texts;
    return texts;
}

// Null and empty texts never count as told, so an alert without text can be raised again and
// again.
bool is_told(const char* text)
{
    if (text == nullptr || *text == 0)
        return false;
    for (const std::string& t : told())
        if (t == text)
            return true;
    return false;
}

void remember(const char* text)
{
    if (text == nullptr || *text == 0 || is_told(text))
        return;
    // The oldest text makes room: the 257th different one drops the first, which then counts as
    // news again.
    if (told().size() >= TOLD_LIMIT)
        told().erase(told().begin());
    told().emplace_back(text);
}
} // namespace pending_alert_state

// Callers get the live object, so they can clear its fields without touching the list of told
// texts.
PENDING_ALERT& get_pending_alert()
{
    return pending_alert_state::instance();
}

bool raise_pending_alert(const char* text, int32_t kind)
{
    return raise_pending_notice(text, 0, 0, kind);
}

bool raise_pending_notice(const char* text, int32_t page_id, int32_t object_id, int32_t kind)
{
    return raise_pending_notice_on_tab(text, page_id, object_id, 0, kind);
}

bool raise_pending_notice_on_tab(const char* text, int32_t page_id, int32_t object_id, int32_t page_tab,
                                 int32_t kind)
{
    using namespace pending_alert_state;
    PENDING_ALERT& alert = instance();
    // Checked before the told list, so a repeated text cannot redirect the page of an alert still
    // waiting.
    if (alert.pending)
        return false;
    if (is_told(text))
    {
        // Only the destination changes and pending stays false. A text raised again with page 3
        // and object 12 after its box was cleared leaves those two numbers to be picked up, while
        // is_pending_alert still answers false.
        if (page_id > 0)
        {
            alert.page_id = page_id;
            alert.object_id = object_id;
            alert.page_tab = page_tab;
        }
        return false;
    }
    remember(text);
    alert.text = text ? text : "";
    alert.kind = kind;
    alert.page_id = page_id;
    alert.object_id = object_id;
    alert.page_tab = page_tab;
    alert.pending = true;
    return true;
}

bool was_notice_told(const char* text)
{
    return pending_alert_state::is_told(text);
}

void note_notice_told(const char* text)
{
    pending_alert_state::remember(text);
}

void forget_told_notices()
{
    pending_alert_state::told().clear();
}

bool is_pending_alert()
{
    return pending_alert_state::instance().pending;
}

void reset_pending_alert()
{
    PENDING_ALERT& alert = pending_alert_state::instance();
    alert.pending = false;
    alert.text.clear();
    alert.kind = 0;
    alert.page_id = 0;
    alert.object_id = 0;
    alert.page_tab = 0;
    forget_told_notices();
}
