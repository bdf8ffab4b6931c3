// Writing a world template: the game's world, teams, players, coaches, parks, climates,
// name pool and scouting sets in one file that new games can start from.
//
// The records stream into a hidden temporary file of the templates folder (a template
// of a big world is tens of megabytes, which the game should not hold a second time
// while it saves), which is synced and then given the template's name only if no file
// holds that name, so an existing template (or one another program creates at the
// same moment) is never overwritten, and a write that fails leaves no half file behind
// under the name. A template is handed
// to other people: the commissioner password and the online league's secrets of the
// world are left out of it (the saved game keeps them).
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>

#include "model/database/database.h"
#include "model/database/person_name.h"
#include "model/database/scouting_set.h"
#include "model/database/weather.h"
#include "model/people/coach.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/park.h"
#include "model/world/world.h"
#include "platform/app_hooks.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "util/rating_scales.h"

namespace database_world_template_impl
{
constexpr int32_t template_format_mark = 2008;

// Blanks the world's secrets for as long as it lives and puts them back after.
class WORLD_SECRETS_BLANKED
{
  public:
    explicit WORLD_SECRETS_BLANKED(WORLD& world)
        : texts{&world.password, &world.key_text, &world.ftp_host, &world.ftp_user, &world.ftp_password}
    {
        for (int32_t i = 0; i < count; ++i)
        {
            saved[i] = *texts[i];
            *texts[i] = "";
        }
    }
    ~WORLD_SECRETS_BLANKED()
    {
        for (int32_t i = 0; i < count; ++i)
            *texts[i] = saved[i];
    }
    WORLD_SECRETS_BLANKED(const WORLD_SECRETS_BLANKED&) = delete;
    WORLD_SECRETS_BLANKED& operator=(const WORLD_SECRETS_BLANKED&) = delete;

  private:
    static constexpr int32_t count = 5;
    KWEL_STRING* texts[count];
    KWEL_STRING saved[count];
};

template <typename T> bool write_list(DATA_DEVICE& device, const PTRARRAY& list)
{
    if (!device.write_long(static_cast<uint32_t>(list.count)))
        return false;
    for (int32_t i = 0; i < list.count; ++i)
    {
        T* record = static_cast<T*>(list.items[i]);
        if (record == nullptr || !record->put_to_data_device(&device) || device.has_failed())
            return false;
    }
    return true;
}

// A new, empty hidden file of the folder, open for writing, whose path goes to *path;
// null when none could be made. Created exclusively with the mode a template always
// had (the user's umask applies), so the published template is as readable as before.
FILE* create_temporary(const std::string& folder, std::string* path, int* descriptor)
{
    for (int32_t attempt = 0; attempt < 100; ++attempt)
    {
        *path = folder + "/.template-" + std::to_string(::getpid()) + "-" + std::to_string(attempt);
        const int fd = ::open(path->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0)
        {
            if (errno == EEXIST)
                continue;
            return nullptr;
        }
        FILE* stream = ::fdopen(fd, "wb");
        if (stream == nullptr)
        {
            ::close(fd);
            ::unlink(path->c_str());
            return nullptr;
        }
        *descriptor = fd;
        return stream;
    }
    return nullptr;
}

// Gives the written file the template's name unless a file (or a link) already has it.
bool publish_without_replacing(const std::string& temporary, const std::string& path)
{
    if (::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // A file system without the no-replace rename: a second link fails just the same
    // when the name is taken.
    if (::link(temporary.c_str(), path.c_str()) != 0)
        return false;
    ::unlink(temporary.c_str());
    return true;
}
} // namespace database_world_template_impl

const char* DATABASE::check_template_name(const char* name)
{
    static const char* const refused =
        "A template name may hold only letters, digits, blanks, \"_\", \"-\" and \".\", may not begin with "
        "\".\" and may not hold \"..\".";
    if (name == nullptr || name[0] == 0)
        return "Please enter a name for the template.";
    if (name[0] == '.' || std::strstr(name, "..") != nullptr)
        return refused;
    for (const char* c = name; *c != 0; ++c)
    {
        const auto u = static_cast<unsigned char>(*c);
        const bool fits = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == ' ' ||
                          u == '_' || u == '-' || u == '.';
        if (!fits)
            return refused;
    }
    return nullptr;
}

bool DATABASE::save_world_template(KWEL_STRING& name)
{
    using namespace database_world_template_impl;
    const bool valid = check_template_name(name.c_str()) == nullptr;
    name.append(".wtp");
    if (!valid || world == nullptr)
        return false;
    FOLDER folder("$MYCUSTDATA");
    if (!folder.enter("world_templates", true))
        return false;
    const std::string path = std::string(folder.path_text()) + "/" + name.c_str();
    // A template is never overwritten (the no-replace rename below guards the same).
    if (::access(path.c_str(), F_OK) == 0)
        return false;

    // Retired players are summaries in memory; the template carries their full records,
    // and they stay loaded.
    for (int32_t i = 0; i < players.count; ++i)
    {
        auto* player = static_cast<PLAYER*>(players.items[i]);
        if (player != nullptr && player->retired && !player->records_loaded && player->retired_record_offset != 0 &&
            !load_retired_player(player))
            return false;
    }

    int descriptor = -1;
    std::string temporary;
    FILE* stream = create_temporary(folder.path_text(), &temporary, &descriptor);
    if (stream == nullptr)
        return false;
    // The file's first byte is the byte-order marker (0), as DATA_FILE writes it.
    DATA_FILE* file = new DATA_FILE();
    bool ok = file->open_stream(stream, DATA_FILE_CREATE, DATA_FILE_MARKER, false);
    DATA_DEVICE& device = *file;
    ok = ok && device.write_long(static_cast<uint32_t>(template_format_mark));
    {
        const WORLD_SECRETS_BLANKED blanked(*world);
        // Writing a world publishes its rating scales; the template of the game under
        // creation must not change how the open game shows its ratings.
        const RATING_DISPLAY_SETTINGS shown = rating_display_settings;
        ok = ok && world->put_to_data_device(&device) && !device.has_failed();
        rating_display_settings = shown;
    }
    ok = ok && write_list<TEAM>(device, teams) && write_list<PLAYER>(device, players) &&
         write_list<COACH>(device, coaches) && write_list<PARK>(device, parks) &&
         write_list<WEATHER>(device, weather) && write_list<PERSON_NAME>(device, names) &&
         write_list<SCOUTING_SET>(device, scouting_sets) && !device.has_failed();
    // Every byte on the disk before the name points at it.
    ok = ok && file->flush() && ::fsync(descriptor) == 0;
    ok = close_data_file(file) && ok;
    ok = ok && publish_without_replacing(temporary, path);
    if (!ok)
        ::unlink(temporary.c_str());
    return ok;
}
