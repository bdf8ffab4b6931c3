#pragma once
// The common part of every human in a game: players, staff members and human managers
// all begin with it, in memory and in their stored records.
//
// A person refers to its pooled names and its face; the game database owns both, so a
// person never frees them. Team membership changes only through assign_to_team and
// release_to_free_agency, so the "last" ids always name where the person came from.
//
// Stored form (102 bytes; 104 at person data version 1, which kept one more int16 after
// the ethnicity): see person.cpp's field table.
#include <cstdint>

#include "platform/calendar_date.h"
#include "platform/data_device_client.h"
#include "platform/kwel_string.h"

class DATA_DEVICE;
class DATABASE;
class PERSON_NAME;
class PERSON_FACE;
struct TEMPLATE_ID_MAPS;

// What kind of person a record is.
typedef uint8_t PERSON_TYPE;
constexpr PERSON_TYPE PERSON_TYPE_PLAYER = 0;
constexpr PERSON_TYPE PERSON_TYPE_STAFF = 1;
constexpr PERSON_TYPE PERSON_TYPE_HUMAN_MANAGER = 2;

// Newest layout of the PERSON part; the writer always writes it.
constexpr int32_t PERSON_DATA_VERSION = 2;
// The person data version of the world being read: world.dat's version list gives it
// (entry 17; 1 for a world without a list). The world reader sets it; every PERSON
// part read afterwards follows it.
extern int32_t person_data_version;
// Back to PERSON_DATA_VERSION (tests, and a new or closed game).
void reset_person_data_version();

// Where the age lies in the record the writer gives a person: its first byte counted
// from the record's start, and its width. The age is the one stored field the game moves
// on for people it otherwise leaves alone (the retired grow older every year), so a save
// may copy such a record's stored bytes and write the age into them afresh. Every field
// before it has a fixed width; first is -1 if that ever stops being so.
struct PERSON_STORED_PLACE
{
    int32_t first = -1;
    int32_t width = 0;
};
PERSON_STORED_PLACE get_person_stored_age_place();

// Services of the picture and application layers that a person asks for. The
// application installs them; the default knows no pictures.
class PERSON_PICTURE_HOOKS
{
  public:
    virtual ~PERSON_PICTURE_HOOKS() = default;
    // Looks up the person's picture files and records the result in the person's
    // picture_flags and photo_status (non-zero afterwards).
    virtual void find_person_picture_files(class PERSON* person) = 0;
    // The file name of the person's picture, chosen from those flags.
    virtual KWEL_STRING get_person_picture_file_name(class PERSON* person) = 0;
    // A face generator is installed and can render player pictures now.
    virtual bool can_make_player_pictures() { return false; }
    // Forgets the player's face, so that his next picture is made from a new one.
    virtual void drop_face(class PERSON*) {}
    // Renders the player's made picture into the game's pictures (colour mode: 0
    // normal, 1 black and white, 2 sepia).
    virtual void make_player_picture(class PERSON*, int32_t) {}
    // A person marked for a made picture (photo_status 6) whose file is not in the
    // game's pictures is classed as having none of his own (the default photo), as a
    // load that finds no picture classes him. The state is not saved: a reopened game
    // looks it up anew and must not name a file that nobody made. Nothing is rendered
    // here, so pages never make faces.
    virtual void forget_missing_made_picture(class PERSON*) {}
};
// The installed hooks (never null).
PERSON_PICTURE_HOOKS& person_picture_hooks();
// Installs hooks (null restores the default); answers the ones installed before.
PERSON_PICTURE_HOOKS* install_person_picture_hooks(PERSON_PICTURE_HOOKS* hooks);

class PERSON : public DATA_DEVICE_CLIENT
{
  public:
    PERSON();
    // Names and faces belong to the database: nothing to free here. Virtual so that the
    // database may delete players, staff and managers through any of their types.
    virtual ~PERSON() = default;
    PERSON(const PERSON&) = default;
    PERSON& operator=(const PERSON&) = default;

