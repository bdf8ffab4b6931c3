#pragma once
// PAGE_LINK: names one content page so that it can be built again later. The MESSAGE
// part holds the page's parameters (each page writes them in its own order and its link
// constructor reads them back), plus the page id and a display title. The history, the
// recent pages, the bookmarks, link texts and Back and Next hold links, never pages.
//
// The class lives low, beside the other small stored records, because the browser's
// history keeps links too; which class a page id builds is the application's business,
// reached through the factory it installs.
//
// Stored form: the MESSAGE (kind byte, int32 size, bytes), int32 page id, int32 title
// length and the title bytes (at most 255 kept). String form (PAGE_DEFINITION): the
// MESSAGE text form of a message whose bytes are the stored form.
#include <cstdint>
#include <string>

#include "platform/message.h"

typedef int32_t PAGE_ID;

constexpr int32_t PAGE_LINK_TITLE_MAX = 255;
constexpr PAGE_ID PAGE_ID_DATABASE_INFO = 1;
constexpr PAGE_ID PAGE_ID_MANAGER_HOME = 5;
constexpr PAGE_ID PAGE_ID_NEW_GAME = 22;
constexpr PAGE_ID PAGE_ID_BROWSER = 26;
constexpr PAGE_ID PAGE_ID_SIM = 33;
constexpr PAGE_ID PAGE_ID_LAST = 41;

class PAGE_LINK : public MESSAGE
{
  public:
    PAGE_LINK() = default;
    PAGE_LINK(const PAGE_LINK& other);
    PAGE_LINK& operator=(const PAGE_LINK& other);
    ~PAGE_LINK() override = default;

    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;

    // A copy of the text; null removes the title.
    void set_title_string(const char* text);
    // Null when the link has no title.
    const char* get_title() const { return has_title ? title.c_str() : nullptr; }
    // Same page id and the same parameter bytes; titles and kinds do not count.
    bool is_equal(const PAGE_LINK& other) const;
    // Builds the page the link names through the installed factory (from the start of
    // the parameters, so a link can be used any number of times); false, reported, for
    // an id that names no page.
    bool create_page();
    // Data, page id and title of the other link.
    void copy_from(const PAGE_LINK& other);

    PAGE_ID page_id = 0;

  private:
    std::string title;
    bool has_title = false;
};

// Whether a link may name the id: 1 to 41 except 2, 29 and 33 (the simulation page is
// only built directly).
bool is_linkable_page_id(PAGE_ID id);
// The factory create_page hands a link with a linkable id to (null: none installed).
typedef bool (*PAGE_LINK_FACTORY)(PAGE_LINK& link);
PAGE_LINK_FACTORY install_page_link_factory(PAGE_LINK_FACTORY factory);

class PAGE_DEFINITION
{
  public:
    // Fills the link from its string form; false (reported) for a text that is not one.
    static bool set_from_string(PAGE_LINK* link, const char* text);
    // The string form of a link (empty when it cannot be made).
    static std::string get_as_string(PAGE_LINK& link);
};
