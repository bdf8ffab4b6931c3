#pragma once
// The history section names players and clubs of every season the league kept, most of
// whom have no page on the site: a retired player's page is written only when the set
// takes the retired, and a club of an old season may have none. While a report run
// writes the site (it holds the folders' listings), a link of the section to a player's
// or a club's page the site does not hold is written as its plain text; outside a run
// every link stays, as the pages are then made when they are opened.
#include <string>

class DATA_FILE;
class TEMPLATES_ENGINE;

// The page text with each such link to a missing page replaced by its text.
void drop_history_links_off_site(std::string& html);

// Appends the filled template to the page as append_buffer_to_file does, each link to
// a missing player's or club's page dropped. False for a null engine or file, or when
// the bytes did not all reach the file.
bool append_history_block(TEMPLATES_ENGINE* engine, DATA_FILE* file);
