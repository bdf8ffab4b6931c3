/*
 * Loads, saves and names a person, moves them between teams and draws the looks their face is made
 * from. The table person_fields drives the stored form: reading follows person_data_version,
 * writing uses PERSON_DATA_VERSION, and the place of the stored age is worked out from the same
 * table. Names are entries a person points to, with their ids kept beside them. The body mass
 * index fills in a missing height and weight, then feeds the factor and the weight control.
 * Helpers in person_impl reach the open game through db and fall back to a fixed answer without
 * one.
 */
#include "model/people/person.h"
#include "model/people/person_name_changes.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <span>
#include <string_view>
#include <vector>

#include "model/world/city.h"
#include "model/database/database.h"
#include "model/people/face_tables.h"
#include "model/people/person_face.h"
#include "model/database/person_name.h"
#include "model/database/record_table.h"
#include "model/teams/team.h"
#include "model/world/template_id_map.h"
#include "model/world/world.h"
#include "platform/data_device.h"
#include "util/random_numbers.h"
#include "util/number_texts.h"
#include "util/open_game.h"
#include "util/tagged_text.h"
#include "util/txt_file_cache.h"

// The layout get_from_data_device expects. Only reading follows it; put_to_data_device writes the
// current layout whatever stands here.
int32_t person_data_version = PERSON_DATA_VERSION;

// Without this, a version set for older data would also be applied to the next data read.
void reset_person_data_version()
{
    person_data_version = PERSON_DATA_VERSION;
}

