#include "util/utility_functions.h"

#include "common/recording_hooks.h"
#include "platform/image.h"
#include "platform/kwel_string.h"
#include "platform/temp_string_ring.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace
{
using CODE_TEXT = std::function<char*(int32_t, TEMP_STRING_RING*)>;

struct CODE_CASE
{
    const char* function;
    CODE_TEXT text;
    int32_t code;
    const char* expected;
    const char* error; // null when the code is known
};

// A skin that hands out a small picture of its own for every name and remembers what
// was asked. The pictures are 1 + name length wide and 2 high, filled with a colour
// made from the name's length.
class TEST_SKIN : public SKIN_IMAGE_HOOKS
{
  public:
    std::vector<std::string> names;
    TEST_SKIN() { previous_ = install_skin_image_hooks(this); }
    ~TEST_SKIN() override { install_skin_image_hooks(previous_); }
    const IMAGE* get_skin_image(GUI_SKIN*, const char* name, const char*) override
    {
        names.emplace_back(name);
        auto& slot = pictures[name];
        if (!slot)
        {
            const auto len = static_cast<int16_t>(std::strlen(name));
            slot = std::make_unique<IMAGE>(static_cast<int16_t>(len + 1), static_cast<int16_t>(2));
            COLOUR* p = slot->get_pixels();
            for (int i = 0; i < slot->get_stride() * 2; ++i)
                p[i] = make_colour(255, len, 0, 0);
        }
        return slot.get();
    }

  private:
    std::map<std::string, std::unique_ptr<IMAGE>> pictures;
    SKIN_IMAGE_HOOKS* previous_ = nullptr;
};
} // namespace

