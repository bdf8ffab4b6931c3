/*
 * Passes a text only when a scan up to its terminator meets no refused byte; the first one found
 * ends it.
 */
#include "util/name_text.h"

const char* get_refused_name_text_message()
{
    return "Names may not contain the characters < and > or control characters. The name was not changed.";
}

bool is_acceptable_name_text(const char* text)
{
    if (text == nullptr)
        return false;
    // Read as unsigned, bytes of 128 and above pass; as negative signed values they would fall
    // below 32 and be refused.
    for (const auto* c = reinterpret_cast<const unsigned char*>(text); *c != 0; ++c)
        if (*c < 32 || *c == 127 || *c == '<' || *c == '>')
            return false;
    return true;
}
