/*
 * Holds one notice for the whole program in a function-local static, made on first use. An alert
 * is a notice without a page; a raise while one is pending changes nothing and answers false, so
 * its text is lost unless the caller raises it again after the reset.
 */
#include "app/pending_alert.h"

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
    return raise_pending_notice(text, NOTICE_PAGE_NONE, 0, kind);
}

bool raise_pending_notice(const char* text, int32_t page, int32_t object_id, int32_t kind)
{
    PENDING_ALERT& alert = pending_alert_state::instance();
    if (alert.pending)
        return false;
    // A null text is stored as an empty one, and the notice still counts as pending.
    alert.text = text ? text : "";
    alert.kind = kind;
    alert.page = page;
    alert.object_id = object_id;
    alert.pending = true;
    return true;
}

bool is_notice_pending()
{
    return pending_alert_state::instance().pending;
}

void reset_pending_alert()
{
    PENDING_ALERT& alert = pending_alert_state::instance();
    alert.pending = false;
    alert.text.clear();
    alert.kind = 0;
    alert.page = NOTICE_PAGE_NONE;
    alert.object_id = 0;
}