TEST(UtilityTexts, CodeTextsOfEveryTable)
{
    using U = UTILITY_FUNCTIONS;
    const CODE_TEXT mail = [](int32_t c, TEMP_STRING_RING* r)
    { return U::get_mail_message_status_string(c, r); };
    const CODE_TEXT news = [](int32_t c, TEMP_STRING_RING* r)
    { return U::get_news_item_status_string(c, r); };
    const CODE_TEXT type = [](int32_t c, TEMP_STRING_RING* r) { return U::get_news_item_type_string(c, r); };
    const CODE_TEXT auction = [](int32_t c, TEMP_STRING_RING* r)
    { return U::get_player_auction_type_string(c, r); };
    const CODE_TEXT foot = [](int32_t c, TEMP_STRING_RING* r)
    { return U::get_player_preferred_foot_string(c, r); };
    const CODE_TEXT user = [](int32_t c, TEMP_STRING_RING* r) { return U::get_user_status_string(c, r); };
    const CODE_TEXT gender = [](int32_t c, TEMP_STRING_RING* r) { return U::get_user_gender_string(c, r); };
    const CODE_TEXT ethnicity = [](int32_t c, TEMP_STRING_RING* r) { return U::get_ethnicity_string(c, r); };
    const CODE_TEXT data = [](int32_t c, TEMP_STRING_RING* r)
    { return U::get_user_viewable_data_string(static_cast<int16_t>(c), r); };
    const char* mail_error = "UTILITY_FUNCTIONS::get_mail_message_status_string - invalid status";
    const char* news_error = "UTILITY_FUNCTIONS::get_news_item_status_string - invalid status";
    const char* type_error = "UTILITY_FUNCTIONS::get_news_item_type_string - invalid type";
    const char* auction_error = "UTILITY_FUNCTIONS::get_player_auction_type_string - invalid type";
    const char* foot_error = "PLAYER_LIST_PANEL::get_player_preferred_foot_string - invalid preferred foot";
    const char* user_error = "UTILITY_FUNCTIONS::get_user_status_string - invalid status";
    const char* gender_error = "UTILITY_FUNCTIONS::get_user_gender_string - invalid gender";
    const char* ethnicity_error = "UTILITY_FUNCTIONS::get_ethnicity_string - invalid ethnicity ID";
    const char* data_error = "UTILITY_FUNCTIONS::get_user_viewable_data_string - invalid id";
    const CODE_CASE cases[] = {
        {"mail", mail, 0, "", mail_error},
        {"mail", mail, 1, "Unread", nullptr},
        {"mail", mail, 2, "Read", nullptr},
        {"mail", mail, 3, "Replied", nullptr},
        {"mail", mail, 4, "", mail_error},
        {"mail", mail, 255, "", mail_error},
        {"news", news, 0, "", news_error},
        {"news", news, 1, "Unread", nullptr},
        {"news", news, 2, "High Priority", nullptr},
        {"news", news, 3, "Read", nullptr},
        {"news", news, 4, "", news_error},
        {"type", type, 0, "", type_error},
        {"type", type, 1, "Transfer", nullptr},
        {"type", type, 2, "", type_error},
        {"auction", auction, 0, "", auction_error},
        {"auction", auction, 1, "Wage", nullptr},
        {"auction", auction, 2, "Transfer", nullptr},
        {"auction", auction, 3, "", auction_error},
        {"foot", foot, 0, "Right", nullptr},
        {"foot", foot, 1, "Left", nullptr},
        {"foot", foot, 2, "Either", nullptr},
        {"foot", foot, 3, "", foot_error},
        {"user", user, 0, "Offline", nullptr},
        {"user", user, 1, "Playing", nullptr},
        {"user", user, 2, "Busy", nullptr},
        {"user", user, 3, "Away", nullptr},
        {"user", user, 4, "", user_error},
        {"gender", gender, 0, "Male", nullptr},
        {"gender", gender, 1, "Female", nullptr},
        {"gender", gender, 2, "", gender_error},
        {"ethnicity", ethnicity, -1, "", ethnicity_error},
        {"ethnicity", ethnicity, 0, "(Not set)", nullptr},
        {"ethnicity", ethnicity, 1, "African", nullptr},
        {"ethnicity", ethnicity, 2, "Asian", nullptr},
        {"ethnicity", ethnicity, 3, "East Indian", nullptr},
        {"ethnicity", ethnicity, 4, "Caucasian", nullptr},
        {"ethnicity", ethnicity, 5, "Hispanic", nullptr},
        {"ethnicity", ethnicity, 6, "", ethnicity_error},
        {"ethnicity", ethnicity, 256, "", ethnicity_error},
        {"data", data, -1, "", data_error},
        {"data", data, 0, "", data_error},
        {"data", data, 1, "First Name", nullptr},
        {"data", data, 2, "Second Name", nullptr},
        {"data", data, 3, "Name", nullptr},
        {"data", data, 4, "Reversed Name", nullptr},
        {"data", data, 5, "Short Name", nullptr},
        {"data", data, 6, "Short Reversed Name", nullptr},
        {"data", data, 7, "Date Of Birth", nullptr},
        {"data", data, 8, "Age", nullptr},
        {"data", data, 9, "Gender", nullptr},
        {"data", data, 10, "Nationality", nullptr},
        {"data", data, 11, "Origin", nullptr},
        {"data", data, 12, "Country Of Residence", nullptr},
        {"data", data, 13, "Nearest City", nullptr},
        {"data", data, 14, "Favourite Club", nullptr},
        {"data", data, 15, "Date Signed Up", nullptr},
        {"data", data, 16, "Time Since Signed Up", nullptr},
        {"data", data, 17, "Screen Name", nullptr},
        {"data", data, 18, "Status", nullptr},
        {"data", data, 19, "Date Last Seen", nullptr},
        {"data", data, 20, "Time Since Last Seen", nullptr},
        {"data", data, 21, "Team Name", nullptr},
        {"data", data, 22, "Team Nickame", nullptr},
        {"data", data, 23, "Cash", nullptr},
        {"data", data, 24, "Operating Profit", nullptr},
        {"data", data, 25, "Players", nullptr},
        {"data", data, 26, "Ranking Position", nullptr},
        {"data", data, 27, "Ranking Points", nullptr},
        {"data", data, 28, "", data_error},
    };
    TEMP_STRING_RING ring;
    for (const CODE_CASE& c : cases)
    {
        SCOPED_TRACE(std::string(c.function) + " " + std::to_string(c.code));
        RECORDING_HOOKS hooks;
        EXPECT_STREQ(c.text(c.code, &ring), c.expected);
        if (c.error)
        {
            ASSERT_EQ(hooks.errors.size(), 1u);
            EXPECT_EQ(hooks.errors[0], c.error);
        }
        else
            EXPECT_TRUE(hooks.errors.empty());
    }
}

