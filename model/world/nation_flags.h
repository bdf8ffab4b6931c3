#pragma once
// Flags are not stored with a game: a game that was opened again has nations without
// them. The lists that show nations load the missing ones from the flag folder first;
// without the folder nothing is loaded and nothing is reported.
class NATION;
class WORLD;

// Loads the flag of a nation that has none (no message when it cannot be loaded).
void load_missing_nation_flag(NATION* nation);
void load_missing_nation_flags(WORLD* world);
