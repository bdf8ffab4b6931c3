/*
 * Turns small codes, measurements, money amounts, durations and trait bits into short display
 * texts, and status codes into skin pictures. Each text function takes a buffer from the caller's
 * ring, or from a shared module ring when given null, writes into it and returns it, so nobody
 * frees the result. Code texts go through one table lookup that rejects bad codes, and most other
 * texts through one bounded formatter. Status pictures are fetched through a replaceable hook
 * object held in a module pointer, with an empty-picture default behind it. Player descriptions
 * are built in two passes: the trait tables give a text with a placeholder, then the nationality
 * replaces it.
 */
#include "util/utility_functions.h"

#include "util/number_texts.h"

#include <cinttypes>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "platform/app_hooks.h"
#include "platform/image.h"
#include "platform/kwel_string.h"
#include "platform/temp_string_ring.h"

namespace utility_functions_impl
{
// Used when a caller hands over no ring of its own.
TEMP_STRING_RING& module_ring()
{
    // Built on the first call rather than at program start, so a text function called during
    // another module's static initialisation still finds a working ring.
    static TEMP_STRING_RING ring;
    return ring;
}

// All text functions get their buffer here, so this size and the limits in code_text and
// format_into must stay the same constant.
char* take_buffer(TEMP_STRING_RING* ring)
{
    return (ring ? ring : &module_ring())->get_buffer(TEMP_STRING_RING_SMALL_SIZE);
}

// The code's text copied into a fresh buffer, or the empty buffer and an error box
// when the code lies outside the table (a null entry counts as outside).
char* code_text(const char* const* table, int64_t count, int64_t code, const char* error,
                TEMP_STRING_RING* ring)
{
    // Taken before the check, so a bad code still yields a valid buffer that the caller can print.
    char* buffer = take_buffer(ring);
    // The range tests must come before the table read, or a bad code would index outside the
    // array. The code arrives widened to 64 bits, so negative int16_t and int32_t codes keep their
    // sign and fail the first test.
    if (code < 0 || code >= count || table[code] == nullptr)
    {
        error_msgbox(error);
        return buffer;
    }
    // Copied through "%s" so that a percent sign in a table text would not be read as a format.
    std::snprintf(buffer, TEMP_STRING_RING_SMALL_SIZE, "%s", table[code]);
    return buffer;
}

// Formats into a whole ring buffer and returns it, which lets callers format and return in one
// statement. The buffer must have TEMP_STRING_RING_SMALL_SIZE bytes, because that limit is assumed
// and not passed in; longer text is cut and still terminated. The attribute makes the compiler
// check the arguments against the format.
__attribute__((format(printf, 2, 3))) char* format_into(char* buffer, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, TEMP_STRING_RING_SMALL_SIZE, format, args);
    va_end(args);
    return buffer;
}

// Default hook used while nothing is installed. It ignores the skin and the names and answers one
// static picture, so the pointer stays valid for the rest of the run and must not be freed.
class EMPTY_SKIN_IMAGES final : public SKIN_IMAGE_HOOKS
{
  public:
    const IMAGE* get_skin_image(GUI_SKIN*, const char*, const char*) override
    {
        static const IMAGE empty;
        return &empty;
    }
};

EMPTY_SKIN_IMAGES empty_skin_images;
// Null means the default above is in use. The pointer is not owned: nothing here deletes it, so
// whoever installs an object must keep it alive until another one, or null, is installed.
SKIN_IMAGE_HOOKS* installed_skin_images = nullptr;

// Empties out, then (for a named status) copies the skin's picture into it whole.
IMAGE& fill_status_image(IMAGE& out, GUI_SKIN* skin, const char* name, bool use_copy_from)
{
    // Cleared first so that each early return below leaves no picture from an earlier status in
    // out.
    out.set_size(-1, -1);
    // A null name is the caller's way of asking for no picture, and the skin is not consulted.
    if (name == nullptr)
        return out;
    const IMAGE* picture = skin_image_hooks().get_skin_image(skin, name, "");
    if (picture == nullptr)
        return out;
    // Two ways to transfer the same picture: copy_from on the whole image, or sizing out and
    // blitting. The flag comes from the status functions, where "US_BUSY" is the one that asks for
    // copy_from.
    if (use_copy_from)
        return out.copy_from(*picture);
    // The size has to be set before the blit, since out was just emptied and has no area to
    // receive the pixels.
    out.set_size(picture->get_width(), picture->get_height());
    out.blit(picture, 0, 0, 0, 0, picture->get_width(), picture->get_height(), BLIT_MODE_COPY);
    return out;
}

// "%.2f" of value with trailing zeros, then a trailing point, removed.
void format_trimmed(char* out, size_t size, double value)
{
    std::snprintf(out, size, "%.2f", value);
    size_t n = std::strlen(out);
    // Without a point the zeros belong to the number itself, and stripping them would turn "100"
    // into "1".
    if (std::strchr(out, '.') == nullptr)
        return;
    // Stops at the point at the latest, so zeros before it survive: "2.50" becomes "2.5", while
    // "100.00" becomes "100." and then "100" below.
    while (n > 0 && out[n - 1] == '0')
        out[--n] = '\0';
    if (n > 0 && out[n - 1] == '.')
        out[--n] = '\0';
}

