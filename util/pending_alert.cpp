#include "util/pending_alert.h"

namespace pending_alert_state
{
PENDING_ALERT& instance()
{
    static PENDING_ALERT alert;
    return alert;
}
} // namespace pending_alert_state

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
    PENDING_ALERT& alert = pending_alert_state::instance();
    if (alert.pending)
        return false;
    alert.text = text ? text : "";
    alert.kind = kind;
    alert.page_id = page_id;
    alert.object_id = object_id;
    alert.pending = true;
    return true;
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
}
