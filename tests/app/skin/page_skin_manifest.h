#pragma once
// The checked-in list of the skin names the main pages, the tables, the panels and
// the game screen ask for (page_skin_manifest.txt beside this file).
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/test_support.h"

namespace kwel_test
{
struct MANIFEST_ENTRY
{
    bool authored = false; // came with the pages (else checked: in the skin before them)
    std::string kind;      // style, picture, constant or colour
    std::string name;
    int width = -1; // pictures: the size the page draws it at; -1 when scaled
    int height = -1;
};

inline std::vector<MANIFEST_ENTRY> read_page_skin_manifest()
{
    std::vector<MANIFEST_ENTRY> entries;
    std::ifstream in(source_folder() + "/tests/app/skin/page_skin_manifest.txt");
    std::string line;
    while (std::getline(in, line))
    {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream words(line);
        std::string origin, width, height;
        MANIFEST_ENTRY entry;
        words >> origin >> entry.kind >> entry.name >> width >> height;
        entry.authored = origin == "authored";
        if (!width.empty() && width != "-")
            entry.width = std::stoi(width);
        if (!height.empty() && height != "-")
            entry.height = std::stoi(height);
        entries.push_back(entry);
    }
    return entries;
}
} // namespace kwel_test
