// The open scopes of clubs' payrolls, innermost first.
#include "model/teams/payroll_scope.h"

namespace
{
PAYROLL_SCOPE* innermost = nullptr;
} // namespace

PAYROLL_SCOPE::PAYROLL_SCOPE(const TEAM& team, OFFERS offers) : team_(&team), outer_(innermost), offers_(offers)
{
    innermost = this;
}

PAYROLL_SCOPE::~PAYROLL_SCOPE()
{
    // This restores the scope that was open before, so scopes must end in reverse order of
    // opening.
    innermost = outer_;
}

PAYROLL_SCOPE* PAYROLL_SCOPE::open_for(const TEAM& team)
{
    for (PAYROLL_SCOPE* scope = innermost; scope != nullptr; scope = scope->outer_)
        if (scope->team_ == &team)
            return scope;
    return nullptr;
}

void PAYROLL_SCOPE::offers_changed()
{
    // The players' shares stay, as offers do not change them; keep works out an emptied share at
    // its next call.
    offers_share.reset();
    next_offers_share.reset();
}
