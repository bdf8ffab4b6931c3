#pragma once
// COACH_CONTRACT_DIALOG: the current human manager offers a staff member a job in his
// organisation, or extends the contract of one of his staff. With the league's
// financial rules the coach quotes his demand and "Submit Offer" stores an offer he
// answers in his daily routine; without them "Sign Contract" or "Sign Extension"
// signs him at once at his demand. A change of team or job rebuilds the controls on
// the next frame; the typed salary and chosen length survive it.
//
// Main thread only.
#include <cstdint>
#include <string>

#include "gui/app/dialog_base.h"
#include "model/people/coach_contract.h"

class COACH;
class WM_BUTTON;
class WM_GRID;

class COACH_CONTRACT_DIALOG : public DIALOG_BASE
{
  public:
    enum : int32_t
    {
        SIGN_COMMAND = 1,
        CANCEL_COMMAND = 2,
        JOB_COMMAND = 3,
        TEAM_COMMAND = 4,
        SUBMIT_COMMAND = 5,
        LENGTH_COMMAND = 6,
        SALARY_COMMAND = 7,
    };

    COACH_CONTRACT_DIALOG(COACH* coach, bool is_extension);
    ~COACH_CONTRACT_DIALOG() override;

    bool setup();
    WM_RESULT_CODE monitor() override;
    static WM_RESULT_CODE handle_callback(WM_SCREEN_OBJECT* object, intptr_t owner, intptr_t command);

    // The coach's comment on the current choice and whether the accept button may be
    // used; asked again when it is clicked.
    std::string compose_comment(bool* enabled) const;
    // The quote: the demand raised by his greed and cut to the league's salary step.
    static int32_t quote_salary(int32_t demand, uint8_t greed, int32_t step);

    COACH* coach = nullptr;
    int32_t coach_id = 0;
    bool is_extension = false;
    bool financial_rules = true;
    int32_t manager_team_id = 0;
    int32_t team_id = 0;
    int32_t job = 0;
    COACH_CONTRACT offer;
    WM_GRID* grid = nullptr;
    WM_BUTTON* accept_button = nullptr;
    WM_BUTTON* cancel_button = nullptr;
    bool needs_rebuild = false;
    // The comment shown last (tests read it).
    std::string comment;
    // How many times setup built the controls.
    int32_t builds = 0;

  private:
    WM_RESULT_CODE accept(int32_t command);
};

// The page base's service: the dialog over the current page, for the coach.
void open_coach_contract_dialog(int32_t coach_id, bool extension);
