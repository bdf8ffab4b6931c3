/*
 * Turns names into file and folder names in two ways: one repairs whatever it is given, the other
 * refuses a bad typed name with a message for the user. make_typed_folder_name joins them,
 * checking first, then repairing what the check lets through, and last adding the extension. The
 * check looks at the untouched name, so a refusal speaks of what the user typed.
 */
#include "util/safe_file_name.h"

#include "util/file_operations.h"

#include <strings.h>

#include <cstring>
#include <string>

KWEL_STRING make_safe_file_name(const char* name)
{
    // A C text ends at its first NUL, so no NUL can reach the result.
    KWEL_STRING safe(name != nullptr && name[0] != '\0' ? name : "_");
    escape_file_name(safe);
    char* text = safe.get_buffer();
    if (text == nullptr)
        return KWEL_STRING("_");
    // The cast keeps UTF-8 text whole: where char is signed, bytes from 0x80 up would be negative
    // and count as control characters.
    for (char* c = text; *c; ++c)
        if (static_cast<unsigned char>(*c) < 0x20 || *c == 0x7f)
            *c = '_';
    if (text[0] == '.')
        text[0] = '_';
    return safe;
}

const char* check_typed_file_name(std::string_view name)
{
    // Must stay first, since front() below needs at least one character.
    if (name.empty())
        return "Please enter a name.";
    if (name.find_first_of("/\\") != std::string_view::npos)
        return "A name must not contain \"/\" or \"\\\".";
    if (name == "." || name == "..")
        return "A name cannot be \".\" or \"..\".";
    if (name.front() == '.')
        return "A name must not begin with \".\".";
    for (const char c : name)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            return "A name must not contain control characters such as tabs or line breaks.";
    // Counts bytes, not letters: 200 pass, 201 are refused.
    if (name.size() > TYPED_FILE_NAME_LIMIT)
        return "This name is too long. Please enter a shorter name.";
    return nullptr;
}

bool make_typed_folder_name(std::string_view name, const char* extension, KWEL_STRING* folder_name,
                            const char** problem)
{
    const char* refusal = check_typed_file_name(name);
    if (problem != nullptr)
        *problem = refusal;
    if (refusal != nullptr)
        return false;
    // The check refused every NUL, so the view is one C text.
    const std::string text(name);
    KWEL_STRING safe = make_safe_file_name(text.c_str());
    const size_t ext_length = extension != nullptr ? std::strlen(extension) : 0;
    // Compares only the tail, ignoring case: for "x.LG" and ".lg" it starts at offset 4 - 3 = 1
    // and matches, so nothing is appended.
    const bool has_extension =
        ext_length > 0 && text.size() > ext_length &&
        strncasecmp(text.c_str() + text.size() - ext_length, extension, ext_length) == 0;
    if (ext_length > 0 && !has_extension)
        safe.append(extension);
    if (folder_name != nullptr)
        *folder_name = safe;
    return true;
}
