#include "util/text_scrambler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/recording_hooks.h"
#include "platform/kwel_string.h"
#include "platform/temp_string_ring.h"
#include "util/app_config_hooks.h"

namespace
{
int key_sum(const char* key)
{
    int sum = 0;
    for (const char* p = key; *p; p++)
        sum += static_cast<unsigned char>(*p);
    return sum & 0xFF;
}
}  // namespace

TEST(TextScrambler, ScrambledFormIsHexGroupsOfTheKeyedBytes)
{
    TEMP_STRING_RING ring;
    // "A" (65) sums to 0x41: 'A' ^ 0x41 = 0x00, 'b' ^ 0x41 = 0x23, 0xE9 ^ 0x41 = 0xA8.
    EXPECT_STREQ(TEXT_SCRAMBLER::get_encrypted_string("Ab\xE9", "A", &ring), "00 23 A8 ");
    // A key whose byte sum is a multiple of 256 leaves the bytes as they are.
    const char zero_key[] = {'\x80', '\x80', '\0'};
    EXPECT_STREQ(TEXT_SCRAMBLER::get_encrypted_string("Hi!", zero_key, &ring), "48 69 21 ");
    EXPECT_STREQ(TEXT_SCRAMBLER::get_encrypted_string("", "key", &ring), "");
    EXPECT_STREQ(TEXT_SCRAMBLER::get_decrypted_string("", "key", &ring), "");
}

TEST(TextScrambler, RoundTripsWithTheSameKeyOnly)
{
    TEMP_STRING_RING ring;
    const char* texts[] = {"password", "M\xFCller \xFF\x01", "x"};
    for (const char* text : texts)
    {
        const std::string scrambled = TEXT_SCRAMBLER::get_encrypted_string(text, "KeyText", &ring);
        EXPECT_EQ(scrambled.size(), 3 * std::string(text).size());
        EXPECT_STREQ(TEXT_SCRAMBLER::get_decrypted_string(scrambled.c_str(), "KeyText", &ring), text);
        // Another key text with the same byte sum reads it too; another sum does not.
        EXPECT_STREQ(TEXT_SCRAMBLER::get_decrypted_string(scrambled.c_str(), "KeyTeys", &ring), text);
        ASSERT_EQ(key_sum("KeyTeys"), key_sum("KeyText"));
        EXPECT_STRNE(TEXT_SCRAMBLER::get_decrypted_string(scrambled.c_str(), "Other", &ring), text);
    }
}

TEST(TextScrambler, LongSourcesKeepTheirFirst85Bytes)
{
    TEMP_STRING_RING ring;
    const std::string source(90, 'q');
    const std::string scrambled = TEXT_SCRAMBLER::get_encrypted_string(source.c_str(), "k", &ring);
    EXPECT_EQ(scrambled.size(), 255u);
    EXPECT_EQ(std::string(TEXT_SCRAMBLER::get_decrypted_string(scrambled.c_str(), "k", &ring)), std::string(85, 'q'));

    // At most 255 bytes come out of a longer text.
    std::string many;
    for (int i = 0; i < 300; i++)
        many += "41 ";
    EXPECT_EQ(std::string(TEXT_SCRAMBLER::get_decrypted_string(many.c_str(), "\x80\x80", &ring)).size(), 255u);
}

TEST(TextScrambler, ReaderStopsAtTheEndOfTheText)
{
    TEMP_STRING_RING ring;
    const char zero_key[] = {'\x80', '\x80', '\0'};
    const struct
    {
        const char* scrambled;
        const char* plain;
    } cases[] = {
        {"41 42", "AB"},       // last group without its blank
        {"41 4", "A\x04"},     // a short last group
        {"41", "A"},           // one group alone
        {"4", "\x04"},
    };
    for (const auto& c : cases)
    {
        // Exactly sized copies, so a read past the end shows under the address sanitizer.
        std::string copy(c.scrambled);
        auto heap = std::make_unique<char[]>(copy.size() + 1);
        std::copy(copy.begin(), copy.end(), heap.get());
        heap[copy.size()] = '\0';
        EXPECT_STREQ(TEXT_SCRAMBLER::get_decrypted_string(heap.get(), zero_key, &ring), c.plain) << c.scrambled;
    }
}

TEST(TextScrambler, NullArgumentsAreReportedAndGiveAnEmptyText)
{
    RECORDING_HOOKS hooks;
    EXPECT_STREQ(TEXT_SCRAMBLER::get_encrypted_string(nullptr, "k", nullptr), "");
    EXPECT_STREQ(TEXT_SCRAMBLER::get_encrypted_string("a", nullptr, nullptr), "");
    EXPECT_STREQ(TEXT_SCRAMBLER::get_decrypted_string(nullptr, "k", nullptr), "");
    EXPECT_STREQ(TEXT_SCRAMBLER::get_decrypted_string("41 ", nullptr, nullptr), "");
    const std::vector<std::string> expected = {
        "UTILITY_FUNCTIONS::get_encrypted_string - invalid source string",
        "UTILITY_FUNCTIONS::get_encrypted_string - invalid key string",
        "UTILITY_FUNCTIONS::get_decrypted_string - invalid source string",
        "UTILITY_FUNCTIONS::get_decrypted_string - invalid key string",
    };
    EXPECT_EQ(hooks.errors, expected);
}

TEST(TextScrambler, FixedKeysAreSettingsWithTheirOldDefaults)
{
    reset_app_config_defaults();
    EXPECT_EQ(get_manager_fixed_key().length(), 10);
    EXPECT_EQ(get_world_fixed_key().length(), 12);
    ASSERT_TRUE(app_config_hooks().write_app_config_string(WORLD_FIXED_KEY_SETTING, "Another key"));
    EXPECT_STREQ(get_world_fixed_key().c_str(), "Another key");
    EXPECT_EQ(get_manager_fixed_key().length(), 10);
    reset_app_config_defaults();
    EXPECT_EQ(get_world_fixed_key().length(), 12);
}
