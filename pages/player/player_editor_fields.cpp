/*
 * Holds the table that describes the player editor's input fields and turns one user input into a
 * change on a PLAYER. apply_editor_input is the way in: it looks the id up in the sorted table,
 * then either runs the generic range check and setter or hands the input to apply_special for
 * fields with side effects. The EDITOR_OUTCOME it returns tells the page whether a value was
 * stored and what to rebuild, relabel or preview again. compute_editor_preview then formats the
 * player's ratings and projected rates, using two file-wide counts that the editor can also
 * change. Setters refuse a value that the record's field is too narrow to hold, and the table must
 * stay sorted by id because lookups use a binary search.
 */
#include "pages/player/player_editor_fields.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <climits>
#include <cstdlib>
#include <limits>

#include "model/database/database.h"
#include "model/people/human_manager.h"
#include "model/players/contract_support.h"
#include "model/players/player.h"
#include "model/players/player_ratings.h"
#include "model/teams/team.h"
#include "model/world/city.h"
#include "model/world/league.h"
#include "model/world/nation.h"
#include "model/world/world.h"
#include "platform/kwel_string.h"
#include "util/name_text.h"
#include "util/number_texts.h"
#include "util/random_numbers.h"

// Sample sizes for the projected batting and pitching lines. They are globals, not part of the
// player or the page state, so a changed count carries over to the next player until
// reset_editor_preview_counts runs.
int32_t editor_preview_at_bats = 550;
int32_t editor_preview_at_bats_against = 550;

// Puts both counts back to the values they start with. The number is written here and in the
// definitions above, so a new default has to be changed in both places.
void reset_editor_preview_counts()
{
    editor_preview_at_bats = 550;
    editor_preview_at_bats_against = 550;
}

