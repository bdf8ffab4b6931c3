// The platform event queue: delivery to every client, owned events, and the step
// boundary for events posted while a dispatch runs.
#include "platform/event_client.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
// Shared by the clients and record_completion, so the order of its entries shows the order of
// deliveries and completions across objects.
std::vector<std::string> g_log;

class NAMED_CLIENT final : public EVENT_CLIENT
{
  public:
    explicit NAMED_CLIENT(std::string name) : name_(std::move(name)) {}
    void handle_event(PLATFORM_EVENT* event) override
    {
        g_log.push_back(name_ + ":" + std::to_string(event ? event->code : -1));
        // The entry is logged before the hook runs, so a hook that posts an event or deletes a
        // client cannot disturb the record of this delivery.
        if (on_event)
            on_event(event);
    }
    std::function<void(PLATFORM_EVENT*)> on_event;

  private:
    std::string name_;
};

struct COUNTED_EVENT final : PLATFORM_EVENT
{
    // Counts live events, so a deletion made by the queue shows as a drop. The fixture does not
    // reset it, so each test has to end with its events gone.
    static int alive;
    COUNTED_EVENT(int32_t c) { code = c; ++alive; }
    ~COUNTED_EVENT() override { --alive; }
};
int COUNTED_EVENT::alive = 0;

void record_completion(PLATFORM_EVENT* event, intptr_t user_data)
{
    g_log.push_back("done:" + std::to_string(event->code) + ":" + std::to_string(user_data));
}

class EventQueue : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        reset_event_queue();
        g_log.clear();
    }
    void TearDown() override { reset_event_queue(); }
};

TEST_F(EventQueue, OwnedEventWithoutClientsIsCompletedAndDeletedAtTheNextStep)
{
    auto* event = new COUNTED_EVENT(7);
    event->user_data = 42;
    event->on_complete = record_completion;
    // With true the queue owns the event, so the pointer must not be used once dispatch_events has
    // run.
    post_event(event, true);
    EXPECT_EQ(1, get_queued_event_count());
    EXPECT_EQ(1, COUNTED_EVENT::alive);
    dispatch_events();
    EXPECT_EQ(0, COUNTED_EVENT::alive);
    // record_completion reads the event's code, so the queue has to call it before the delete.
    EXPECT_EQ((std::vector<std::string>{"done:7:42"}), g_log);
    EXPECT_EQ(0, get_queued_event_count());
}

TEST_F(EventQueue, EveryClientGetsEveryEventInConstructionOrder)
{
    NAMED_CLIENT a("a"), b("b");
    COUNTED_EVENT kept(1);
    kept.on_complete = record_completion;
    send_event(&kept, false);  // not owned: neither completed nor deleted
    post_event(new COUNTED_EVENT(2), true);
    post_event(new COUNTED_EVENT(3), true);
    EXPECT_EQ((std::vector<std::string>{"a:1", "b:1"}), g_log);
    dispatch_events();
    EXPECT_EQ((std::vector<std::string>{"a:1", "b:1", "a:2", "b:2", "a:3", "b:3"}), g_log);
    // Only kept is left, on the stack, and its completion was never logged.
    EXPECT_EQ(1, COUNTED_EVENT::alive);
}

TEST_F(EventQueue, EventPostedWhileDispatchingWaitsForTheNextStep)
{
    NAMED_CLIENT a("a");
    // Without this flag the delivery of event 9 would post another event, and so would each one
    // after it.
    bool posted = false;
    a.on_event = [&](PLATFORM_EVENT*) {
        if (!posted)
        {
            posted = true;
            post_event(new COUNTED_EVENT(9), true);
        }
    };
    post_event(new COUNTED_EVENT(1), true);
    dispatch_events();
    EXPECT_EQ((std::vector<std::string>{"a:1"}), g_log);
    EXPECT_EQ(1, get_queued_event_count());
    dispatch_events();
    EXPECT_EQ((std::vector<std::string>{"a:1", "a:9"}), g_log);
}

TEST_F(EventQueue, ClientGoneBeforeTheStepReceivesNothing)
{
    NAMED_CLIENT stays("stays");
    {
        // This client is destroyed at the closing brace with the event still queued, so receivers
        // are those alive at the dispatch, not at the post.
        NAMED_CLIENT leaves("leaves");
        post_event(new COUNTED_EVENT(5), true);
    }
    dispatch_events();
    EXPECT_EQ((std::vector<std::string>{"stays:5"}), g_log);
}

TEST_F(EventQueue, ClientLeavingDuringADeliveryDoesNotMakeOthersMissIt)
{
    // On the heap, so that the hook of second can delete it in mid-delivery. Its place lies before
    // the current one, and a plain index into a shrinking list would then skip third.
    auto* first = new NAMED_CLIENT("first");
    NAMED_CLIENT second("second"), third("third");
    second.on_event = [&](PLATFORM_EVENT*) {
        delete first;
        first = nullptr;
    };
    COUNTED_EVENT event(4);
    send_event(&event, false);
    EXPECT_EQ((std::vector<std::string>{"first:4", "second:4", "third:4"}), g_log);
    g_log.clear();
    send_event(&event, false);
    EXPECT_EQ((std::vector<std::string>{"second:4", "third:4"}), g_log);
}
} // namespace
