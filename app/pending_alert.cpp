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
    PENDING_ALERT& alert = pending_alert_state::instance();
    if (alert.pending)
        return false;
    alert.text = text ? text : "";
    alert.kind = kind;
    alert.pending = true;
    return true;
}

void reset_pending_alert()
{
    PENDING_ALERT& alert = pending_alert_state::instance();
    alert.pending = false;
    alert.text.clear();
    alert.kind = 0;
}
