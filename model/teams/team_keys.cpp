/*
 * Keeps team keys and login hashes as text settings in a private folder, and signs and checks team
 * file bytes with those keys. Each entry is found by a digest of the league file name plus a kind
 * and an id, so saving and reading must pass the same name and id. Keys travel as hex text and are
 * parsed to raw bytes before use. Signing and checking share one MAC routine over the whole file
 * with the signature region zeroed, which is what makes their results comparable.
 */
#include "model/teams/team_keys.h"

#include <cstdio>
#include <cstring>

#include <sodium.h>

#include "code/config_file.h"
#include "platform/folder.h"

namespace team_keys_impl
{
constexpr const char* PRIVATE_FOLDER = "private";
constexpr const char* COMMISSIONER_KEYS_FILE = "team_keys";
constexpr const char* OWN_KEYS_FILE = "own_team_keys";
constexpr const char* OWN_LOGINS_FILE = "own_logins";
constexpr uint32_t FOLDER_MODE = 0700;
constexpr uint32_t FILE_MODE = 0600;

bool open_private_folder(FOLDER& folder)
{
    if (!folder.set_from_path("$USERDATA/config", true, nullptr, true) || !folder.enter(PRIVATE_FOLDER, true))
        return false;
    // The mode is set by name from the folder above, so a copy steps up while the caller's folder
    // stays inside the private one. This runs on every opening, so an existing folder gets the
    // mode again too.
    FOLDER parent(folder);
    return parent.go_to_parent() && parent.set_file_mode(PRIVATE_FOLDER, FOLDER_MODE);
}

std::string to_hex(const uint8_t* bytes, size_t count)
{
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    for (size_t i = 0; i < count; ++i)
    {
        // High half first, always two digits a byte: 0xAF becomes "af" and 0x05 becomes "05".
        text += digits[bytes[i] >> 4];
        text += digits[bytes[i] & 15];
    }
    return text;
}

// League file names are typed by users: the entry is named by a digest of it, so no
// character of the name can reach the settings file's syntax.
std::string entry_name(const char* league_file_name, const char* kind, int32_t id)
{
    const char* name = league_file_name != nullptr ? league_file_name : "";
    // Twelve bytes make 24 hex digits, so team 7 gets those digits followed by "_team7". A null
    // name gives the same entry as an empty one.
    uint8_t digest[12];
    crypto_generichash(digest, sizeof digest, reinterpret_cast<const unsigned char*>(name), std::strlen(name),
                       nullptr, 0);
    return to_hex(digest, sizeof digest) + "_" + kind + std::to_string(id);
}

bool region_fits(size_t size, int64_t from_end)
{
    // The lower bound is tested first, so a negative distance never reaches the unsigned cast.
    // Passing both tests means size minus from_end cannot underflow and the whole region lies
    // inside the bytes.
    return from_end >= TEAM_FILE_SIGNATURE_BYTES && static_cast<uint64_t>(from_end) <= size;
}

void compute_mac(const std::string& bytes, size_t at, const uint8_t key[TEAM_KEY_BYTES],
                 uint8_t mac[crypto_auth_hmacsha256_BYTES])
{
    // The region holds old content when signing and the finished signature when checking; zeroing
    // it gives both the same input. Working on a copy leaves the caller's bytes, including the
    // signature still to be compared, untouched.
    std::string copy = bytes;
    std::memset(copy.data() + at, 0, TEAM_FILE_SIGNATURE_BYTES);
    crypto_auth_hmacsha256_state state;
    crypto_auth_hmacsha256_init(&state, key, TEAM_KEY_BYTES);
    crypto_auth_hmacsha256_update(&state, reinterpret_cast<const unsigned char*>(copy.data()), copy.size());
    crypto_auth_hmacsha256_final(&state, mac);
    sodium_memzero(&state, sizeof state);
}
} // namespace team_keys_impl

namespace tki = team_keys_impl;

bool read_private_setting(const char* file_name, const char* key, std::string* value)
{
    FOLDER folder;
    if (file_name == nullptr || key == nullptr || value == nullptr || !tki::open_private_folder(folder))
        return false;
    CONFIG_FILE file;
    file.init(file_name, false);
    if (!file.exists(folder))
        return false;
    char text[CONFIG_VALUE_LIMIT + 1] = {};
    // An empty value counts as no entry, so storing empty text is how a setting is cleared. On
    // failure the caller's string is left as it was.
    if (!file.get_value(folder, key, text) || text[0] == '\0')
        return false;
    *value = text;
    sodium_memzero(text, sizeof text);
    return true;
}

bool write_private_setting(const char* file_name, const char* key, const char* value)
{
    FOLDER folder;
    if (file_name == nullptr || key == nullptr || value == nullptr || !tki::open_private_folder(folder))
        return false;
    CONFIG_FILE file;
    file.init(file_name, false);
    const bool ok = file.set_value(folder, key, value);
    // Written or not, the file (which holds other entries too) stays the user's alone.
    const bool private_mode = !file.exists(folder) || folder.set_file_mode(file_name, tki::FILE_MODE);
    // False can also mean that the value was written but the file mode could not be set.
    return ok && private_mode;
}