// The index is the code. A null first entry makes code 0 invalid, because code_text treats null
// like a code outside the table. The callers pass the table length as a literal, so adding an
// entry means changing that number too.
constexpr const char* mail_message_statuses[4] = {nullptr, "Unread", "Read", "Replied"};
constexpr const char* news_item_statuses[4] = {nullptr, "Unread", "High Priority", "Read"};
constexpr const char* news_item_types[2] = {nullptr, "Transfer"};
constexpr const char* player_auction_types[3] = {nullptr, "Wage", "Transfer"};
// No null entry here, so code 0 is a valid foot; the same holds for the user status, gender and
// ethnicity tables.
constexpr const char* preferred_feet[3] = {"Right", "Left", "Either"};
constexpr const char* user_statuses[4] = {"Offline", "Playing", "Busy", "Away"};
constexpr const char* user_genders[2] = {"Male", "Female"};
constexpr const char* ethnicities[6] = {"(Not set)",   "African",   "Asian",
                                        "East Indian", "Caucasian", "Hispanic"};
// The position is the field id, so inserting a name in the middle renumbers all that follow. Valid
// ids run from 1 to 27.
constexpr const char* user_viewable_data[28] = {
    nullptr,
    "First Name",
    "Second Name",
    "Name",
    "Reversed Name",
    "Short Name",
    "Short Reversed Name",
    "Date Of Birth",
    "Age",
    "Gender",
    "Nationality",
    "Origin",
    "Country Of Residence",
    "Nearest City",
    "Favourite Club",
    "Date Signed Up",
    "Time Since Signed Up",
    "Screen Name",
    "Status",
    "Date Last Seen",
    "Time Since Last Seen",
    "Team Name",
    "Team Nickame",
    "Cash",
    "Operating Profit",
    "Players",
    "Ranking Position",
    "Ranking Points",
};

// ---- player description ----------------------------------------------------------

enum DESCRIPTOR_KIND : int8_t
{
    // The kind selects the sentence pattern in build_description. An adjective goes before the
    // nationality and the position word; the other three replace the position word with a text of
    // their own.
    DESCRIPTOR_ADJECTIVE,
    DESCRIPTOR_WONDERKID,
    DESCRIPTOR_PLAYMAKER,
    DESCRIPTOR_MIDFIELD_GENERAL,
};

// One trait bit and how it is worded. The adjective is set for DESCRIPTOR_ADJECTIVE and null for
// the other kinds, which do not read it.
struct DESCRIPTOR
{
    bool in_more_traits; // the bit is one of more_traits, not of traits
    uint32_t bit;
    DESCRIPTOR_KIND kind;
    const char* adjective;
};

// Descriptor bits within traits start at 0x2000, above the position bits in position_kinds, which
// end at 0x800, so one word carries both without a clash.
constexpr DESCRIPTOR promising{false, 0x2000u, DESCRIPTOR_ADJECTIVE, "promising"};
constexpr DESCRIPTOR wonderkid{false, 0x4000u, DESCRIPTOR_WONDERKID, nullptr};
constexpr DESCRIPTOR world_class{false, 0x8000u, DESCRIPTOR_ADJECTIVE, "world class"};
constexpr DESCRIPTOR enthusiastic{false, 0x10000u, DESCRIPTOR_ADJECTIVE, "enthusiastic"};
constexpr DESCRIPTOR commanding{false, 0x20000u, DESCRIPTOR_ADJECTIVE, "commanding"};
constexpr DESCRIPTOR erratic{false, 0x40000u, DESCRIPTOR_ADJECTIVE, "erratic"};
constexpr DESCRIPTOR decisive{false, 0x80000u, DESCRIPTOR_ADJECTIVE, "decisive"};
constexpr DESCRIPTOR strong{false, 0x100000u, DESCRIPTOR_ADJECTIVE, "strong"};
constexpr DESCRIPTOR solid{false, 0x200000u, DESCRIPTOR_ADJECTIVE, "solid"};
constexpr DESCRIPTOR tenacious{false, 0x400000u, DESCRIPTOR_ADJECTIVE, "tenacious"};
constexpr DESCRIPTOR industrious{false, 0x800000u, DESCRIPTOR_ADJECTIVE, "industrious"};
constexpr DESCRIPTOR tireless{false, 0x1000000u, DESCRIPTOR_ADJECTIVE, "tireless"};
constexpr DESCRIPTOR cultured{false, 0x2000000u, DESCRIPTOR_ADJECTIVE, "cultured"};
constexpr DESCRIPTOR explosive{false, 0x4000000u, DESCRIPTOR_ADJECTIVE, "explosive"};
constexpr DESCRIPTOR playmaker{false, 0x8000000u, DESCRIPTOR_PLAYMAKER, nullptr};
constexpr DESCRIPTOR midfield_general{false, 0x10000000u, DESCRIPTOR_MIDFIELD_GENERAL, nullptr};
constexpr DESCRIPTOR flamboyant{false, 0x20000000u, DESCRIPTOR_ADJECTIVE, "flamboyant"};
constexpr DESCRIPTOR powerful{false, 0x40000000u, DESCRIPTOR_ADJECTIVE, "powerful"};
constexpr DESCRIPTOR clinical{false, 0x80000000u, DESCRIPTOR_ADJECTIVE, "clinical"};
// From here the bits belong to more_traits and reuse low values. 0x1 is "veteran" there but
// selects the goalkeeper in traits, so a wrong in_more_traits flag would test an unrelated bit.
constexpr DESCRIPTOR veteran{true, 0x1u, DESCRIPTOR_ADJECTIVE, "veteran"};
constexpr DESCRIPTOR experienced{true, 0x2u, DESCRIPTOR_ADJECTIVE, "experienced"};
constexpr DESCRIPTOR legendary{true, 0x4u, DESCRIPTOR_ADJECTIVE, "legendary"};
constexpr DESCRIPTOR young{true, 0x8u, DESCRIPTOR_ADJECTIVE, "young"};