namespace player_editor_fields_impl
{
// Stores a value only when the field's width holds it, so 300 days never wrap in a byte.
template <typename T> bool store_fitting(T& field, int32_t value)
{
    // The limits are widened to 64 bits so the comparison is signed for unsigned fields too.
    // Compared as unsigned, -1 would turn into a huge number and pass the lower test; here -1 for
    // a uint8_t is below 0 and is refused. The field keeps its old value on refusal.
    if (value < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
        value > static_cast<int64_t>(std::numeric_limits<T>::max()))
        return false;
    field = static_cast<T>(value);
    return true;
}

// These mark a text field with no range of its own. The check in apply_editor_input then passes
// for every parsed number, and the width test in store_fitting is the limit that remains.
constexpr int32_t ANY_MIN = INT32_MIN;
constexpr int32_t ANY_MAX = INT32_MAX;

// Expands to two table entries, the getter and the setter, so a row using it supplies both columns
// at once. The argument may be a nested path such as fielding_ratings.infield_range. The setter
// returns false when the value does not fit, and that result ends up in EDITOR_OUTCOME::stored.
#define EDITOR_MEMBER(member)                                                                                         \
    [](const PLAYER& p) -> int32_t { return p.member; },                                                             \
        [](PLAYER& p, int32_t v) { return player_editor_fields_impl::store_fitting(p.member, v); }
// Expands to a single setter for the last column. Rows for potentials use it to keep a second copy
// of the rating, the target, in step with the first.
#define EDITOR_TARGET(member) [](PLAYER& p, int32_t v) { return player_editor_fields_impl::store_fitting(p.member, v); }

using F = EDITOR_FIELD;

// Builds the table in three parts: the literal rows, the generated rows for positions and
// salaries, and a final sort. Ids must be unique, since a lookup returns one row per id.
std::vector<EDITOR_FIELD> make_fields()
{
    // The columns are id, label, control kind, lowest and highest value, rule, getter, setter and
    // target setter. Rows without a getter and setter must carry EDITOR_RULE_SPECIAL, because the
    // generic path calls both without a null test. For special rows the limits are mostly not
    // consulted here: apply_special reads them just for the two contract lengths and otherwise
    // tests its own ranges.
    std::vector<EDITOR_FIELD> f = {
        {300, "Last Name", EDITOR_TEXT, 0, 0, EDITOR_RULE_SPECIAL, nullptr, nullptr, nullptr},
        {301, "First Name", EDITOR_TEXT, 0, 0, EDITOR_RULE_SPECIAL, nullptr, nullptr, nullptr},
        {302, "Nickname", EDITOR_TEXT, 0, 0, EDITOR_RULE_SPECIAL, nullptr, nullptr, nullptr},
        {304, "", EDITOR_LIST, 0, 0, EDITOR_RULE_SPECIAL, nullptr, nullptr, nullptr},
        {305, "", EDITOR_LIST, 0, 0, EDITOR_RULE_SPECIAL, nullptr, nullptr, nullptr},
        {306, "Uniform Number", EDITOR_TEXT, ANY_MIN, ANY_MAX, EDITOR_RULE_STORE, EDITOR_MEMBER(uniform_number), nullptr},
        {307, "Date of Birth", EDITOR_DATE, 0, 0, EDITOR_RULE_SPECIAL, nullptr, nullptr, nullptr},
        {308, "Nationality", EDITOR_LIST, 0, 0, EDITOR_RULE_SPECIAL, nullptr, nullptr, nullptr},
        {309, "Facial Type", EDITOR_LIST, 0, 0, EDITOR_RULE_SPECIAL, nullptr, nullptr, nullptr},
        {310, "Select City of Birth", EDITOR_LIST, 0, 0, EDITOR_RULE_SPECIAL, nullptr, nullptr, nullptr},
        {311, "City Search (hit ENTER)", EDITOR_TEXT, 0, 0, EDITOR_RULE_SPECIAL, nullptr, nullptr, nullptr},
        {312, "Height (in Centimetres)", EDITOR_TEXT, ANY_MIN, ANY_MAX, EDITOR_RULE_STORE, EDITOR_MEMBER(height),
         nullptr},
        {313, "Weight (in Pounds)", EDITOR_TEXT, ANY_MIN, ANY_MAX, EDITOR_RULE_STORE, EDITOR_MEMBER(weight), nullptr},
        {314, "Throws", EDITOR_LIST, 1, 2, EDITOR_RULE_CHOICE_RATING, EDITOR_MEMBER(throws), nullptr},
        {315, "Bats", EDITOR_LIST, 1, 3, EDITOR_RULE_CHOICE, EDITOR_MEMBER(bats), nullptr},
        {316, "Position/Role", EDITOR_LIST, 0, 0, EDITOR_RULE_SPECIAL, nullptr, nullptr, nullptr},
        {317, "Local Popularity", EDITOR_LIST, 0, 7, EDITOR_RULE_CHOICE, EDITOR_MEMBER(local_pop), nullptr},
        {318, "National Popularity", EDITOR_LIST, 0, 7, EDITOR_RULE_CHOICE, EDITOR_MEMBER(national_pop), nullptr},
        {319, "Lock popularity ratings", EDITOR_CHECK, 0, 1, EDITOR_RULE_CHOICE, EDITOR_MEMBER(popularity_locked),
         nullptr},
        {320, "Injury Time left (in Days)", EDITOR_TEXT, ANY_MIN, ANY_MAX, EDITOR_RULE_SPECIAL,
         EDITOR_MEMBER(injury_left), nullptr},
        {321, "DL Time left (in Days)", EDITOR_TEXT, ANY_MIN, ANY_MAX, EDITOR_RULE_STORE, EDITOR_MEMBER(injury_dl_left),
         nullptr},
        {322, "DtD-Injury Effect (in %)", EDITOR_TEXT, ANY_MIN, ANY_MAX, EDITOR_RULE_SPECIAL,
         EDITOR_MEMBER(dtd_injury_effect), nullptr},
        {323, "Career-Ending Injury", EDITOR_CHECK, 0, 1, EDITOR_RULE_SPECIAL, EDITOR_MEMBER(injury_career_ending),
         nullptr},
        {324, "Diagnosis", EDITOR_LIST, 0, 0, EDITOR_RULE_SPECIAL, EDITOR_MEMBER(injury_id), nullptr},
        {325, "Back Proneness (1 - 200)", EDITOR_TEXT, 1, 200, EDITOR_RULE_STORE, EDITOR_MEMBER(prone_back), nullptr},
        {326, "Arm Proneness (1 - 200)", EDITOR_TEXT, 1, 200, EDITOR_RULE_STORE, EDITOR_MEMBER(prone_arm), nullptr},
        {327, "Legs Proneness (1 - 200)", EDITOR_TEXT, 1, 200, EDITOR_RULE_STORE, EDITOR_MEMBER(prone_leg), nullptr},
        {328, "Overall Proneness (1 - 200)", EDITOR_TEXT, 1, 200, EDITOR_RULE_STORE, EDITOR_MEMBER(prone_overall),
         nullptr},
        {329, "Infield Range", EDITOR_TEXT, 1, 250, EDITOR_RULE_PREVIEW, EDITOR_MEMBER(fielding_ratings.infield_range),
         nullptr},
        {330, "Infield Arm", EDITOR_TEXT, 1, 250, EDITOR_RULE_PREVIEW, EDITOR_MEMBER(fielding_ratings.infield_arm),
         nullptr},
        {331, "Infield Error", EDITOR_TEXT, 1, 250, EDITOR_RULE_PREVIEW, EDITOR_MEMBER(fielding_ratings.infield_error),
         nullptr},
        {332, "Turn Double Plays", EDITOR_TEXT, 1, 250, EDITOR_RULE_PREVIEW,
         EDITOR_MEMBER(fielding_ratings.turn_doubleplay), nullptr},
        {333, "Outfield Range", EDITOR_TEXT, 1, 250, EDITOR_RULE_PREVIEW,
         EDITOR_MEMBER(fielding_ratings.outfield_range), nullptr},
        {334, "Outfield Arm", EDITOR_TEXT, 1, 250, EDITOR_RULE_PREVIEW, EDITOR_MEMBER(fielding_ratings.outfield_arm),
         nullptr},
        {335, "Outfield Error", EDITOR_TEXT, 1, 250, EDITOR_RULE_PREVIEW,
         EDITOR_MEMBER(fielding_ratings.outfield_error), nullptr},
        {336, "Catcher Arm", EDITOR_TEXT, 1, 250, EDITOR_RULE_PREVIEW, EDITOR_MEMBER(fielding_ratings.catcher_arm),
         nullptr},
        {337, "Catcher Ability", EDITOR_TEXT, 1, 250, EDITOR_RULE_PREVIEW,
         EDITOR_MEMBER(fielding_ratings.catcher_ability), nullptr},
        {347, "", EDITOR_TEXT, 1, ANY_MAX, EDITOR_RULE_SPECIAL, nullptr, nullptr, nullptr},
        {348, "", EDITOR_TEXT, 1, ANY_MAX, EDITOR_RULE_SPECIAL, nullptr, nullptr, nullptr},
        // Batting: against right-handed pitchers, against left-handed ones, potentials.
        {349, "BABIP", EDITOR_TEXT, 1, 255, EDITOR_RULE_RATING, EDITOR_MEMBER(batting_ratings_vsr.babip), nullptr},
        {350, "Gap", EDITOR_TEXT, 1, 255, EDITOR_RULE_RATING, EDITOR_MEMBER(batting_ratings_vsr.gap), nullptr},
        {351, "Power", EDITOR_TEXT, 1, 255, EDITOR_RULE_RATING, EDITOR_MEMBER(batting_ratings_vsr.power), nullptr},
        {352, "Eye/Patience", EDITOR_TEXT, 1, 255, EDITOR_RULE_RATING, EDITOR_MEMBER(batting_ratings_vsr.eye), nullptr},
        {353, "Avoid K's", EDITOR_TEXT, 1, 255, EDITOR_RULE_RATING, EDITOR_MEMBER(batting_ratings_vsr.strikeouts),
         nullptr},
        {354, "BABIP", EDITOR_TEXT, 1, 255, EDITOR_RULE_RATING, EDITOR_MEMBER(batting_ratings_vsl.babip), nullptr},
        {355, "Gap", EDITOR_TEXT, 1, 255, EDITOR_RULE_RATING, EDITOR_MEMBER(batting_ratings_vsl.gap), nullptr},
        {356, "Power", EDITOR_TEXT, 1, 255, EDITOR_RULE_RATING, EDITOR_MEMBER(batting_ratings_vsl.power), nullptr},
        {357, "Eye/Patience", EDITOR_TEXT, 1, 255, EDITOR_RULE_RATING, EDITOR_MEMBER(batting_ratings_vsl.eye), nullptr},
        {358, "Avoid K's", EDITOR_TEXT, 1, 255, EDITOR_RULE_RATING, EDITOR_MEMBER(batting_ratings_vsl.strikeouts),
         nullptr},
        {359, "BABIP", EDITOR_TEXT, 1, 255, EDITOR_RULE_RATING, EDITOR_MEMBER(batting_ratings_talent.babip),
         EDITOR_TARGET(batting_talent_target.babip)},
        {360, "Gap", EDITOR_TEXT, 1, 255, EDITOR_RULE_RATING, EDITOR_MEMBER(batting_ratings_talent.gap),
         EDITOR_TARGET(batting_talent_target.gap)},
        {361, "Power", EDITOR_TEXT, 1, 255, EDITOR_RULE_RATING, EDITOR_MEMBER(batting_ratings_talent.power),
         EDITOR_TARGET(batting_talent_target.power)},
        {362, "Eye/Patience", EDITOR_TEXT, 1, 255, EDITOR_RULE_RATING, EDITOR_MEMBER(batting_ratings_talent.eye),
         EDITOR_TARGET(batting_talent_target.eye)},
        {363, "Avoid K's", EDITOR_TEXT, 1, 255, EDITOR_RULE_RATING, EDITOR_MEMBER(batting_ratings_talent.strikeouts),
         EDITOR_TARGET(batting_talent_target.strikeouts)},
        {364, "Getting HBP (based on 550 PA)", EDITOR_TEXT, ANY_MIN, ANY_MAX, EDITOR_RULE_STORE,
         EDITOR_MEMBER(batting_ratings_overall.hp), nullptr},
        {365, "Sacrifice Bunting", EDITOR_TEXT, 1, 255, EDITOR_RULE_RATING, EDITOR_MEMBER(batting_ratings_misc.bunt),
         nullptr},
        {366, "Bunting for a Hit", EDITOR_TEXT, 1, 255, EDITOR_RULE_RATING,
         EDITOR_MEMBER(batting_ratings_misc.bunt_for_hit), nullptr},
        {367, "Hitter Type", EDITOR_LIST, 0, 2, EDITOR_RULE_CHOICE, EDITOR_MEMBER(batting_ratings_misc.hitter_type),
         nullptr},
        {368, "Running Speed", EDITOR_TEXT, 1, 255, EDITOR_RULE_RATING, EDITOR_MEMBER(running_ratings.speed), nullptr},
        {369, "Stealing Ability", EDITOR_TEXT, 1, 255, EDITOR_RULE_RATING, EDITOR_MEMBER(running_ratings.stealing),
         nullptr},
        {370, "Baserunning Skills", EDITOR_TEXT, 1, 255, EDITOR_RULE_RATING, EDITOR_MEMBER(running_ratings.baserunning),
         nullptr},
        // Pitching: against right-handed batters, against left-handed ones, potentials.
        {371, "Stuff", EDITOR_TEXT, 1, 255, EDITOR_RULE_RATING, EDITOR_MEMBER(pitching_ratings_vsr.stuff), nullptr},
        {372, "Control", EDITOR_TEXT, 1, 255, EDITOR_RULE_RATING, EDITOR_MEMBER(pitching_ratings_vsr.control), nullptr},
        {373, "Movement", EDITOR_TEXT, 1, 255, EDITOR_RULE_RATING, EDITOR_MEMBER(pitching_ratings_vsr.movement),
         nullptr},
        {374, "Stuff", EDITOR_TEXT, 1, 255, EDITOR_RULE_RATING, EDITOR_MEMBER(pitching_ratings_vsl.stuff), nullptr},
        {375, "Control", EDITOR_TEXT, 1, 255, EDITOR_RULE_RATING, EDITOR_MEMBER(pitching_ratings_vsl.control), nullptr},
        {376, "Movement", EDITOR_TEXT, 1, 255, EDITOR_RULE_RATING, EDITOR_MEMBER(pitching_ratings_vsl.movement),
         nullptr},
        {377, "Stuff", EDITOR_TEXT, 1, 255, EDITOR_RULE_RATING, EDITOR_MEMBER(pitching_ratings_talent.stuff),
         EDITOR_TARGET(pitching_talent_target.stuff)},
        {378, "Control", EDITOR_TEXT, 1, 255, EDITOR_RULE_RATING, EDITOR_MEMBER(pitching_ratings_talent.control),
         EDITOR_TARGET(pitching_talent_target.control)},
        {379, "Movement", EDITOR_TEXT, 1, 255, EDITOR_RULE_RATING, EDITOR_MEMBER(pitching_ratings_talent.movement),
         EDITOR_TARGET(pitching_talent_target.movement)},
        {380, "Endurance", EDITOR_TEXT, 1, 255, EDITOR_RULE_RATING, EDITOR_MEMBER(pitching_ratings_misc.endurance),
         nullptr},
        {381, "Velocity", EDITOR_LIST, 0, 20, EDITOR_RULE_CHOICE_RATING, EDITOR_MEMBER(pitching_ratings_misc.velocity),
         nullptr},
        {382, "Holding Runners", EDITOR_TEXT, 1, 255, EDITOR_RULE_RATING, EDITOR_MEMBER(pitching_ratings_misc.hold),
         nullptr},
        {383, "Groundball %", EDITOR_TEXT, 1, 100, EDITOR_RULE_RATING, EDITOR_MEMBER(pitching_ratings_misc.ground_fly),
         nullptr},
        {384, "Fastball", EDITOR_CHECK, 0, 1, EDITOR_RULE_CHOICE_RATING, EDITOR_MEMBER(pitching_ratings_misc.fastball),
         nullptr},
        {385, "Slider", EDITOR_CHECK, 0, 1, EDITOR_RULE_CHOICE_RATING, EDITOR_MEMBER(pitching_ratings_misc.slider),
         nullptr},
        {386, "Curveball", EDITOR_CHECK, 0, 1, EDITOR_RULE_CHOICE_RATING,
         EDITOR_MEMBER(pitching_ratings_misc.curveball), nullptr},
        {387, "Screwball", EDITOR_CHECK, 0, 1, EDITOR_RULE_CHOICE_RATING,
         EDITOR_MEMBER(pitching_ratings_misc.screwball), nullptr},
        {388, "Forkball", EDITOR_CHECK, 0, 1, EDITOR_RULE_CHOICE_RATING, EDITOR_MEMBER(pitching_ratings_misc.forkball),
         nullptr},
        {389, "Changeup", EDITOR_CHECK, 0, 1, EDITOR_RULE_CHOICE_RATING, EDITOR_MEMBER(pitching_ratings_misc.changeup),
         nullptr},
        {390, "Sinker", EDITOR_CHECK, 0, 1, EDITOR_RULE_CHOICE_RATING, EDITOR_MEMBER(pitching_ratings_misc.sinker),
         nullptr},
        {391, "Splitter", EDITOR_CHECK, 0, 1, EDITOR_RULE_CHOICE_RATING, EDITOR_MEMBER(pitching_ratings_misc.splitter),
         nullptr},
        {392, "Knuckleball", EDITOR_CHECK, 0, 1, EDITOR_RULE_CHOICE_RATING,
         EDITOR_MEMBER(pitching_ratings_misc.knuckleball), nullptr},
        {393, "Cutter", EDITOR_CHECK, 0, 1, EDITOR_RULE_CHOICE_RATING, EDITOR_MEMBER(pitching_ratings_misc.cutter),
         nullptr},
        {394, "Circle-Change", EDITOR_CHECK, 0, 1, EDITOR_RULE_CHOICE_RATING,
         EDITOR_MEMBER(pitching_ratings_misc.circlechange), nullptr},
        {395, "Knuckle-Curve", EDITOR_CHECK, 0, 1, EDITOR_RULE_CHOICE_RATING,
         EDITOR_MEMBER(pitching_ratings_misc.knucklecurve), nullptr},
        {396, "Balks (based on 550 BF)", EDITOR_TEXT, ANY_MIN, ANY_MAX, EDITOR_RULE_STORE,
         EDITOR_MEMBER(pitching_ratings_overall.balk), nullptr},
        {397, "Hit Batsmen (based on 550 BF)", EDITOR_TEXT, ANY_MIN, ANY_MAX, EDITOR_RULE_STORE,
         EDITOR_MEMBER(pitching_ratings_overall.hp), nullptr},
        {398, "Wild Pitches (based on 550 BF)", EDITOR_TEXT, ANY_MIN, ANY_MAX, EDITOR_RULE_STORE,
         EDITOR_MEMBER(pitching_ratings_overall.wild_pitch), nullptr},
        {399, "Total Major League Service Days", EDITOR_TEXT, ANY_MIN, ANY_MAX, EDITOR_RULE_SPECIAL,
         EDITOR_MEMBER(mlb_service_days), nullptr},
        {400, "Total 40-Man Roster Service Days", EDITOR_TEXT, ANY_MIN, ANY_MAX, EDITOR_RULE_SPECIAL,
         EDITOR_MEMBER(secondary_service_days), nullptr},
        {401, "Total Pro Service Years", EDITOR_TEXT, ANY_MIN, ANY_MAX, EDITOR_RULE_SPECIAL,
         EDITOR_MEMBER(pro_service_years), nullptr},
        {402, "Number of Options Used", EDITOR_TEXT, ANY_MIN, ANY_MAX, EDITOR_RULE_SPECIAL,
         EDITOR_MEMBER(options_used), nullptr},
        {423, "Contract Length in Years", EDITOR_LIST, 1, 10, EDITOR_RULE_SPECIAL, nullptr, nullptr, nullptr},
        {424, "Current Year of Contract", EDITOR_LIST, 0, 9, EDITOR_RULE_SPECIAL, nullptr, nullptr, nullptr},
        {425, "Contract signed in Year", EDITOR_TEXT, ANY_MIN, ANY_MAX, EDITOR_RULE_STORE,
         EDITOR_MEMBER(contract.season_year), nullptr},
        {426, "Last Contract Year Optional?", EDITOR_LIST, 0, 3, EDITOR_RULE_SPECIAL, nullptr, nullptr, nullptr},
        {427, "Major League Contract", EDITOR_CHECK, 0, 1, EDITOR_RULE_SPECIAL, nullptr, nullptr, nullptr},
        {428, "Contract Length in Years", EDITOR_LIST, 0, 10, EDITOR_RULE_SPECIAL, nullptr, nullptr, nullptr},
        {430, "Major League Contract", EDITOR_CHECK, 0, 1, EDITOR_RULE_SPECIAL, nullptr, nullptr, nullptr},
        {453, "Leadership Ability", EDITOR_TEXT, 1, 200, EDITOR_RULE_STORE, EDITOR_MEMBER(personality_leader),
         nullptr},
        {454, "Desire for Winner", EDITOR_TEXT, 1, 200, EDITOR_RULE_STORE, EDITOR_MEMBER(personality_play_for_winner),
         nullptr},
        {455, "Loyalty", EDITOR_TEXT, 1, 200, EDITOR_RULE_STORE, EDITOR_MEMBER(personality_loyalty), nullptr},
        {456, "Greed", EDITOR_TEXT, 1, 200, EDITOR_RULE_STORE, EDITOR_MEMBER(personality_greed), nullptr},
        {457, "Intelligence", EDITOR_TEXT, 1, 200, EDITOR_RULE_STORE, EDITOR_MEMBER(personality_intelligence),
         nullptr},
        {458, "Work Ethic", EDITOR_TEXT, 1, 200, EDITOR_RULE_STORE, EDITOR_MEMBER(personality_work_ethic), nullptr},
        {459, "Team Performance", EDITOR_TEXT, -500, 500, EDITOR_RULE_STORE, EDITOR_MEMBER(morale_team_performance),
         nullptr},
        {460, "Player Performance", EDITOR_TEXT, -500, 500, EDITOR_RULE_STORE,
         EDITOR_MEMBER(morale_player_performance), nullptr},
        {461, "Role on Team (-5000...5000)", EDITOR_TEXT, -5000, 5000, EDITOR_RULE_STORE,
         EDITOR_MEMBER(morale_player_role), nullptr},
        {462, "Team Transactions", EDITOR_TEXT, -500, 500, EDITOR_RULE_STORE, EDITOR_MEMBER(morale_team_transactions),
         nullptr},
        {463, "Suspended", EDITOR_CHECK, 0, 1, EDITOR_RULE_CHOICE, EDITOR_MEMBER(suspended), nullptr},
        {464, "Games suspended", EDITOR_TEXT, ANY_MIN, ANY_MAX, EDITOR_RULE_SPECIAL, EDITOR_MEMBER(games_suspended),
         nullptr},
        {465, "Unavailable for draft lists", EDITOR_CHECK, 0, 1, EDITOR_RULE_CHOICE,
         EDITOR_MEMBER(unavailable_for_draft_lists), nullptr},
    };
    // The experience at each position, and the salaries of the contract and extension.
    static constexpr const char* positions[] = {"Pitcher",   "Catcher",   "First Base",   "Second Base", "Third Base",
                                                "Shortstop", "Left Field", "Center Field", "Right Field"};
    // Position i gets id 338 + i, so Pitcher is 338 and Right Field is 346. apply_special depends
    // on this run of ids when it works out the index into fielding_experience.
    for (int32_t i = 0; i < 9; ++i)
        f.push_back({338 + i, positions[i], EDITOR_TEXT, ANY_MIN, 200, EDITOR_RULE_SPECIAL, nullptr, nullptr, nullptr});
    // Ten salary years each for the contract (403 to 412) and the extension (413 to 422). The
    // label is the same on all twenty rows, so only the id tells which year and which contract a
    // row belongs to.
    for (int32_t i = 0; i < 10; ++i)
    {
        f.push_back({403 + i, "Salary in Year #", EDITOR_TEXT, 0, 0, EDITOR_RULE_SPECIAL, nullptr, nullptr, nullptr});
        f.push_back({413 + i, "Salary in Year #", EDITOR_TEXT, 0, 0, EDITOR_RULE_SPECIAL, nullptr, nullptr, nullptr});
    }
    // The generated rows were appended after id 465 and the salary rows alternate between two
    // runs, so the vector is out of order at this point. find_editor_field needs ascending ids,
    // and without this sort its binary search could miss existing rows.
    std::sort(f.begin(), f.end(), [](const F& a, const F& b) { return a.id < b.id; });
    return f;
}

#undef EDITOR_MEMBER
#undef EDITOR_TARGET

// Separates "nothing typed" from a typed 0, which parse_editor_number cannot do because it returns
// 0 for both. A text of blanks still counts as input here and parses to 0.
bool non_empty(const EDITOR_INPUT& input)
{
    return input.text != nullptr && input.text[0] != 0;
}

// Call this after the edited rating has been written, so that both steps see the new value. The
// ratios are stored first and applied second; swapping the calls would apply ratios that predate
// the edit. It also asks the page to refresh its preview.
void recompute_ratings(PLAYER& player, EDITOR_OUTCOME* out)
{
    player.store_rating_ratios();
    player.apply_rating_ratios();
    out->preview = true;
}

// A roster entry of 0 is an empty slot, and one such entry is enough. change_team asks this before
// it touches the old club.
bool has_free_roster_slot(const TEAM& team)
{
    for (int32_t id : team.roster)
        if (id == 0)
            return true;
    return false;
}

// Resets every field through a default-constructed contract, then sets is_major to 0 explicitly,
// so the result does not depend on what the default for that flag is.
void clear_contract(PLAYER_CONTRACT* contract)
{
    *contract = PLAYER_CONTRACT();
    contract->is_major = 0;
}

// Picks the new team: out of the old organisation, onto the new roster, then the new
// club's manager sorts its rosters. A move to a club without a free slot is refused
// before he leaves his old one, so he is never left between clubs.
void change_team(PLAYER& player, int32_t new_team_id, EDITOR_OUTCOME* out)
{
    // Picking the club he already belongs to does nothing, which spares him a needless removal and
    // re-adding. Without a database no club can be looked up, so that case ends here too.
    if (new_team_id == player.team_id || db == nullptr)
        return;
    // The pointer can be null, for instance when no club matches his current id, so each later use
    // tests it first.
    TEAM* old_team = db->get_team(player.team_id);
    // Team id 0 means no club: he is only taken out of his old organisation, and there is no
    // roster to check or join.
    if (new_team_id == 0)
    {
        if (old_team != nullptr)
            old_team->remove_player_from_organization(&player, true, true);
        out->stored = true;
        out->rebuild = EDITOR_REBUILD_ALL;
        return;
    }
    TEAM* new_team = db->get_team(new_team_id);
    // This test has to come before the removal below. Returning here leaves the outcome untouched,
    // so the page sees that nothing was stored.
    if (new_team != nullptr && !has_free_roster_slot(*new_team))
        return;
    if (old_team != nullptr)
        old_team->remove_player_from_organization(&player, false, true);
    // The computer manager runs only after the player was really added, since otherwise the roster
    // has not changed and needs no sorting.
    if (new_team != nullptr && new_team->add_player_to_roster(&player))
        new_team->run_computer_manager(true, false);
    // Joining a club ends his free agency, and offers still open from other clubs would no longer
    // make sense, so both are cleared together.
    player.free_agent = 0;
    player.clear_contract_offers();
    out->stored = true;
    out->rebuild = EDITOR_REBUILD_ALL;
}

// Serves both the major league and the 40-man roster fields, storing total days and deriving whole
// years from them. With 172 days to a year, 400 days are stored as 400 days and 2 years. If no
// league can be found the year length is unknown, so nothing is written at all.
void apply_service_days(PLAYER& player, int32_t id, const EDITOR_INPUT& input, EDITOR_OUTCOME* out)
{
    bool found = false;
    const int32_t per_year = get_editor_service_days_per_year(player, &found);
    if (!found)
        return;
    // References pick the matching pair of days and years, so the code below is the same for
    // either field. Both must test the same id, or the days of one kind would set the years of the
    // other.
    int16_t& days = id == EDITOR_MLB_SERVICE_DAYS ? player.mlb_service_days : player.secondary_service_days;
    uint8_t& years = id == EDITOR_MLB_SERVICE_DAYS ? player.mlb_service_years : player.secondary_service_years;
    if (non_empty(input))
        out->stored = store_fitting(days, parse_editor_number(input.text));
    // Runs for an empty or refused input too, which brings the years back in line with the days
    // already held. per_year is above 0 on every return path of get_editor_service_days_per_year,
    // so the division cannot be by zero.
    store_fitting(years, days / per_year);
    out->service_label = true;
}

// Looks only through the cities of the player's current nation. The name must match exactly,
// including upper and lower case, and without a match the birthplace stays as it was. The loop
// does not stop at a hit, so of several cities with the same name the last one is taken.
void set_city_by_search(PLAYER& player, const std::string& text)
{
    const NATION* nation = db != nullptr ? db->find_nation(player.nation_id) : nullptr;
    if (nation == nullptr)
        return;
    for (int32_t i = 0; i < nation->cities.count; ++i)
    {
        const auto* city = static_cast<const CITY*>(nation->cities.items[i]);
        if (city != nullptr && text == city->name.c_str())
            player.city_of_birth_id = city->city_id;
    }
}

// Tells whether an id edits the current contract: one of its ten salaries, or an id in the run
// from the contract years to the major league flag. It relies on those ids being consecutive, so a
// new id placed inside the run counts as a contract field as well.
bool is_contract_field(int32_t id)
{
    return (id >= EDITOR_SALARY_FIRST && id < EDITOR_SALARY_FIRST + 10) ||
           (id >= EDITOR_CONTRACT_YEARS && id <= EDITOR_CONTRACT_MAJOR);
}

// Handles the fields whose edit touches more than one member, the page state or the database.
// Single ids are handled in the switch and return from there; the runs of ids for positions and
// salaries are tested after it. The field pointer must not be null, which apply_editor_input
// ensures.
EDITOR_OUTCOME apply_special(PLAYER& player, int32_t id, const EDITOR_INPUT& input, EDITOR_PAGE_STATE& state,
                             const EDITOR_FIELD* field)
{
    EDITOR_OUTCOME out;
    // Parsed once for all cases. A null or empty text gives 0, so cases that store the number ask
    // non_empty first; otherwise leaving a box blank would overwrite the value with 0.
    const int32_t number = parse_editor_number(input.text);
    switch (id)
    {
    case EDITOR_FIRST_NAME:
    case EDITOR_LAST_NAME:
        // A blank first or last name is never stored. The refusal flag is set separately, only
        // when a text was given and failed the name check, so the page can tell a bad name from
        // one that was not entered.
        if (non_empty(input) && is_acceptable_name_text(input.text))
            out.stored = id == EDITOR_FIRST_NAME ? player.set_first_name(input.text, db)
                                                 : player.set_last_name(input.text, db);
        out.refused_name = input.text != nullptr && !is_acceptable_name_text(input.text);
        return out;
    case EDITOR_NICK_NAME:
        // Unlike the first and last name, a nickname is not tested for being empty, so an empty
        // text that passes the name check reaches set_nick_name.
        if (input.text != nullptr && is_acceptable_name_text(input.text))
            out.stored = player.set_nick_name(input.text, db);
        out.refused_name = input.text != nullptr && !is_acceptable_name_text(input.text);
        return out;
    case EDITOR_TEAM:
        change_team(player, input.value, &out);
        return out;
    case EDITOR_LEAGUE:
        // Choosing a league changes what the page shows, not the player, so stored is left alone
        // and only a page rebuild is requested.
        state.league_id = input.value;
        out.rebuild = EDITOR_REBUILD_PAGE;
        return out;
    case EDITOR_BIRTH_DATE:
        player.date_of_birth = input.date;
        // The age depends on the date in the game world. Without a world the birth date is still
        // stored, but the age is left as it was.
        if (db != nullptr && db->world != nullptr)
            player.update_age(db->world->date);
        out.stored = true;
        return out;
    case EDITOR_NATION:
        player.nation_id = input.value;
        out.stored = true;
        out.rebuild = EDITOR_REBUILD_PAGE;
        return out;
    case EDITOR_FACIAL_TYPE:
        // Only 1 to 5 are accepted, and choosing the type he already has is not a change, so it
        // does not ask for a new photo.
        if (input.value != 0 && input.value != player.ethnicity && input.value >= 1 && input.value <= 5)
        {
            player.ethnicity = static_cast<int16_t>(input.value);
            out.stored = true;
            out.new_photo = true;
        }
        out.rebuild = EDITOR_REBUILD_PAGE;
        return out;
    case EDITOR_BIRTH_CITY:
        player.city_of_birth_id = input.value;
        out.stored = true;
        out.rebuild = EDITOR_REBUILD_ALL;
        return out;
    case EDITOR_CITY_SEARCH:
        // The searched text is kept in the page state, so it is still there after the page rebuild
        // requested below. A null text becomes an empty one, since a std::string must not be built
        // from null.
        state.birthplace = input.text != nullptr ? input.text : "";
        set_city_by_search(player, state.birthplace);
        out.rebuild = EDITOR_REBUILD_PAGE;
        return out;
    case EDITOR_POSITION:
        // One list covers both positions and pitching roles. Values 11 to 13 are roles and imply
        // position 1, so 12 stores position 1 with role 12. Values 2 to 10 are stored as the
        // position with role 0, which keeps a former pitcher from holding on to his role. Anything
        // else, including a plain 1, changes nothing.
        if (input.value > 10 && input.value <= 13)
        {
            player.position = 1;
            player.role = static_cast<uint8_t>(input.value);
        }
        else if (input.value >= 2 && input.value <= 10)
        {
            player.position = static_cast<uint8_t>(input.value);
            player.role = 0;
        }
        else
            return out;
        out.stored = true;
        out.rebuild = EDITOR_REBUILD_PAGE;
        return out;
    case EDITOR_INJURY_LEFT:
        if (non_empty(input))
            out.stored = field->set(player, number);
        // The flag is derived from the days held after the edit, whether or not the input was
        // stored, so the two cannot disagree: 15 days sets it and 0 days clears it. The next two
        // cases keep their flags in step in the same way.
        player.injury_is_injured = player.injury_left != 0 ? 1 : 0;
        return out;
    case EDITOR_DTD_EFFECT:
        if (non_empty(input))
            out.stored = field->set(player, number);
        player.injury_dtd_injury = player.dtd_injury_effect != 0 ? 1 : 0;
        return out;
    case EDITOR_GAMES_SUSPENDED:
        if (non_empty(input))
            out.stored = field->set(player, number);
        player.suspended = player.games_suspended != 0 ? 1 : 0;
        return out;
    case EDITOR_PRO_SERVICE_YEARS:
        if (non_empty(input))
            out.stored = field->set(player, number);
        // With no full years of service, the days counted for this year are cleared too, so that a
        // player set back to 0 starts from nothing.
        if (player.pro_service_years == 0)
            player.pro_service_days_this_year = 0;
        return out;
    case EDITOR_OPTIONS_USED:
        if (non_empty(input))
            out.stored = field->set(player, number);
        // Happens even when the text was empty or did not fit, so any input on this field clears
        // the mark for an option used this year.
        player.option_used_this_year = 0;
        return out;
    case EDITOR_CAREER_ENDING:
        player.injury_career_ending = input.checked ? 1 : 0;
        out.stored = true;
        // A career-ending injury needs an active injury, so ticking the box also marks him injured
        // and gives 1000 days if none were left. An existing number of days is kept. Unticking
        // clears just the flag and leaves the injury and its days alone.
        if (input.checked)
        {
            player.injury_is_injured = 1;
            if (player.injury_left == 0)
                player.injury_left = 1000;
            out.rebuild = EDITOR_REBUILD_PAGE;
        }
        return out;
    case EDITOR_DIAGNOSIS:
        player.injury_id = input.value;
        out.stored = true;
        out.rebuild = EDITOR_REBUILD_PAGE;
        return out;
    case EDITOR_PREVIEW_AT_BATS:
    case EDITOR_PREVIEW_AT_BATS_AGAINST:
        // Zero, negative and empty inputs keep the previous count, because the rates are projected
        // over this many appearances. The preview is refreshed either way.
        if (non_empty(input) && number > 0)
        {
            (id == EDITOR_PREVIEW_AT_BATS ? editor_preview_at_bats : editor_preview_at_bats_against) = number;
            out.stored = true;
        }
        out.preview = true;
        return out;
    case EDITOR_MLB_SERVICE_DAYS:
    case EDITOR_SECONDARY_SERVICE_DAYS:
        apply_service_days(player, id, input, &out);
        return out;
    case EDITOR_CONTRACT_YEARS:
    case EDITOR_EXTENSION_YEARS:
    {
        // Both lengths share this code, with the contract chosen by id and the limits taken from
        // the table row. The rows differ at the low end: the contract needs at least 1 year, while
        // the extension may have 0.
        PLAYER_CONTRACT& c = id == EDITOR_CONTRACT_YEARS ? player.contract : player.contract_extension;
        if (input.value < field->min || input.value > field->max)
            return out;
        c.years = static_cast<uint8_t>(input.value);
        // The current year counts from 0 and must stay below the length. Cutting a contract from 5
        // years to 2 while current_year is 3 sends it back to 0; without this it would point past
        // the last year.
        if (c.current_year >= c.years)
            c.current_year = 0;
        out.stored = true;
        out.rebuild = EDITOR_REBUILD_PAGE;
        return out;
    }
    case EDITOR_CONTRACT_CURRENT_YEAR:
        if (input.value < 0 || input.value > 9)
            return out;
        player.contract.current_year = static_cast<uint8_t>(input.value);
        out.stored = true;
        out.rebuild = EDITOR_REBUILD_PAGE;
        return out;
    case EDITOR_CONTRACT_OPTION:
        if (input.value < 0 || input.value > 3)
            return out;
        // The list value is read as two bits: 1 is a team option, 2 a player option, 3 both and 0
        // none. Both flags are written each time, so a new choice fully replaces the old one.
        player.contract.last_year_team_option = (input.value & 1) != 0 ? 1 : 0;
        player.contract.last_year_player_option = (input.value & 2) != 0 ? 1 : 0;
        out.stored = true;
        return out;
    case EDITOR_CONTRACT_MAJOR:
        player.contract.is_major = input.checked ? 1 : 0;
        out.stored = true;
        out.rebuild = EDITOR_REBUILD_PAGE;
        return out;
    case EDITOR_EXTENSION_MAJOR:
        // Unticking the box drops the whole extension, including its years and salaries, whereas
        // the same box on the current contract only changes the flag. Ticking it keeps whatever
        // the extension already holds.
        if (input.checked)
            player.contract_extension.is_major = 1;
        else
            clear_contract(&player.contract_extension);
        out.stored = true;
        out.rebuild = EDITOR_REBUILD_PAGE;
        return out;
    default:
        // Ids without a case of their own go on to the range tests below.
        break;
    }
    if (id >= 338 && id <= 346)
    {
        // Experience must lie between 0 and 200, which also keeps the cast to one byte from losing
        // anything. Other numbers and empty texts leave the old value.
        if (non_empty(input) && number >= 0 && number <= 200)
        {
            // Positions count from 1, hence 337 and not 338: id 341, Third Base, goes to index 4.
            // Index 0 is not written here.
            player.fielding_experience[id - 337] = static_cast<uint8_t>(number);
            out.stored = true;
        }
        out.preview = true;
        return out;
    }
    if ((id >= EDITOR_SALARY_FIRST && id < EDITOR_SALARY_FIRST + 10) ||
        (id >= EDITOR_EXTENSION_SALARY_FIRST && id < EDITOR_EXTENSION_SALARY_FIRST + 10))
    {
        // The extension's ids must lie above those of the contract, because this single comparison
        // decides which of the two is edited.
        const bool extension = id >= EDITOR_EXTENSION_SALARY_FIRST;
        PLAYER_CONTRACT& c = extension ? player.contract_extension : player.contract;
        // Gives 0 to 9, as the surrounding test admits ten ids per contract.
        // player_contract_salary_members holds pointers to members, so the index selects the
        // salary of that year, with 0 for the first.
        const int32_t year = id - (extension ? EDITOR_EXTENSION_SALARY_FIRST : EDITOR_SALARY_FIRST);
        KWEL_STRING text(input.text != nullptr ? input.text : "");
        // The database parses the amount as money; without one, the text is read as a plain
        // number. There is no test for an empty text here, so clearing the box also writes a
        // salary, which is 0 when the plain number reader is used.
        c.*player_contract_salary_members[year] = db != nullptr ? db->parse_money(text) : parse_editor_number(input.text);
        out.stored = true;
        return out;
    }
    return out;
}
} // namespace player_editor_fields_impl

