#pragma once
// One club's roster answer for many candidates from outside its organisation in a row
// (the Rule 5 draft asks it for one player after another): the club's own players are
// judged once, then each candidate alone. Each answer is the one would_make_roster
// gives, as long as the club's players do not change in between; the players' judged
// values it leaves are those would_make_roster leaves.
#include <cstdint>
#include <memory>
#include <vector>

#include "model/teams/team_roster_selection.h"

class LEAGUE;
class PLAYER;
class TEAM;
namespace team_waiver_claims_impl
{
struct FORTY_MAN_RECORD;
}

class TEAM_ROSTER_TRIAL
{
  public:
    // The arguments are would_make_roster's.
    TEAM_ROSTER_TRIAL(TEAM* team, bool rebuild_list, bool forty_man_mode, bool include_claims);
    // The kept selection reads the trial's own pool and rules: the trial stays in place.
    TEAM_ROSTER_TRIAL(const TEAM_ROSTER_TRIAL&) = delete;
    TEAM_ROSTER_TRIAL& operator=(const TEAM_ROSTER_TRIAL&) = delete;
    ~TEAM_ROSTER_TRIAL();
    // Whether the candidate would make the roster.
    bool admits(PLAYER* candidate);

  private:
    // Judges and adjusts the club's players, as would_make_roster does before each answer.
    void prepare();

    TEAM* team_ = nullptr;
    const LEAGUE* league_ = nullptr;
    const LEAGUE* rules_ = nullptr;
    bool rebuild_list_ = false;
    bool forty_man_mode_ = false;
    bool include_claims_ = false;
    bool ready_ = false;
    bool judged_again_ = false; // the club is judged afresh before the next candidate
    int32_t coach_ = 0;
    uint8_t state_ = 0;
    std::vector<int32_t> organization_ids_;
    std::vector<PLAYER*> incumbents_; // the weighed players fit to play, then the claims
    // The incumbents in the 40-man extension's orders (by overall, pitching, offensive
    // and talent value).
    std::vector<PLAYER*> by_overall_, by_pitching_, by_offence_, by_talent_;
    ROSTER_SELECTION_RULES selection_;
    // The incumbents' own selection, made at the first candidate after each judging.
    std::unique_ptr<SIMULATED_ROSTER_TRIAL> simulated_;
    // ... and its 40-man extension, recorded at the first candidate it leaves out.
    std::unique_ptr<team_waiver_claims_impl::FORTY_MAN_RECORD> forty_record_;
};