TEST(UtilityTexts, ResultsComeFromTheCallersRingOrTheModuleRing)
{
    TEMP_STRING_RING ring;
    const char* a = UTILITY_FUNCTIONS::get_user_gender_string(0, &ring);
    const char* b = UTILITY_FUNCTIONS::get_user_gender_string(1, &ring);
    EXPECT_NE(a, b);
    EXPECT_STREQ(a, "Male");
    EXPECT_STREQ(b, "Female");
    EXPECT_STREQ(UTILITY_FUNCTIONS::get_user_gender_string(1, nullptr), "Female");
    char* empty = UTILITY_FUNCTIONS::get_temp_buffer(&ring);
    ASSERT_NE(empty, nullptr);
    EXPECT_STREQ(empty, "");
}

TEST(UtilityTexts, WeightsAndHeightsInEveryUnit)
{
    TEMP_STRING_RING ring;
    RECORDING_HOOKS hooks;
    using U = UTILITY_FUNCTIONS;
    EXPECT_STREQ(U::get_player_weight_string(200, &ring, WEIGHT_UNIT_KILOGRAMS), "90 kg");
    EXPECT_STREQ(U::get_player_weight_string(200, &ring, WEIGHT_UNIT_STONES), "14 st 4 lbs");
    EXPECT_STREQ(U::get_player_weight_string(200, &ring, WEIGHT_UNIT_POUNDS), "200 lbs");
    EXPECT_STREQ(U::get_player_weight_string(168, &ring, WEIGHT_UNIT_STONES), "12 st 0 lbs");
    EXPECT_STREQ(U::get_player_height_string(188, &ring, HEIGHT_UNIT_FEET), "6' 2\"");
    EXPECT_STREQ(U::get_player_height_string(188, &ring, HEIGHT_UNIT_INCHES), "74 inches");
    EXPECT_STREQ(U::get_player_height_string(188, &ring, HEIGHT_UNIT_METRES), "1.88 m");
    EXPECT_STREQ(U::get_player_height_string(188, &ring, HEIGHT_UNIT_CENTIMETRES), "188 cm");
    EXPECT_STREQ(U::get_player_height_string(183, &ring, HEIGHT_UNIT_FEET), "6' 0\"");
    EXPECT_STREQ(U::get_player_height_string(255, &ring, HEIGHT_UNIT_METRES), "2.55 m");
    EXPECT_TRUE(hooks.errors.empty());

    EXPECT_STREQ(U::get_player_weight_string(200, &ring, 3), "");
    EXPECT_STREQ(U::get_player_height_string(188, &ring, -1), "");
    ASSERT_EQ(hooks.errors.size(), 2u);
    EXPECT_EQ(hooks.errors[0], "UTILITY_FUNCTIONS::get_player_weight_string - invalid weight unit");
    EXPECT_EQ(hooks.errors[1], "UTILITY_FUNCTIONS::get_player_height_string - invalid height unit");
}

