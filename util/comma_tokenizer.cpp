#include "util/comma_tokenizer.h"

namespace comma_tokenizer_impl
{
// The read position in the caller's current line; null when no line is being read.
const char* read_position = nullptr;
} // namespace comma_tokenizer_impl

void reset_csv_token()
{
    comma_tokenizer_impl::read_position = nullptr;
}

bool get_csv_token(const char* line, char* field, bool first, int32_t field_size)
{
    const char*& position = comma_tokenizer_impl::read_position;
    if (first)
    {
        position = line != nullptr ? line : "";
    }
    else
    {
        if (position == nullptr || *position == '\0')
            return false;
        ++position; // over the comma that ended the previous field
    }

    const bool copy = field != nullptr && field_size > 0;
    int32_t written = 0;
    for (; *position != '\0' && *position != ','; ++position)
    {
        // Quotes are dropped but do not protect a comma; the field is cut where the
        // caller's buffer ends, and the rest of it skipped.
        if (copy && *position != '"' && written < field_size - 1)
            field[written++] = *position;
    }
    if (copy)
        field[written] = '\0';
    return true;
}
