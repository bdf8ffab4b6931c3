#pragma once
// A simple publish-and-subscribe channel of the platform: every EVENT_CLIENT receives
// every platform event; events are sent at once or queued and delivered at the start
// of the next platform step.
#include <cstdint>

struct PLATFORM_EVENT;
typedef void (*PLATFORM_EVENT_CALLBACK)(PLATFORM_EVENT* event, intptr_t user_data);

// The fields the queue uses; the rest of an event belongs to whoever posts it
// (derive from it). An owned event is deleted after delivery.
struct PLATFORM_EVENT
{
    int32_t code = 0;                              // the poster's own
    intptr_t user_data = 0;
    PLATFORM_EVENT_CALLBACK on_complete = nullptr; // called before an owned event is deleted
    virtual ~PLATFORM_EVENT() = default;
};

class EVENT_CLIENT
{
  public:
    EVENT_CLIENT();   // joins the client list
    virtual ~EVENT_CLIENT();  // leaves it
    EVENT_CLIENT(const EVENT_CLIENT&) = delete;
    EVENT_CLIENT& operator=(const EVENT_CLIENT&) = delete;
    virtual void handle_event(PLATFORM_EVENT* event) = 0;
};

// Delivers now to every client, in construction order.
void send_event(PLATFORM_EVENT* event, bool owned);
// Queues for the next platform step (sent at once when it cannot be queued).
void post_event(PLATFORM_EVENT* event, bool owned);
// Delivers the events that were queued when it started (once per platform step);
// events posted meanwhile wait for the next step.
void dispatch_events();
int32_t get_queued_event_count();
// Tests: drops queued events (deleting owned ones without their callbacks).
void reset_event_queue();
