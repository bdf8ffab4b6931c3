#pragma once
// E-mail through an SMTP server and SMS through a gateway's web interface. Both use one
// socket table of three slots, made on first use (start-up makes it with the "Email
// Trace" stream). Every line of the mail dialogue is written to that stream ("> " what
// we send, "= " what the server says), a login never: AUTH is traced without its
// argument and goes only over TLS (STARTTLS) unless the user allows a plain login.
// The gateway's request holds the account's password and is never traced.
#include <cstdint>

#include "platform/kwel_string.h"

class TCPIP;

// The shared socket table of mail and SMS.
TCPIP& messaging_sockets();
// Start-up: makes the socket table and the trace stream.
void start_messaging();
// Tests read the trace lines here as they are written.
extern void (*email_trace_observer)(const char* line);

// Checks the parameters, connects, sends one mail and closes; true when the server took
// it. On failure `error` says why ("my_send_email - cannot send email:\n..."). A
// recipient, sender or subject with a line break or another control character is
// refused before anything connects: it would start a command or a header of its own.
bool my_send_email(const char* smtp_server, int32_t smtp_port, const char* user, const char* password,
                   const char* recipient, const char* subject, const char* body, const char* sender,
                   KWEL_STRING* error);
// Connects, greets (EHLO), moves to TLS when the server offers it and logs in when a
// user and a password are given; the slot, or -1 (the slot closed then). A login the
// server offers no TLS for is refused unless plain logins are allowed.
int16_t open_smtp_connection(const char* server, int32_t port, const char* greeting_name, const char* user,
                             const char* password);
// One mail transaction on an open connection; true when the server accepted the mail.
bool send_email(int16_t slot, const char* recipient, const char* subject, const char* body,
                const char* sender);
// Closes the slot (no QUIT) and sets it to -1.
void close_smtp_connection(int16_t* slot);
// True when a final reply line with exactly that code arrives within 3000 ms.
bool wait_smtp_reply(int16_t slot, int32_t expected_code);

// Connects to the gateway ("host" or "host:port"; port 80 without one; null or empty:
// the sms_gateway_url setting); the slot or -1.
int16_t open_sms_connection(const char* gateway_host);
// Sends one gateway request; true when it went out (the answer is not read).
bool send_sms(int16_t slot, const char* api_id, const char* user, const char* password, const char* recipient,
              const char* text, const char* sender);
void close_sms_connection(int16_t* slot);
