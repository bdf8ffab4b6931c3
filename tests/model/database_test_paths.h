#pragma once
// The path variables a DATABASE positions its folders on, pointed at fresh folders:
// $MYBASEDATA with a "stats" folder and an empty $MYCUSTDATA.
#include <string>

#include "platform/folder.h"
#include "tests/common/test_support.h"

namespace database_test_paths
{
struct DATABASE_TEST_PATHS
{
    std::string base;
    std::string custom;
};

inline FOLDER folder_at_path(const std::string& path)
{
    FOLDER folder;
    folder.set_from_absolute_path(path.c_str());
    return folder;
}

inline DATABASE_TEST_PATHS register_database_test_paths()
{
    DATABASE_TEST_PATHS paths;
    paths.base = kwel_test::make_temp_folder("dbbase");
    paths.custom = kwel_test::make_temp_folder("dbcust");
    FOLDER base = folder_at_path(paths.base);
    FOLDER stats = base;
    stats.enter("stats", true);
    set_path_variable("$MYBASEDATA", base);
    set_path_variable("$MYCUSTDATA", folder_at_path(paths.custom));
    return paths;
}

inline void remove_database_test_paths()
{
    remove_path_variable("$MYBASEDATA");
    remove_path_variable("$MYCUSTDATA");
}
} // namespace database_test_paths
