#pragma once
// TAGGED_TEXT: a text with inline link tags split into words, each word knowing the
// link it belongs to. A tag is "<", NAME, ":", KIND, "#", VALUE, ">" (each part up to
// the first of the next separator that follows, no escapes, no nesting); every
// complete tag is a link, whatever its kind, and shows as its NAME. The screen objects
// that draw such texts derive from it; it draws nothing itself.
//
// Main thread only.
#include <cstdint>

#include "platform/ptrarray.h"

struct TAGGED_LINK
{
    // At most 255 characters of each part of the tag.
    char name[256] = {};
    char kind[256] = {};
    char value[256] = {};
};

// A run of word characters (at most 255), a space word (" ") or a newline word ("\n").
// Space and newline words have no link.
struct TAGGED_WORD
{
    char text[256] = {};
    TAGGED_LINK* link = nullptr;
};

class TAGGED_TEXT
{
  public:
    TAGGED_TEXT();
    virtual ~TAGGED_TEXT();
    TAGGED_TEXT(const TAGGED_TEXT&) = delete;
    TAGGED_TEXT& operator=(const TAGGED_TEXT&) = delete;

    // Replaces the text (null counts as empty) and rebuilds words and links. Pointers
    // into the previous words and links are invalid afterwards.
    virtual void set_text(const char* new_text);

    const char* get_text() const { return text != nullptr ? text : ""; }
    int32_t get_word_count() const { return words.count; }
    const TAGGED_WORD* get_word(int32_t index) const { return static_cast<const TAGGED_WORD*>(words.items[index]); }
    int32_t get_link_count() const { return links.count; }
    const TAGGED_LINK* get_link(int32_t index) const { return static_cast<const TAGGED_LINK*>(links.items[index]); }

    // For texts people type or exchange (messages, articles): only the tags the program
    // composes ("<" NAME without "<" or ">", ":player#", ":team#", ":coach#", ":manager#"
    // or ":help#", digits, ">") are links; any other "<" is a plain character, so markup
    // in such a text shows as typed and nothing after it is lost. Set before set_text.
    bool composed_tags_only = false;

  protected:
    // The text as given, tags included.
    char* text = nullptr;
    // Owning, in text order; the links in the order of their tags.
    PTRARRAY words{10};
    PTRARRAY links{10};
};