TEST(UtilityTexts, SprintfCatAppends)
{
    RECORDING_HOOKS hooks;
    char buffer[64] = "Pos: ";
    EXPECT_EQ(UTILITY_FUNCTIONS::sprintf_cat(buffer, "%d-%s", 12, "ab"), 5);
    EXPECT_STREQ(buffer, "Pos: 12-ab");
    EXPECT_EQ(UTILITY_FUNCTIONS::sprintf_cat(nullptr, "%d", 1), 0);
    EXPECT_EQ(UTILITY_FUNCTIONS::sprintf_cat(buffer, nullptr), 0);
    EXPECT_STREQ(buffer, "Pos: 12-ab");
    ASSERT_EQ(hooks.errors.size(), 2u);
    EXPECT_EQ(hooks.errors[0], "UTILITY_FUNCTIONS::sprintf_cat - invalid buffer");
    EXPECT_EQ(hooks.errors[1], "UTILITY_FUNCTIONS::sprintf_cat - invalid format string");
}

TEST(UtilityTexts, CashAmountsInBothForms)
{
    const struct
    {
        int32_t amount;
        int32_t form;
        const char* expected; // after the currency sign
    } cases[] = {
        {-1500, CASH_FORM_SHORT, "-1.5k"},
        {2500000, CASH_FORM_SHORT, "2.5M"},
        {1000000, CASH_FORM_SHORT, "1M"},
        {1234567, CASH_FORM_SHORT, "1.23M"},
        {999999, CASH_FORM_SHORT, "999k"},
        {150000, CASH_FORM_SHORT, "150k"},
        {99990, CASH_FORM_SHORT, "99.99k"},
        {1500, CASH_FORM_SHORT, "1.5k"},
        {500, CASH_FORM_SHORT, "0.5k"},
        {0, CASH_FORM_SHORT, "0k"},
        {1000000, CASH_FORM_FULL, "1,000,000"},
        {45000000, CASH_FORM_FULL, "45,000,000"},
        {1002003, CASH_FORM_FULL, "1,002,003"},
        {999, CASH_FORM_FULL, "999"},
        {1000, CASH_FORM_FULL, "1,000"},
        {123456, CASH_FORM_FULL, "123,456"},
        {-7, CASH_FORM_FULL, "-7"},
        {INT32_MIN, CASH_FORM_FULL, "-2147,483,648"},
    };
    TEMP_STRING_RING ring;
    RECORDING_HOOKS hooks;
    for (const auto& c : cases)
        EXPECT_EQ(std::string(UTILITY_FUNCTIONS::get_cash_string(c.amount, c.form, &ring)),
                  std::string(CASH_CURRENCY_SIGN) + c.expected)
            << c.amount << " form " << c.form;
    EXPECT_TRUE(hooks.errors.empty());
    EXPECT_STREQ(UTILITY_FUNCTIONS::get_cash_string(100, 2, &ring), "");
    ASSERT_EQ(hooks.errors.size(), 1u);
    EXPECT_EQ(hooks.errors[0], "UTILITY_FUNCTIONS::get_cash_string - invalid type");
}

TEST(UtilityTexts, TimeSpans)
{
    const uint32_t day = 86400, hour = 3600, minute = 60;
    const struct
    {
        uint32_t seconds;
        const char* expected;
    } cases[] = {
        {0, "less than one minute"},
        {59, "less than one minute"},
        {60, "one minute"},
        {125, "2 minutes"},
        {3600, "one hour"},
        {3660, "one hour and one minute"},
        {3720, "one hour and 2 minutes"},
        {7200, "2 hours"},
        {7260, "2 hours and one minute"},
        {7320 + 59, "2 hours and 2 minutes"},
        {259200, "72 hours"},
        {4 * day - 1, "95 hours and 59 minutes"},
        {345600, "4 days"},
        {4 * day + minute, "4 days and one minute"},
        {4 * day + 5 * minute, "4 days and 5 minutes"},
        {4 * day + hour, "4 days and one hour"},
        {4 * day + hour + minute, "4 days, one hour and one minute"},
        {4 * day + hour + 7 * minute, "4 days, one hour and 7 minutes"},
        {10 * day + 3 * hour, "10 days and 3 hours"},
        {10 * day + 3 * hour + minute, "10 days, 3 hours and one minute"},
        {10 * day + 23 * hour + 59 * minute, "10 days, 23 hours and 59 minutes"},
        {UINT32_MAX, "49710 days, 6 hours and 28 minutes"},
    };
    TEMP_STRING_RING ring;
    for (const auto& c : cases)
        EXPECT_STREQ(get_time_span_string(c.seconds, &ring), c.expected) << c.seconds;
}