namespace person_impl
{
// The PERSON part in file order. Version 1 kept one more int16 after the ethnicity.
constexpr RECORD_FIELD person_fields[] = {
    record_named_field<&PERSON::id>("id"),
    record_named_field<&PERSON::team_id>("team_id"),
    record_named_field<&PERSON::last_team_id>("last_team_id"),
    record_named_field<&PERSON::organization_id>("organization_id"),
    record_named_field<&PERSON::last_organization_id>("last_organization_id"),
    record_named_field<&PERSON::league_id>("league_id"),
    record_named_field<&PERSON::last_league_id>("last_league_id"),
    record_named_field<&PERSON::deleted>("deleted"),
    record_named_field<&PERSON::retired>("retired"),
    record_named_field<&PERSON::free_agent>("free_agent"),
    record_named_field<&PERSON::gender>("gender"),
    record_named_field<&PERSON::first_name_id>("first_name_id"),
    record_named_field<&PERSON::last_name_id>("last_name_id"),
    record_named_field<&PERSON::nick_name_id>("nick_name_id"),
    record_named_field<&PERSON::date_of_birth>("date_of_birth"),
    record_named_field<&PERSON::age>("age"),
    record_named_field<&PERSON::nation_id>("nation_id"),
    record_named_field<&PERSON::second_nation_id>("second_nation_id"),
    record_named_field<&PERSON::language_ids0>("language_ids0"),
    record_named_field<&PERSON::language_ids1>("language_ids1"),
    record_named_field<&PERSON::ethnicity>("ethnicity"),
    record_padding<2>("old_ethnicity_extra", 0, 1),
    record_named_field<&PERSON::city_of_birth_id>("city_of_birth_id"),
    record_named_field<&PERSON::bats>("bats"),
    record_named_field<&PERSON::throws>("throws"),
    record_named_field<&PERSON::weight>("weight"),
    record_named_field<&PERSON::height>("height"),
    record_named_field<&PERSON::uniform_number>("uniform_number"),
    record_named_field<&PERSON::person_type>("person_type"),
    record_named_field<&PERSON::experience>("experience"),
    record_named_field<&PERSON::personality_extra4>("personality_extra4"),
    record_named_field<&PERSON::personality_extra1>("personality_extra1"),
    record_named_field<&PERSON::personality_greed>("personality_greed"),
    record_named_field<&PERSON::personality_extra8>("personality_extra8"),
    record_named_field<&PERSON::personality_extra6>("personality_extra6"),
    record_named_field<&PERSON::personality_extra7>("personality_extra7"),
    record_named_field<&PERSON::personality_leader>("personality_leader"),
    record_named_field<&PERSON::personality_loyalty>("personality_loyalty"),
    record_named_field<&PERSON::personality_extra2>("personality_extra2"),
    record_named_field<&PERSON::personality_play_for_winner>("personality_play_for_winner"),
    record_named_field<&PERSON::personality_extra5>("personality_extra5"),
    record_named_field<&PERSON::personality_work_ethic>("personality_work_ethic"),
    record_named_field<&PERSON::personality_intelligence>("personality_intelligence"),
    record_named_field<&PERSON::personality_extra3>("personality_extra3"),
};

// The age's entry in person_fields.
constexpr size_t find_age_field()
{
    // The name is compared as a whole, so "language_ids0" or "personality_leader" cannot match by
    // containing the letters. A field without a name is taken as "", because a string_view must
    // not be built from a null pointer.
    for (size_t i = 0; i < std::size(person_fields); ++i)
        if (std::string_view(person_fields[i].name != nullptr ? person_fields[i].name : "") == "age")
            return i;
    // One past the last index means "not found"; the static_assert below turns that into a build
    // error.
    return std::size(person_fields);
}
constexpr size_t age_field = find_age_field();
static_assert(age_field < std::size(person_fields), "the stored person has an age");

// Adds up the bytes stored before the age, at compile time. A field of width 4 with 2 elements
// moves the place on by 8. Adding or moving a field ahead of the age therefore shifts the result
// without any edit here.
constexpr PERSON_STORED_PLACE find_age_place()
{
    PERSON_STORED_PLACE place;
    int32_t first = 0;
    for (size_t i = 0; i < age_field; ++i)
    {
        // Fields that the current version does not store take no bytes, so they must not be
        // counted.
        const RECORD_FIELD& field = person_fields[i];
        if (!field.is_stored_in(PERSON_DATA_VERSION))
            continue;
        // A field without a fixed width makes the offset unknowable from the table alone; the
        // place then keeps its default values.
        if (field.stored_width <= 0)
            return place;
        first += field.stored_width * field.element_count;
    }
    place.first = first;
    place.width = person_fields[age_field].stored_width * person_fields[age_field].element_count;
    return place;
}

// A stored ethnicity of 7 was written for "not drawn yet".
constexpr int16_t stored_undrawn_ethnicity = 7;

// Texts handed out as plain character pointers live here until the next such call.
KWEL_STRING text_buffer;
// Kept apart from text_buffer so that a link handed out by get_html_link survives later calls of
// write_short_name or get_html_file_name.
KWEL_STRING link_buffer;

class NO_PICTURE_HOOKS final : public PERSON_PICTURE_HOOKS
{
  public:
    void find_person_picture_files(PERSON*) override {}
    KWEL_STRING get_person_picture_file_name(PERSON*) override { return KWEL_STRING(""); }
};
NO_PICTURE_HOOKS no_picture_hooks;
// Never null: install_person_picture_hooks puts no_picture_hooks back when it is given null.
PERSON_PICTURE_HOOKS* installed_picture_hooks = &no_picture_hooks;

// The text belongs to the entry, so the pointer is good only as long as the entry and its text
// stay unchanged.
const char* name_text(const PERSON_NAME* entry)
{
    return entry != nullptr ? entry->text.c_str() : "";
}

// Every type other than player and staff gets the manager tag.
const char* link_tag(PERSON_TYPE type)
{
    if (type == PERSON_TYPE_PLAYER)
        return ":player#";
    if (type == PERSON_TYPE_STAFF)
        return ":coach#";
    return ":manager#";
}

// Only the name is escaped; the brackets and the tag have to stay raw to be read as a link. A
// player "J. Smith" with id 12 gives J. Smith:player#12 between angle brackets.
KWEL_STRING make_markup(const KWEL_STRING& name, PERSON_TYPE type, int32_t id)
{
    KWEL_STRING out("<");
    out.append(get_link_markup_escaped_string(name));
    out.append(link_tag(type));
    out.append_long(id);
    out.append(">");
    return out;
}

// Greying age of hair: most people keep their colour into their late fifties.
int32_t draw_greying_age()
{
    // get_random_number(n) gives 1 to n. Eighty draws in a hundred therefore end in 56 to 100, the
    // other twenty in 46 to 90.
    if (get_random_number(100) <= 80)
        return 55 + get_random_number(45);
    return 45 + get_random_number(45);
}

// One row of a step table: value applies to a number under below that no earlier row has caught.
struct WEIGHT_CONTROL_STEP
{
    double below;
    float value;
};

// Must stay sorted by below, because get_face_weight_control takes the first row that fits. The
// limits are exclusive: 15 itself goes on to the second row and gives 4.67.
constexpr WEIGHT_CONTROL_STEP weight_control_steps[] = {
    {15, 5.0f},    {15.5, 4.67f}, {16, 4.34f},  {16.5, 4.01f}, {17, 3.68f},  {17.5, 3.35f},
    {18, 3.02f},   {18.5, 2.69f}, {19, 2.36f},  {19.5, 2.03f}, {20, 1.7f},   {20.5, 1.37f},
    {21, 1.04f},   {21.5, 0.71f}, {22, 0.38f},  {22.5, 0.05f}, {23, -0.28f}, {23.5, -0.61f},
    {24, -0.94f},  {24.5, -1.27f}, {25, -1.6f}, {25.5, -1.8f}, {26, -2.0f},  {26.5, -2.2f},
    {27, -2.4f},   {27.5, -2.6f}, {28, -2.8f},  {28.5, -3.0f}, {29, -3.2f},  {29.5, -3.4f},
    {30, -3.5f},   {30.5, -3.6f}, {31, -3.8f},  {31.5, -4.0f}, {32, -4.3f},  {32.5, -4.6f},
    {33, -5.0f},   {33.5, -5.6f},
};
// For 33.5 and more, where no row fits.
constexpr float weight_control_beyond = -5.8f;

// BMI factor of a new face: rows by body-mass band, columns by work ethic.
constexpr float bmi_factors[4][5] = {
    {1.0f, 1.05f, 1.1f, 1.15f, 1.2f},
    {0.75f, 0.8f, 0.85f, 0.9f, 0.95f},
    {0.85f, 0.9f, 0.95f, 1.0f, 1.05f},
    {0.9f, 0.95f, 1.0f, 1.05f, 1.1f},
};

// Turns the work ethic into a column of bmi_factors. The columns run from high ethic to low, so a
// lower ethic means a larger factor: 85 gives column 0, 50 gives column 2, 10 gives column 4. An
// ethic of 0 is treated like the top band, not the bottom one.
int32_t work_ethic_column(uint8_t ethic)
{
    if (ethic == 0 || ethic >= 80)
        return 0;
    if (ethic >= 60)
        return 1;
    if (ethic >= 40)
        return 2;
    if (ethic >= 20)
        return 3;
    return 4;
}

// One row of the height draw. last_draw is the highest draw, inclusive, that falls in this row;
// the height is base_cm plus the inches at 2.54 cm each.
struct HEIGHT_BAND
{
    int32_t last_draw;
    double base_cm;
    int32_t inches;
};

// last_draw has to rise and end at 1000, the top of the draw. The bases are 60 and 72 inches in
// centimetres. A draw of 100 lands in the second row: 152.4 + 11 * 2.54 = 180.34 cm.
constexpr HEIGHT_BAND height_bands[] = {
    {79, 152.4, 10},   {129, 152.4, 11},  {199, 182.88, 0}, {449, 182.88, 1},  {649, 182.88, 2},
    {749, 182.88, 3},  {899, 182.88, 4},  {979, 182.88, 5}, {1000, 182.88, 6},
};
// The "No beard" frequency when no world is open.
constexpr int32_t default_no_beard_weight = 70;

bool team_allows_beards(int32_t team_id);
int32_t get_no_beard_weight();
// The open game's pieces a person reads; each answers "none" without a game.
DATABASE* get_database(DATABASE* given);
PERSON_NAME* find_or_add_name(DATABASE* database, const char* text, int32_t kind);
const CALENDAR_DATE* get_world_date();
int16_t draw_ethnicity(int32_t mix_id, int32_t nation_id);
bool get_city_texts(int32_t city_id, int32_t nation_id, KWEL_STRING& name, KWEL_STRING& region);
constexpr int32_t name_kind_first = 0;
constexpr int32_t name_kind_last = 1;
constexpr int32_t name_kind_nick = 2;
} // namespace person_impl

