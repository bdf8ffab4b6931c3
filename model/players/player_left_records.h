#pragma once
// Record lists players let go of (PLAYER::leave_stats_records) and that nothing refers
// to any more: a save drops the lists of tens of thousands of retired players at once,
// and they are freed later on a helper thread instead of while the player waits.
#include <cstdint>
#include <vector>

class PLAYER_LEFT_RECORDS
{
  public:
    PLAYER_LEFT_RECORDS() = default;
    PLAYER_LEFT_RECORDS(PLAYER_LEFT_RECORDS&&) = default;
    PLAYER_LEFT_RECORDS& operator=(PLAYER_LEFT_RECORDS&&) = default;
    PLAYER_LEFT_RECORDS(const PLAYER_LEFT_RECORDS&) = delete;
    PLAYER_LEFT_RECORDS& operator=(const PLAYER_LEFT_RECORDS&) = delete;
    // Whatever is still held is freed.
    ~PLAYER_LEFT_RECORDS();

    // Takes a list's slot array and its records, each freed by destroy.
    void add(void** items, int32_t count, void (*destroy)(void* item));
    // Frees every record and slot array held; touches nothing else.
    void free_all();
    bool empty() const { return lists.empty(); }

  private:
    struct LIST
    {
        void** items;
        int32_t count;
        void (*destroy)(void* item);
    };
    std::vector<LIST> lists;
};
