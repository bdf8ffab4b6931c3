#pragma once
// TEXT_BOX_WORD: one run of text on one line of a text box: a screen object that draws
// its text in its colour and font, its part of the selection and the caret. A line-end
// word has no text; a link word has no text and holds the link's object as its child.
#include <cstdint>
#include <string>

#include "gui/core/wm_screen_object.h"

class WM_STYLE_SET;

class TEXT_BOX_WORD : public WM_SCREEN_OBJECT
{
  public:
    // Inclusive corners; a right edge of -1 fits the width to the text, a bottom edge of
    // -1 the height to the font and the style's top and bottom gaps.
    TEXT_BOX_WORD(int16_t left, int16_t top, int16_t right, int16_t bottom, const WM_STYLE_SET& style,
                  const char* text);
    ~TEXT_BOX_WORD() override;
    void render() override;

    // The width of a text in this word's font.
    int16_t measure(const char* piece, int32_t length) const;

    std::string text;
    COLOUR colour = 0;
    COLOUR highlight_colour = 0;
    uint8_t font_id = 255;
    int16_t font_x_size = -1;
    int16_t font_y_size = -1;
    int16_t top_gap = 0;
    int16_t bottom_gap = 0;
    // Text indices are 32-bit: a long text must not make them negative.
    int32_t first_index = -1;
    int32_t last_index = -1;
    int16_t caret_x = -1;
    int16_t highlight_from = -1;
    int16_t highlight_to = -1;
    uint8_t enabled = 1;
    // The colour tag in force when the word was made (0 none): runs merge only within
    // one colour.
    COLOUR tag_colour = 0;
};

// How words measure text: the screen image's text width in the word's font. Tests
// install a fixed-width measure.
typedef int16_t (*TEXT_BOX_MEASURE)(const TEXT_BOX_WORD& word, const char* piece, int32_t length);
extern TEXT_BOX_MEASURE text_box_measure;
void reset_text_box_measure();