PERSON_PICTURE_HOOKS& person_picture_hooks()
{
    return *person_impl::installed_picture_hooks;
}

PERSON_PICTURE_HOOKS* install_person_picture_hooks(PERSON_PICTURE_HOOKS* hooks)
{
    PERSON_PICTURE_HOOKS* before = person_impl::installed_picture_hooks;
    person_impl::installed_picture_hooks = hooks != nullptr ? hooks : &person_impl::no_picture_hooks;
    return before;
}

// The gender starts from the loaded face tables; reading a record replaces it with the stored one.
PERSON::PERSON() : gender(face_tables().female_faces) {}

// --- records ---

bool PERSON::get_from_data_device(DATA_DEVICE* device)
{
    return get_from_data_device_version(device, person_data_version);
}

// Reads one person laid out as the given version. Fields of other versions are sorted out through
// the version limits in person_fields.
bool PERSON::get_from_data_device_version(DATA_DEVICE* device, int32_t version)
{
    if (device == nullptr)
        return false;
    if (!read_record_fields(device, static_cast<PERSON*>(this), person_impl::person_fields, version))
        return false;
    // The table copies the raw number, so the old marker is turned into 0 only after the read.
    // Left as it is, 7 would be taken for a real group and be saved again.
    if (ethnicity == person_impl::stored_undrawn_ethnicity)
        ethnicity = 0;
    return true;
}

// Uses the current version on purpose of the format: a person read from an older layout is saved
// in the new one.
bool PERSON::put_to_data_device(DATA_DEVICE* device)
{
    if (device == nullptr)
        return false;
    return write_record_fields(device, static_cast<const PERSON*>(this), person_impl::person_fields,
                               PERSON_DATA_VERSION);
}

