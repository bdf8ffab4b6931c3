/*
 * Closes a stdio stream with fclose, or answers EOF for null.
 */
#include "platform/file_stream.h"

int32_t close_file_stream(FILE* stream)
{
    if (stream == nullptr)
        return EOF;
    return static_cast<int32_t>(std::fclose(stream));
}