namespace pef = player_editor_fields_impl;

// The table is built on the first call and never changed afterwards. That keeps the pointers
// handed out by find_editor_field valid for as long as the program runs.
const std::vector<EDITOR_FIELD>& get_editor_fields()
{
    static const std::vector<EDITOR_FIELD> fields = pef::make_fields();
    return fields;
}

// lower_bound finds the first row whose id is not below the wanted one, so the id must still be
// compared. Asking for 303, which has no row, lands on 304 and returns null.
const EDITOR_FIELD* find_editor_field(int32_t id)
{
    const std::vector<EDITOR_FIELD>& fields = get_editor_fields();
    const auto at = std::lower_bound(fields.begin(), fields.end(), id,
                                     [](const EDITOR_FIELD& f, int32_t key) { return f.id < key; });
    return at != fields.end() && at->id == id ? &*at : nullptr;
}

// Reads leading blanks, one optional sign and then digits, and ignores whatever follows: " 12abc"
// gives 12, while "abc" and null give 0. It never reports failure, so callers that must tell a
// typed 0 from no input use non_empty.
int32_t parse_editor_number(const char* text)
{
    if (text == nullptr)
        return 0;
    const char* p = text;
    // The cast matters because isspace is undefined for negative values, and plain char can be
    // negative for letters outside ASCII.
    while (*p != 0 && std::isspace(static_cast<unsigned char>(*p)))
        ++p;
    bool negative = false;
    if (*p == '+' || *p == '-')
        negative = *p++ == '-';
    int64_t value = 0;
    while (*p >= '0' && *p <= '9')
    {
        value = value * 10 + (*p++ - '0');
        // Capping after each digit keeps the 64-bit value from overflowing however many digits
        // follow. Long inputs end at 2147483647, or at -2147483647 with a minus sign, so the
        // result always fits the return type.
        if (value > INT32_MAX)
            value = INT32_MAX;
    }
    return static_cast<int32_t>(negative ? -value : value);
}