// --- names ---

const char* PERSON::get_first_name() const
{
    return person_impl::name_text(first_name);
}

const char* PERSON::get_last_name() const
{
    return person_impl::name_text(last_name);
}

const char* PERSON::get_nick_name() const
{
    return person_impl::name_text(nick_name);
}

// Goes up with each call of the three setters below, even if the entry is the same as before. Code
// that remembers the number can tell by comparing that names may have changed.
uint64_t person_name_changes = 0;

// Pointer and id must change together: the id is what gets saved, the pointer is what the name
// texts are read from. Null clears both. The person does not own the entry, which must outlive its
// use here.
void PERSON::set_first_name_entry(PERSON_NAME* entry)
{
    ++person_name_changes;
    first_name = entry;
    first_name_id = entry != nullptr ? entry->id : 0;
}

void PERSON::set_last_name_entry(PERSON_NAME* entry)
{
    ++person_name_changes;
    last_name = entry;
    last_name_id = entry != nullptr ? entry->id : 0;
}

void PERSON::set_nick_name_entry(PERSON_NAME* entry)
{
    ++person_name_changes;
    nick_name = entry;
    nick_name_id = entry != nullptr ? entry->id : 0;
}

// Needs both a first and a last name and gives an empty text otherwise. With a nickname the result
// reads Joe 'Ace' Smith; a missing or empty nickname leaves one blank between the names.
KWEL_STRING PERSON::get_full_name(bool with_nick) const
{
    KWEL_STRING name("");
    if (first_name == nullptr || last_name == nullptr)
        return name;
    name.assign(get_first_name());
    if (with_nick && nick_name != nullptr && nick_name->text.length() > 0)
    {
        name.append(" '");
        name.append(nick_name->text);
        name.append("' ");
    }
    else
        name.append(" ");
    name.append(get_last_name());
    return name;
}

KWEL_STRING PERSON::get_short_name(bool with_blank) const
{
    KWEL_STRING name("");
    if (first_name == nullptr || last_name == nullptr)
        return name;
    // A two-character text made of the first character of the first name. If that name is empty
    // the initial is empty too, and the result starts with the dot.
    char initial[2] = {get_first_name()[0], '\0'};
    name.assign(initial);
    name.append(with_blank ? ". " : ".");
    name.append(get_last_name());
    return name;
}

// The pointer leads into a buffer shared by all persons, and get_html_file_name writes to it too.
// Two of these calls in one print statement would show the same text twice, so copy the first or
// use get_short_name.
const char* PERSON::write_short_name(bool with_blank) const
{
    person_impl::text_buffer = get_short_name(with_blank);
    return person_impl::text_buffer.c_str();
}

// The full form leaves out the nickname. The link carries the type and id, so either form leads to
// the same person.
KWEL_STRING PERSON::get_link_markup(bool full) const
{
    return person_impl::make_markup(full ? get_full_name(false) : get_short_name(true), person_type, id);
}

KWEL_STRING PERSON::get_first_name_link_markup() const
{
    return person_impl::make_markup(KWEL_STRING(get_first_name()), person_type, id);
}

KWEL_STRING PERSON::get_last_name_link_markup() const
{
    return person_impl::make_markup(KWEL_STRING(get_last_name()), person_type, id);
}

const char* PERSON::get_html_file_name() const
{
    // Box scores, logs and pages ask for this for every player they link: the name is
    // put together by hand rather than through a formatter.
    const char* prefix = "";
    // The prefix keeps pages of different types apart; a person of any other type gets the bare
    // id, such as 12.html.
    if (person_type == PERSON_TYPE_PLAYER)
        prefix = "player_";
    else if (person_type == PERSON_TYPE_STAFF)
        prefix = "coach_";
    // A human manager's page is a page of its own, beside the staff's.
    else if (person_type == PERSON_TYPE_HUMAN_MANAGER)
        prefix = "human_manager_";
    // Long enough for the longest case: 14 characters of "human_manager_", 11 for a 32-bit id with
    // its sign, 5 for ".html" and the closing zero make 31. A longer prefix has to be checked
    // against this size.
    char name[40];
    const size_t prefix_length = std::strlen(prefix);
    std::memcpy(name, prefix, prefix_length);
    char* end = write_long_text(name + prefix_length, id);
    // sizeof counts the closing zero, so this copy also ends the text.
    std::memcpy(end, ".html", sizeof(".html"));
    person_impl::text_buffer.assign(name);
    return person_impl::text_buffer.c_str();
}

