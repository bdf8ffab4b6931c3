#pragma once
// The one way a name typed by a user or read from an exchanged file becomes a file or
// folder name: every character that is unsafe in file names becomes "_" (the set of
// escape_file_name, plus control characters), a leading "." becomes "_" so the name is
// neither hidden nor "." or "..", and an empty name becomes "_". The result never
// holds "/" and can never step out of the folder it is used in.
#include "platform/kwel_string.h"

KWEL_STRING make_safe_file_name(const char* name);

#include <cstddef>
#include <string_view>

// The longest name, in bytes, a user may type for a game or folder: the folder name
// gets its extension and a restore builds a staging folder beside it, all within the
// file system's 255 bytes.
constexpr size_t TYPED_FILE_NAME_LIMIT = 200;

// The one check of a name typed for a game, a folder or a restore target: null when it
// may become a folder name, else the message that tells the user what is wrong (empty,
// "/" or "\", "." or "..", a leading ".", a NUL or any other control character, too
// long). The whole view is checked, so a NUL inside it is seen.
const char* check_typed_file_name(std::string_view name);
// A typed name that passed the check as the folder name it stands for: made safe by
// make_safe_file_name, with the extension (".lg") appended unless the name already
// ends in it in any letter case, so "x.lg" keeps one. False, with the check's message
// in problem (when given), for a refused name; folder_name is then untouched.
bool make_typed_folder_name(std::string_view name, const char* extension, KWEL_STRING* folder_name,
                            const char** problem);
