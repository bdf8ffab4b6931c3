#pragma once
// The request to stop auto-play: a routine that finds something the manager wants to
// see at once (one of his players badly hurt, ...) raises it, and the auto-play loops
// stop and show its text. The first request stands until the loop has taken it.
#include <cstdint>

#include "platform/kwel_string.h"

// Why auto-play was asked to stop.
constexpr int32_t AUTO_PLAY_STOP_INJURY = 4;

struct AUTO_PLAY_STOP_REQUEST
{
    bool pending = false;
    KWEL_STRING text;
    int32_t reason = 0;
    int32_t player_id = 0;
};

AUTO_PLAY_STOP_REQUEST& get_auto_play_stop_request();
// Stores the text, reason and player and sets the flag; does nothing (false) while a
// request is pending.
bool raise_auto_play_stop_request(const char* text, int32_t reason, int32_t player_id);
// Clears the request (once the loop has stopped and shown it; tests call it too).
void reset_auto_play_stop_request();
// Hands a pending request's text to the pending alert, which the page shown next puts
// in its box, and clears the request: a request nobody takes would stop every later run
// on its first game. A notice already waiting keeps its place and the text joins it, so
// both are shown once, in one box. False when no request was pending.
bool hand_auto_play_stop_to_alert();

// While one lives, the day step passes over the manager's stop conditions (his injured
// players, returns from the disabled list, his personal mail and trade proposals): an
// unattended run of days has nobody to stop for, and the manager's settings stay as he
// set them. Scopes nest.
class AUTO_PLAY_STOPS_IGNORED
{
  public:
    AUTO_PLAY_STOPS_IGNORED();
    ~AUTO_PLAY_STOPS_IGNORED();
    AUTO_PLAY_STOPS_IGNORED(const AUTO_PLAY_STOPS_IGNORED&) = delete;
    AUTO_PLAY_STOPS_IGNORED& operator=(const AUTO_PLAY_STOPS_IGNORED&) = delete;
};
bool are_auto_play_stops_ignored();
