#pragma once
#include <string>
// Tagged link text ("<Name:player#12>") and the escaping of texts that go into HTML
// pages, CSV files and script strings.
class KWEL_STRING;

// In place: line breaks become "<br>" and tagged links become relative links into the
// report site (players, teams, coaches one folder up; help five folders up); a manager
// tag becomes the bare name. Shown names are HTML-escaped; a tag whose id is not all
// digits stays as it is.
void convert_tagged_text_to_html(KWEL_STRING& text);
// In place: report links of the player, team, coach and help kinds back to tagged links.
void convert_html_links_to_tagged_text(KWEL_STRING& text);
// The shown text of a tagged link: the tag runs from "<" to the next ">" and names its
// object after ":kind#", so a name carrying "<", ">" or ":" would break it or point it
// elsewhere; all three become entities.
KWEL_STRING get_link_markup_escaped_string(const KWEL_STRING& text);
// A copy for the link text widgets in which only the program's own link tags
// ("<Name:player#12>", and the team, coach and manager kinds, with a numeric id) stay
// tags; every other "<" and ">" becomes a guillemet, so text a user typed can neither
// make a link of an unknown kind nor swallow the words after it.
KWEL_STRING keep_only_program_link_tags(const char* text);
// A copy with & < > " and ' written as entities.
KWEL_STRING get_html_escaped_string(const KWEL_STRING& text);
// One character appended as those copies write it.
void append_html_escaped_char(std::string& out, char c);
// The same as a standard string, as a template's escaped value stores it: a text
// without any of those signs is copied once, as it is.
std::string get_html_escaped_text(const char* text);
// A copy with every double quote replaced by a single quote.
KWEL_STRING get_csv_safe_text(const KWEL_STRING& text);
// In place: drops CR, LF, TAB and FF, then puts a backslash before every backslash,
// double quote and single quote; answers a copy of the result.
KWEL_STRING escape_quotes_for_script(KWEL_STRING& text);
