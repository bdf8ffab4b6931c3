#pragma once
// A human player of the game: the user (or one of several users of a shared league)
// who runs a club as its manager, or the commissioner who runs the whole world.
//
// He owns his history seasons and job-offer entries; the two shortlists only borrow
// players and coaches of the database.
//
// Passwords are kept as a salted slow hash (util/password_hash.h) in the password
// field. Saves of older versions hold a value scrambled under his own key text; it is
// hashed as it is read, so the key text stays only to read such saves.
//
// Stored forms: human_managers.dat (whole record, data versions 1 to 4; see
// human_manager_storage.cpp) and his settings in a team file
// (human_manager_team_file.cpp).
#include <cstdint>

#include "model/people/person.h"
#include "platform/calendar_date.h"
#include "platform/kwel_string.h"
#include "platform/ptrarray.h"

class COACH;
class DATA_DEVICE;
class DATABASE;
class PLAYER;
class SQL_COLUMN_SETTER;
class TEAM;
class TEAM_HISTORY;

// Newest human_managers.dat data version; the writer always writes it.
constexpr int32_t HUMAN_MANAGER_DATA_VERSION = 4;
// Most shortlist entries, history seasons, job offers and recipient records a stored
// manager may carry; a larger count is a damaged file.
constexpr int32_t HUMAN_MANAGER_MAX_SHORTLIST = 100000;
constexpr int32_t HUMAN_MANAGER_MAX_SEASONS = 1000;
constexpr int32_t HUMAN_MANAGER_MAX_JOB_OFFERS = 100000;
constexpr int32_t HUMAN_MANAGER_MAX_RECIPIENTS = 1 << 24;
// Commissioner mode is on when the stored number is a positive multiple of this.
constexpr int32_t HUMAN_MANAGER_COMMISSIONER_DIVISOR = 37;
// Aspects of running a club that he may leave to the computer (TEAM::is_computer_controlled).
constexpr int32_t HUMAN_MANAGER_CONTROL_ASPECTS = 7;
constexpr int16_t HUMAN_MANAGER_SHOP_AROUND_PER_DAY = 3;

// One club's job offer: when it was last made (game date and time) and by whom.
struct MANAGER_JOB_OFFER
{
    CALENDAR_DATE date;
    int32_t team_id = 0;
};

// Summed record of his seasons (HUMAN_MANAGER::total_record).
struct MANAGER_RECORD_TOTALS
{
    int16_t g = 0;
    int16_t w = 0;
    int16_t l = 0;
    double pct = 0.0;
};

class HUMAN_MANAGER final : public PERSON
{
  public:
    // Draws the password key and the two offer seeds.
    HUMAN_MANAGER();
    // Frees the history seasons and job offers.
    ~HUMAN_MANAGER();
    HUMAN_MANAGER(const HUMAN_MANAGER&) = delete;
    HUMAN_MANAGER& operator=(const HUMAN_MANAGER&) = delete;

    // --- stored forms (human_manager_storage.cpp, human_manager_team_file.cpp) ---
    // human_managers.dat under the data version in force. Stops at the first failed
    // field; a count out of bounds fails the read. A legacy scrambled password is
    // hashed as it is read.
    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;
    bool get_from_data_device_version(DATA_DEVICE* device, int32_t version);
    // His settings in a team file. The writer leaves the password out (written empty).
    bool write_team_file_form(DATA_DEVICE* device);
    // Reads the form that follows manager id `manager_id` in a team file imported by
    // `importing_club`. The settings reach a manager only when he is that club's human
    // manager and no commissioner; password and use-password flag are never taken, and
    // only his own recipient records are replaced. Any other form is read and dropped.
    // False when the form cannot be read whole (nothing changes then).
    static bool read_team_file_form(DATA_DEVICE* device, int32_t manager_id, const TEAM* importing_club);

    // --- access (human_manager_access.cpp) ---
    // Commissioner mode: the stored setting is on, and the world has no commissioner
    // password or was unlocked with it. Every commissioner test goes through here.
    bool is_commissioner() const;
    // His row of the SQL dump: type 0 the manager himself (season null), 1 to 6 the
    // career tables for one season of his history (human_manager_sql_rows.cpp).
    bool sqldb_copy_values_into_table_object(SQL_COLUMN_SETTER* table, int32_t table_type,
                                             const TEAM_HISTORY* season) const;
    bool has_commissioner_setting() const;
    void set_commissioner_mode(bool on);
    bool can_control_team(int32_t team_id) const;
    // True without a password; else for his own password, else, when the world has a
    // commissioner password, for that one (which unlocks the world).
    bool check_password(const char* text);
    // Stores the salted hash; false (nothing changed) when hashing fails.
    bool set_password(const char* text);
    void renew_password_key();
    // The set-up step when the game begins: the typed password, when it matches its
    // confirmation and a password is wanted, is stored hashed; the typed texts go.
    void finish_setup();