    // --- records ---
    // The PERSON part; subclasses call these first from their own. Both stop at the
    // first failed field (the record is then partly filled).
    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;
    // The same with an explicit person data version (reading only; 1 or less reads the
    // old layout).
    bool get_from_data_device_version(DATA_DEVICE* device, int32_t version);

    // --- names ---
    // The entry's text, or "" without an entry.
    const char* get_first_name() const;
    const char* get_last_name() const;
    const char* get_nick_name() const;
    // Uses the first pool entry with exactly this text (of any kind), else adds a new
    // first or last name to the pool. A null database takes the current game's.
    // False when there is no database or the entry could not be made.
    bool set_first_name(const char* text, DATABASE* database = nullptr);
    bool set_last_name(const char* text, DATABASE* database = nullptr);
    // An empty or null text removes the nickname.
    bool set_nick_name(const char* text, DATABASE* database = nullptr);
    // Points the name references at entries directly (the loader resolves stored ids
    // this way); the ids follow the entries (0 for none).
    void set_first_name_entry(PERSON_NAME* entry);
    void set_last_name_entry(PERSON_NAME* entry);
    void set_nick_name_entry(PERSON_NAME* entry);

    // "First 'Nick' Last" with a nickname when asked and present, else "First Last";
    // "" without a first or last name.
    KWEL_STRING get_full_name(bool with_nick) const;
    // "J. Smith" (with_blank) or "J.Smith"; "" without a first or last name.
    KWEL_STRING get_short_name(bool with_blank) const;
    // The short name in the person module's text buffer, valid until the next call of
    // write_short_name, get_html_file_name or get_html_link.
    const char* write_short_name(bool with_blank) const;
    // Tagged link text "<Name:player#12>" (":coach#", ":manager#" by person type); the
    // full name without nickname when full is set, else the short name with ". ".
    // Characters of the name that would end or split the tag are escaped.
    KWEL_STRING get_link_markup(bool full) const;
    KWEL_STRING get_first_name_link_markup() const;
    KWEL_STRING get_last_name_link_markup() const;
    // "player_12.html", "coach_7.html" (staff), "human_manager_3.html" or "12.html", in
    // the module's text buffer.
    const char* get_html_file_name() const;
    // <a href="../players/player_12.html">J. Smith</a> with the name HTML-escaped, in
    // the module's link buffer (valid until the next call).
    const char* get_html_link() const;
    KWEL_STRING get_html_link_string() const;
    // "joe_bob_st_smith" (+ ".png"): lower case, blanks to "_", "." dropped, and every
    // other byte outside a-z 0-9 _ - made "_" so the name is always a plain file name;
    // the id is appended when no letter or digit is left.
    KWEL_STRING get_picture_file_name(bool with_extension) const;
    // The application's picture file of the person; "" without an open game.
    KWEL_STRING get_picture_path();
    // The city of birth ("City (Region)" with_region), or the translated "Unknown".
    KWEL_STRING get_birth_city_text(bool with_region) const;

    // --- ages ---
    int32_t update_age(const CALENDAR_DATE& date);
    int32_t get_age_at(const CALENDAR_DATE& date) const;
    int16_t get_age_on_june_first(int32_t year) const;
    // The age alone, in the stored form the record gives it (see
    // get_person_stored_age_place).
    bool put_age_to_data_device(DATA_DEVICE* device) const;

    // --- teams and flags ---
    void release_to_free_agency();
    // A zero organisation means the team is its own organisation.
    void assign_to_team(int32_t new_team_id, int32_t new_organization_id, int32_t new_league_id);
    // Translates the name, nation, club and league ids every person holds from a world
    // template's numbering into the game's.
    void remap_person_ids(const TEMPLATE_ID_MAPS& maps);
    bool is_deleted() const { return deleted != 0; }
    // Marks the face too, so it is no longer saved.
    void set_deleted(bool flag);
    // A dated line of the person's history file; a null text succeeds doing nothing.
    bool add_history_line(const char* text) const;
    // Draws the ethnic group from the mix (a PERSON_ETHNICITY id), or from the shares
    // of the person's nation for -1.
    void pick_ethnicity(int32_t mix_id);

