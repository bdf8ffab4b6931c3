#include "util/safe_file_name.h"

#include "util/file_operations.h"

KWEL_STRING make_safe_file_name(const char* name)
{
    // A C text ends at its first NUL, so no NUL can reach the result.
    KWEL_STRING safe(name != nullptr && name[0] != '\0' ? name : "_");
    escape_file_name(safe);
    char* text = safe.get_buffer();
    if (text == nullptr)
        return KWEL_STRING("_");
    for (char* c = text; *c; ++c)
        if (static_cast<unsigned char>(*c) < 0x20 || *c == 0x7f)
            *c = '_';
    if (text[0] == '.')
        text[0] = '_';
    return safe;
}