TEST(UtilityTexts, TimeAgo)
{
    const uint32_t day = 86400, hour = 3600, week = 604800, month = 2592000;
    const struct
    {
        uint32_t seconds;
        const char* expected;
    } cases[] = {
        {0, "a few moments ago"},
        {59, "a few moments ago"},
        {60, "a minute ago"},
        {119, "a minute ago"},
        {120, "2 minutes ago"},
        {599, "9 minutes ago"},
        {600, "about 10 minutes ago"},
        {899, "about 10 minutes ago"},
        {900, "about 15 minutes ago"},
        {3599, "about 55 minutes ago"},
        {3600, "over an hour ago"},
        {4499, "over an hour ago"},
        {4500, "nearly 2 hours ago"},
        {2 * hour, "over 2 hours ago"},
        {2 * hour + 899, "over 2 hours ago"},
        {2 * hour + 900, "nearly 3 hours ago"},
        {day - 1, "nearly 24 hours ago"},
        // the next day is named from 6 hours past a whole day
        {day, "over a day ago"},
        {day + 21599, "over a day ago"},
        {day + 21600, "nearly 2 days ago"},
        {3 * day, "over 3 days ago"},
        {3 * day + 21600, "nearly 4 days ago"},
        {week - 1, "nearly 7 days ago"},
        // the next week from 1 day and 18 hours past a whole week
        {week, "over a week ago"},
        {week + 151199, "over a week ago"},
        {week + 151200, "nearly 2 weeks ago"},
        {2 * week, "over 2 weeks ago"},
        {4 * week, "over 4 weeks ago"},
        {month - 1, "nearly 5 weeks ago"},
        {month, "over a month ago"},
        // the next month from 7 days and 12 hours past a whole month
        {month + 647999, "over a month ago"},
        {month + 648000, "nearly 2 months ago"},
        {3 * month, "over 3 months ago"},
        {5 * month + 648000, "nearly 6 months ago"},
        {15552000, "over 6 months ago"},
        {UINT32_MAX, "over 6 months ago"},
    };
    TEMP_STRING_RING ring;
    for (const auto& c : cases)
        EXPECT_STREQ(get_time_ago_string(c.seconds, &ring), c.expected) << c.seconds;
}