// Each position's descriptors in the order they are tested.
constexpr const DESCRIPTOR* goalkeeper_descriptors[] = {
    &world_class, &wonderkid,   &legendary, &commanding,   &erratic,
    &veteran,     &experienced, &promising, &enthusiastic, &young,
};
// Shared by full-backs and centre-backs. Here "wonderkid" comes after the playing-style words,
// whereas for goalkeepers it is second, so the same bits can give different wording by position.
constexpr const DESCRIPTOR* defender_descriptors[] = {
    &world_class, &legendary, &decisive,  &commanding,   &strong,  &solid,       &cultured,
    &explosive,   &wonderkid, &promising, &enthusiastic, &veteran, &experienced, &young,
};
constexpr const DESCRIPTOR* midfielder_descriptors[] = {
    &world_class, &legendary, &tenacious,    &industrious, &tireless,    &cultured,
    &wonderkid,   &promising, &enthusiastic, &veteran,     &experienced, &young,
};
// The one list with midfield_general. It also holds playmaker, so its row in position_kinds must
// supply a playmaker_text.
constexpr const DESCRIPTOR* central_midfielder_descriptors[] = {
    &world_class, &legendary, &playmaker, &midfield_general, &tenacious, &industrious, &tireless, &flamboyant,
    &cultured,    &wonderkid, &promising, &enthusiastic,     &veteran,   &experienced, &young,
};
constexpr const DESCRIPTOR* attacking_midfielder_descriptors[] = {
    &world_class, &legendary, &playmaker,    &cultured, &flamboyant,  &explosive,
    &wonderkid,   &promising, &enthusiastic, &veteran,  &experienced, &young,
};
constexpr const DESCRIPTOR* winger_descriptors[] = {
    &world_class, &legendary,    &cultured, &flamboyant,  &explosive, &wonderkid,
    &promising,   &enthusiastic, &veteran,  &experienced, &young,
};
constexpr const DESCRIPTOR* forward_descriptors[] = {
    &world_class, &legendary, &playmaker,    &cultured, &flamboyant,  &explosive,
    &wonderkid,   &promising, &enthusiastic, &veteran,  &experienced, &young,
};
constexpr const DESCRIPTOR* striker_descriptors[] = {
    &world_class, &legendary, &powerful,     &cultured, &clinical,    &explosive, &flamboyant,
    &wonderkid,   &promising, &enthusiastic, &veteran,  &experienced, &young,
};

// One row of the position table. A row has either a fixed_text, with word and descriptors null, or
// a word with a descriptor list.
struct POSITION_KIND
{
    uint32_t bits;          // any of these trait bits selects the position
    const char* fixed_text; // a text that takes no descriptor, or null
    const char* word;
    const DESCRIPTOR* const* descriptors;
    int32_t descriptor_count;
    // Must be set whenever the row's list contains playmaker, because build_description prints it
    // without a null test.
    const char* playmaker_text;
};

// Takes the array by reference, so the length comes from its type at compile time and follows any
// change to a list. A plain pointer would not compile here.
template <size_t N> constexpr int32_t count_of(const DESCRIPTOR* const (&)[N])
{
    return static_cast<int32_t>(N);
}

