#include "gui/app/strip_tags.h"

#include <cstring>

char* strip_tags(char* text)
{
    if (text == nullptr)
        return nullptr;
    // One pass with separate read and write positions: the text never grows, so the
    // writer never overtakes the reader.
    const char* in = text;
    char* out = text;
    while (*in != '\0')
    {
        if (*in != '<')
        {
            *out++ = *in++;
            continue;
        }
        const char* colon = std::strchr(in + 1, ':');
        const char* hash = colon != nullptr ? std::strchr(colon + 1, '#') : nullptr;
        const char* close = hash != nullptr ? std::strchr(hash + 1, '>') : nullptr;
        if (close == nullptr)
            break; // an incomplete tag: the text ends at its "<"
        // The NAME is kept as it stands; it is not scanned again for tags.
        const size_t name_length = static_cast<size_t>(colon - (in + 1));
        std::memmove(out, in + 1, name_length);
        out += name_length;
        in = close + 1;
    }
    *out = '\0';
    return text;
}
