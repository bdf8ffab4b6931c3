#include "platform/event_client.h"

#include <cstddef>
#include <deque>
#include <new>
#include <vector>

namespace event_client_impl
{
struct QUEUED_EVENT
{
    PLATFORM_EVENT* event;
    bool owned;
};

// Clients in construction order, and the queue, oldest first. Function-local
// statics, so clients built during static start-up find the list ready.
std::vector<EVENT_CLIENT*>& client_list()
{
    static std::vector<EVENT_CLIENT*> clients;
    return clients;
}

std::deque<QUEUED_EVENT>& event_queue()
{
    static std::deque<QUEUED_EVENT> queue;
    return queue;
}

// Positions of the deliveries under way (a handler may send further events), so a
// client that leaves during a delivery moves them back and no client is skipped.
std::vector<ptrdiff_t*>& walk_positions()
{
    static std::vector<ptrdiff_t*> positions;
    return positions;
}

void finish_owned_event(PLATFORM_EVENT* event, bool owned)
{
    if (!owned || event == nullptr)
        return;
    if (event->on_complete != nullptr)
        event->on_complete(event, event->user_data);
    delete event;
}
} // namespace event_client_impl

namespace ec = event_client_impl;

EVENT_CLIENT::EVENT_CLIENT() { ec::client_list().push_back(this); }

EVENT_CLIENT::~EVENT_CLIENT()
{
    std::vector<EVENT_CLIENT*>& clients = ec::client_list();
    for (size_t i = 0; i < clients.size(); ++i)
    {
        if (clients[i] != this)
            continue;
        clients.erase(clients.begin() + static_cast<ptrdiff_t>(i));
        for (ptrdiff_t* position : ec::walk_positions())
            if (*position >= static_cast<ptrdiff_t>(i))
                --*position;
        return;
    }
}

void send_event(PLATFORM_EVENT* event, bool owned)
{
    std::vector<EVENT_CLIENT*>& clients = ec::client_list();
    ptrdiff_t i = 0;
    ec::walk_positions().push_back(&i);
    for (; i < static_cast<ptrdiff_t>(clients.size()); ++i)
        clients[static_cast<size_t>(i)]->handle_event(event);
    ec::walk_positions().pop_back();
    ec::finish_owned_event(event, owned);
}

void post_event(PLATFORM_EVENT* event, bool owned)
{
    try
    {
        ec::event_queue().push_back({event, owned});
    }
    catch (const std::bad_alloc&)
    {
        send_event(event, owned);
    }
}

void dispatch_events()
{
    std::deque<ec::QUEUED_EVENT>& queue = ec::event_queue();
    // Only the events queued now: whatever a handler posts waits for the next step.
    size_t n = queue.size();
    while (n-- > 0 && !queue.empty())
    {
        ec::QUEUED_EVENT node = queue.front();
        queue.pop_front();
        send_event(node.event, node.owned);
    }
}

int32_t get_queued_event_count() { return static_cast<int32_t>(ec::event_queue().size()); }

void reset_event_queue()
{
    std::deque<ec::QUEUED_EVENT>& queue = ec::event_queue();
    while (!queue.empty())
    {
        ec::QUEUED_EVENT node = queue.front();
        queue.pop_front();
        if (node.owned)
            delete node.event;
    }
}