KWEL_STRING PERSON::get_html_link_string() const
{
    // Human managers have their own file names but share the folder with the staff.
    bool staff = person_type == PERSON_TYPE_STAFF || person_type == PERSON_TYPE_HUMAN_MANAGER;
    KWEL_STRING link("<a href=\"../");
    link.append(staff ? "coaches" : "players");
    link.append("/");
    link.append(get_html_file_name());
    link.append("\">");
    link.append(get_html_escaped_string(get_short_name(true)));
    link.append("</a>");
    return link;
}

// Building the link also overwrites text_buffer through get_html_file_name, so a short name
// fetched earlier as a pointer is lost.
const char* PERSON::get_html_link() const
{
    person_impl::link_buffer = get_html_link_string();
    return person_impl::link_buffer.c_str();
}

KWEL_STRING PERSON::get_picture_file_name(bool with_extension) const
{
    // The result is made of the lower-case names joined by "_". "J.R." and "O'Neil" become
    // jr_o_neil.png: dots are dropped, other characters outside the allowed set turn into "_".
    KWEL_STRING raw(get_first_name());
    raw.append("_");
    raw.append(get_last_name());
    raw.to_lower();
    // Names come from imports and other managers' files: only a-z, 0-9, "_" and "-"
    // may reach a file name.
    KWEL_STRING name("");
    // Set by a letter or digit only. The joining "_" is there for every person, so it must not
    // count as part of a usable name. With two empty names and id 12 the result is _12.png.
    bool meaningful = false;
    for (const char* p = raw.c_str(); *p != '\0'; p++)
    {
        char c = *p;
        if (c == '.')
            continue;
        bool letter_or_digit = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        meaningful = meaningful || letter_or_digit;
        char one[2] = {letter_or_digit || c == '-' || c == '_' ? c : '_', '\0'};
        name.append(one);
    }
    // A name of nothing but symbols would give every such person the same picture.
    if (!meaningful)
        name.append_long(id);
    if (with_extension)
        name.append(".png");
    return name;
}

// --- ages, teams, flags ---

int32_t PERSON::get_age_at(const CALENDAR_DATE& date) const
{
    return date_of_birth.get_years_until(date);
}

// The stored age changes only when this runs, while get_age_at works it out afresh. Hair colour
// and the picture check read the stored one, so it has to be refreshed as the date moves on.
int32_t PERSON::update_age(const CALENDAR_DATE& date)
{
    age = static_cast<int16_t>(get_age_at(date));
    return age;
}

// Writes the age alone, in the same form as in the full record. Together with
// get_person_stored_age_place it lets a caller replace the age inside a stored person without
// writing the rest.
bool PERSON::put_age_to_data_device(DATA_DEVICE* device) const
{
    if (device == nullptr)
        return false;
    return write_record_fields(device, static_cast<const PERSON*>(this),
                               std::span<const RECORD_FIELD>(&person_impl::person_fields[person_impl::age_field], 1),
                               PERSON_DATA_VERSION);
}

PERSON_STORED_PLACE get_person_stored_age_place()
{
    // Worked out at compile time from person_fields, so it follows changes to the table.
    static constexpr PERSON_STORED_PLACE place = person_impl::find_age_place();
    return place;
}

// An age for a given year that does not depend on the current date: someone born on 2 June 2000 is
// 19 on 1 June 2020.
int16_t PERSON::get_age_on_june_first(int32_t year) const
{
    CALENDAR_DATE june_first;
    june_first.set_date_and_time(1, 6, static_cast<int16_t>(year), 0, 0, 0);
    return static_cast<int16_t>(get_age_at(june_first));
}

// Each current id is saved before it is cleared; the other order would lose it. Calling this for a
// person already released replaces the last ids with 0.
void PERSON::release_to_free_agency()
{
    ++free_agency_returns;
    free_agent = 1;
    last_team_id = team_id;
    team_id = 0;
    last_organization_id = organization_id;
    organization_id = 0;
    last_league_id = league_id;
    league_id = 0;
}

void PERSON::assign_to_team(int32_t new_team_id, int32_t new_organization_id, int32_t new_league_id)
{
    team_id = new_team_id;
    league_id = new_league_id;
    // Without a separate organization the team is its own: team 7 with organization 0 is stored as
    // organization 7. The last ids stay as they are.
    organization_id = new_organization_id != 0 ? new_organization_id : new_team_id;
    free_agent = 0;
}

void PERSON::set_deleted(bool flag)
{
    deleted = flag ? 1 : 0;
    // The face carries its own deleted flag, which must agree with the person's.
    if (face != nullptr)
        face->set_deleted(flag);
}

// --- face parameters ---

void PERSON::drop_face()
{
    // The face is flagged and let go, not freed here. With the photo status back at 0,
    // get_picture_path searches for picture files again.
    if (face != nullptr)
        face->set_deleted(true);
    face = nullptr;
    photo_status = 0;
}