// Applies one input to the player and reports what the page has to do. The cached position is
// dropped and the contract years are adjusted before the lookup, so both also happen for special
// fields and for inputs that are refused later.
EDITOR_OUTCOME apply_editor_input(PLAYER& player, int32_t id, const EDITOR_INPUT& input, EDITOR_PAGE_STATE& state)
{
    // Whatever changed, the best position is worked out again from the record.
    player.cached_main_position = 0;
    player.best_position_memo.held = false;
    // The tab shows a major contract of no years as one year; an edit of the contract
    // makes that what is stored.
    if (pef::is_contract_field(id) && player.contract.is_major != 0 && player.contract.years == 0)
        player.contract.years = 1;
    // The order matters: the null test protects the reads of the rule below, and special fields
    // must leave before the generic code, since some of them have no getter or setter.
    const EDITOR_FIELD* field = find_editor_field(id);
    if (field == nullptr)
        return EDITOR_OUTCOME();
    if (field->rule == EDITOR_RULE_SPECIAL)
        return pef::apply_special(player, id, input, state, field);
    EDITOR_OUTCOME out;
    if (field->rule == EDITOR_RULE_CHOICE || field->rule == EDITOR_RULE_CHOICE_RATING)
    {
        // A check box delivers its state in checked and a list in value, so the right member has
        // to be read for each control. The range test then works for both, with 0 and 1 as the
        // limits of a check box.
        const int32_t value = field->control == EDITOR_CHECK ? (input.checked ? 1 : 0) : input.value;
        if (value >= field->min && value <= field->max)
            out.stored = field->set(player, value);
        // These choices feed into the ratings, so they are worked out again even when the value
        // was out of range and not stored.
        if (field->rule == EDITOR_RULE_CHOICE_RATING)
            pef::recompute_ratings(player, &out);
        return out;
    }
    const int32_t number = parse_editor_number(input.text);
    // A number outside the limits is ignored, not moved to the nearest limit: 300 for a rating
    // limited to 255 leaves the old rating in place.
    if (pef::non_empty(input) && number >= field->min && number <= field->max)
        out.stored = field->set(player, number);
    // The target is copied from what the player now holds, not from the typed number, so the two
    // agree even after a refused input. This comes before recompute_ratings, which may change the
    // ratings again.
    if (field->set_target != nullptr)
        field->set_target(player, field->get(player));
    if (field->rule == EDITOR_RULE_RATING)
        pef::recompute_ratings(player, &out);
    else if (field->rule == EDITOR_RULE_PREVIEW)
        out.preview = true;
    // Set by id alone, so the label is rewritten after a refused height or weight as well.
    out.height_label = id == EDITOR_HEIGHT;
    out.weight_label = id == EDITOR_WEIGHT;
    return out;
}

