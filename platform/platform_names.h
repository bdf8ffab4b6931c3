#pragma once
// Names of the platform's numeric ids (operating system, its version, processor type,
// byte order) and the frame-rate statistics text.
#include <cstdint>

const char* get_os_name(uint8_t id);
const char* get_os_version_name(int32_t id);
const char* get_cpu_type_name(int32_t type);
const char* get_byte_order_name(int32_t order);

// Counts one frame and returns the statistics text ("Frame Rate" without a label).
const char* get_frame_rate_text(const char* label);
// Counts one frame, stores the text in *out and answers true when this call rewrote it.
bool update_frame_rate_text(const char** out, const char* label);
// The same with the calendar second given, for callers (and tests) with their own clock.
bool update_frame_rate_text_at(const char** out, const char* label, int64_t second);
// Forgets every statistic and the text (tests call it).
void reset_frame_rate_statistics();