// Row order is priority, since the first row with a matching bit decides the whole text. Traits
// 0x880 match both the 0x80 and the 0x800 row and give "midfielder", not "striker"; 0xC gives the
// plain full-back, not the attacking one.
constexpr POSITION_KIND position_kinds[] = {
    {0x1u, nullptr, "goalkeeper", goalkeeper_descriptors, count_of(goalkeeper_descriptors), nullptr},
    {0x4u, nullptr, "full-back", defender_descriptors, count_of(defender_descriptors), nullptr},
    {0x8u, "attacking <nationality> full-back", nullptr, nullptr, 0, nullptr},
    {0x2u | 0x20u, "<nationality> sweeper", nullptr, nullptr, 0, nullptr},
    {0x10u, nullptr, "centre-back", defender_descriptors, count_of(defender_descriptors), nullptr},
    {0x40u, nullptr, "midfielder", midfielder_descriptors, count_of(midfielder_descriptors), nullptr},
    {0x80u, nullptr, "midfielder", central_midfielder_descriptors, count_of(central_midfielder_descriptors),
     "<nationality> midfield playmaker"},
    {0x100u, nullptr, "attacking midfielder", attacking_midfielder_descriptors,
     count_of(attacking_midfielder_descriptors), "<nationality> midfield playmaker"},
    {0x200u, nullptr, "winger", winger_descriptors, count_of(winger_descriptors), nullptr},
    {0x400u, nullptr, "forward", forward_descriptors, count_of(forward_descriptors),
     "<nationality> playmaker"},
    {0x800u, nullptr, "striker", striker_descriptors, count_of(striker_descriptors), nullptr},
};

// The fixed and playmaker texts above spell this out literally, so a change here must be made in
// those rows as well, or the nationality would no longer be filled in.
constexpr const char* nationality_placeholder = "<nationality>";

// The description with the placeholder still in it, written into `text`.
void build_description(uint32_t traits, uint32_t more_traits, char* text, size_t size)
{
    for (const POSITION_KIND& position : position_kinds)
    {
        if ((traits & position.bits) == 0)
            continue;
        // Has to come before the descriptor loop and the final wording, as these rows have no word
        // to print.
        if (position.fixed_text)
        {
            std::snprintf(text, size, "%s", position.fixed_text);
            return;
        }
        // The first descriptor in list order whose bit is set wins, and the rest are dropped. Bits
        // that are not in this position's list have no effect, such as the playmaker bit on a
        // goalkeeper.
        for (int32_t i = 0; i < position.descriptor_count; ++i)
        {
            const DESCRIPTOR& d = *position.descriptors[i];
            if (((d.in_more_traits ? more_traits : traits) & d.bit) == 0)
                continue;
            switch (d.kind)
            {
            case DESCRIPTOR_ADJECTIVE:
                // Traits 0x8001 pick the goalkeeper row and then world_class, giving "world class
                // <nationality> goalkeeper".
                std::snprintf(text, size, "%s %s %s", d.adjective, nationality_placeholder, position.word);
                return;
            case DESCRIPTOR_WONDERKID:
                std::snprintf(text, size, "%s wonderkid", nationality_placeholder);
                return;
            case DESCRIPTOR_PLAYMAKER:
                std::snprintf(text, size, "%s", position.playmaker_text);
                return;
            case DESCRIPTOR_MIDFIELD_GENERAL:
                std::snprintf(text, size, "%s midfield general", nationality_placeholder);
                return;
            }
        }
        // The position is known but none of its descriptors is set. Returning here keeps a later
        // row from overwriting the text.
        std::snprintf(text, size, "%s %s", nationality_placeholder, position.word);
        return;
    }
    // Reached when traits hold no position bit; descriptor bits are then ignored, so "young" alone
    // still gives a plain player.
    std::snprintf(text, size, "%s player", nationality_placeholder);
}
} // namespace utility_functions_impl

SKIN_IMAGE_HOOKS& skin_image_hooks()
{
    using namespace utility_functions_impl;
    // Decided anew on each call, so a newly installed hook serves the very next picture request.
    return installed_skin_images ? *installed_skin_images : static_cast<SKIN_IMAGE_HOOKS&>(empty_skin_images);
}

SKIN_IMAGE_HOOKS* install_skin_image_hooks(SKIN_IMAGE_HOOKS* hooks)
{
    // Null when the default was in use. Passing the answer back later therefore restores the
    // earlier state in both cases.
    SKIN_IMAGE_HOOKS* previous = utility_functions_impl::installed_skin_images;
    utility_functions_impl::installed_skin_images = hooks;
    return previous;
}

// ---- code texts ----------------------------------------------------------------------

char* UTILITY_FUNCTIONS::get_mail_message_status_string(uint8_t status, TEMP_STRING_RING* ring)
{
    return utility_functions_impl::code_text(
        utility_functions_impl::mail_message_statuses, 4, status,
        "UTILITY_FUNCTIONS::get_mail_message_status_string - invalid status", ring);
}

char* UTILITY_FUNCTIONS::get_news_item_status_string(uint8_t status, TEMP_STRING_RING* ring)
{
    return utility_functions_impl::code_text(
        utility_functions_impl::news_item_statuses, 4, status,
        "UTILITY_FUNCTIONS::get_news_item_status_string - invalid status", ring);
}

char* UTILITY_FUNCTIONS::get_news_item_type_string(uint8_t type, TEMP_STRING_RING* ring)
{
    return utility_functions_impl::code_text(utility_functions_impl::news_item_types, 2, type,
                                             "UTILITY_FUNCTIONS::get_news_item_type_string - invalid type",
                                             ring);
}

