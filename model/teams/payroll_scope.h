#pragma once
// A walk that weighs a club's offers one after another, and signs nobody, asks for its
// payroll with every offer, this season's and (for a multi-year offer) next season's:
// the players' shares (this season's salaries, next season's salaries and the renewals
// the club expects to pay, the latter more every year as the world's players come to
// arbitration) are the costly part, and no offer changes them. While a scope of the club
// is open each share is worked out once and the organisation is listed once. The offers'
// shares are counted afresh each time, unless the walk opened the scope to tell it of
// every offer it makes (offers_changed): then they too are counted once between offers,
// as the club's offers are all it ever made, answered ones included, more every year.
#include <cassert>
#include <cstdint>
#include <optional>

class TEAM;

class PAYROLL_SCOPE
{
  public:
    enum class OFFERS : uint8_t
    {
        COUNTED_EACH_TIME,
        TOLD_OF_EACH
    };
    explicit PAYROLL_SCOPE(const TEAM& team, OFFERS offers = OFFERS::COUNTED_EACH_TIME);
    ~PAYROLL_SCOPE();
    PAYROLL_SCOPE(const PAYROLL_SCOPE&) = delete;
    PAYROLL_SCOPE& operator=(const PAYROLL_SCOPE&) = delete;

    // The open scope of the club, or null.
    static PAYROLL_SCOPE* open_for(const TEAM& team);

    // The walk made (or withdrew) an offer of the club.
    void offers_changed();
    bool keeps_offers() const { return offers_ == OFFERS::TOLD_OF_EACH; }

    // player_list holds the organisation as build_organization_player_list lists it.
    bool organization_listed = false;
    // The shares worked out so far in the scope.
    std::optional<int32_t> players_share;
    std::optional<int64_t> next_players_share;
    std::optional<int32_t> offers_share;
    std::optional<int64_t> next_offers_share;

    // The share kept in kept, worked out by work the first time it is asked; a debug
    // build works it out again at every ask, to catch a walk that changed what the
    // share reads while the scope stood.
    template <typename T, typename WORK> static T keep(std::optional<T>& kept, WORK work)
    {
        if (!kept)
            kept = work();
        assert(*kept == work() && "what a club's payroll reads changed inside its payroll scope");
        return *kept;
    }

  private:
    const TEAM* team_;
    PAYROLL_SCOPE* outer_;
    OFFERS offers_;
};