TEST(UtilityTexts, PlayerDescriptions)
{
    const struct
    {
        uint32_t traits;
        uint32_t more;
        const char* nationality;
        const char* expected;
    } cases[] = {
        {0x1 | 0x8000, 0, "French", "world class French goalkeeper"},
        {0, 0, nullptr, "player"},
        {0, 0, "", "player"},
        {0, 0, "Dutch", "Dutch player"},
        {0x1, 0, "Dutch", "Dutch goalkeeper"},
        {0x1 | 0x8000, 0, nullptr, "world class goalkeeper"},
        // goalkeepers test wonderkid before legendary; defenders the other way round
        {0x1 | 0x4000, 0x4, "Irish", "Irish wonderkid"},
        {0x4 | 0x4000, 0x4, "Irish", "legendary Irish full-back"},
        {0x4 | 0x8 | 0x8000, 0, "Irish", "world class Irish full-back"},
        {0x8 | 0x8000, 0, "Irish", "attacking Irish full-back"},
        {0x2 | 0x8000, 0, "Irish", "Irish sweeper"},
        {0x20, 0, nullptr, "sweeper"},
        {0x10 | 0x100000, 0x8, "Welsh", "strong Welsh centre-back"},
        {0x10, 0x8, "Welsh", "young Welsh centre-back"},
        // the first midfield list knows no playmaker
        {0x40 | 0x8000000, 0, "Spanish", "Spanish midfielder"},
        {0x80 | 0x8000000, 0, "Spanish", "Spanish midfield playmaker"},
        {0x80 | 0x10000000, 0, "Spanish", "Spanish midfield general"},
        {0x100 | 0x8000000, 0, "Spanish", "Spanish midfield playmaker"},
        {0x200 | 0x8000000 | 0x20000000, 0, "Spanish", "flamboyant Spanish winger"},
        {0x400 | 0x8000000, 0, "Spanish", "Spanish playmaker"},
        {0x800 | 0x80000000 | 0x4000000, 0, "Spanish", "clinical Spanish striker"},
        {0x800 | 0x40000000 | 0x80000000, 0, "Spanish", "powerful Spanish striker"},
        {0x800 | 0x4000, 0, nullptr, "wonderkid"},
        {0x800, 0x2, "Spanish", "experienced Spanish striker"},
        // a descriptor that the position does not know is passed over
        {0x1 | 0x100000, 0, "Welsh", "Welsh goalkeeper"},
    };
    TEMP_STRING_RING ring;
    for (const auto& c : cases)
        EXPECT_STREQ(get_player_description_string(c.traits, c.more, c.nationality, &ring), c.expected)
            << std::hex << c.traits << " " << c.more;

    // At most 255 characters reach the buffer.
    const std::string long_nationality(400, 'x');
    EXPECT_EQ(std::strlen(get_player_description_string(0x1, 0, long_nationality.c_str(), &ring)), 255u);
}

TEST(UtilityTexts, CountCharacterOccurrences)
{
    EXPECT_EQ(count_character_occurrences(KWEL_STRING("a,b,,c"), KWEL_STRING(",")), 3);
    EXPECT_EQ(count_character_occurrences(KWEL_STRING("a,b,,c"), KWEL_STRING(",,")), 0);
    EXPECT_EQ(count_character_occurrences(KWEL_STRING("a,b,,c"), KWEL_STRING("")), 0);
    EXPECT_EQ(count_character_occurrences(KWEL_STRING("a,b,,c"), KWEL_STRING()), 0);
    EXPECT_EQ(count_character_occurrences(KWEL_STRING(), KWEL_STRING("a")), 0);
    EXPECT_EQ(count_character_occurrences(KWEL_STRING("Aaa"), KWEL_STRING("a")), 2);
}

TEST(UtilityTexts, ContrastAndShadedColours)
{
    EXPECT_EQ(get_contrast_text_colour(0xFF808080u), COLOUR_BLACK); // 384
    EXPECT_EQ(get_contrast_text_colour(0xFF7F8080u), COLOUR_WHITE); // 383
    EXPECT_EQ(get_contrast_text_colour(0x00FFFFFFu), COLOUR_BLACK); // alpha plays no part
    EXPECT_EQ(get_contrast_text_colour(COLOUR_BLACK), COLOUR_WHITE);

    // Lightness 1 drops to 0.9, lightness 0 rises to 0.1; alpha stays.
    EXPECT_EQ(get_shaded_colour(0xFFFFFFFFu), 0xFFE5E5E5u);
    EXPECT_EQ(get_shaded_colour(0xFF000000u), 0xFF191919u);
    EXPECT_EQ(get_shaded_colour(0x80000000u) >> 24, 0x80u);
    // A mid colour keeps its hue and gets darker.
    const COLOUR shaded = get_shaded_colour(0xFFFF0000u);
    EXPECT_LT(get_red(shaded), 0xFFu);
    EXPECT_EQ(get_green(shaded), 0u);
    EXPECT_EQ(get_blue(shaded), 0u);
}