char* UTILITY_FUNCTIONS::get_player_auction_type_string(uint8_t type, TEMP_STRING_RING* ring)
{
    return utility_functions_impl::code_text(
        utility_functions_impl::player_auction_types, 3, type,
        "UTILITY_FUNCTIONS::get_player_auction_type_string - invalid type", ring);
}

char* UTILITY_FUNCTIONS::get_player_preferred_foot_string(uint8_t foot, TEMP_STRING_RING* ring)
{
    return utility_functions_impl::code_text(
        utility_functions_impl::preferred_feet, 3, foot,
        "PLAYER_LIST_PANEL::get_player_preferred_foot_string - invalid preferred foot", ring);
}

char* UTILITY_FUNCTIONS::get_user_status_string(uint8_t status, TEMP_STRING_RING* ring)
{
    return utility_functions_impl::code_text(utility_functions_impl::user_statuses, 4, status,
                                             "UTILITY_FUNCTIONS::get_user_status_string - invalid status",
                                             ring);
}

char* UTILITY_FUNCTIONS::get_user_gender_string(uint8_t gender, TEMP_STRING_RING* ring)
{
    return utility_functions_impl::code_text(utility_functions_impl::user_genders, 2, gender,
                                             "UTILITY_FUNCTIONS::get_user_gender_string - invalid gender",
                                             ring);
}

char* UTILITY_FUNCTIONS::get_ethnicity_string(int32_t ethnicity, TEMP_STRING_RING* ring)
{
    return utility_functions_impl::code_text(utility_functions_impl::ethnicities, 6, ethnicity,
                                             "UTILITY_FUNCTIONS::get_ethnicity_string - invalid ethnicity ID",
                                             ring);
}

char* UTILITY_FUNCTIONS::get_user_viewable_data_string(int16_t id, TEMP_STRING_RING* ring)
{
    // The id is signed, so a negative one reaches code_text as negative and is rejected there.
    return utility_functions_impl::code_text(utility_functions_impl::user_viewable_data, 28, id,
                                             "UTILITY_FUNCTIONS::get_user_viewable_data_string - invalid id",
                                             ring);
}

// ---- status images -------------------------------------------------------------------

IMAGE& UTILITY_FUNCTIONS::get_mail_message_status_image(uint8_t status, IMAGE& out, GUI_SKIN* skin)
{
    // Codes 2 and 3 are valid but have no picture, so they clear out without an error; code 0 is
    // invalid, as in the text table.
    switch (status)
    {
    case 1:
        return utility_functions_impl::fill_status_image(out, skin, "MMS_UNREAD", false);
    case 2:
    case 3:
        return utility_functions_impl::fill_status_image(out, skin, nullptr, false);
    default:
        out.set_size(-1, -1);
        error_msgbox("UTILITY_FUNCTIONS::get_mail_message_status_image - invalid status");
        return out;
    }
}

IMAGE& UTILITY_FUNCTIONS::get_news_item_status_image(uint8_t status, IMAGE& out, GUI_SKIN* skin)
{
    switch (status)
    {
    case 1:
        return utility_functions_impl::fill_status_image(out, skin, "NIS_UNREAD", false);
    case 2:
        return utility_functions_impl::fill_status_image(out, skin, "NIS_UNREAD_HIGH_PRIORITY", false);
    case 3:
        return utility_functions_impl::fill_status_image(out, skin, nullptr, false);
    default:
        // This path does not go through fill_status_image, so it clears out itself; otherwise the
        // caller would go on showing the previous picture.
        out.set_size(-1, -1);
        error_msgbox("UTILITY_FUNCTIONS::get_news_item_status_image - invalid status");
        return out;
    }
}

IMAGE& UTILITY_FUNCTIONS::get_user_status_image(uint8_t status, IMAGE& out, GUI_SKIN* skin)
{
    switch (status)
    {
    // Unlike the mail and news codes, 0 is a real status here and has its own picture.
    case 0:
        return utility_functions_impl::fill_status_image(out, skin, "US_OFFLINE", false);
    case 1:
        return utility_functions_impl::fill_status_image(out, skin, "US_ONLINE", false);
    case 2:
        return utility_functions_impl::fill_status_image(out, skin, "US_BUSY", true);
    case 3:
        return utility_functions_impl::fill_status_image(out, skin, "US_AWAY", false);
    default:
        out.set_size(-1, -1);
        error_msgbox("UTILITY_FUNCTIONS::get_user_status_image - invalid status");
        return out;
    }
}

// ---- measurements --------------------------------------------------------------------