std::string get_team_key_entry(const char* league_file_name, int32_t team_id)
{
    return tki::entry_name(league_file_name, "team", team_id);
}

bool parse_team_key(const std::string& text, uint8_t key[TEAM_KEY_BYTES])
{
    if (text.size() != static_cast<size_t>(TEAM_KEY_TEXT_LENGTH))
        return false;
    size_t used = 0;
    // With no ignore list and no end pointer, sodium_hex2bin fails on a non-hex character instead
    // of stopping there. The contents of key count only when this returns true.
    return sodium_hex2bin(key, TEAM_KEY_BYTES, text.c_str(), text.size(), nullptr, &used, nullptr) == 0 &&
           used == static_cast<size_t>(TEAM_KEY_BYTES);
}

bool read_commissioner_team_key(const char* league_file_name, int32_t team_id, std::string* key_text)
{
    uint8_t bytes[TEAM_KEY_BYTES];
    std::string text;
    // The parsed bytes serve only to validate the entry; the caller receives the stored text.
    if (!read_private_setting(tki::COMMISSIONER_KEYS_FILE, get_team_key_entry(league_file_name, team_id).c_str(),
                              &text) ||
        !parse_team_key(text, bytes))
        return false;
    *key_text = text;
    return true;
}

bool get_or_make_team_key(const char* league_file_name, int32_t team_id, std::string* key_text)
{
    // A stored key is returned first, so repeated calls keep handing out the same one.
    if (read_commissioner_team_key(league_file_name, team_id, key_text))
        return true;
    // sodium_init returns 1 when the library is already set up, so only a negative result is a
    // failure.
    if (sodium_init() < 0)
        return false;
    uint8_t bytes[TEAM_KEY_BYTES];
    randombytes_buf(bytes, sizeof bytes);
    const std::string text = tki::to_hex(bytes, sizeof bytes);
    sodium_memzero(bytes, sizeof bytes);
    // The key is handed out only once it is stored; otherwise a later call would make a different
    // one.
    if (!write_private_setting(tki::COMMISSIONER_KEYS_FILE, get_team_key_entry(league_file_name, team_id).c_str(),
                               text.c_str()))
        return false;
    *key_text = text;
    return true;
}

bool save_own_team_key(const char* league_file_name, int32_t team_id, const char* key_text)
{
    const std::string text = key_text != nullptr ? key_text : "";
    uint8_t bytes[TEAM_KEY_BYTES];
    // Empty or null text skips the parse and clears the own key, as readers treat an empty entry
    // as none.
    if (!text.empty() && !parse_team_key(text, bytes))
        return false;
    return write_private_setting(tki::OWN_KEYS_FILE, get_team_key_entry(league_file_name, team_id).c_str(),
                                 text.c_str());
}

bool read_own_team_key(const char* league_file_name, int32_t team_id, std::string* key_text)
{
    uint8_t bytes[TEAM_KEY_BYTES];
    std::string text;
    if (!read_private_setting(tki::OWN_KEYS_FILE, get_team_key_entry(league_file_name, team_id).c_str(), &text) ||
        !parse_team_key(text, bytes))
        return false;
    *key_text = text;
    return true;
}

bool sign_team_file_bytes(std::string& bytes, int64_t from_end, const uint8_t key[TEAM_KEY_BYTES])
{
    if (!tki::region_fits(bytes.size(), from_end))
        return false;
    const size_t at = bytes.size() - static_cast<size_t>(from_end);
    uint8_t mac[crypto_auth_hmacsha256_BYTES];
    // Computed before the region is filled. The version byte goes first and the MAC right after
    // it: with 1000 bytes and from_end 200, they start at 800 and 801.
    tki::compute_mac(bytes, at, key, mac);
    bytes[at] = static_cast<char>(TEAM_FILE_SIGNATURE_VERSION);
    std::memcpy(bytes.data() + at + 1, mac, sizeof mac);
    return true;
}

bool check_team_file_signature(const std::string& bytes, int64_t from_end, const uint8_t key[TEAM_KEY_BYTES])
{
    if (!tki::region_fits(bytes.size(), from_end))
        return false;
    const size_t at = bytes.size() - static_cast<size_t>(from_end);
    if (static_cast<uint8_t>(bytes[at]) != TEAM_FILE_SIGNATURE_VERSION)
        return false;
    uint8_t mac[crypto_auth_hmacsha256_BYTES];
    tki::compute_mac(bytes, at, key, mac);
    // Compares all 32 bytes in constant time, so the timing does not show how many matched.
    return crypto_verify_32(mac, reinterpret_cast<const unsigned char*>(bytes.data() + at + 1)) == 0;
}

bool save_own_login_hash(const char* league_file_name, int32_t manager_id, const char* hash)
{
    // A null hash is stored as empty text, which read_own_login_hash reports as no entry.
    return write_private_setting(tki::OWN_LOGINS_FILE, tki::entry_name(league_file_name, "manager", manager_id).c_str(),
                                 hash != nullptr ? hash : "");
}

bool read_own_login_hash(const char* league_file_name, int32_t manager_id, std::string* hash)
{
    return read_private_setting(tki::OWN_LOGINS_FILE, tki::entry_name(league_file_name, "manager", manager_id).c_str(),
                                hash);
}
