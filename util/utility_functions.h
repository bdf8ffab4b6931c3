#pragma once
// Display texts of small codes and measurements (heights, weights, money, durations,
// mail, news and user status) that every page and panel reaches. The application
// framework inherits the family; every member is static, so code without a framework
// calls them as UTILITY_FUNCTIONS::...
//
// Each text function takes the caller's TEMP_STRING_RING and returns one of its
// 256-byte buffers (the result is cut to 255 characters); a null ring takes the
// module's own. A bad code shows an error box and gives the empty buffer, and the
// caller carries on with it. Main thread only.
#include <cstdint>

#include "platform/include/colour.h"
#include "util/text_scrambler.h"

class GUI_SKIN;
class IMAGE;
class KWEL_STRING;
class TEMP_STRING_RING;

// Weight units of the user's setting.
enum WEIGHT_UNIT_CODE : int32_t
{
    WEIGHT_UNIT_KILOGRAMS = 0,
    WEIGHT_UNIT_STONES = 1, // stones and pounds
    WEIGHT_UNIT_POUNDS = 2,
};

// The user's preferred units of players' heights and weights (HEIGHT_UNIT_CODE and
// WEIGHT_UNIT_CODE values), read from and written to the application's configuration.
extern int32_t height_unit;
extern int32_t weight_unit;

// Height units of the user's setting.
enum HEIGHT_UNIT_CODE : int32_t
{
    HEIGHT_UNIT_FEET = 0, // feet and inches
    HEIGHT_UNIT_INCHES = 1,
    HEIGHT_UNIT_METRES = 2,
    HEIGHT_UNIT_CENTIMETRES = 3,
};

// Forms of UTILITY_FUNCTIONS::get_cash_string.
enum CASH_FORM : int32_t
{
    CASH_FORM_SHORT = 0, // "2.5M", "150k", "1.5k"
    CASH_FORM_FULL = 1,  // "2,500,000"
};

// The skin's pictures live in the interface layer. It installs this hook when a skin
// is loaded; until then every name gives a shared empty picture.
class SKIN_IMAGE_HOOKS
{
  public:
    virtual ~SKIN_IMAGE_HOOKS() = default;
    // The skin's picture of that name (looked up as prefix "_" name when the prefix is
    // not empty); a shared empty picture when the skin has none. Never null.
    virtual const IMAGE* get_skin_image(GUI_SKIN* skin, const char* name, const char* prefix) = 0;
};
// The installed hooks (never null: the empty-picture default when nothing is installed).
SKIN_IMAGE_HOOKS& skin_image_hooks();
// Installs hooks (null restores the default); answers the ones installed before.
SKIN_IMAGE_HOOKS* install_skin_image_hooks(SKIN_IMAGE_HOOKS* hooks);

// The text functions every class reaches by name; the scrambler's two functions come
// from its own module, the ordinal and number texts from the number-text module.
class UTILITY_FUNCTIONS : public TEXT_SCRAMBLER
{
  public:
    static char* get_order_string(int32_t n, TEMP_STRING_RING* ring);
    static char* get_number_string(uint32_t n, TEMP_STRING_RING* ring);

    // --- code texts ---
    // 1 "Unread", 2 "Read", 3 "Replied".
    static char* get_mail_message_status_string(uint8_t status, TEMP_STRING_RING* ring);
    // 1 "Unread", 2 "High Priority", 3 "Read".
    static char* get_news_item_status_string(uint8_t status, TEMP_STRING_RING* ring);
    // 1 "Transfer".
    static char* get_news_item_type_string(uint8_t type, TEMP_STRING_RING* ring);
    // 1 "Wage", 2 "Transfer".
    static char* get_player_auction_type_string(uint8_t type, TEMP_STRING_RING* ring);
    // 0 "Right", 1 "Left", 2 "Either".
    static char* get_player_preferred_foot_string(uint8_t foot, TEMP_STRING_RING* ring);
    // 0 "Offline", 1 "Playing", 2 "Busy", 3 "Away".
    static char* get_user_status_string(uint8_t status, TEMP_STRING_RING* ring);
    // 0 "Male", 1 "Female".
    static char* get_user_gender_string(uint8_t gender, TEMP_STRING_RING* ring);
    // 0 "(Not set)", 1 "African", 2 "Asian", 3 "East Indian", 4 "Caucasian", 5 "Hispanic".
    static char* get_ethnicity_string(int32_t ethnicity, TEMP_STRING_RING* ring);
    // The name of a user-visible data field, 1 "First Name" to 27 "Ranking Points".
    static char* get_user_viewable_data_string(int16_t id, TEMP_STRING_RING* ring);

    // --- status images: empty `out`, then copy the skin's picture in; returns out ---
    // 1 "MMS_UNREAD"; 2 and 3 an empty picture.
    static IMAGE& get_mail_message_status_image(uint8_t status, IMAGE& out, GUI_SKIN* skin);
    // 1 "NIS_UNREAD", 2 "NIS_UNREAD_HIGH_PRIORITY"; 3 an empty picture.
    static IMAGE& get_news_item_status_image(uint8_t status, IMAGE& out, GUI_SKIN* skin);
    // 0 "US_OFFLINE", 1 "US_ONLINE", 2 "US_BUSY", 3 "US_AWAY".
    static IMAGE& get_user_status_image(uint8_t status, IMAGE& out, GUI_SKIN* skin);

    // --- measurements ---
    // "90 kg", "14 st 4 lbs" or "200 lbs" by WEIGHT_UNIT_CODE.
    static char* get_player_weight_string(int16_t pounds, TEMP_STRING_RING* ring, int32_t unit);
    // "6' 2\"", "74 inches", "1.88 m" or "188 cm" by HEIGHT_UNIT_CODE.
    static char* get_player_height_string(uint8_t centimetres, TEMP_STRING_RING* ring, int32_t unit);

    // --- other ---
    // Appends the formatted text to the text in buffer; answers the number of
    // characters appended (0 for a null buffer or format, which are reported). The
    // caller guarantees the room.
    static int32_t sprintf_cat(char* buffer, const char* format, ...) __attribute__((format(printf, 2, 3)));
    // A money amount after the currency sign, by CASH_FORM; a negative amount has its
    // "-" after the sign.
    static char* get_cash_string(int32_t amount, int32_t form, TEMP_STRING_RING* ring);
    // An empty 256-byte buffer of the ring.
    static char* get_temp_buffer(TEMP_STRING_RING* ring);
};

// The sign that opens every cash text.
constexpr const char* CASH_CURRENCY_SIGN = "$";

// "4 days and 2 hours", "one hour and one minute", "less than one minute" ...
char* get_time_span_string(uint32_t seconds, TEMP_STRING_RING* ring);
// "a few moments ago", "about 25 minutes ago", "nearly 2 hours ago", "over 3 days ago" ...
char* get_time_ago_string(uint32_t seconds, TEMP_STRING_RING* ring);
// A one-line description of a player from his trait bits ("world class French
// goalkeeper"); without a nationality text the nationality is left out.
char* get_player_description_string(uint32_t traits, uint32_t more_traits, const char* nationality,
                                    TEMP_STRING_RING* ring);
// How many of the text's characters equal the second string's text (so a second text
// of more than one character, or none, never matches).
int16_t count_character_occurrences(const KWEL_STRING& text, const KWEL_STRING& character);
// Opaque black on light backgrounds (red + green + blue above 383), else opaque white.
COLOUR get_contrast_text_colour(COLOUR background);
// The colour 0.1 darker in lightness, or 0.1 lighter when it is darker than 0.1.
COLOUR get_shaded_colour(COLOUR colour);
