/*
 * Strips the links to player and club pages that the held folder listings lack, either from a
 * whole page text or from one filled template on its way to a file. Without a held listing both
 * entries leave each link as it is. A block whose work buffer names neither section takes the
 * engine's ordinary append, so the search and the write by hand are spent on blocks that can need
 * them.
 */
#include "reports/history/history_site_links.h"

#include <cstring>

#include "platform/data_file.h"
#include "platform/file_presence.h"
#include "text/templates_engine.h"
#include "util/file_operations.h"
#include "util/open_game.h"

namespace history_site_links_impl
{
struct OTHER_SECTION
{
    const char* href; // as the section's templates write it
    OPEN_GAME_FOLDER folder;
};

constexpr OTHER_SECTION SECTIONS[] = {
    {"href=\"../players/", OPEN_GAME_FOLDER_HTML_PLAYERS},
    {"href=\"../teams/", OPEN_GAME_FOLDER_HTML_TEAMS},
};

bool names_other_section(const char* text)
{
    for (const OTHER_SECTION& section : SECTIONS)
        if (std::strstr(text, section.href) != nullptr)
            return true;
    return false;
}

// Drops the links of one section whose file its folder lacks; the text between the
// tags stays.
void drop_missing(std::string& html, const OTHER_SECTION& section)
{
    const FOLDER* folder = get_open_game_folder(section.folder);
    if (folder == nullptr)
        return;
    const size_t prefix = std::strlen(section.href);
    size_t at = html.find(section.href);
    while (at != std::string::npos)
    {
        const size_t name_at = at + prefix;
        const size_t quote = html.find('"', name_at);
        // The search back for "<a" also stops at tags such as "<abbr", hence the later
        // three-character test. A ">" between that start and the href means the tag had already
        // closed, so the href belongs to some other tag.
        const size_t open = html.rfind("<a", at);
        const size_t tag_end = quote == std::string::npos ? quote : html.find('>', quote);
        const size_t close = tag_end == std::string::npos ? tag_end : html.find("</a>", tag_end);
        // Only a whole anchor of our own writing is touched.
        if (close == std::string::npos || open == std::string::npos || html.compare(open, 3, "<a ") != 0 ||
            html.find('>', open) < at)
        {
            at = html.find(section.href, name_at);
            continue;
        }
        std::string name = html.substr(name_at, quote - name_at);
        // The folder is asked for the bare file: "player_7.html#bat" is looked up as
        // "player_7.html". A name without either mark stays whole, since npos as a length takes
        // everything.
        name = name.substr(0, name.find_first_of("#?"));
        if (name.empty() || name.find('/') != std::string::npos || does_file_exist(name.c_str(), *folder))
        {
            at = html.find(section.href, name_at);
            continue;
        }
        // The closing tag goes first because it lies further on: erasing it leaves open and
        // tag_end valid for the second erase. The search then resumes at open, where the link's
        // text now begins.
        html.erase(close, 4);
        html.erase(open, tag_end + 1 - open);
        at = html.find(section.href, open);
    }
}
} // namespace history_site_links_impl

void drop_history_links_off_site(std::string& html)
{
    using namespace history_site_links_impl;
    if (!is_file_presence_held())
        return;
    for (const OTHER_SECTION& section : SECTIONS)
        drop_missing(html, section);
}

bool append_history_block(TEMPLATES_ENGINE* engine, DATA_FILE* file)
{
    using namespace history_site_links_impl;
    if (engine == nullptr || file == nullptr)
        return false;
    if (!is_file_presence_held() || !names_other_section(engine->get_work_buffer()))
        return engine->append_buffer_to_file(file);
    std::string bytes = engine->get_target_bytes();
    drop_history_links_off_site(bytes);
    if (bytes.empty())
        return true;
    file->set_position(0, true);
    const auto length = static_cast<int32_t>(bytes.size());
    return file->write(bytes.data(), length) == length;
}