bool PERSON::is_picture_outdated() const
{
    // Comes before the retired check, so a retired person without a face still counts as outdated.
    if (face == nullptr)
        return true;
    // Once retired, an existing face is kept whatever else has changed.
    if (retired)
        return false;
    if (face->needs_update)
        return true;
    // One year of difference either way is accepted: a face made at 25 lasts from 24 to 26.
    if (face->age < age - 1 || face->age > age + 1)
        return true;
    if (face->team_id != team_id)
        return true;
    // Allows about ten per cent either way. At a weight of 200 the face may have been made for 180
    // to 220.
    if (weight * 0.9 > face->weight || face->weight > weight * 1.1)
        return true;
    return false;
}

// Not a plain getter: a missing height or weight is drawn and stored, so later calls give the same
// index. Height is in centimetres and weight in pounds. A height of 183 and a weight of 200 give
// 90.72 kg / 1.83 squared, about 27.1.
double PERSON::get_body_mass_index()
{
    if (height <= 0)
    {
        int32_t r = get_random_number(1000);
        // Starts at the last row so that the pointer is valid even if no row fits.
        const person_impl::HEIGHT_BAND* band = &person_impl::height_bands[std::size(person_impl::height_bands) - 1];
        for (const auto& candidate : person_impl::height_bands)
            if (r <= candidate.last_draw)
            {
                band = &candidate;
                break;
            }
        int32_t inches = band->inches;
        // Half the draws lose an inch and one in ten loses another. The test on inches stops this
        // at the row's base, so the 182.88 rows never fall below it.
        if (get_random_bool() && inches > 0)
            inches--;
        if (get_random_number(10) == 1 && inches > 0)
            inches--;
        // The last draw adds -1 to 3 cm, which keeps heights from sitting on whole inches.
        height = static_cast<int16_t>(round_to_long(band->base_cm + inches * 2.54 + get_random_number(5) - 2));
    }
    if (weight <= 0)
    {
        // Follows the height, which must be set by now: 185 cm gives 166.5 plus 1 to 50.
        int32_t w = static_cast<int32_t>(height * 0.9 + get_random_number(50));
        int32_t m = w % 5;
        // Rounds to the nearest multiple of 5: 186 leaves 1 and becomes 185, 188 leaves 3 and
        // becomes 190.
        w = m > 2 ? w + 5 - m : w - m;
        weight = static_cast<int16_t>(w);
    }
    double metres = height / 100.0;
    if (metres == 0)
        return 0;
    return weight * 0.45359236 / (metres * metres);
}

// Row 0 holds up to an index of 25. Above that the row is drawn, not looked up: 59 in 100 give row
// 1, 35 row 2 and 6 row 3. The work ethic then chooses the column.
float PERSON::pick_bmi_factor()
{
    double bmi = get_body_mass_index();
    int32_t row = 0;
    if (bmi > 25)
    {
        int32_t r = get_random_number(100);
        row = r <= 59 ? 1 : (r <= 94 ? 2 : 3);
    }
    return person_impl::bmi_factors[row][person_impl::work_ethic_column(personality_work_ethic)];
}

// Scales the index and takes the first step above it. An index of 27.1 with factor 0.95 gives
// about 25.7, which is under 26, so the result is -2.0. A higher scaled index gives a lower value.
float PERSON::get_face_weight_control(float bmi_factor)
{
    double x = get_body_mass_index() * bmi_factor;
    for (const auto& step : person_impl::weight_control_steps)
        if (x < step.below)
            return step.value;
    return person_impl::weight_control_beyond;
}

int16_t PERSON::pick_new_hair_colour() const
{
    // Grey is settled first and overrides the group. At age 60 the chance is 0.8 * 4/45 + 0.2 *
    // 14/45, about 13 per cent.
    int32_t greying_age = person_impl::draw_greying_age();
    if (greying_age < age)
        return 5;
    if (ethnicity == 1 || ethnicity == 2 || ethnicity == 3 || ethnicity == 5)
        return 1;
    // For the remaining groups, 0 and 4 among them: 39 in 100 get colour 1, 15 colour 4, 5 colour
    // 3 and 41 colour 2.
    int32_t r = get_random_number(100);
    if (r <= 39)
        return 1;
    if (r <= 54)
        return 4;
    if (r <= 59)
        return 3;
    return 2;
}

int16_t PERSON::update_hair_colour(int16_t current) const
{
    // A new greying age is drawn at each call, so the chance to turn grey adds up over repeated
    // updates. The lowest draw is 46, so nobody under 47 changes. Hair already grey stays grey, as
    // current is passed through.
    if (person_impl::draw_greying_age() < age)
        return 5;
    return current;
}