TEST(UtilityTexts, StatusImagesCopyTheSkinPicture)
{
    TEST_SKIN skin;
    RECORDING_HOOKS hooks;
    using U = UTILITY_FUNCTIONS;
    const struct
    {
        int which; // 0 mail, 1 news, 2 user
        uint8_t status;
        const char* name; // null: empty picture
    } cases[] = {
        {0, 1, "MMS_UNREAD"},
        {0, 2, nullptr},
        {0, 3, nullptr},
        {1, 1, "NIS_UNREAD"},
        {1, 2, "NIS_UNREAD_HIGH_PRIORITY"},
        {1, 3, nullptr},
        {2, 0, "US_OFFLINE"},
        {2, 1, "US_ONLINE"},
        {2, 2, "US_BUSY"},
        {2, 3, "US_AWAY"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.which) + " " + std::to_string(c.status));
        IMAGE out(5, 5); // whatever it held goes first
        skin.names.clear();
        IMAGE* result = c.which == 0   ? &U::get_mail_message_status_image(c.status, out, nullptr)
                        : c.which == 1 ? &U::get_news_item_status_image(c.status, out, nullptr)
                                       : &U::get_user_status_image(c.status, out, nullptr);
        EXPECT_EQ(result, &out);
        if (c.name == nullptr)
        {
            EXPECT_TRUE(skin.names.empty());
            EXPECT_FALSE(out.has_pixels());
            continue;
        }
        ASSERT_EQ(skin.names.size(), 1u);
        EXPECT_EQ(skin.names[0], c.name);
        const auto len = static_cast<int16_t>(std::strlen(c.name));
        ASSERT_EQ(out.get_width(), len + 1);
        ASSERT_EQ(out.get_height(), 2);
        EXPECT_EQ(out.get_row(1)[len], make_colour(255, len, 0, 0));
    }
    EXPECT_TRUE(hooks.errors.empty());

    const struct
    {
        int which;
        const char* error;
    } bad[] = {{0, "UTILITY_FUNCTIONS::get_mail_message_status_image - invalid status"},
               {1, "UTILITY_FUNCTIONS::get_news_item_status_image - invalid status"},
               {2, "UTILITY_FUNCTIONS::get_user_status_image - invalid status"}};
    for (const auto& b : bad)
    {
        IMAGE out(5, 5);
        hooks.errors.clear();
        if (b.which == 0)
            U::get_mail_message_status_image(4, out, nullptr);
        else if (b.which == 1)
            U::get_news_item_status_image(0, out, nullptr);
        else
            U::get_user_status_image(4, out, nullptr);
        EXPECT_FALSE(out.has_pixels()) << b.which;
        ASSERT_EQ(hooks.errors.size(), 1u);
        EXPECT_EQ(hooks.errors[0], b.error);
    }
}

TEST(UtilityTexts, StatusImageWithoutASkinIsEmpty)
{
    IMAGE out(5, 5);
    UTILITY_FUNCTIONS::get_user_status_image(1, out, nullptr);
    EXPECT_FALSE(out.has_pixels());
    EXPECT_EQ(&skin_image_hooks(), &skin_image_hooks());
}

TEST(UtilityTexts, FamilyNamesReachTheScramblerAndNumberTexts)
{
    EXPECT_STREQ(UTILITY_FUNCTIONS::get_order_string(111, nullptr), "111th");
    EXPECT_STREQ(UTILITY_FUNCTIONS::get_order_string(22, nullptr), "22nd");
    char* scrambled = UTILITY_FUNCTIONS::get_encrypted_string("Pitch", "key", nullptr);
    ASSERT_NE(scrambled, nullptr);
    std::string kept = scrambled;
    EXPECT_NE(kept, "Pitch");
    EXPECT_STREQ(UTILITY_FUNCTIONS::get_decrypted_string(kept.c_str(), "key", nullptr), "Pitch");
}
