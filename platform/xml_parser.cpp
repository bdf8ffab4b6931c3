/*
 * Feeds XML text through expat and hands each element start, element end and text run to an
 * object's handlers, with text and attribute values converted from UTF-8 first. File, device and
 * memory input all end up in feed, which runs expat; expat calls the static callbacks, and these
 * call the handlers on the object. The first error shows one message box and ends the document.
 * The same object can then take another document, because feed resets the parser on the next call.
 */
#include "platform/xml_parser.h"

#include "platform/data_file.h"
#include "platform/fatal_error.h"
#include "platform/folder.h"
#include "platform/text_file.h"

#include <expat.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

// The destination must have room for the converted text plus a terminating zero; the result counts
// the bytes without that zero.
int32_t convert_utf8_text(const char* source, char* destination, int32_t length)
{
    if (destination == nullptr)
        return 0;
    std::string converted = convert_utf8_to_internal(source, length);
    std::memcpy(destination, converted.data(), converted.size());
    destination[converted.size()] = '\0';
    return static_cast<int32_t>(converted.size());
}

XML_PARSER::XML_PARSER()
{
    // Naming the encoding here overrides whatever the document itself declares. Creation can fail
    // and leave null, which feed and the parse methods answer with false.
    parser = XML_ParserCreate("utf-8");
    prepare_parser();
}

XML_PARSER::~XML_PARSER()
{
    if (parser != nullptr)
        XML_ParserFree(parser);
}

void XML_PARSER::prepare_parser()
{
    if (parser == nullptr)
        return;
    // A parser reset drops the user data and the handlers, so this must run again after each reset
    // as well as after creation.
    XML_SetUserData(parser, this);
    XML_SetElementHandler(parser, on_start, on_end);
    XML_SetCharacterDataHandler(parser, on_text);
    finished = false;
    error_reported = false;
}

void XML_PARSER::start_tag(const char*, const char**) {}

void XML_PARSER::end_tag(const char*) {}

void XML_PARSER::character_data(const char*, int32_t) {}

bool XML_PARSER::report_error(const char* message, const char* context, int32_t line)
{
    char text[1024];
    std::snprintf(text, sizeof(text), "%s at line %ld \n\n%s", message ? message : "",
                  static_cast<long>(line), context ? context : "");
    show_system_message_box("XML parsing error", text);
    error_reported = true;
    // Nothing after the first error is worth reading: stop here, so one broken file
    // gives one box.
    if (parsing && parser != nullptr)
        XML_StopParser(parser, XML_FALSE);
    return false;
}

int32_t XML_PARSER::get_line_number() const
{
    return parser != nullptr ? static_cast<int32_t>(XML_GetCurrentLineNumber(parser)) : 0;
}

bool XML_PARSER::report_expat_error()
{
    XML_Error code = XML_GetErrorCode(parser);
    // Stopped by a reader's own report: it has been shown already.
    if (code == XML_ERROR_ABORTED)
        return false;
    std::string context;
    int offset = 0;
    int size = 0;
    const char* input = XML_GetInputContext(parser, &offset, &size);
    // The input context is not zero-terminated, so the length is explicit: offset 10 in 50 bytes
    // copies the 40 bytes starting at the error.
    if (input != nullptr && offset >= 0 && offset < size)
        context.assign(input + offset, static_cast<size_t>(size - offset));
    report_error(XML_ErrorString(code), context.c_str(), get_line_number());
    return false;
}

bool XML_PARSER::feed(const char* bytes, int32_t length, bool is_final)
{
    if (parser == nullptr || length < 0 || (bytes == nullptr && length > 0))
        return false;
    if (finished)
    {
        // A new document on the same reader.
        XML_ParserReset(parser, "utf-8");
        prepare_parser();
    }
    // While this is set, a report made inside a handler stops expat, and XML_Parse then fails with
    // XML_ERROR_ABORTED.
    parsing = true;
    XML_Status status = XML_Parse(parser, bytes, length, is_final ? XML_TRUE : XML_FALSE);
    parsing = false;
    // After a failure the next bytes count as a new document, so a caller must drop the rest of
    // the failed one.
    if (is_final || status == XML_STATUS_ERROR)
        finished = true;
    if (status == XML_STATUS_ERROR)
        return report_expat_error();
    return !error_reported;
}

bool XML_PARSER::parse(DATA_DEVICE* device)
{
    if (parser == nullptr || device == nullptr)
        return false;
    std::vector<char> chunk(XML_PARSE_CHUNK_SIZE);
    for (;;)
    {
        int32_t count = device->read(chunk.data(), XML_PARSE_CHUNK_SIZE);
        if (count < 1)
            break;
        if (!feed(chunk.data(), count, false))
            return false;
    }
    // The end of the data ends the document: an element still open, or no element at
    // all, is an error like any other.
    return feed(chunk.data(), 0, true);
}

bool XML_PARSER::parse_buffer(const char* bytes, int32_t length, bool is_final)
{
    return feed(bytes, length, is_final);
}

bool XML_PARSER::parse_file(const FOLDER& folder, const char* file_name)
{
    if (parser == nullptr)
        return false;
    DATA_FILE* file = folder.open_data_file(file_name, DATA_FILE_READ, 0, false);
    if (file == nullptr)
        return false;
    bool ok = parse(file);
    close_data_file(file);
    return ok;
}

void XML_PARSER::on_start(void* user_data, const char* name, const char** attributes)
{
    XML_PARSER* self = static_cast<XML_PARSER*>(user_data);
    static const char* no_attributes[] = {nullptr};
    if (attributes == nullptr)
        attributes = no_attributes;
    int32_t count = 0;
    while (attributes[count] != nullptr)
        count += 2;
    // Two attributes give a count of 4 and a list of 5 pointers, the closing null included.
    std::vector<const char*> list(attributes, attributes + count + 1);
    std::vector<std::string> converted;
    // Reserving up front keeps the strings from moving, as the list holds pointers into them. They
    // last only until start_tag returns.
    converted.reserve(XML_CONVERTED_ATTRIBUTES);
    for (int32_t i = 0; i < count / 2 && i < XML_CONVERTED_ATTRIBUTES; ++i)
    {
        converted.push_back(convert_utf8_to_internal(attributes[2 * i + 1]));
        list[static_cast<size_t>(2 * i + 1)] = converted.back().c_str();
    }
    self->start_tag(name, list.data());
}

void XML_PARSER::on_end(void* user_data, const char* name)
{
    static_cast<XML_PARSER*>(user_data)->end_tag(name);
}

void XML_PARSER::on_text(void* user_data, const char* text, int length)
{
    // Expat may split one run of text over several calls, so a handler has to join the pieces.
    std::string converted = convert_utf8_to_internal(text, length);
    static_cast<XML_PARSER*>(user_data)->character_data(converted.c_str(),
                                                        static_cast<int32_t>(converted.size()));
}
