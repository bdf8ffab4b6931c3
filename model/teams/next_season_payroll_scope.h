#pragma once
// A walk that makes a club's offers one after another, and signs nobody, asks for its
// next season's payroll with every multi-year offer: the players' share of it (their
// next salaries and the renewals their clubs expect to pay) is the costly part, more
// every year as the world's players come to arbitration, and no offer changes it. While
// a scope of the club is open that share is worked out once; the offers' share is
// counted afresh each time.
#include <cstdint>

class TEAM;

class NEXT_SEASON_PAYROLL_SCOPE
{
  public:
    explicit NEXT_SEASON_PAYROLL_SCOPE(const TEAM& team);
    ~NEXT_SEASON_PAYROLL_SCOPE();
    NEXT_SEASON_PAYROLL_SCOPE(const NEXT_SEASON_PAYROLL_SCOPE&) = delete;
    NEXT_SEASON_PAYROLL_SCOPE& operator=(const NEXT_SEASON_PAYROLL_SCOPE&) = delete;

    // The open scope of the club, or null.
    static NEXT_SEASON_PAYROLL_SCOPE* open_for(const TEAM& team);

    bool players_share_known = false;
    int64_t players_share = 0;

  private:
    const TEAM* team_;
    NEXT_SEASON_PAYROLL_SCOPE* outer_;
};
