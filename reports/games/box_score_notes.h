#pragma once
// The notes sections of a box score (batting, base-running and fielding notes of a
// team, its pitching notes, and the game notes) as HTML text built from the caption,
// text, player and title templates.
#include <cstdint>
#include <string>
#include <utility>

#include "model/players/shown_season_totals.h"

class GAME;
class PLAYER;
class TEMPLATES_ENGINE;

// The four templates of one notes section and the text they are appended to. Each piece
// is written straight at the end of the text, filled by its name's slot found once for
// the section; no value carries over to the next piece.
class BOX_SCORE_NOTES
{
  public:
    BOX_SCORE_NOTES(std::string& output, TEMPLATES_ENGINE* title, TEMPLATES_ENGINE* text,
                    TEMPLATES_ENGINE* player, TEMPLATES_ENGINE* caption);
    // A translated section title.
    void add_title(const char* english);
    // A piece of the writer's own HTML (already escaped where it carries names).
    void add_text(const char* html);
    void add_text(const char* html, size_t length);
    void add_text(const std::string& html) { add_text(html.data(), html.size()); }
    // A player's short name linked to his page.
    void add_player(const PLAYER* player);
    // A caption exactly as given (the caller translates and adds its blank).
    void add_caption(const char* caption);
    // The caption translated, with its blank.
    void add_caption_words(const char* english);

  private:
    void append(const TEMPLATES_ENGINE* engine, int32_t slot, const char* text);
    std::string& output;
    TEMPLATES_ENGINE* title_template;
    TEMPLATES_ENGINE* text_template;
    TEMPLATES_ENGINE* player_template;
    TEMPLATES_ENGINE* caption_template;
    int32_t title_slot = 0;
    int32_t text_slot = 0;
    int32_t player_name_slot = 0;
    int32_t player_url_slot = 0;
    int32_t caption_slot = 0;
    bool empty_text_adds_nothing = false;
    bool text_is_value_alone = false; // the text template is "[%Text]" and nothing else
    // The caption template joined with a marker for its value, and where the marker
    // stands (npos: the template is joined for each caption).
    std::string caption_pieces;
    size_t caption_value_at = std::string::npos;
    // The linked names made so far, where they stand in the text: a section names its
    // players several times (a batter's hits, bases, runs batted in), and the template
    // makes the same text for each. The text is only ever added to, so a link once
    // written stays where it was. A section names a few men: past the room here a man
    // is linked afresh, the same text made again.
    struct PLAYER_LINK
    {
        const PLAYER* player;
        size_t start;
        size_t length;
    };
    static constexpr int32_t LINK_ROOM = 32;
    PLAYER_LINK player_links[LINK_ROOM];
    int32_t link_count = 0;
};

// The escaped short name ("J. Smith") of a player; empty for null.
std::string get_box_score_short_name(const PLAYER* player);
// The same appended to out (nothing for null).
void append_box_score_short_name(std::string& out, const PLAYER* player);
// Forgets the notes links the box scores keep (a kept one is also checked on use).
void forget_kept_box_score_links();
// Asks ahead for the kept notes links of every man of the game's rosters who has a line
// of the game: the notes come at the end of the page, and each man's kept link lies in a
// table of the whole world's ids, out of the caches since his last game.
void ask_for_kept_box_score_links(const GAME* game);

// Appends the notes of side 0 (visitors) or 1 to output. The batting notes sort the
// team's game roster by substitution letter, and leave it so.
void append_batting_notes(std::string& output, GAME* game, int32_t side);
void append_pitching_notes(std::string& output, GAME* game, int32_t side);
void append_game_notes(std::string& output, GAME* game);

// Pitching game score of a line: 50 + outs + 2 (ip - 4) + k - 2 ha - 4 er - 2 (r - er) - bb.
int32_t get_pitching_game_score(int32_t ip, int32_t ipf, int32_t k, int32_t ha, int32_t r, int32_t er, int32_t bb);

// The season numbers the box score shows beside the game: the game league's current
// season (playoff games: its playoff split; spring-training games: the player's
// spring-training games of this league, through his working totals). A man's batting
// numbers are kept for the page's notes until forget_box_score_seasons.
SHOWN_SEASON_BATTING total_box_score_batting(PLAYER* player, const GAME* game);
SHOWN_SEASON_PITCHING total_box_score_pitching(PLAYER* player, const GAME* game);
// Forgets the batting numbers kept for a page's notes (a page starts and ends so); the
// notes of a man without them read his working totals.
void forget_box_score_seasons();