// Splits a day total for the label beside the service fields: 400 days at 172 per year become " =>
// 2 Years, 56 Days". A year length of 0 or less is replaced by 172, which also prevents a division
// by zero.
std::string make_service_time_text(int32_t days, int32_t days_per_year)
{
    const int32_t per_year = days_per_year > 0 ? days_per_year : 172;
    return " => " + std::to_string(days / per_year) + " Years, " + std::to_string(days % per_year) + " Days";
}

// Tries the player's current league first and then his last one, so a player without a league can
// still use the rule he last played under. The result is 172 both when no league exists and when
// the league's rule is not positive; found tells these cases apart, and apply_service_days writes
// only when it is true.
int32_t get_editor_service_days_per_year(const PLAYER& player, bool* found)
{
    LEAGUE* league = contract_support::find_league_with_parent(player.league_id);
    if (league == nullptr)
        league = contract_support::find_league_with_parent(player.last_league_id);
    if (found != nullptr)
        *found = league != nullptr;
    if (league == nullptr)
        return 172;
    return league->rules_min_service_days > 0 ? league->rules_min_service_days : 172;
}

// Builds all preview texts from the player's present ratings and the two global counts. The lists
// carry no labels, so whoever shows them depends on the order of the entries; insert or move one
// only together with that code.
EDITOR_PREVIEW compute_editor_preview(PLAYER& player)
{
    EDITOR_PREVIEW preview;
    const auto text = [](int32_t v) { return std::to_string(v); };
    // Contact comes first in four versions (overall, against left, against right, potential),
    // followed by the other overall batting ratings and then the three overall pitching ratings.
    preview.overall = {text(player.batting_ratings_overall.contact),    text(player.batting_ratings_vsl.contact),
                       text(player.batting_ratings_vsr.contact),        text(player.batting_ratings_talent.contact),
                       text(player.batting_ratings_overall.babip),      text(player.batting_ratings_overall.gap),
                       text(player.batting_ratings_overall.power),      text(player.batting_ratings_overall.eye),
                       text(player.batting_ratings_overall.strikeouts), text(player.pitching_ratings_overall.stuff),
                       text(player.pitching_ratings_overall.movement),  text(player.pitching_ratings_overall.control)};
    // A rate that cannot be formed reads as 0, never as "nan".
    const auto number = [](double x) { return std::to_string(round_to_long(std::isfinite(x) ? x : 0.0)); };
    const auto decimals = [](double x, int32_t places)
    { return std::string(get_double_string(std::isfinite(x) ? x : 0.0, places).c_str()); };

    BATTING_RATES batting;
    // The conversion is given a local copy, so nothing it may do to the ratings can reach the
    // player's record.
    BATTING_RATINGS ratings = player.batting_ratings_overall;
    // The editor accepts only positive counts, but the globals can be set from elsewhere too, so a
    // count below 1 is raised to 1 here.
    player.batting_ratings_to_rates(&batting, &ratings, std::max<int32_t>(1, editor_preview_at_bats), false);
    preview.batting = {number(batting.plate_appearances), number(batting.hits),       number(batting.doubles),
                       number(batting.triples),           number(batting.home_runs),  number(batting.walks),
                       number(batting.strikeouts),        decimals(batting.average, 3), decimals(batting.on_base, 3),
                       decimals(batting.slugging, 3),     decimals(batting.on_base + batting.slugging, 3)};

    PITCHING_RATES pitching;
    player.pitching_ratings_to_rates(&pitching, &player.pitching_ratings_overall, 0.3,
                                     std::max<int32_t>(1, editor_preview_at_bats_against), false);
    // Counts are rounded to whole numbers, while the average keeps three decimals and the earned
    // run average two.
    preview.pitching = {number(pitching.batters_faced), number(pitching.innings),   number(pitching.hits),
                        number(pitching.home_runs),     number(pitching.walks),     number(pitching.strikeouts),
                        decimals(pitching.average, 3),  decimals(pitching.era, 2)};
    // Positions run from 1 to 9, so entry 0 of the list belongs to position 1. A rating of 0 is
    // shown as dashes and not as a number.
    for (int16_t position = 1; position <= 9; ++position)
    {
        const int16_t rating = player.get_fielding_rating_at(position, true);
        preview.positions.push_back(rating == 0 ? "---" : std::to_string(rating));
    }
    // Runs after the texts have been built, so nothing it changes on the player shows in the
    // preview returned here. Because of this call the player cannot be passed as const.
    player.calculate_values(nullptr, nullptr, false, false);
    return preview;
}
