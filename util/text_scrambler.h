#pragma once
// The keyed scrambler of the save files: a few short protected texts of a saved game
// (the world's key text and password, each human manager's key text) are kept so
// that they cannot be read at a glance. Every byte is mixed with one key byte (the
// byte sum of the key text) and written as two upper-case hexadecimal digits and a
// blank. It keeps casual readers out; it is not a cipher, and login passwords are
// never kept with it any more (util/password_hash.h); old saves still hold them so.
//
// The functions belong to the UTILITY_FUNCTIONS family of text functions, which
// derives from TEXT_SCRAMBLER so that UTILITY_FUNCTIONS::get_encrypted_string names
// them.
class KWEL_STRING;
class TEMP_STRING_RING;

class TEXT_SCRAMBLER
{
  public:
    // The scrambled form of at most the first 85 bytes of source ("%02X " per byte),
    // in a 256-byte buffer of the ring (a module ring when null). A null source or key
    // is reported through error_msgbox and gives an empty text.
    static char* get_encrypted_string(const char* source, const char* key, TEMP_STRING_RING* ring);
    // The source back (at most 255 bytes), in a 256-byte buffer of the ring. The text
    // is read group by group and never past its end; nothing checks its form.
    static char* get_decrypted_string(const char* scrambled, const char* key, TEMP_STRING_RING* ring);
};

// The fixed key texts with which the model scrambles the manager's and the world's
// own key texts. They are settings of the "app" configuration file; their defaults are
// the values every existing save was written with, so change them only for a fresh
// set of saves.
constexpr const char* MANAGER_FIXED_KEY_SETTING = "manager_scrambler_key";
constexpr const char* WORLD_FIXED_KEY_SETTING = "world_scrambler_key";
KWEL_STRING get_manager_fixed_key();  // 10 letters by default
KWEL_STRING get_world_fixed_key();    // 12 letters by default
