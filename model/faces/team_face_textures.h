#pragma once
// The file names of a club's made cap and jersey pictures. Club names come from users and
// other managers' files: every byte outside [A-Za-z0-9_-] becomes "_", so a name never
// reaches outside the folder it is used in.
#include <string>

class TEAM;

std::string get_club_jersey_file_name(const TEAM& team);
std::string get_club_cap_file_name(const TEAM& team);
