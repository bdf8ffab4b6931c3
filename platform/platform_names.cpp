/*
 * Turns numeric platform ids into fixed names and keeps a running frame-rate line. The name
 * getters share one table search with a fallback text for unknown ids. The frame-rate calls all
 * pass through count_frame, which adds one frame per call, closes a period when the calendar
 * second changes and rewrites the shared text when the rate differs from the one last written.
 * Call just one of them, once per frame, since each call counts.
 */
#include "platform/platform_names.h"

#include <cstdio>
#include <ctime>

namespace platform_names_impl
{
struct ID_NAME
{
    int32_t id;
    const char* name;
};

constexpr ID_NAME OS_NAMES[] = {
    {0x01, "Intel Linux"},  {0x11, "Mac OS X"},     {0x21, "Windows 32Bit"}, {0x81, "GP2X Linux"},
    {0x82, "ARM Windows Mobile"}, {0x83, "PSP OS"}, {0x84, "NintendoDS OS"},
};

// The high byte is the system's id in OS_NAMES and the low byte its version: 0x2106 is version 6
// of 0x21, Windows 32Bit.
constexpr ID_NAME OS_VERSION_NAMES[] = {
    {0x0100, "Generic"},
    {0x8300, "Generic"},
    {0x8400, "Generic"},
    {0x1100, "Mac OS X 10.0 (Cheetah)"},
    {0x1101, "Mac OS X 10.1 (Puma)"},
    {0x1102, "Mac OS X 10.2 (Jaguar)"},
    {0x1103, "Mac OS X 10.3 (Panther)"},
    {0x1104, "Mac OS X 10.4 (Tiger)"},
    {0x1105, "Mac OS X 10.5 (Leopard)"},
    {0x1106, "Unknown Mac OS X"},
    {0x2100, "Windows NT3.5"},
    {0x2101, "Windows NT4"},
    {0x2102, "Windows 95"},
    {0x2103, "Windows 98"},
    {0x2104, "Windows ME"},
    {0x2105, "Windows 2000"},
    {0x2106, "Windows XP"},
    {0x2107, "Windows Server2003"},
    {0x2108, "Windows Vista"},
    {0x2109, "Unknown Windows"},
    {0x8100, "F100"},
    {0x8101, "F200"},
    {0x8200, "Windows Mob"},
};

constexpr ID_NAME CPU_NAMES[] = {{1, "AMD"}, {2, "Intel"}, {3, "PowerPC"}, {4, "ARM"}};

constexpr ID_NAME BYTE_ORDER_NAMES[] = {{0, "Least significant byte first"}, {1, "Most significant byte first"}};

// The first matching row wins. Results are string literals, so callers may keep them and must not
// free them.
template <size_t N> const char* find_name(const ID_NAME (&table)[N], int32_t id, const char* unknown)
{
    for (const ID_NAME& row : table)
    {
        if (row.id == id)
            return row.name;
    }
    return unknown;
}

// Higher than any real rate, so the first finished second always replaces it; the text shows it as
// 0.
constexpr uint32_t NO_MINIMUM = 0xFFFFFFFFu;

// Frame-rate statistics of the run.
struct FRAME_RATE_STATE
{
    uint32_t frames = 0;
    int64_t second = 0;
    uint32_t rate = 0;
    uint32_t total = 0;
    uint32_t seconds = 0;
    uint32_t minimum = NO_MINIMUM;
    uint32_t maximum = 0;
    uint32_t average = 0;
    uint32_t written_rate = 0;
    char text[256] = "";
};

// Callers receive a pointer into this object's text, so what they hold changes with the next
// rewrite or reset.
FRAME_RATE_STATE state;

bool count_frame(const char* label, int64_t second)
{
    // Counted before the second is compared, so the frame that notices a new second belongs to the
    // period it closes.
    state.frames += 1;
    // Any difference closes the period, so a gap of several seconds without calls still counts as
    // one.
    if (second != state.second)
    {
        state.second = second;
        state.rate = state.frames;
        state.frames = 0;
        state.total += state.rate;
        state.seconds += 1;
        if (state.rate < state.minimum)
            state.minimum = state.rate;
        if (state.rate > state.maximum)
            state.maximum = state.rate;
        // Whole-number division; seconds was just raised, so it is at least 1.
        state.average = state.total / state.seconds;
        // A second far below the running average (a load, a dialog) starts the
        // statistics afresh rather than dragging them down for the rest of the run.
        if (state.average / 2 > state.minimum)
        {
            // Rates 60, 60, 60, 10 average 47, and 47 / 2 = 23 is above the minimum 10, so the
            // statistics restart; with 40 as the last rate, 55 / 2 = 27 is not above 40 and they
            // go on. The rate itself is kept.
            state.minimum = NO_MINIMUM;
            state.maximum = 0;
            state.total = 0;
            state.seconds = 0;
            state.average = 0;
        }
    }
    // Only the rate is compared: a new label, minimum, maximum or average waits for the next rate
    // change to appear.
    if (state.rate == state.written_rate)
        return false;
    uint32_t minimum = state.minimum == NO_MINIMUM ? 0 : state.minimum;
    // A long label is cut to fit the buffer, which stays terminated.
    std::snprintf(state.text, sizeof state.text, "%s: %luhz (Min %luhz, Max %luhz, Avg %luhz)",
                  label ? label : "Frame Rate", static_cast<unsigned long>(state.rate),
                  static_cast<unsigned long>(minimum), static_cast<unsigned long>(state.maximum),
                  static_cast<unsigned long>(state.average));
    state.written_rate = state.rate;
    return true;
}
} // namespace platform_names_impl

const char* get_os_name(uint8_t id)
{
    return platform_names_impl::find_name(platform_names_impl::OS_NAMES, id, "Unknown OS type");
}

const char* get_os_version_name(int32_t id)
{
    return platform_names_impl::find_name(platform_names_impl::OS_VERSION_NAMES, id, "Unknown OS version");
}

const char* get_cpu_type_name(int32_t type)
{
    return platform_names_impl::find_name(platform_names_impl::CPU_NAMES, type, "Unknown CPU type");
}

const char* get_byte_order_name(int32_t order)
{
    return platform_names_impl::find_name(platform_names_impl::BYTE_ORDER_NAMES, order, "Unknown byte order");
}

const char* get_frame_rate_text(const char* label)
{
    platform_names_impl::count_frame(label, static_cast<int64_t>(std::time(nullptr)));
    return platform_names_impl::state.text;
}

bool update_frame_rate_text(const char** out, const char* label)
{
    return update_frame_rate_text_at(out, label, static_cast<int64_t>(std::time(nullptr)));
}

bool update_frame_rate_text_at(const char** out, const char* label, int64_t second)
{
    bool rewritten = platform_names_impl::count_frame(label, second);
    // The frame is counted even when the caller passes no place for the text.
    if (out != nullptr)
        *out = platform_names_impl::state.text;
    return rewritten;
}

// Pointers handed out earlier stay valid and now read an empty text.
void reset_frame_rate_statistics() { platform_names_impl::state = platform_names_impl::FRAME_RATE_STATE(); }
