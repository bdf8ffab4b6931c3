// The open scopes of clubs' next season's payrolls, innermost first.
#include "model/teams/next_season_payroll_scope.h"

namespace
{
NEXT_SEASON_PAYROLL_SCOPE* innermost = nullptr;
} // namespace

// outer_ takes the old head before the body replaces it, which links the open scopes into a stack.
NEXT_SEASON_PAYROLL_SCOPE::NEXT_SEASON_PAYROLL_SCOPE(const TEAM& team) : team_(&team), outer_(innermost)
{
    innermost = this;
}

NEXT_SEASON_PAYROLL_SCOPE::~NEXT_SEASON_PAYROLL_SCOPE()
{
    // Scopes must close in reverse order of opening, or innermost would point at the wrong one.
    innermost = outer_;
}

NEXT_SEASON_PAYROLL_SCOPE* NEXT_SEASON_PAYROLL_SCOPE::open_for(const TEAM& team)
{
    for (NEXT_SEASON_PAYROLL_SCOPE* scope = innermost; scope != nullptr; scope = scope->outer_)
        if (scope->team_ == &team)
            return scope;
    return nullptr;
}
