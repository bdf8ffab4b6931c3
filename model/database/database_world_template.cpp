// Writing a world template: the game's world, teams, players, coaches, parks, climates,
// name pool and scouting sets in one file that new games can start from.
//
// The file is encoded in memory and then written to a name created exclusively, so an
// existing template (or one another program creates at the same moment) is never
// overwritten, and a write that fails leaves no half file behind. A template is handed
// to other people: the commissioner password and the online league's secrets of the
// world are left out of it (the saved game keeps them).
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>

#include "model/database/database.h"
#include "model/database/person_name.h"
#include "model/database/record_buffer_device.h"
#include "model/database/scouting_set.h"
#include "model/database/weather.h"
#include "model/people/coach.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/park.h"
#include "model/world/world.h"
#include "platform/app_hooks.h"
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

// Writes the bytes to a file that must not exist yet; the file is synced before it
// counts as written, and removed when anything fails.
bool write_new_file(const std::string& path, const uint8_t* data, int32_t size)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    bool ok = true;
    int64_t done = 0;
    while (ok && done < size)
    {
        const ssize_t n = ::write(fd, data + done, static_cast<size_t>(size - done));
        if (n < 0 && errno == EINTR)
            continue;
        ok = n > 0;
        if (ok)
            done += n;
    }
    ok = ok && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (!ok)
        ::unlink(path.c_str());
    return ok;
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
    // A template is never overwritten (the exclusive create below guards the same).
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

    RECORD_BUFFER_DEVICE device;
    bool ok = device.write_byte(0) && device.write_long(static_cast<uint32_t>(template_format_mark));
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
         write_list<SCOUTING_SET>(device, scouting_sets);
    if (!ok || device.has_failed())
        return false;
    return write_new_file(path, device.get_data(), device.get_size());
}