// Styles are numbered from 1; 0 means the tables have none. A negative hair_curl entry or a group
// outside 1 to 4 gives an even draw over all styles.
int16_t pick_new_hair_style(int32_t group)
{
    const FACE_TABLES& tables = face_tables();
    int16_t count = tables.hair_style_count;
    if (count <= 0)
        return 0;
    if (count == 1)
        return 1;
    // A group with a curl tendency: curled styles that often, the others share the rest.
    if (group >= 1 && group <= 4 && tables.hair_curl[group] >= 0)
    {
        // With 5 styles, of which 2 and 4 are curly, and a tendency of 70, style 2 or 4 is picked
        // 70 times in 100, and 1, 3 or 5 otherwise.
        std::vector<int16_t> curled, other;
        for (int16_t style = 1; style <= count; ++style)
            (std::find(tables.curly_styles.begin(), tables.curly_styles.end(), style) != tables.curly_styles.end()
                 ? curled
                 : other)
                .push_back(style);
        // If one list is empty there is nothing to weigh up, and picking from it would index an
        // empty vector.
        if (!curled.empty() && !other.empty())
        {
            const std::vector<int16_t>& from = check_percent_chance(tables.hair_curl[group]) ? curled : other;
            // The draw starts at 1, the vector at 0.
            return from[static_cast<size_t>(get_random_number(static_cast<int32_t>(from.size())) - 1)];
        }
    }
    return static_cast<int16_t>(get_random_number(count));
}

int16_t PERSON::update_hair_style(int16_t current) const
{
    return current;
}

int16_t PERSON::update_beard(int16_t current) const
{
    // Checked ahead of the draw, so a move to a team that forbids beards takes effect at the next
    // update.
    if (gender == 1 || !person_impl::team_allows_beards(team_id))
        return 0;
    // Nine updates in 100 draw anew, which may also end in the same beard or none.
    if (get_random_number(100) > 9)
        return current;
    return pick_new_beard();
}

int16_t PERSON::pick_new_beard() const
{
    if (gender == 1 || !person_impl::team_allows_beards(team_id))
        return 0;
    // "No beard" takes the first part of the range and the table entries follow in order. With 70
    // for none and entries of 10 and 20, draws 0 to 69 give none, 70 to 79 the first and 80 to 99
    // the second.
    int32_t no_beard = person_impl::get_no_beard_weight();
    int32_t total = no_beard;
    for (const FACE_BEARD_ENTRY& entry : face_tables().beard_table)
        total += entry.weight;
    int32_t r = get_random_number_in_range(0, total);
    if (r < no_beard)
        return 0;
    int32_t running = no_beard;
    for (const FACE_BEARD_ENTRY& entry : face_tables().beard_table)
    {
        running += entry.weight;
        if (r < running)
            return entry.model_id;
    }
    // A draw past the last entry's share counts as no beard.
    return 0;
}

// --- what the person asks of the open game ---

int32_t person_impl::get_no_beard_weight()
{
    // The open world's "No beard" frequency; a negative one counts as none.
    if (db != nullptr && db->world != nullptr)
        return db->world->no_beard_share > 0 ? db->world->no_beard_share : 0;
    return default_no_beard_weight;
}

// --- names and texts that need the open game ---

bool PERSON::set_first_name(const char* text, DATABASE* database)
{
    // A null database stands for the open game's. If there is neither, or the text is null, the
    // method answers false and the old name stays.
    PERSON_NAME* entry = person_impl::find_or_add_name(person_impl::get_database(database), text,
                                                       person_impl::name_kind_first);
    if (entry == nullptr)
        return false;
    set_first_name_entry(entry);
    return true;
}

bool PERSON::set_last_name(const char* text, DATABASE* database)
{
    PERSON_NAME* entry = person_impl::find_or_add_name(person_impl::get_database(database), text,
                                                       person_impl::name_kind_last);
    if (entry == nullptr)
        return false;
    set_last_name_entry(entry);
    return true;
}

bool PERSON::set_nick_name(const char* text, DATABASE* database)
{
    // Unlike the first and last name, an empty nickname is a valid wish: it removes the nickname
    // and needs no database.
    if (text == nullptr || text[0] == '\0')
    {
        set_nick_name_entry(nullptr);
        return true;
    }
    PERSON_NAME* entry = person_impl::find_or_add_name(person_impl::get_database(database), text,
                                                       person_impl::name_kind_nick);
    if (entry == nullptr)
        return false;
    set_nick_name_entry(entry);
    return true;
}

