#pragma once
// Event-driven XML reading over Expat. A reader derives from XML_PARSER and implements
// the three events; all text reaches it converted from UTF-8 into the internal text
// form (see platform/text_file.h). A parse error goes to report_error, which in the
// base shows a box titled "XML parsing error" and lets the caller see a false result.
//
// Main thread only; one parse per object at a time.
#include <cstdint>

class DATA_DEVICE;
class FOLDER;
struct XML_ParserStruct;

// Bytes fed to Expat per read of the device.
constexpr int32_t XML_PARSE_CHUNK_SIZE = 32768;
// Attribute values converted per start tag; later ones keep their UTF-8 text.
constexpr int32_t XML_CONVERTED_ATTRIBUTES = 19;

class XML_PARSER
{
  public:
    // Creates an Expat parser for "utf-8" with this object as its user data. When Expat
    // cannot make one, every parse answers false.
    XML_PARSER();
    virtual ~XML_PARSER();
    XML_PARSER(const XML_PARSER&) = delete;
    XML_PARSER& operator=(const XML_PARSER&) = delete;

    // Element start: attributes is a null-terminated list of name and value pairs.
    virtual void start_tag(const char* name, const char** attributes);
    virtual void end_tag(const char* name);
    // A piece of the text between tags (not zero-terminated in general; Expat may split
    // one text into several pieces, so readers append).
    virtual void character_data(const char* text, int32_t length);
    // A parse error, or a reader's own complaint: message, context text and line.
    // The base shows "<message> at line <line> \n\n<context>" (cut to 1023 characters)
    // in a box titled "XML parsing error" and answers false, which the parse returns.
    virtual bool report_error(const char* message, const char* context, int32_t line);

    // Opens the file of the folder (no byte-order marker) and parses it whole. False
    // without a message when there is no parser or the file cannot be opened; false
    // after report_error for a document that is not well-formed or ends too early.
    bool parse_file(const FOLDER& folder, const char* file_name);
    // Reads the device in chunks of XML_PARSE_CHUNK_SIZE bytes and parses them; the
    // end of the device ends the document.
    bool parse(DATA_DEVICE* device);
    // Feeds one block. With is_final (the usual case: a whole document in one block)
    // the block ends the document, so an element left open is an error; without it
    // more blocks may follow.
    bool parse_buffer(const char* bytes, int32_t length, bool is_final = true);
    // Expat's current line, counted from 1.
    int32_t get_line_number() const;
    bool has_parser() const { return parser != nullptr; }

  private:
    bool feed(const char* bytes, int32_t length, bool is_final);
    bool report_expat_error();
    void prepare_parser();
    static void on_start(void* user_data, const char* name, const char** attributes);
    static void on_end(void* user_data, const char* name);
    static void on_text(void* user_data, const char* text, int length);

    XML_ParserStruct* parser = nullptr;
    bool parsing = false;        // inside a call of Expat's parse
    bool finished = false;       // the last document has ended; the next one starts anew
    bool error_reported = false; // the base report_error ran during this document
};

// Converts UTF-8 text into the internal text form (NUL-terminated). length -1 means up
// to the source's NUL. The destination must hold 4 * length + 1 bytes. Answers the
// converted length.
int32_t convert_utf8_text(const char* source, char* destination, int32_t length);
