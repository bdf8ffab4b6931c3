#pragma once
// Reads addons.xml and the add-on lists of servers: every SERVER and FILE element
// anywhere in the document (names in any case, attributes in any order) is offered to
// the lists; other elements are ignored.
#include "platform/xml_parser.h"

class ADDONS_LISTS;

class ADDONS_PARSER : public XML_PARSER
{
  public:
    explicit ADDONS_PARSER(ADDONS_LISTS* lists) : lists(lists) {}
    void start_tag(const char* name, const char** attributes) override;
    void end_tag(const char*) override {}
    void character_data(const char*, int32_t) override {}
    // "%s at line %ld \n\n" and the context, in one "XML parsing error" box; the
    // entries read before stay.
    bool report_error(const char* message, const char* context, int32_t line) override;

  private:
    ADDONS_LISTS* lists;
};
