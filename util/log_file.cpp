#include "util/log_file.h"

#include "platform/app_hooks.h"
#include "platform/calendar_date.h"
#include "platform/debug_stream.h"
#include "platform/fatal_error.h"
#include "platform/folder.h"
#include "platform/kwel_string.h"
#include "platform/temp_string_ring.h"
#include "platform/text_file.h"

bool trace_mode = false;
const char* const LOG_FILE_NAME = "vorn.log";

namespace log_file_impl
{
// Set at program start: the first line of a run starts the file afresh.
bool first_write = true;

constexpr int16_t log_line_limit = 4096;

TEMP_STRING_RING& get_ring()
{
    static TEMP_STRING_RING ring;
    return ring;
}
} // namespace log_file_impl

void add_to_log_file(const char* tag, const char* text)
{
    if (tag == nullptr || text == nullptr)
    {
        show_error_printf("add_to_log_file - missing parameter!");
        return;
    }
    if (!trace_mode)
        return;

    FOLDER folder("$APP");
    if (!folder.set_from_path("$MYCUSTDATA"))
    {
        show_error_printf("add_to_log_file - could not open folder DMPT_CUST_DATA!");
        return;
    }
    TEXT_FILE* file = folder.open_text_file(LOG_FILE_NAME, log_file_impl::first_write ? 1 : 2, false);
    if (file == nullptr)
    {
        show_error_printf("add_to_log_file - could not open vorn.log!");
        return;
    }
    file->line_limit = log_file_impl::log_line_limit;

    CALENDAR_DATE now;
    now.set_to_now();
    const char* stamp = now.get_text_relative_to_today(DATE_FORMAT_SHORT_WITH_TIME, true, &log_file_impl::get_ring());

    bool ok = file->write_text(stamp ? stamp : "") && file->write_text("\t") && file->write_text(tag) &&
              file->write_text("\t") && file->write_text(text) && file->write_text("\n");
    // A line that did not reach the disk is as lost as one never written.
    if (!close_text_file(file))
        ok = false;
    if (!ok)
        show_error_printf("add_to_log_file - error writing to vorn.log!");
    log_file_impl::first_write = false;
}

void report_error(const KWEL_STRING& message)
{
    add_to_log_file("ERROR", message.c_str());
    error_msgbox(message.c_str(), nullptr);
}

void log_error(const KWEL_STRING& message, const char* data)
{
    add_to_log_file("ERROR", message.c_str());
    if (data != nullptr && data[0] != '\0')
        add_to_log_file("Data", data);
}

DEBUG_STREAM& get_trace_stream()
{
    // Made on first use rather than with the static objects: its settings live in the
    // user's folders, which must be known before they are read.
    static DEBUG_STREAM stream("VORN_Trace", 0, true);
    return stream;
}

void trace(const char* text)
{
    if (text == nullptr)
        return;
    get_trace_stream().printf("%s", text);
}

void reset_log_file()
{
    trace_mode = false;
    log_file_impl::first_write = true;
}
