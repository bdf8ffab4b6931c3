#pragma once
// Login passwords (the commissioner's, each human manager's) are kept as a salted slow
// hash (Argon2id through libsodium's crypto_pwhash_str) in the same text field that
// once held the keyed scrambled form. Saves written before the change still hold the
// scrambled form: such a value is accepted once, and the caller is told to store the
// password hashed from then on.
#include <cstddef>
#include <cstdint>

class KWEL_STRING;

// Cost of new hashes. Starts at libsodium's interactive limits; tests lower it to the
// minimum so that hashing takes no time, and reset it afterwards.
void set_password_hash_limits(uint64_t ops_limit, size_t mem_limit);
void reset_password_hash_limits();
uint64_t get_password_hash_ops_limit();
size_t get_password_hash_mem_limit();

// Hashes the password with a fresh random salt at the current limits into out (an
// "$argon2id$..." text of at most 127 characters). False, with an error box and out
// unchanged, for a null password or when hashing fails (out of memory).
bool hash_password(const char* password, KWEL_STRING& out);

// True when the stored text is a password hash of this module (as opposed to an old
// scrambled value or an empty field).
bool is_password_hash(const char* stored);

// Checks a typed password against a stored value.
//  - A stored hash is checked with libsodium's verify; *store_again is set when the
//    hash was made with other limits than the current ones.
//  - An empty (or null) stored value means no password was ever set: it matches only
//    an empty typed password, and nothing needs storing.
//  - Any other stored value is an old scrambled form: it is unscrambled with
//    legacy_key (the key text the old save used for it) and compared; on a match
//    *store_again is set, and the caller must replace the stored value with
//    hash_password's result. A null legacy_key refuses old values.
// store_again may be null; it is cleared whenever the answer is false.
bool verify_password(const char* stored, const char* password, const char* legacy_key, bool* store_again);
