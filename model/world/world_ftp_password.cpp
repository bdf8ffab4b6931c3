// The FTP password of an online league is a secret of the user, not of the game: it is
// never written into world.dat (which travels between managers and into backups) but
// kept in a private settings file of the user, readable by the user alone.
#include <cstdio>
#include <string>

#include <sodium.h>

#include "code/config_file.h"
#include "model/world/world.h"
#include "platform/folder.h"

namespace world_ftp_password_impl
{
constexpr const char* private_folder_name = "private";
constexpr const char* password_file_name = "ftp_passwords";
constexpr const char* member_copies_file_name = "member_copies";
constexpr uint32_t private_folder_mode = 0700;
constexpr uint32_t password_file_mode = 0600;

// The user's private settings folder ($USERDATA/config/private, mode 0700), created
// when missing; false when it cannot be reached.
bool open_private_folder(FOLDER& folder)
{
    if (!folder.set_from_path("$USERDATA/config", true, nullptr, true))
        return false;
    if (!folder.enter(private_folder_name, true))
        return false;
    FOLDER parent(folder);
    if (!parent.go_to_parent() || !parent.set_file_mode(private_folder_name, private_folder_mode))
        return false;
    return true;
}

// One entry per FTP account.
void make_account_key(const WORLD& world, char* key, size_t size)
{
    std::snprintf(key, size, "%s@%s", world.ftp_user.c_str(), world.ftp_host.c_str());
}
} // namespace world_ftp_password_impl

bool WORLD::save_ftp_password() const
{
    using namespace world_ftp_password_impl;
    FOLDER folder;
    if (!open_private_folder(folder))
        return false;
    char key[CONFIG_KEY_LIMIT + 1];
    make_account_key(*this, key, sizeof(key));
    CONFIG_FILE file;
    file.init(password_file_name, false);
    bool ok = file.set_value(folder, key, ftp_password.c_str());
    // Written or not, the file (which may hold other accounts) stays the user's alone.
    bool private_mode = !file.exists(folder) || folder.set_file_mode(password_file_name, password_file_mode);
    return ok && private_mode;
}

bool WORLD::load_ftp_password()
{
    using namespace world_ftp_password_impl;
    FOLDER folder;
    if (!open_private_folder(folder))
        return false;
    char key[CONFIG_KEY_LIMIT + 1];
    make_account_key(*this, key, sizeof(key));
    CONFIG_FILE file;
    file.init(password_file_name, false);
    if (!file.exists(folder))
        return false;
    char value[CONFIG_VALUE_LIMIT + 1] = {};
    if (!file.get_value(folder, key, value))
        return false;
    ftp_password = value;
    return true;
}

void WORLD::settle_ftp_password()
{
    if (ftp_host.length() == 0 && ftp_user.length() == 0 && ftp_password.length() == 0)
        return;
    // A password read from an old world.dat moves to the private file once (the next
    // save writes the field empty); one already stored there for the account was set
    // later, so it wins over the old file's.
    const KWEL_STRING from_file = ftp_password;
    if (load_ftp_password())
        return;
    ftp_password = from_file;
    if (ftp_password.length() > 0)
        save_ftp_password();
}

namespace world_ftp_password_impl
{
// A game is named by its folder and by its league's world (the key text the league's
// files carry from the master), so that a new game under an old name is not taken for
// the copy that once had it. The key text itself stays out of the file.
std::string member_copy_key(const char* game_name, const KWEL_STRING& key_text)
{
    unsigned char digest[8];
    crypto_generichash(digest, sizeof digest, reinterpret_cast<const unsigned char*>(key_text.c_str()),
                       key_text.length(), nullptr, 0);
    std::string key = std::string(game_name) + "@";
    static constexpr char hex[] = "0123456789abcdef";
    for (unsigned char b : digest)
    {
        key += hex[b >> 4];
        key += hex[b & 15];
    }
    return key;
}
} // namespace world_ftp_password_impl

bool WORLD::save_member_copy_mark(const char* game_name) const
{
    using namespace world_ftp_password_impl;
    FOLDER folder;
    if (game_name == nullptr || *game_name == '\0' || !open_private_folder(folder))
        return false;
    CONFIG_FILE file;
    file.init(member_copies_file_name, false);
    const bool ok = file.set_value(folder, member_copy_key(game_name, key_text).c_str(), "1");
    const bool private_mode = !file.exists(folder) || folder.set_file_mode(member_copies_file_name, password_file_mode);
    return ok && private_mode;
}

bool WORLD::load_member_copy_mark(const char* game_name) const
{
    using namespace world_ftp_password_impl;
    FOLDER folder;
    if (game_name == nullptr || *game_name == '\0' || !open_private_folder(folder))
        return false;
    CONFIG_FILE file;
    file.init(member_copies_file_name, false);
    if (!file.exists(folder))
        return false;
    char value[CONFIG_VALUE_LIMIT + 1] = {};
    return file.get_value(folder, member_copy_key(game_name, key_text).c_str(), value) && value[0] == '1';
}