char* UTILITY_FUNCTIONS::get_player_weight_string(int16_t pounds, TEMP_STRING_RING* ring, int32_t unit)
{
    char* buffer = utility_functions_impl::take_buffer(ring);
    switch (unit)
    {
    case WEIGHT_UNIT_KILOGRAMS:
        // The cast drops the fraction instead of rounding: 200 pounds are 90.7 kg and show as "90
        // kg". It also gives the short that "%hd" expects.
        return utility_functions_impl::format_into(buffer, "%hd kg", static_cast<short>(pounds * 0.45359237));
    case WEIGHT_UNIT_STONES:
        // 14 pounds make a stone, so 200 splits into 14 stones (196) and 4 pounds.
        return utility_functions_impl::format_into(buffer, "%d st %d lbs", pounds / 14, pounds % 14);
    case WEIGHT_UNIT_POUNDS:
        return utility_functions_impl::format_into(buffer, "%d lbs", pounds);
    default:
        error_msgbox("UTILITY_FUNCTIONS::get_player_weight_string - invalid weight unit");
        return buffer;
    }
}

// Starting values of the user's settings. The weight and height functions do not read them; the
// caller passes the unit it wants as an argument.
int32_t height_unit = HEIGHT_UNIT_FEET;
int32_t weight_unit = WEIGHT_UNIT_POUNDS;

char* UTILITY_FUNCTIONS::get_player_height_string(uint8_t centimetres, TEMP_STRING_RING* ring, int32_t unit)
{
    char* buffer = utility_functions_impl::take_buffer(ring);
    // Whole inches, cut and not rounded: 188 cm is 74.02 and gives 74, while 180 cm is 70.87 and
    // gives 70. Feet and inches are split from this value, so 74 becomes 6' 2".
    const int inches = static_cast<int>(centimetres / 2.54);
    switch (unit)
    {
    case HEIGHT_UNIT_FEET:
        return utility_functions_impl::format_into(buffer, "%d' %d\"", inches / 12, inches % 12);
    case HEIGHT_UNIT_INCHES:
        return utility_functions_impl::format_into(buffer, "%d inches", inches);
    case HEIGHT_UNIT_METRES:
        return utility_functions_impl::format_into(buffer, "%.2f m", centimetres / 100.0);
    case HEIGHT_UNIT_CENTIMETRES:
        return utility_functions_impl::format_into(buffer, "%d cm", static_cast<int>(centimetres));
    default:
        error_msgbox("UTILITY_FUNCTIONS::get_player_height_string - invalid height unit");
        return buffer;
    }
}

// ---- other ---------------------------------------------------------------------------

int32_t UTILITY_FUNCTIONS::sprintf_cat(char* buffer, const char* format, ...)
{
    if (buffer == nullptr)
    {
        error_msgbox("UTILITY_FUNCTIONS::sprintf_cat - invalid buffer");
        return 0;
    }
    if (format == nullptr)
    {
        error_msgbox("UTILITY_FUNCTIONS::sprintf_cat - invalid format string");
        return 0;
    }
    va_list args;
    va_start(args, format);
    // Writing starts at the terminator of the present text, so buffer must already hold a
    // terminated string; an empty one will do.
    const int written = std::vsprintf(buffer + std::strlen(buffer), format, args);
    va_end(args);
    // A formatting failure counts as nothing appended, so the answer is never negative.
    return written < 0 ? 0 : written;
}

char* UTILITY_FUNCTIONS::get_cash_string(int32_t amount, int32_t form, TEMP_STRING_RING* ring)
{
    char* buffer = utility_functions_impl::take_buffer(ring);
    // Checked before anything is written, so a bad form returns an empty text and not a lone
    // currency sign.
    if (form != CASH_FORM_SHORT && form != CASH_FORM_FULL)
    {
        error_msgbox("UTILITY_FUNCTIONS::get_cash_string - invalid type");
        return buffer;
    }
    // 64 bits so that the most negative amount still turns positive.
    int64_t value = amount;
    // Starts the string that strcat and sprintf_cat extend below. The minus is added after the
    // sign, so -1500 in short form reads "$-1.5k".
    std::strcpy(buffer, CASH_CURRENCY_SIGN);
    if (value < 0)
    {
        std::strcat(buffer, "-");
        value = -value;
    }
    if (form == CASH_FORM_FULL)
    {
        // Groups after the first are padded to three digits to keep their zeros: 1005 becomes
        // "1,005" and 2500000 becomes "2,500,000". Below 1000 there is no group to separate.
        if (value >= 1000000)
            sprintf_cat(buffer, "%d,%03d,%03d", static_cast<int>(value / 1000000),
                        static_cast<int>(value / 1000 % 1000), static_cast<int>(value % 1000));
        else if (value < 1000)
            sprintf_cat(buffer, "%" PRId64, value);
        else
            sprintf_cat(buffer, "%d,%03d", static_cast<int>(value / 1000), static_cast<int>(value % 1000));
        return buffer;
    }
    char number[64];
    // Three scales. From a million up, at most two decimals of millions: 2500000 gives "2.5M".
    // From 100000, whole thousands with the rest cut off: 150999 gives "150k". Below that, at most
    // two decimals of thousands.
    if (value >= 1000000)
    {
        utility_functions_impl::format_trimmed(number, sizeof number, value / 1000000.0);
        sprintf_cat(buffer, "%sM", number);
    }
    else if (value >= 100000)
        sprintf_cat(buffer, "%" PRId64 "k", value / 1000);
    else
    {
        // Small amounts stay in thousands, so 500 gives "0.5k" and 0 gives "0k". Rounding happens
        // here too: 99999 is 99.999, prints as "100.00" and ends as "100k".
        utility_functions_impl::format_trimmed(number, sizeof number, value / 1000.0);
        sprintf_cat(buffer, "%sk", number);
    }
    return buffer;
}

