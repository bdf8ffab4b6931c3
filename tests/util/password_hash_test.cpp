/*
 * Checks that passwords are hashed with a salt, that both hashes and older scrambled values
 * verify, and that the caller learns when a value should be stored anew. The hashing limits are
 * shared state: the fixture lowers them before each test and resets them after, and two tests
 * change them again. The flag passed to verify_password is often preset to the opposite of the
 * expected answer, so a call that leaves it alone is noticed.
 */
#include "util/password_hash.h"

#include <gtest/gtest.h>
#include <sodium.h>

#include <string>

#include "common/recording_hooks.h"
#include "platform/kwel_string.h"
#include "platform/temp_string_ring.h"
#include "util/text_scrambler.h"

namespace
{
// The reset matters because the limits outlast a test; without it the cheap ones would stay in
// force for whatever runs next in the process.
class PasswordHashTest : public ::testing::Test
{
  protected:
    // Hashing at the interactive limits takes a noticeable time; tests use the least.
    void SetUp() override { set_password_hash_limits(crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN); }
    void TearDown() override { reset_password_hash_limits(); }
};
}  // namespace

TEST_F(PasswordHashTest, HashesAreSaltedAndVerify)
{
    KWEL_STRING first, second;
    ASSERT_TRUE(hash_password("pitch3r!", first));
    // The same password again: each hash carries its own salt, so the two texts must differ while
    // both still verify.
    ASSERT_TRUE(hash_password("pitch3r!", second));
    EXPECT_TRUE(is_password_hash(first.c_str()));
    EXPECT_EQ(std::string(first.c_str()).rfind("$argon2id$", 0), 0u);
    EXPECT_EQ(std::string(first.c_str()).find("pitch3r"), std::string::npos);
    EXPECT_STRNE(first.c_str(), second.c_str());
    // libsodium's text form takes at most 128 bytes with its terminator, which leaves 127
    // characters.
    EXPECT_LT(first.length(), 128);

    // Starts true, so the false below proves that verify_password wrote it.
    bool store_again = true;
    EXPECT_TRUE(verify_password(first.c_str(), "pitch3r!", nullptr, &store_again));
    EXPECT_FALSE(store_again);
    EXPECT_TRUE(verify_password(second.c_str(), "pitch3r!", "any key", nullptr));
    EXPECT_FALSE(verify_password(first.c_str(), "pitch3r", nullptr, &store_again));
    EXPECT_FALSE(verify_password(first.c_str(), "Pitch3r!", nullptr, &store_again));
    EXPECT_FALSE(verify_password(first.c_str(), "", nullptr, &store_again));
    EXPECT_FALSE(store_again);
}

TEST_F(PasswordHashTest, OldScrambledValueIsAcceptedOnceAndMustBeStoredAgain)
{
    TEMP_STRING_RING ring;
    const char* manager_key = "q7Hs0LkPzv1x9AmN2bRt5eYw";
    // Copied into a std::string, so the value does not depend on the ring's storage in the calls
    // that follow.
    const std::string old_value = TEXT_SCRAMBLER::get_encrypted_string("homerun", manager_key, &ring);
    ASSERT_FALSE(is_password_hash(old_value.c_str()));

    bool store_again = false;
    EXPECT_TRUE(verify_password(old_value.c_str(), "homerun", manager_key, &store_again));
    EXPECT_TRUE(store_again);
    // The flag is still true from the accepted call, so this also shows that a refusal clears it.
    // One letter short here and one too many below rule out a match on the beginning alone.
    EXPECT_FALSE(verify_password(old_value.c_str(), "homeru", manager_key, &store_again));
    EXPECT_FALSE(store_again);
    EXPECT_FALSE(verify_password(old_value.c_str(), "homerunx", manager_key, &store_again));
    EXPECT_FALSE(verify_password(old_value.c_str(), "homerun", "another key", &store_again));
    // Without the key an old value is never accepted.
    EXPECT_FALSE(verify_password(old_value.c_str(), "homerun", nullptr, &store_again));

    // What the caller then does: store the hash, which verifies without the key.
    KWEL_STRING stored;
    ASSERT_TRUE(hash_password("homerun", stored));
    EXPECT_TRUE(verify_password(stored.c_str(), "homerun", nullptr, &store_again));
    EXPECT_FALSE(store_again);
}

TEST_F(PasswordHashTest, EmptyFieldMeansNoPassword)
{
    bool store_again = true;
    EXPECT_TRUE(verify_password("", "", "key", &store_again));
    EXPECT_FALSE(store_again);
    // A null field counts as an empty one, and an empty password matches both.
    EXPECT_TRUE(verify_password(nullptr, "", nullptr, &store_again));
    EXPECT_FALSE(verify_password("", "guess", "key", &store_again));
    EXPECT_FALSE(verify_password(nullptr, "guess", "key", &store_again));
    // A null password is not the same as an empty one: it is refused even where no password is
    // set.
    EXPECT_FALSE(verify_password("", nullptr, "key", &store_again));
}

TEST_F(PasswordHashTest, HashMadeAtOtherLimitsAsksToBeStoredAgain)
{
    KWEL_STRING cheap;
    ASSERT_TRUE(hash_password("slider", cheap));
    // Raised by one step after the hash was made. The hash text records its own limits, so it
    // still verifies, but they no longer match the current ones and the flag comes back true.
    set_password_hash_limits(crypto_pwhash_OPSLIMIT_MIN + 1, crypto_pwhash_MEMLIMIT_MIN);
    bool store_again = false;
    EXPECT_TRUE(verify_password(cheap.c_str(), "slider", nullptr, &store_again));
    EXPECT_TRUE(store_again);
}

TEST_F(PasswordHashTest, LimitsStartInteractiveAndAreClamped)
{
    // SetUp has already lowered the limits, so the starting values can be seen only after a reset.
    reset_password_hash_limits();
    EXPECT_EQ(get_password_hash_ops_limit(), static_cast<uint64_t>(crypto_pwhash_OPSLIMIT_INTERACTIVE));
    EXPECT_EQ(get_password_hash_mem_limit(), static_cast<size_t>(crypto_pwhash_MEMLIMIT_INTERACTIVE));
    // Zero is below what libsodium accepts for either limit, and each is lifted to its minimum.
    set_password_hash_limits(0, 0);
    EXPECT_EQ(get_password_hash_ops_limit(), static_cast<uint64_t>(crypto_pwhash_OPSLIMIT_MIN));
    EXPECT_EQ(get_password_hash_mem_limit(), static_cast<size_t>(crypto_pwhash_MEMLIMIT_MIN));
}

TEST_F(PasswordHashTest, BadInputIsRefused)
{
    RECORDING_HOOKS hooks;
    // Filled beforehand to show that a refused call leaves the output as it was.
    KWEL_STRING out("unchanged");
    EXPECT_FALSE(hash_password(nullptr, out));
    EXPECT_STREQ(out.c_str(), "unchanged");
    ASSERT_EQ(hooks.errors.size(), 1u);
    EXPECT_EQ(hooks.errors[0], "hash_password - invalid password");

    // A damaged or overlong hash never verifies.
    EXPECT_FALSE(verify_password("$argon2id$v=19$m=8,t=1,p=1$broken", "x", nullptr, nullptr));
    // The prefix is right, but 310 characters are more than a hash can have, so the prefix alone
    // must not be enough to verify.
    EXPECT_FALSE(verify_password(("$argon2id$" + std::string(300, 'a')).c_str(), "x", nullptr, nullptr));
    EXPECT_FALSE(is_password_hash(nullptr));
    EXPECT_FALSE(is_password_hash("41 42 "));
}