KWEL_STRING PERSON::get_picture_path()
{
    if (!is_game_open())
        return KWEL_STRING("");
    PERSON_PICTURE_HOOKS& pictures = person_picture_hooks();
    // The search runs only while the status is 0. It comes before the check for 6, so a status set
    // during the search is checked as well.
    if (photo_status == 0)
        pictures.find_person_picture_files(this);
    // Pages link the name they get here: it must name a file that is there.
    if (photo_status == 6)
        pictures.forget_missing_made_picture(this);
    return pictures.get_person_picture_file_name(this);
}

KWEL_STRING PERSON::get_birth_city_text(bool with_region) const
{
    KWEL_STRING name;
    KWEL_STRING region;
    // Without an open game or a matching city the answer is the translated "Unknown". Otherwise
    // the region is added in brackets if asked for and not empty, as in Boston (Massachusetts).
    if (!person_impl::get_city_texts(city_of_birth_id, nation_id, name, region))
    {
        KWEL_STRING unknown;
        set_translated_text(unknown, "Unknown");
        return unknown;
    }
    KWEL_STRING text(name.c_str());
    if (with_region && region.length() > 0)
    {
        text.append(" (");
        text.append(region);
        text.append(")");
    }
    return text;
}

bool PERSON::add_history_line(const char* text) const
{
    // Nothing to write counts as success; a missing cache does not.
    if (text == nullptr)
        return true;
    if (txt_file_cache == nullptr)
        return false;
    // The date is null when no world is open.
    return txt_file_cache->add_line_to_txt_file(TXT_FILE_PLAYER_HISTORY, id, person_impl::get_world_date(), text);
}

// Replaces the current group without looking at it; the nation must be set first, as the draw
// depends on it.
void PERSON::pick_ethnicity(int32_t mix_id)
{
    ethnicity = person_impl::draw_ethnicity(mix_id, nation_id);
}

// --- the open game ---

DATABASE* person_impl::get_database(DATABASE* given)
{
    return given != nullptr ? given : db;
}

PERSON_NAME* person_impl::find_or_add_name(DATABASE* database, const char* text, int32_t kind)
{
    if (database == nullptr || text == nullptr)
        return nullptr;
    // The search is not told the kind, so an existing entry is shared between first, last and
    // nicknames. The kind matters only for adding a new text, which keeps the same text from being
    // entered twice.
    PERSON_NAME* entry = database->find_name_entry(KWEL_STRING(text), false);
    if (entry != nullptr)
        return entry;
    if (kind == name_kind_first)
        return database->add_first_name(text);
    if (kind == name_kind_last)
        return database->add_last_name(text);
    return database->add_nick_name(text);
}

const CALENDAR_DATE* person_impl::get_world_date()
{
    if (db == nullptr || db->world == nullptr)
        return nullptr;
    // Points into the world itself: it follows the date as it moves on and must not be kept after
    // the world is gone.
    return &db->world->date;
}

int16_t person_impl::draw_ethnicity(int32_t mix_id, int32_t nation_id)
{
    if (db != nullptr)
        return static_cast<int16_t>(db->pick_random_ethnicity(mix_id, nation_id));
    // Without the mix or nation the draw falls to group 4.
    get_random_number(1000);
    // The number drawn above is not used, but the call still moves the random sequence on by one.
    return 4;
}

bool person_impl::get_city_texts(int32_t city_id, int32_t nation_id, KWEL_STRING& name, KWEL_STRING& region)
{
    if (db == nullptr)
        return false;
    // The city is looked up by id and nation together. When this fails, name and region are left
    // untouched.
    CITY* city = db->find_city(city_id, nation_id);
    if (city == nullptr)
        return false;
    name = city->name;
    region = city->region;
    return true;
}

// In doubt beards are allowed: no open game, no team, or an id that leads to no team all answer
// true.
bool person_impl::team_allows_beards(int32_t team_id)
{
    if (db == nullptr || team_id <= 0)
        return true;
    TEAM* team = db->get_team(team_id);
    return team == nullptr || team->allow_beards != 0;
}

// Translates the stored ids into those of another numbering. The name pointers are left alone, and
// the person's own id is not changed here.
void PERSON::remap_person_ids(const TEMPLATE_ID_MAPS& maps)
{
    auto remap = [](const TEMPLATE_ID_MAP* map, int32_t* id) { *id = TEMPLATE_ID_MAPS::map_id(map, *id); };
    remap(maps.names, &first_name_id);
    remap(maps.names, &last_name_id);
    remap(maps.names, &nick_name_id);
    remap(maps.nations, &nation_id);
    remap(maps.teams, &team_id);
    remap(maps.teams, &last_team_id);
    // Organizations go through the team map because an organization is a team: assign_to_team
    // stores the team's own id when none is given.
    remap(maps.teams, &organization_id);
    remap(maps.teams, &last_organization_id);
    remap(maps.leagues, &league_id);
    remap(maps.leagues, &last_league_id);
}