char* UTILITY_FUNCTIONS::get_temp_buffer(TEMP_STRING_RING* ring)
{
    return utility_functions_impl::take_buffer(ring);
}

char* get_time_span_string(uint32_t seconds, TEMP_STRING_RING* ring)
{
    using utility_functions_impl::format_into;
    char* b = utility_functions_impl::take_buffer(ring);
    // Whole days, with the remainder dropped; 345600 seconds is the first span that reaches four.
    const uint32_t days = seconds / 86400;
    // Below four days the hours are counted whole (up to 95); from then on by day.
    const uint32_t hours = days >= 4 ? seconds % 86400 / 3600 : seconds / 3600;
    // Minutes past the last full hour, whichever way the hours were counted. Leftover seconds are
    // not shown.
    const uint32_t minutes = seconds % 3600 / 60;
    const unsigned d = days, h = hours, m = minutes;
    // The branches below choose between plural, "one" and leaving a part out, so that neither "1
    // hours" nor "0 minutes" appears. Days need no singular, because this branch starts at four.
    // 352800 seconds are 4 days, 2 hours and 0 minutes: "4 days and 2 hours".
    if (days >= 4)
    {
        if (h >= 2)
        {
            if (m >= 2)
                return format_into(b, "%u days, %u hours and %u minutes", d, h, m);
            if (m == 1)
                return format_into(b, "%u days, %u hours and one minute", d, h);
            return format_into(b, "%u days and %u hours", d, h);
        }
        if (h == 1)
        {
            if (m >= 2)
                return format_into(b, "%u days, one hour and %u minutes", d, m);
            if (m == 1)
                return format_into(b, "%u days, one hour and one minute", d);
            return format_into(b, "%u days and one hour", d);
        }
        if (m >= 2)
            return format_into(b, "%u days and %u minutes", d, m);
        if (m == 1)
            return format_into(b, "%u days and one minute", d);
        return format_into(b, "%u days", d);
    }
    // Under four days the hours carry the days as well, so 90000 seconds read "25 hours".
    if (h >= 2)
    {
        if (m >= 2)
            return format_into(b, "%u hours and %u minutes", h, m);
        if (m == 1)
            return format_into(b, "%u hours and one minute", h);
        return format_into(b, "%u hours", h);
    }
    if (h == 1)
    {
        if (m >= 2)
            return format_into(b, "one hour and %u minutes", m);
        if (m == 1)
            return format_into(b, "one hour and one minute");
        return format_into(b, "one hour");
    }
    if (m >= 2)
        return format_into(b, "%u minutes", m);
    if (m == 1)
        return format_into(b, "one minute");
    // Covers 0 to 59 seconds.
    return format_into(b, "less than one minute");
}

