#include "gui/app/table_storage.h"

namespace table_storage_impl
{
// A list's name becomes a file name inside the folder only as one plain component.
std::string file_name(const char* name)
{
    if (name == nullptr || name[0] == '\0' || name[0] == '.')
        return std::string();
    for (const char* c = name; *c != '\0'; ++c)
        if (*c == '/')
            return std::string();
    return name;
}
} // namespace table_storage_impl

TABLE_STORAGE TABLE_STORAGE::files(const FOLDER* folder, const char* state, const char* views,
                                   const char* filters)
{
    TABLE_STORAGE s;
    if (folder != nullptr)
        s.folder = *folder;
    s.state_name = table_storage_impl::file_name(state);
    s.views_name = table_storage_impl::file_name(views);
    s.filters_name = table_storage_impl::file_name(filters);
    return s;
}

TABLE_STORAGE TABLE_STORAGE::devices(MESSAGE* state, MESSAGE* views, MESSAGE* filters)
{
    TABLE_STORAGE s;
    s.state_device = state;
    s.views_device = views;
    s.filters_device = filters;
    return s;
}

TABLE_STORAGE TABLE_STORAGE::in_tables_folder(const char* state, const char* views, const char* filters)
{
    FOLDER folder;
    if (!get_tables_folder(&folder))
        return TABLE_STORAGE();
    return files(&folder, state, views, filters);
}

bool TABLE_STORAGE::shares_views_with(const TABLE_STORAGE& other) const
{
    if (views_device != nullptr && views_device == other.views_device)
        return true;
    return !views_name.empty() && views_name == other.views_name && folder.is_same_folder(other.folder);
}

bool TABLE_STORAGE::shares_filters_with(const TABLE_STORAGE& other) const
{
    if (filters_device != nullptr && filters_device == other.filters_device)
        return true;
    return !filters_name.empty() && filters_name == other.filters_name && folder.is_same_folder(other.folder);
}

bool get_tables_folder(FOLDER* folder)
{
    // The stored-expression form refuses an unregistered variable instead of stopping
    // the program, so a table built before the paths are known simply stores nothing.
    FOLDER f;
    if (folder == nullptr || !f.set_from_stored_expression("$MYCUSTDATA") || !f.enter("tables", true))
        return false;
    *folder = f;
    return true;
}
