#pragma once
// The links of a written site's pages that name no file, resolved as a browser reads
// them.
#include <chrono>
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

// The scores pages' day, month and year lists: each choice put in place of TOKEN, a day
// past the month's end read as its last day (as the page's script does), each as
// "page -> target" when no file answers.
inline std::vector<std::string> broken_list_choices(const std::string& root)
{
    std::vector<std::string> broken;
    const std::string jump = "onchange=\"kwel_scores_jump(this, '";
    const std::string value_mark = "value=\"";
    const std::regex dated("(.*_scores_)([0-9]{4})_([0-9]{2})_([0-9]{2})\\.html");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
    {
        if (!entry.is_regular_file() || entry.path().extension() != ".html")
            continue;
        const std::string page = kwel_test::read_file(entry.path().string());
        for (size_t at = page.find(jump); at != std::string::npos; at = page.find(jump, at + 1))
        {
            const size_t open = at + jump.size();
            const std::string pattern = page.substr(open, page.find('\'', open) - open);
            const size_t list_end = page.find("</select>", open);
            for (size_t value = page.find(value_mark, open); value < list_end;
                 value = page.find(value_mark, value + 1))
            {
                const size_t start = value + value_mark.size();
                std::string token = page.substr(start, page.find('"', start) - start);
                if (token.size() == 1)
                    token = "0" + token;
                std::string target = pattern;
                target.replace(target.find("TOKEN"), 5, token);
                std::smatch date;
                if (std::regex_match(target, date, dated))
                {
                    const std::chrono::year_month_day_last month_end{
                        std::chrono::year{std::stoi(date[2].str())},
                        std::chrono::month_day_last{std::chrono::month{
                            static_cast<unsigned>(std::stoi(date[3].str()))}}};
                    const unsigned last = static_cast<unsigned>(month_end.day());
                    if (static_cast<unsigned>(std::stoi(date[4].str())) > last)
                        target = date[1].str() + date[2].str() + "_" + date[3].str() + "_" +
                                 std::to_string(last) + ".html";
                }
                if (!std::filesystem::exists(entry.path().parent_path() / target))
                    broken.push_back(entry.path().string().substr(root.size()) + " -> " + target);
            }
        }
    }
    return broken;
}
} // namespace site_links
