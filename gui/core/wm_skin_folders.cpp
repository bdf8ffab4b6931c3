// The $APPDATA rule for folders named by skins.
#include "gui/core/wm_skin_folders.h"

#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/folder.h"

namespace
{
std::string real_path(const char* path)
{
    char resolved[PATH_MAX];
    // realpath fails for a path that does not exist; the empty result makes is_inside_app_data
    // answer false.
    if (!realpath(path, resolved))
        return std::string();
    return resolved;
}
} // namespace

bool is_inside_app_data(const FOLDER& folder)
{
    FOLDER root;
    if (!root.set("$APPDATA"))
        return false;
    const std::string base = real_path(root.path_text());
    const std::string path = real_path(folder.path_text());
    if (base.empty() || path.empty())
        return false;
    if (path == base)
        return true;
    // The root already ends in its slash, so the test below would look one byte too far.
    if (base == "/")
        return true;
    // The byte after the prefix must be a slash: with base /data/app, /data/app/skins passes but
    // /data/app2 does not.
    return path.size() > base.size() && path.compare(0, base.size(), base) == 0 && path[base.size()] == '/';
}

bool resolve_skin_folder(const char* expression, FOLDER* out)
{
    if (!expression || !*expression || !out)
        return false;
    // A local folder takes the expression, so out stays untouched on refusal.
    FOLDER folder;
    if (!folder.set_from_stored_expression(expression))
        return false;
    // A folder that no longer exists lands at $APP, which lies outside $APPDATA.
    if (!is_inside_app_data(folder))
        return false;
    *out = folder;
    return true;
}
