/*
 * Derives an add-on archive's extension, base name and gzip flag from its file name, ignoring
 * case: "Pack.tar.gz" gives "gz", "Pack" and true, while "Pack.zip" leaves the base name empty.
 */
#include "net/addons/addon_file.h"

#include <strings.h>

void ADDON_FILE::set_archive_kind()
{
    base_name.clear();
    compressed = false;
    const size_t dot = name.rfind('.');
    extension = dot == std::string::npos ? "" : name.substr(dot + 1);
    if (name.size() > 7 && strcasecmp(name.c_str() + name.size() - 7, ".tar.gz") == 0)
    {
        base_name = name.substr(0, name.size() - 7);
        compressed = true;
    }
    else if (strcasecmp(extension.c_str(), "tar") == 0 || strcasecmp(extension.c_str(), "tgz") == 0)
    {
        base_name = name.substr(0, name.size() - 4);
        compressed = strcasecmp(extension.c_str(), "tgz") == 0;
    }
}
