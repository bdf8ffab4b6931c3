#pragma once
// The application log (vorn.log in $MYCUSTDATA): the diagnostic record for support,
// written only in trace mode. Every line is "time stamp TAB tag TAB text"; the first
// line of a run starts the file afresh, so it holds the current run only. The file is
// opened and closed for every line so that it is complete up to the last line even when
// the program ends abruptly.
//
// Also the trace channel "VORN_Trace", a debug stream to which a few modules write
// free-running progress text.
//
// Failures of the log itself go to a plain "Error" box (show_error_printf), never to
// error_msgbox, which logs in turn. Main thread only.
class DEBUG_STREAM;
class KWEL_STRING;

// The application's trace flag: set at start-up when the "app" configuration key
// trace_mode is 1 or the command line holds "tracemode". The log is written only
// while it is set.
extern bool trace_mode;

// Name of the log file in $MYCUSTDATA.
extern const char* const LOG_FILE_NAME;

// Appends one line to the log (see above). A null tag or text shows
// "add_to_log_file - missing parameter!" whatever the trace flag.
void add_to_log_file(const char* tag, const char* text);
// Logs the message under "ERROR", then shows it with error_msgbox (which logs it
// again under "error_msgbox").
void report_error(const KWEL_STRING& message);
// Logs the message under "ERROR" and, when data is a non-empty text, a second line
// under "Data". Shows nothing.
void log_error(const KWEL_STRING& message, const char* data = nullptr);
// Writes the text to the trace channel as it is (no line feed added); nothing for null.
void trace(const char* text);
// The trace channel "VORN_Trace" (made on first use, all outputs off until its saved
// settings switch them on; output file "VORN_Trace.txt").
DEBUG_STREAM& get_trace_stream();

// Trace mode off and the first-write flag set again, as at program start (tests).
void reset_log_file();
