#pragma once
// Reads the text file into a TEXT_ENGINE. Elements need not nest: each refers to the
// element of the level above that was read last. Element and attribute names are
// matched without regard to case; end tags and character data are ignored. Every
// complaint is an error box that stops only the attributes of the element at hand.
#include <cstdint>

#include "platform/xml_parser.h"

class TEXT_CATEGORY;
class TEXT_ENGINE;
class TEXT_OBJECT;
struct TEXT_CONDITION;

class TEXT_PARSER final : public XML_PARSER
{
  public:
    explicit TEXT_PARSER(TEXT_ENGINE* engine);
    ~TEXT_PARSER() override;

    void start_tag(const char* name, const char** attributes) override;
    void end_tag(const char*) override {}
    void character_data(const char*, int32_t) override {}
    bool report_error(const char* message, const char* context, int32_t line) override;

  private:
    void read_category(const char** attributes);
    void read_text(const char** attributes);
    void read_condition(const char** attributes);
    void read_exclusion(const char** attributes, bool x1);
    // Indexes the text read last, once all its attributes are in.
    void finish_text();

    TEXT_ENGINE* engine = nullptr;
    TEXT_CATEGORY* current_category = nullptr;
    TEXT_OBJECT* current_text = nullptr;
    TEXT_CONDITION* current_condition = nullptr;
};
