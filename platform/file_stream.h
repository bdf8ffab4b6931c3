#pragma once
// Every data and text file of the folder layer is closed through here.
#include <cstdint>
#include <cstdio>

// Closes a stdio stream and answers fclose's result (0 when everything reached the
// file); EOF for a null stream.
int32_t close_file_stream(FILE* stream);
