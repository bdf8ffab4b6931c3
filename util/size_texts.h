#pragma once
// Short display texts about the machine, durations, byte counts and paths: the "System
// info" block of the About box, the day and year texts of the player report, the size
// texts of downloads and uploads and the target-folder line of the upload dialog. Each
// returns a new string that the caller owns.
#include <cstdint>

#include "platform/kwel_string.h"

struct SYSTEM_INFO;

// The system information lines ("Operating System: ...\n", "CPU: ...\n", free disk
// space of the drive that holds $MYCUSTDATA, the four memory lines) of this machine.
KWEL_STRING get_system_info_string();
// The same lines from a filled record; the free-disk line only when custdata_drive
// (the drive-list index of $MYCUSTDATA) is from 0 to below the record's drive count.
KWEL_STRING format_system_info_string(const SYSTEM_INFO& info, int16_t custdata_drive);

// "1 day" / "1 Day", "5 days" / "5 Days"; 0 reads "0 days" in lower case, else "None".
KWEL_STRING get_days_string(int16_t days, bool lower_case);
// The same with years.
KWEL_STRING get_years_string(int16_t years, bool lower_case);
// "byte" for 0 or less, "1023 bytes", "1.00 KB" (whole kilobytes), "1.50 MB", "1.25 GB".
KWEL_STRING get_byte_size_string(int32_t bytes);
// The path with folder names replaced by "..." from the front, one per pass, until it
// is not longer than max_length, a pass finds no further folder name, or 10 passes are
// done.
KWEL_STRING shorten_path_for_display(const KWEL_STRING& path, int16_t max_length);
// The four bytes as decimal numbers, most significant first: "192,168,0,1".
KWEL_STRING ulong_to_comma_bytes_string(uint32_t value);