char* get_time_ago_string(uint32_t seconds, TEMP_STRING_RING* ring)
{
    using utility_functions_impl::format_into;
    char* b = utility_functions_impl::take_buffer(ring);
    // 64 bits: the look-ahead sums below must not wrap for the largest spans.
    const uint64_t s = seconds;
    if (s < 60)
        return format_into(b, "a few moments ago");
    if (s < 3600)
    {
        const unsigned m = static_cast<unsigned>(s / 60);
        if (m == 1)
            return format_into(b, "a minute ago");
        if (m < 10)
            return format_into(b, "%u minutes ago", m);
        // Integer division rounds down to a multiple of five, so 27 minutes read "about 25 minutes
        // ago". Exact minutes are given only below ten.
        return format_into(b, "about %u minutes ago", m / 5 * 5);
    }
    // Each unit names the next whole one from a fixed share of the way there.
    struct STEP
    {
        uint64_t limit;     // spans up to (below) this use the step
        uint64_t unit;      // seconds of one unit
        // Three quarters of the unit in each row, so "nearly" starts once a quarter of the next
        // unit has passed: for hours, 15 minutes past the full hour.
        uint64_t lookahead; // seconds added before naming the next unit
        const char* over_one;
        const char* nearly_two;
        const char* nearly_many;
        const char* over_many;
    };
    // Rows go from short to long, and each limit equals the next row's unit. With spans under an
    // hour already handled, n below is therefore at least 1 in whichever row is used.
    static constexpr STEP steps[3] = {
        {86400, 3600, 2700, "over an hour ago", "nearly 2 hours ago", "nearly %u hours ago",
         "over %u hours ago"},
        {604800, 86400, 64800, "over a day ago", "nearly 2 days ago", "nearly %u days ago",
         "over %u days ago"},
        {2592000, 604800, 453600, "over a week ago", "nearly 2 weeks ago", "nearly %u weeks ago",
         "over %u weeks ago"},
    };
    for (const STEP& step : steps)
    {
        if (s >= step.limit)
            continue;
        const unsigned n = static_cast<unsigned>(s / step.unit);
        // The count after looking ahead; it exceeds n once the span is far enough into the next
        // unit. 5400 seconds give n = 1 and next = 8100 / 3600 = 2, so "nearly 2 hours ago"; 4000
        // seconds give 1 and 1, so "over an hour ago".
        const unsigned next = static_cast<unsigned>((s + step.lookahead) / step.unit);
        if (n == 1)
            return format_into(b, "%s", next == 1 ? step.over_one : step.nearly_two);
        // 9900 seconds give n = 2 and next = 3, so "nearly 3 hours ago". Close to the limit the
        // unit does not change: 84600 seconds read "nearly 24 hours ago".
        if (n < next)
            return format_into(b, step.nearly_many, next);
        return format_into(b, step.over_many, n);
    }
    // A month is taken as 30 days. The last step ends exactly there, so mo is at least 1.
    const unsigned mo = static_cast<unsigned>(s / 2592000);
    // Tested before the look-ahead, so all spans from six months up share one text. In the fifth
    // month the look-ahead can still give "nearly 6 months ago".
    if (mo > 5)
        return format_into(b, "over 6 months ago");
    // Same three-quarter look-ahead as in the steps, here 1944000 of 2592000 seconds.
    const unsigned mo2 = static_cast<unsigned>((s + 1944000) / 2592000);
    if (mo == 1)
        return format_into(b, "%s", 1 < mo2 ? "nearly 2 months ago" : "over a month ago");
    if (mo < mo2)
        return format_into(b, "nearly %u months ago", mo2);
    return format_into(b, "over %u months ago", mo);
}

char* get_player_description_string(uint32_t traits, uint32_t more_traits, const char* nationality,
                                    TEMP_STRING_RING* ring)
{
    using utility_functions_impl::nationality_placeholder;
    char* buffer = utility_functions_impl::take_buffer(ring);
    // Holds the text with its placeholder only. The nationality goes straight into the ring
    // buffer, so its length does not matter for this array.
    char text[128];
    utility_functions_impl::build_description(traits, more_traits, text, sizeof text);
    const char* at = std::strstr(text, nationality_placeholder);
    if (at == nullptr)
        return utility_functions_impl::format_into(buffer, "%s", text);
    // Characters before the placeholder, printed with "%.*s". In "world class <nationality>
    // goalkeeper" that is 12, up to and including the blank, so "French" fits in without extra
    // spacing.
    const int prefix = static_cast<int>(at - text);
    const char* rest = at + std::strlen(nationality_placeholder);
    if (nationality != nullptr && nationality[0] != '\0')
        return utility_functions_impl::format_into(buffer, "%.*s%s%s", prefix, text, nationality, rest);
    // Without a nationality the placeholder goes, and the blank after it.
    if (*rest == ' ')
        ++rest;
    // Both parts join with the second blank gone: "world class goalkeeper", or just "player" when
    // the placeholder stood first.
    return utility_functions_impl::format_into(buffer, "%.*s%s", prefix, text, rest);
}

int16_t count_character_occurrences(const KWEL_STRING& text, const KWEL_STRING& character)
{
    const char* wanted = character.get_text();
    // The order matters: the second character may be read only once the first is known not to be
    // the terminator.
    if (wanted == nullptr || wanted[0] == '\0' || wanted[1] != '\0')
        return 0;
    int16_t count = 0;
    const char* t = text.c_str();
    // Compares single char values, so upper and lower case count as different.
    for (int32_t i = 0, n = text.length(); i < n; ++i)
        if (t[i] == wanted[0])
            ++count;
    return count;
}

COLOUR get_contrast_text_colour(COLOUR background)
{
    return get_contrast_colour(nullptr, background);
}

COLOUR get_shaded_colour(COLOUR colour)
{
    double alpha = 0, hue = 0, saturation = 0, lightness = 0;
    argb_to_ahsl(colour, &alpha, &hue, &saturation, &lightness);
    // Moving up when below 0.1 keeps the result from going negative: 0.5 becomes 0.4, while 0.05
    // becomes 0.15. Alpha, hue and saturation go back in as they came out.
    lightness += lightness >= 0.1 ? -0.1 : 0.1;
    COLOUR shaded = colour;
    ahsl_to_argb(&shaded, alpha, hue, saturation, lightness);
    return shaded;
}

// The leading :: picks the free function of the number-text module. Without it the name would find
// this member again and call itself without end.
char* UTILITY_FUNCTIONS::get_order_string(int32_t n, TEMP_STRING_RING* ring) { return ::get_order_string(n, ring); }

char* UTILITY_FUNCTIONS::get_number_string(uint32_t n, TEMP_STRING_RING* ring) { return ::get_number_string(n, ring); }
