#pragma once
// The application settings the network code reads. Start-up copies them from the "app"
// configuration file (the application owns that file); tests set them directly and
// reset them with reset_net_settings.
#include <cstdint>

#include "platform/kwel_string.h"

struct NET_SETTINGS
{
    // Longest silence while waiting for a reply or for data (never below 1000).
    int32_t ftp_timeout_milliseconds = 15000;
    // 0 plain FTP; 1 explicit TLS when the server offers it; 2 TLS or nothing.
    int32_t ftp_tls_mode = 1;
    // Longest silence of a web server while a page or file arrives (never below 1000).
    int32_t http_timeout_milliseconds = 5000;
    // Where the remote view of web mode listens (port 0: any free port).
    KWEL_STRING web_server_address{"127.0.0.1"};
    int32_t web_server_port = 8008;
    // Certificates trusted besides the system store (a PEM file; empty: none).
    KWEL_STRING tls_extra_ca_file;
    // A mail login goes only over TLS unless this is 1 (a server on a trusted network).
    int32_t smtp_allow_plain = 0;
    // The SMS gateway ("host" or "host:port") when a sender names none.
    KWEL_STRING sms_gateway_url;
};

enum : int32_t
{
    FTP_TLS_OFF = 0,
    FTP_TLS_WHEN_OFFERED = 1,
    FTP_TLS_REQUIRED = 2,
};

extern NET_SETTINGS net_settings;
void reset_net_settings();
