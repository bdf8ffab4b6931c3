#pragma once
// Team keys of an online league: the commissioner makes one secret key per club a person
// runs and hands it to that club's manager; the manager's team files carry a keyed
// checksum (HMAC-SHA256) made with it, and the commissioner's import refuses a file of
// a keyed club that does not carry the right one. So a manager's FTP login alone cannot
// bring in a file in another club's name.
//
// The keys live in the user's private settings folder ($USERDATA/config/private, 0700),
// in files of mode 0600, never in the game's files: the commissioner's keys in
// "team_keys", the manager's own in "own_team_keys", each entry under the league file
// name and the team id. The same folder keeps the manager's own login (see
// save_own_login_hash).
#include <cstdint>
#include <string>

// 32 bytes as 64 lower-case hex characters.
constexpr int32_t TEAM_KEY_BYTES = 32;
constexpr int32_t TEAM_KEY_TEXT_LENGTH = 64;

// One entry of a private settings file: false when the folder cannot be reached, the
// file does not hold the key or cannot be written. The file keeps mode 0600.
bool read_private_setting(const char* file_name, const char* key, std::string* value);
bool write_private_setting(const char* file_name, const char* key, const char* value);

// The entry name of a club of a league.
std::string get_team_key_entry(const char* league_file_name, int32_t team_id);

// The commissioner's key of the club: the stored one, or a new one of 32 random bytes
// made and stored now. False (nothing stored) when it cannot be written.
bool get_or_make_team_key(const char* league_file_name, int32_t team_id, std::string* key_text);
// The commissioner's stored key; false when the club has none.
bool read_commissioner_team_key(const char* league_file_name, int32_t team_id, std::string* key_text);

// The manager's own key of his club, as he typed it (64 hex characters; an empty text
// removes it). False when the text is not a key or cannot be stored.
bool save_own_team_key(const char* league_file_name, int32_t team_id, const char* key_text);
bool read_own_team_key(const char* league_file_name, int32_t team_id, std::string* key_text);

// The 32 key bytes of a key text; false for anything but 64 hex characters.
bool parse_team_key(const std::string& text, uint8_t key[TEAM_KEY_BYTES]);

// Where a team file keeps its signature: a version byte (1) and the 32-byte checksum of
// the whole file computed with those 33 bytes zero, at the given distance from the
// file's end.
constexpr int32_t TEAM_FILE_SIGNATURE_BYTES = 33;
constexpr uint8_t TEAM_FILE_SIGNATURE_VERSION = 1;
// Signs the bytes in place; false when the region does not fit.
bool sign_team_file_bytes(std::string& bytes, int64_t from_end, const uint8_t key[TEAM_KEY_BYTES]);
// True when the bytes carry version 1 and the checksum the key gives.
bool check_team_file_signature(const std::string& bytes, int64_t from_end, const uint8_t key[TEAM_KEY_BYTES]);

// The manager's own login hash of a league (as the password field holds it), kept
// under the league file name and the manager id; an empty hash removes it.
bool save_own_login_hash(const char* league_file_name, int32_t manager_id, const char* hash);
bool read_own_login_hash(const char* league_file_name, int32_t manager_id, std::string* hash);
