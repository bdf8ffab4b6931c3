#pragma once
// The names a user may type for a game, a folder or a restore target, and what the one
// check makes of each: refused with its own message, or the folder name it becomes.
// Every dialog that takes such a name runs the same table.
#include <string>
#include <vector>

#include "util/safe_file_name.h"

namespace typed_name_cases
{
struct TYPED_NAME_CASE
{
    std::string what;
    std::string name;
    // Empty: refused with `message`.
    std::string folder;
    std::string message;
};

inline const std::vector<TYPED_NAME_CASE>& cases()
{
    static const std::vector<TYPED_NAME_CASE> table = {
        {"empty", "", "", "Please enter a name."},
        {"dot", ".", "", "A name cannot be \".\" or \"..\"."},
        {"dot dot", "..", "", "A name cannot be \".\" or \"..\"."},
        {"hidden", ".hidden", "", "A name must not begin with \".\"."},
        {"slash", "a/b", "", "A name must not contain \"/\" or \"\\\"."},
        {"backslash", "a\\b", "", "A name must not contain \"/\" or \"\\\"."},
        {"tab", "a\tb", "", "A name must not contain control characters such as tabs or line breaks."},
        {"NUL", std::string("a\0b", 3), "",
         "A name must not contain control characters such as tabs or line breaks."},
        {"300 characters", std::string(300, 'x'), "", "This name is too long. Please enter a shorter name."},
        {"colon", "a:b", "a_b.lg", ""},
        {"umlaut", "\xC3\x9Cmlaut", "\xC3\x9Cmlaut.lg", ""},
        {"own extension", "x.lg", "x.lg", ""},
    };
    return table;
}
} // namespace typed_name_cases
