/*
 * Holds one stop request for the whole program, from the routine that raises it to the pending
 * alert that shows it. Raising fails while a request waits, while an ignoring scope lives or when
 * the text was told before; handing over empties the slot for the next request.
 */
#include "util/auto_play_stop.h"

#include "util/pending_alert.h"

namespace auto_play_stop_state
{
AUTO_PLAY_STOP_REQUEST& instance()
{
    static AUTO_PLAY_STOP_REQUEST request;
    return request;
}
} // namespace auto_play_stop_state

namespace auto_play_stop_state
{
// A count rather than a flag, so the end of an inner scope does not lift the ignoring of an outer
// one.
int32_t ignoring_scopes = 0;
} // namespace auto_play_stop_state

AUTO_PLAY_STOPS_IGNORED::AUTO_PLAY_STOPS_IGNORED()
{
    ++auto_play_stop_state::ignoring_scopes;
}

AUTO_PLAY_STOPS_IGNORED::~AUTO_PLAY_STOPS_IGNORED()
{
    --auto_play_stop_state::ignoring_scopes;
}

bool are_auto_play_stops_ignored()
{
    return auto_play_stop_state::ignoring_scopes > 0;
}

AUTO_PLAY_STOP_REQUEST& get_auto_play_stop_request()
{
    return auto_play_stop_state::instance();
}

bool raise_auto_play_stop_request(const char* text, int32_t reason, int32_t player_id)
{
    AUTO_PLAY_STOP_REQUEST& request = auto_play_stop_state::instance();
    // A stop already told today (the same injury reached by a second road) is not
    // told again.
    if (request.pending || are_auto_play_stops_ignored() || was_notice_told(text))
        return false;
    request.text = text != nullptr ? text : "";
    request.reason = reason;
    request.player_id = player_id;
    request.pending = true;
    return true;
}

void reset_auto_play_stop_request()
{
    AUTO_PLAY_STOP_REQUEST& request = auto_play_stop_state::instance();
    request.pending = false;
    request.text.clear();
    request.reason = 0;
    request.player_id = 0;
}

bool hand_auto_play_stop_to_alert()
{
    AUTO_PLAY_STOP_REQUEST& request = auto_play_stop_state::instance();
    if (!request.pending)
        return false;
    PENDING_ALERT& alert = get_pending_alert();
    if (alert.pending)
    {
        // A waiting alert gains the text only if it is not empty, not yet told and not already
        // part of the alert.
        if (request.text.length() > 0 && !was_notice_told(request.text.c_str()) &&
            alert.text.find(request.text.c_str()) < 0)
        {
            alert.text.append("\n\n");
            alert.text.append(request.text.c_str());
            // This path bypasses raise_pending_notice, so the text is marked as told here.
            note_notice_told(request.text.c_str());
        }
    }
    else if (request.text.length() > 0)
        raise_pending_notice(request.text.c_str(), NOTICE_PAGE_NONE, 0, request.reason);
    // Comes last because request.text is read until here; a request with an empty text is cleared
    // too.
    reset_auto_play_stop_request();
    return true;
}
