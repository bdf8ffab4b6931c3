#pragma once
// Times in the form of internet messages (RFC 1123), as web servers, mail and the
// debug streams write them.
#include <ctime>

// The time in UTC as "Sun, 06 Nov 1994 08:49:37 GMT", in a module buffer that the next
// call overwrites.
const char* format_http_date(time_t seconds);
