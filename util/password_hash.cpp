/*
 * Login passwords are hashed and checked here through libsodium. One process-wide pair of cost
 * limits serves both sides: new hashes are made with it, and a verified hash is measured against
 * it to see whether it is outdated. Verification sorts the stored text into empty, Argon2 hash or,
 * failing both, scrambled text that needs the caller's key. It writes nothing back and only
 * reports through store_again that the password should be hashed anew.
 */
#include "util/password_hash.h"

#include <sodium.h>

#include <cstring>

#include "platform/app_hooks.h"
#include "platform/kwel_string.h"
#include "platform/temp_string_ring.h"
#include "util/text_scrambler.h"

namespace password_hash_impl
{
uint64_t ops_limit = crypto_pwhash_OPSLIMIT_INTERACTIVE;
size_t mem_limit = crypto_pwhash_MEMLIMIT_INTERACTIVE;

// sodium_init answers 0 on the first start and 1 when the library is already running, so both
// count as success. The static keeps the first outcome, a failure included, for the rest of the
// process.
bool start_sodium()
{
    static const bool started = sodium_init() >= 0;
    return started;
}

TEMP_STRING_RING& module_ring()
{
    static TEMP_STRING_RING ring;
    return ring;
}

// Equal length and equal bytes, in time that does not depend on where they differ.
bool same_text(const char* a, const char* b)
{
    const size_t length = std::strlen(a);
    if (length != std::strlen(b))
        return false;
    return length == 0 || sodium_memcmp(a, b, length) == 0;
}
}  // namespace password_hash_impl

void set_password_hash_limits(uint64_t ops_limit, size_t mem_limit)
{
    // crypto_pwhash_str fails outside these bounds, so a value beyond them moves to the nearest
    // one: 0 becomes the minimum.
    if (ops_limit < crypto_pwhash_OPSLIMIT_MIN)
        ops_limit = crypto_pwhash_OPSLIMIT_MIN;
    if (ops_limit > crypto_pwhash_OPSLIMIT_MAX)
        ops_limit = crypto_pwhash_OPSLIMIT_MAX;
    if (mem_limit < crypto_pwhash_MEMLIMIT_MIN)
        mem_limit = crypto_pwhash_MEMLIMIT_MIN;
    if (mem_limit > crypto_pwhash_MEMLIMIT_MAX)
        mem_limit = crypto_pwhash_MEMLIMIT_MAX;
    password_hash_impl::ops_limit = ops_limit;
    password_hash_impl::mem_limit = mem_limit;
}

void reset_password_hash_limits()
{
    password_hash_impl::ops_limit = crypto_pwhash_OPSLIMIT_INTERACTIVE;
    password_hash_impl::mem_limit = crypto_pwhash_MEMLIMIT_INTERACTIVE;
}

uint64_t get_password_hash_ops_limit()
{
    return password_hash_impl::ops_limit;
}

size_t get_password_hash_mem_limit()
{
    return password_hash_impl::mem_limit;
}

bool hash_password(const char* password, KWEL_STRING& out)
{
    if (!password)
    {
        error_msgbox("hash_password - invalid password");
        return false;
    }
    if (!password_hash_impl::start_sodium())
    {
        error_msgbox("hash_password - could not start the hashing library");
        return false;
    }
    char hashed[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hashed, password, std::strlen(password), password_hash_impl::ops_limit,
                          password_hash_impl::mem_limit) != 0)
    {
        error_msgbox("hash_password - could not hash the password (out of memory)");
        return false;
    }
    // Comparing the copy with its source shows whether the string took the whole hash; out is
    // assigned only after that.
    KWEL_STRING result(hashed);
    const bool copied = result.equals(hashed);
    // Wiped ahead of the branch, so that both ways out clear the buffer.
    sodium_memzero(hashed, sizeof hashed);
    if (!copied)
    {
        error_msgbox("hash_password - out of memory");
        return false;
    }
    out = result;
    return true;
}

bool is_password_hash(const char* stored)
{
    if (!stored)
        return false;
    // Only the prefix counts: a damaged hash still goes to libsodium and fails there instead of
    // being unscrambled.
    return std::strncmp(stored, crypto_pwhash_argon2id_STRPREFIX, std::strlen(crypto_pwhash_argon2id_STRPREFIX)) == 0 ||
           std::strncmp(stored, crypto_pwhash_argon2i_STRPREFIX, std::strlen(crypto_pwhash_argon2i_STRPREFIX)) == 0;
}

bool verify_password(const char* stored, const char* password, const char* legacy_key, bool* store_again)
{
    if (store_again)
        *store_again = false;
    // Tested before the empty stored value, so a null password does not match even where no
    // password was set.
    if (!password)
        return false;
    if (!stored || !*stored)
        return *password == '\0';

    if (is_password_hash(stored))
    {
        // libsodium reads the hash as a buffer of crypto_pwhash_STRBYTES; anything
        // longer is not one of ours.
        char hash[crypto_pwhash_STRBYTES] = {};
        const size_t length = std::strlen(stored);
        // At most 127 characters pass, which leaves the zero-filled buffer its terminating zero.
        if (length >= sizeof hash || !password_hash_impl::start_sodium())
            return false;
        std::memcpy(hash, stored, length);
        if (crypto_pwhash_str_verify(hash, password, std::strlen(password)) != 0)
            return false;
        // A hash made at the minimum limits, checked while the interactive ones are in force,
        // verifies and also asks to be stored again.
        if (store_again &&
            crypto_pwhash_str_needs_rehash(hash, password_hash_impl::ops_limit, password_hash_impl::mem_limit) != 0)
            *store_again = true;
        return true;
    }

    // An old scrambled value: accepted this once, then stored hashed by the caller.
    if (!legacy_key)
        return false;
    const char* plain = TEXT_SCRAMBLER::get_decrypted_string(stored, legacy_key, &password_hash_impl::module_ring());
    const bool matches = password_hash_impl::same_text(plain, password);
    // The unscrambled password is overwritten once compared; same_text has to read it first.
    sodium_memzero(const_cast<char*>(plain), std::strlen(plain));
    if (matches && store_again)
        *store_again = true;
    return matches;
}
