#pragma once
// The FTP client of the online leagues: logs in to the league's server (explicit TLS
// when the server offers it and the settings allow it), moves through folders, makes
// folders, and sends and fetches single files over passive data connections, with
// progress, a time-out of silence and a trace ("FTP Trace") that never shows a password.
//
// Safety rules the client keeps whatever its callers pass:
// - the passive data connection goes to the control connection's peer; only the port
//   is taken from the server's 227 reply, so a server cannot point us elsewhere;
// - a host, user, folder or file text holding a control character, and a command that
//   does not fit the command buffer, are refused before anything is sent (never cut);
// - local file names are single names inside the given folder.
#include <cstdint>
#include <string>

#include "net/tcpip.h"

class DEBUG_STREAM;
class FOLDER;
class TLS_CHANNEL;
class TLS_CLIENT_CONTEXT;

typedef void (*FTP_PROGRESS_CALLBACK)(void* user_data, int16_t percentage);

class FTP_CONNECTION : public TCPIP
{
  public:
    // Two connection slots and a 2048-byte buffer; time-out and TLS mode from the
    // network settings; progress interval 300 ms; no callbacks.
    FTP_CONNECTION();
    // Closes the session (quit) and the control connection.
    ~FTP_CONNECTION() override;

    // Logs in; closes any earlier session first.
    bool connect(const char* host, const char* user, const char* password, uint16_t port);
    // Sends quit when connected, then drops the control connection. Nothing when not
    // connected.
    void close();
    // Closes the control connection without a word to the server.
    void drop_connection();

    bool change_directory(const char* folder);
    bool make_directory(const char* folder);
    bool delete_file(const char* file);
    bool rename_file(const char* old_name, const char* new_name);
    // The size after the 213 (0 on a refusal; untouched when not connected).
    bool get_file_size(const char* file, int32_t* size);
    // The text after the 213 blank (in practice YYYYMMDDhhmmss), at most text_size - 1
    // characters, the line end cut off.
    bool get_modification_time(const char* file, char* text, int32_t text_size);
    bool set_binary_mode();
    bool set_ascii_mode();
    // Sends the local folder's file under the same name into the current remote folder.
    bool put_file(const FOLDER& local_folder, const char* file_name);
    // Fetches the remote file into the local folder under the same name; a file the
    // server does not know (SIZE refused) creates no local file.
    bool get_file(const FOLDER& local_folder, const char* file_name);
    // Reads one reply; true when its final line is of the expected class (code / 100).
    // The outputs are optional: the data port of a 227 (and the host it named, which
    // the client never connects to), the number of a 150 "(n bytes)" or a 213, the text
    // after the blank of a 213.
    bool read_reply(int32_t expected_class, char* data_host, int32_t data_host_size, uint16_t* data_port,
                    uint32_t* number, char* text, int32_t text_size);

    bool is_connected() const { return control_slot != -1 && is_connection_open(control_slot); }
    // True while the control connection runs over TLS.
    bool is_secure() const { return control_tls != nullptr; }
    // The code of the last reply read (0 before any).
    int32_t get_last_reply_code() const { return last_reply_code; }

    void set_timeout(int32_t milliseconds);
    int32_t get_timeout() const { return timeout_ms; }
    // 0 plain, 1 TLS when offered, 2 TLS required (see net/net_settings.h).
    void set_tls_mode(int32_t mode) { tls_mode = mode; }
    void set_extra_ca_file(const char* path);

    FTP_PROGRESS_CALLBACK put_progress = nullptr;
    FTP_PROGRESS_CALLBACK get_progress = nullptr;
    void* put_progress_user_data = nullptr;
    void* get_progress_user_data = nullptr;
    int32_t progress_interval_ms = 300;

    // Every trace line also goes to this observer when one is set (tests).
    static void (*trace_observer)(const char* line);
    // The trace stream, registered on first use.
    static DEBUG_STREAM& get_trace_stream();

  private:
    static constexpr int32_t command_buffer_size = 1024;
    int16_t control_slot = -1;
    char* command_buffer = nullptr;
    int32_t timeout_ms = 15000;
    int32_t tls_mode = 1;
    std::string extra_ca_file;
    std::string host_name;  // as the user gave it: the certificate must name it
    TLS_CLIENT_CONTEXT* tls_context = nullptr;
    TLS_CHANNEL* control_tls = nullptr;  // owned by the control slot
    bool protect_data = false;
    // Reply text received but not yet read (the start of the next reply).
    std::string reply_backlog;
    int32_t last_reply_code = 0;

    void trace(const char* format, ...) __attribute__((format(printf, 2, 3)));
    // Formats and sends one command line; false (nothing sent) when it does not fit or
    // its argument holds a control character.
    bool send_command(const char* word, const char* argument);
    bool send_command(const char* word, const char* first, const char* second);
    bool command(const char* word, const char* argument, int32_t expected_class);
    bool simple_command(const char* word, const char* argument, const char* closed_text, const char* failed_text);
    bool start_tls();
    // Opens the passive data connection for the next transfer: the slot, or -1.
    int16_t open_data_connection();
    // Puts the data connection under TLS when the server protects data.
    bool secure_data_connection(int16_t data_slot);
    void closed_connection();
};

// True when the text holds a byte below 32 or DEL.
bool has_control_character(const char* text);
