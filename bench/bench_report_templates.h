#pragma once
// The shipped report templates copied into a benchmark's data folder (its
// $MYCUSTDATA/templates). KWEL_SOURCE_DIR names the sources; else the path this file was
// compiled under is taken (relative to the build folder when the build used relative
// paths).
#include <cstdlib>
#include <filesystem>
#include <string>

inline void install_bench_report_templates(const std::string& root)
{
    const char* source = std::getenv("KWEL_SOURCE_DIR");
    const std::filesystem::path shipped =
        (source ? std::filesystem::path(source) : std::filesystem::path(KWEL_SOURCE_DIR)) /
        "data/templates";
    std::filesystem::create_directories(root + "/data/templates");
    for (const auto& entry : std::filesystem::directory_iterator(shipped))
        if (entry.is_regular_file()) // the site's images and script folders are not templates
            std::filesystem::copy_file(entry.path(), root + "/data/templates/" + entry.path().filename().string(),
                                       std::filesystem::copy_options::overwrite_existing);
}
