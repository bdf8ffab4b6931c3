#pragma once
// How the game setup page's Online Options clean what the user types for the league's
// FTP server before the world keeps it.
#include <cstdint>
#include <string>

// The server's name: blanks at both ends gone, lower case, backslashes turned into
// slashes, then one trailing slash dropped.
std::string clean_ftp_host_text(const std::string& typed);
// A folder on the server: blanks at both ends gone, backslashes turned into slashes, and
// a leading slash when it has none; an empty text stays empty.
std::string clean_ftp_folder_text(const std::string& typed);
// The port: the leading decimal digits read as a number, 0 when there are none or the
// number is not a port (1 to 65535), so that a connect refuses it before trying.
int32_t read_ftp_port_text(const std::string& typed);
// What may be typed into these edits: no control characters, which the FTP client
// refuses to send.
bool is_ftp_text_character(uint16_t c);
