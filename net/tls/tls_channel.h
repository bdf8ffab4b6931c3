#pragma once
// A TLS client session over one connected, non-blocking socket of the socket table.
// Certificates are checked against the system's store and the extra file of the
// settings, and the peer's name (or address) must be the one we connected to: a
// league's password never goes to a server we cannot name.
#include <cstdint>

#include "net/tcpip.h"

typedef struct ssl_ctx_st SSL_CTX;
typedef struct ssl_st SSL;
typedef struct ssl_session_st SSL_SESSION;

// The trust settings of the client sessions of one job.
class TLS_CLIENT_CONTEXT
{
  public:
    TLS_CLIENT_CONTEXT() = default;
    TLS_CLIENT_CONTEXT(const TLS_CLIENT_CONTEXT&) = delete;
    TLS_CLIENT_CONTEXT& operator=(const TLS_CLIENT_CONTEXT&) = delete;
    ~TLS_CLIENT_CONTEXT();
    // Loads the system's store and the extra PEM file (null or empty: none); false with
    // a reason when either cannot be loaded.
    bool open(const char* extra_ca_file, char* reason, int32_t reason_size);
    SSL_CTX* get() const { return context; }

  private:
    SSL_CTX* context = nullptr;
};

class TLS_CHANNEL final : public TCPIP_TLS_LAYER
{
  public:
    ~TLS_CHANNEL() override;
    // Runs the client handshake on the socket within the time-out, checking the
    // certificate for `host`. `reuse` (may be null) offers an earlier session. Null on
    // failure, with a reason.
    static TLS_CHANNEL* start_client(const TLS_CLIENT_CONTEXT& context, int socket, const char* host,
                                     int32_t timeout_ms, SSL_SESSION* reuse, char* reason,
                                     int32_t reason_size);

    int32_t write_some(const void* data, int32_t length) override;
    int32_t read_some(void* buffer, int32_t size) override;
    bool has_buffered_input() const override;
    bool write_wants_read() const override { return wants_read_to_write; }
    void shut_down() override;

    // The session to offer to the next connection (owned by this channel).
    SSL_SESSION* get_session() const;
    bool was_session_reused() const;

  private:
    TLS_CHANNEL() = default;
    SSL* ssl = nullptr;
    bool wants_read_to_write = false;
    bool closed = false;
    bool shutdown_sent = false;
};
