#pragma once
// The links of a written site's pages that name no file, resolved as a browser reads
// them.
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "tests/common/test_files.h"

namespace site_links
{
// Each as "page -> target", the page under root.
inline std::vector<std::string> broken_links(const std::string& root)
{
    std::vector<std::string> broken;
    const std::regex address("(?:href|src)=\"([^\"#?]*)[^\"]*\"");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
    {
        if (!entry.is_regular_file() || entry.path().extension() != ".html")
            continue;
        const std::string page = kwel_test::read_file(entry.path().string());
        for (std::sregex_iterator at(page.begin(), page.end(), address), end; at != end; ++at)
        {
            std::string target = (*at)[1].str();
            if (target.empty() || target.find(':') != std::string::npos)
                continue;
            // A name with a space or a sign in it is written percent-encoded.
            for (size_t percent = target.find('%');
                 percent != std::string::npos && percent + 2 < target.size();
                 percent = target.find('%', percent + 1))
                target.replace(percent, 3, 1,
                               static_cast<char>(std::stoi(target.substr(percent + 1, 2), nullptr, 16)));
            // The kept box scores are stored compressed, which the program's browser reads.
            if (!std::filesystem::exists(entry.path().parent_path() / target) &&
                !std::filesystem::exists(entry.path().parent_path() / (target + ".gz")))
                broken.push_back(entry.path().string().substr(root.size()) + " -> " + target);
        }
    }
    return broken;
}
} // namespace site_links
