#pragma once
// Whether a person's block of an imported team file may be taken. Team files come from
// other managers in online leagues, and a manager may change only what his own club
// holds: the person must belong to the importing club's organisation here, and the
// block may place him only with that club, one of its affiliates, or nowhere (0).
#include <cstdint>

class PERSON;
class TEAM;

bool is_team_file_block_for_club(const PERSON& here, int32_t block_team_id, int32_t block_organization_id,
                                 const TEAM* importing_club);