    // --- daily values and record (human_manager.cpp) ---
    void update_age();
    int32_t get_reputation() const;
    void total_record(MANAGER_RECORD_TOTALS* out, int32_t league_id);
    bool has_history_in_league(int32_t league_id) const;
    int32_t get_first_year_in_league(int32_t league_id) const;
    int32_t get_last_year_in_league(int32_t league_id) const;
    int32_t count_seasons_in_league(int32_t league_id) const;
    // The distinct years among his seasons in the league, in whatever order they stand
    // (two clubs in one year count once).
    int32_t count_years_in_league(int32_t league_id) const;
    // His season with the club in the year, searched from the newest. Missing and
    // asked to create: a new season linked to the club's league, sub-league and
    // division is appended (a year without any season yet counts one more season
    // managed). Null when missing and not asked to create, or when the club does not
    // exist.
    TEAM_HISTORY* find_or_add_history(int32_t team_id, int32_t year, bool create);

    // --- shortlists and job offers (human_manager.cpp) ---
    PLAYER* add_to_shortlist(int32_t player_id);
    void remove_from_shortlist(int32_t player_id);
    bool has_item_with_id(int32_t player_id) const;
    COACH* add_coach_to_shortlist(int32_t coach_id);
    void remove_coach_from_shortlist(int32_t coach_id);
    bool is_coach_on_shortlist(int32_t coach_id) const;
    void record_job_offer(int32_t team_id);
    bool had_recent_job_offer(int32_t team_id) const;
    bool is_job_offer_expired(int32_t team_id) const;
    void free_job_offers();
    // The control setting of an aspect (0..6) that is in force: the vacation one while
    // on vacation unless it says "Use Current Settings" (0).
    bool leaves_to_computer(int32_t aspect) const;
    // Whether an injury of this player to this club may stop his auto-play: only the
    // players he fields or waits for, those of his own club's active roster and disabled
    // list. The farm clubs' injuries are the minor league managers' daily business and
    // reach him as news.
    bool watches_injuries_of(const TEAM* team, int32_t player_id) const;

    // --- fields ---
    PTRARRAY history{10}; // TEAM_HISTORY*, owned: one per club and year
    KWEL_STRING password_key; // keyed the scrambled passwords of old saves
    KWEL_STRING password;     // salted hash; empty = none. During set-up: the typed text
    KWEL_STRING password_confirmation; // set-up only; never stored
    uint8_t use_password = 0;          // "Use password for login"
    uint8_t pending_setup = 0;
    int32_t commissioner_number = 20;
    uint8_t cannot_be_fired = 0;
    uint8_t appointed_today = 0; // not stored
    int16_t owner_confidence = 0;
    uint8_t seasons_managed = 0; // distinct season years in his history
    uint8_t shop_around_left = HUMAN_MANAGER_SHOP_AROUND_PER_DAY;
    uint8_t on_vacation = 0; // "Go on Vacation"
    // Per aspect: 0 he decides, 1 the computer. Vacation: 0 "Use Current Settings".
    uint8_t computer_control[HUMAN_MANAGER_CONTROL_ASPECTS] = {};
    uint8_t vacation_computer_control[HUMAN_MANAGER_CONTROL_ASPECTS] = {};
    // When auto-play stops.
    uint8_t stop_on_day_to_day_injury = 0;
    uint8_t stop_on_injury = 1;
    uint8_t notify_personal_message = 1;
    uint8_t notify_trade_proposal = 1;
    uint8_t stop_on_dl_return = 1;
    // Not stored: a personal-mail notice was told and he has not opened his mail since,
    // so further personal mail arrives quietly while some of it is still unread.
    uint8_t mail_notice_told = 0;
    int32_t injury_limit = 3;     // days out
    int32_t day_to_day_limit = 20; // percent
    // News he receives: 0 personal only, 1 his club, 2 his organisation, 3 his league,
    // 4 league and organisation, 5 the whole world.
    int32_t news_subscription = 3;
    uint8_t shortlist_news = 1;
    int32_t organization_offer_seed = 0; // 1..60000
    int32_t affiliate_offer_seed = 0;    // 1..60000
    PTRARRAY player_shortlist{10}; // PLAYER*, borrowed
    PTRARRAY coach_shortlist{10};  // COACH*, borrowed
    PTRARRAY job_offers{10};       // MANAGER_JOB_OFFER*, owned
    // Kept in the stored record as read.
    int32_t reserved_value = 0;
    uint8_t reserved_flag1 = 0;
    uint8_t reserved_flag2 = 0;
    uint8_t reserved_flag3 = 1;
};

// Makes the manager the current one. The world's unlocked state goes with the change:
// only the commissioner password unlocks it again.
void set_current_human_manager(DATABASE* game, HUMAN_MANAGER* manager);