    // --- face parameters (the face generator asks for them) ---
    // Forgets the face (no longer saved) and the picture look-up, so that the next
    // picture is made from a new face.
    void drop_face();
    bool is_picture_outdated() const;
    // May draw height and weight first when they are not set yet.
    double get_body_mass_index();
    float pick_bmi_factor();
    float get_face_weight_control(float bmi_factor);
    int16_t pick_new_hair_colour() const;
    int16_t pick_new_beard() const;
    int16_t update_hair_colour(int16_t current) const;
    int16_t update_hair_style(int16_t current) const;
    int16_t update_beard(int16_t current) const;

    // --- fields ---
    // Not in the order of the stored record (person.cpp's field table gives that). The
    // fields a game reads for each of its players come last, where the player's own
    // fields that every game touches follow them (model/players/player.h): a game starts
    // with its players' records out of the cache, and these then share a cache line with
    // those instead of costing one of their own.
    int32_t first_name_id = 0;
    int32_t last_name_id = 0;
    int32_t nick_name_id = 0;
    int32_t gender = 0; // 1 female; set from facegen_female_faces by the constructor
    PERSON_NAME* nick_name = nullptr;
    int16_t ethnicity = 0; // 1..5; 0 not drawn yet
    int32_t last_team_id = 0;
    int32_t last_organization_id = 0;
    int32_t nation_id = 0;
    int32_t second_nation_id = 0;
    int32_t city_of_birth_id = 0;
    int32_t language_ids0 = -1;
    int32_t language_ids1 = -1;
    int16_t weight = 0; // pounds
    uint8_t uniform_number = 0;
    int16_t experience = 0;
    uint8_t picture_flags[8] = {};
    uint8_t photo_status = 0;
    PERSON_FACE* face = nullptr;
    PERSON_TYPE person_type = PERSON_TYPE_PLAYER;
    uint8_t personality_extra4 = 0;
    uint8_t personality_leader = 0;
    uint8_t personality_extra5 = 0;
    uint8_t personality_extra6 = 0;
    uint8_t personality_extra7 = 0;
    uint8_t personality_extra8 = 0;
    // Scratch figure the history pages store on coaches and managers just before they
    // sort them (wins, winning percentage and the like); not stored.
    double person_sort_value = 0.0;
    // What the players' day reads of each man besides those below: next to them, so that
    // his walk of thousands of records needs no line of the record's start.
    CALENDAR_DATE date_of_birth;
    int32_t last_league_id = 0;
    uint8_t free_agent = 0;
    uint8_t deleted = 0;
    // What a game reads of each of its players.
    PERSON_NAME* first_name = nullptr;
    PERSON_NAME* last_name = nullptr;
    int32_t id = 0;
    int32_t team_id = 0;
    int32_t organization_id = 0;
    int32_t league_id = 0;
    int16_t age = 0;
    int16_t height = 0; // centimetres
    int8_t bats = 0;
    int8_t throws = 0;
    uint8_t retired = 0;
    uint8_t personality_greed = 0;
    uint8_t personality_loyalty = 0;
    uint8_t personality_extra1 = 0;
    uint8_t personality_play_for_winner = 0;
    uint8_t personality_extra2 = 0;
    uint8_t personality_work_ethic = 0;
    uint8_t personality_extra3 = 0;
    uint8_t personality_intelligence = 0;
    // Counts the calls of release_to_free_agency, the only way back to free agency while
    // the days run (a class-wide count, not stored).
    static inline uint64_t free_agency_returns = 0;
};

// Hair style of a new face: 0 without styles, 1 with one, else one drawn at random; a
// face of a group (1-4) whose tables give it a curl tendency draws a curled style that
// often and one of the others otherwise.
int16_t pick_new_hair_style(int32_t group = 0);
