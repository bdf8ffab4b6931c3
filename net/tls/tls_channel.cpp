/*
 * Carries a TLS client session over a non-blocking socket. A context holds the protocol floor and
 * the trusted certificates; start_client lays a custom BIO over the socket, ties the session to
 * the expected host and repeats the handshake until it succeeds, fails or runs out of time. After
 * that, reads and writes return a byte count, 0 for "try again later" or -2 once that direction is
 * finished. OpenSSL's error queue belongs to the thread, not to a session, so it is cleared around
 * calls whose outcome depends on it.
 */
#include "net/tls/tls_channel.h"

#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>

#include <cerrno>

#include <chrono>
#include <cstdio>
#include <cstring>

namespace tls_channel_impl
{
// Writes "what: detail" from the oldest queued OpenSSL error, or just "what" when none is queued,
// cut to fit. The rest of the queue is dropped so that it cannot colour a later SSL_get_error.
void put_reason(char* reason, int32_t size, const char* what)
{
    if (reason == nullptr || size <= 0)
        return;
    const unsigned long code = ERR_get_error();
    char detail[256] = "";
    if (code != 0)
        ERR_error_string_n(code, detail, sizeof detail);
    std::snprintf(reason, static_cast<size_t>(size), "%s%s%s", what, detail[0] != '\0' ? ": " : "", detail);
    ERR_clear_error();
}

// The socket under a channel, read and written the way the socket table does: a peer
// that hung up makes a send fail with EPIPE instead of raising SIGPIPE, which would end
// any program that has not turned the signal off.
int socket_write(BIO* bio, const char* data, int length)
{
    // The retry flags tell OpenSSL a full socket from a broken one: a stale flag would hide a real
    // failure, and a missing one would end the session over a full send buffer.
    BIO_clear_retry_flags(bio);
    const ssize_t sent = ::send(static_cast<int>(BIO_get_fd(bio, nullptr)), data, static_cast<size_t>(length),
                                MSG_NOSIGNAL);
    if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
        BIO_set_retry_write(bio);
    return static_cast<int>(sent);
}

int socket_read(BIO* bio, char* buffer, int size)
{
    BIO_clear_retry_flags(bio);
    const ssize_t got = ::recv(static_cast<int>(BIO_get_fd(bio, nullptr)), buffer, static_cast<size_t>(size), 0);
    // A recv of 0, the peer's hang-up, sets no retry flag, so it is not taken for "want read" and
    // read_some closes the channel.
    if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
        BIO_set_retry_read(bio);
    return static_cast<int>(got);
}

long socket_control(BIO* bio, int command, long number, void* pointer)
{
    switch (command)
    {
    case BIO_C_SET_FD:
        // BIO_set_fd passes a pointer to the descriptor; the number itself is stored in the BIO's
        // data pointer, so nothing has to be allocated or freed.
        BIO_set_data(bio, reinterpret_cast<void*>(static_cast<intptr_t>(*static_cast<int*>(pointer))));
        BIO_set_init(bio, 1);
        return 1;
    case BIO_C_GET_FD:
    {
        if (BIO_get_init(bio) == 0)
            return -1;
        const int fd = static_cast<int>(reinterpret_cast<intptr_t>(BIO_get_data(bio)));
        if (pointer != nullptr)
            *static_cast<int*>(pointer) = fd;
        return fd;
    }
    // OpenSSL flushes during the handshake and takes a result of 0 as failure. Nothing is buffered
    // here, so a flush has nothing left to do.
    case BIO_CTRL_FLUSH:
    case BIO_CTRL_DUP:
        return 1;
    default:
        return 0;
    }
}

// The socket stays the socket table's: freeing the channel never closes it.
int socket_create(BIO* bio)
{
    BIO_set_init(bio, 0);
    BIO_set_data(bio, nullptr);
    return 1;
}

BIO_METHOD* socket_method()
{
    static BIO_METHOD* method = []
    {
        BIO_METHOD* m = BIO_meth_new(BIO_get_new_index() | BIO_TYPE_SOURCE_SINK | BIO_TYPE_DESCRIPTOR,
                                     "socket without SIGPIPE");
        if (m != nullptr)
        {
            BIO_meth_set_write(m, socket_write);
            BIO_meth_set_read(m, socket_read);
            BIO_meth_set_ctrl(m, socket_control);
            BIO_meth_set_create(m, socket_create);
        }
        return m;
    }();
    return method;
}

// A BIO on the socket for both directions; null when it cannot be made.
BIO* make_socket_bio(int socket)
{
    BIO_METHOD* method = socket_method();
    BIO* bio = method != nullptr ? BIO_new(method) : nullptr;
    if (bio != nullptr)
        BIO_set_fd(bio, socket, BIO_NOCLOSE);
    return bio;
}
} // namespace tls_channel_impl

namespace tci = tls_channel_impl;

TLS_CLIENT_CONTEXT::~TLS_CLIENT_CONTEXT() { SSL_CTX_free(context); }

bool TLS_CLIENT_CONTEXT::open(const char* extra_ca_file, char* reason, int32_t reason_size)
{
    // A second open starts afresh. Channels made from the old context keep it alive, because
    // SSL_new takes its own reference.
    SSL_CTX_free(context);
    context = SSL_CTX_new(TLS_client_method());
    if (context == nullptr)
    {
        tci::put_reason(reason, reason_size, "Unable to set up TLS");
        return false;
    }
    SSL_CTX_set_min_proto_version(context, TLS1_2_VERSION);
    SSL_CTX_set_verify(context, SSL_VERIFY_PEER, nullptr);
    SSL_CTX_set_session_cache_mode(context, SSL_SESS_CACHE_CLIENT);
    if (SSL_CTX_set_default_verify_paths(context) != 1)
    {
        tci::put_reason(reason, reason_size, "Unable to load the system's certificates");
        return false;
    }
    if (extra_ca_file != nullptr && *extra_ca_file != '\0' &&
        SSL_CTX_load_verify_locations(context, extra_ca_file, nullptr) != 1)
    {
        tci::put_reason(reason, reason_size, "Unable to load the extra certificates");
        return false;
    }
    return true;
}

TLS_CHANNEL::~TLS_CHANNEL() { SSL_free(ssl); }

TLS_CHANNEL* TLS_CHANNEL::start_client(const TLS_CLIENT_CONTEXT& context, int socket, const char* host,
                                       int32_t timeout_ms, SSL_SESSION* reuse, char* reason,
                                       int32_t reason_size)
{
    if (context.get() == nullptr || socket == -1 || host == nullptr)
    {
        tci::put_reason(reason, reason_size, "TLS is not set up");
        return nullptr;
    }
    ERR_clear_error();
    TLS_CHANNEL* channel = new TLS_CHANNEL();
    channel->ssl = SSL_new(context.get());
    bool ok = channel->ssl != nullptr;
    if (ok)
    {
        BIO* bio = tci::make_socket_bio(socket);
        ok = bio != nullptr;
        // SSL_set_bio takes over the one reference for both directions, so from here on deleting
        // the channel frees the BIO too.
        if (ok)
            SSL_set_bio(channel->ssl, bio, bio);
    }
    // The certificate must name the host we meant: an address literal is checked as an
    // address, a name as a name (and sent as the server name).
    in_addr literal{};
    if (ok && inet_pton(AF_INET, host, &literal) == 1)
        ok = X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(channel->ssl), host) == 1;
    else if (ok)
        ok = SSL_set1_host(channel->ssl, host) == 1 && SSL_set_tlsext_host_name(channel->ssl, host) == 1;
    if (ok && reuse != nullptr)
        SSL_set_session(channel->ssl, reuse);
    if (!ok)
    {
        tci::put_reason(reason, reason_size, "Unable to set up TLS");
        delete channel;
        return nullptr;
    }
    const auto start = std::chrono::steady_clock::now();
    // Each round lets OpenSSL go as far as the socket allows, then waits for the direction it
    // asked for. The time-out is tested after the attempt, so even a time-out of 0 gets one try.
    for (;;)
    {
        const int r = SSL_connect(channel->ssl);
        if (r == 1)
            break;
        const int error = SSL_get_error(channel->ssl, r);
        short events = 0;
        if (error == SSL_ERROR_WANT_READ)
            events = POLLIN;
        else if (error == SSL_ERROR_WANT_WRITE)
            events = POLLOUT;
        else
        {
            // A rejected certificate also surfaces as a plain handshake error; the verify result
            // tells the two apart for the message.
            const long verify = SSL_get_verify_result(channel->ssl);
            if (verify != X509_V_OK)
            {
                if (reason != nullptr && reason_size > 0)
                    std::snprintf(reason, static_cast<size_t>(reason_size), "Certificate not trusted: %s",
                                  X509_verify_cert_error_string(verify));
                ERR_clear_error();
            }
            else
                tci::put_reason(reason, reason_size, "TLS handshake failed");
            delete channel;
            return nullptr;
        }
        const auto spent =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
        const int64_t left = timeout_ms - spent;
        if (left <= 0)
        {
            tci::put_reason(reason, reason_size, "TLS handshake timed out");
            delete channel;
            return nullptr;
        }
        // Waiting in slices of at most 50 ms keeps the platform step running while the server is
        // silent: with 5000 ms left poll waits 50, with 30 left it waits 30.
        pollfd p{socket, events, 0};
        if (::poll(&p, 1, left < 50 ? static_cast<int>(left) : 50) <= 0)
            run_network_platform_step();
    }
    return channel;
}

// After a 0 the caller must offer the same buffer and length again, as OpenSSL demands of a
// retried write in its default mode.
int32_t TLS_CHANNEL::write_some(const void* data, int32_t length)
{
    if (closed || shutdown_sent)
        return -2;
    wants_read_to_write = false;
    ERR_clear_error();
    const int r = SSL_write(ssl, data, length);
    if (r > 0)
        return r;
    const int error = SSL_get_error(ssl, r);
    if (error == SSL_ERROR_WANT_WRITE)
        return 0;
    if (error == SSL_ERROR_WANT_READ)
    {
        // The socket may well be writable now, so a caller waiting for that would spin; this flag
        // tells it to wait for input instead.
        wants_read_to_write = true;
        return 0;
    }
    closed = true;
    ERR_clear_error();
    return -2;
}

// Tests `closed` but not `shutdown_sent`, so reading goes on after shut_down until the peer ends
// the stream.
int32_t TLS_CHANNEL::read_some(void* buffer, int32_t size)
{
    if (closed)
        return -2;
    ERR_clear_error();
    const int r = SSL_read(ssl, buffer, size);
    if (r > 0)
        return r;
    const int error = SSL_get_error(ssl, r);
    if (error == SSL_ERROR_WANT_READ || error == SSL_ERROR_WANT_WRITE)
        return 0;
    // A clean close notice and a dropped connection both end the stream.
    closed = true;
    ERR_clear_error();
    return -2;
}

// Bytes already decrypted inside OpenSSL do not make the socket readable, so a caller that sleeps
// in poll must ask here first.
bool TLS_CHANNEL::has_buffered_input() const { return SSL_pending(ssl) > 0; }

void TLS_CHANNEL::shut_down()
{
    // Only our direction ends: the peer's last records (its close notice, a session
    // ticket) are still read, so that closing the socket leaves nothing unread, which
    // would turn the close into a reset and could cost the peer the tail of our data.
    if (!closed && !shutdown_sent && ssl != nullptr)
    {
        // SSL_shutdown must not follow a fatal error, hence the test of `closed`. It is called
        // once, to send our close notice, without waiting for the peer's.
        ERR_clear_error();
        SSL_shutdown(ssl);
        ERR_clear_error();
    }
    shutdown_sent = true;
}

// Under TLS 1.3 the tickets arrive after the handshake, so a session taken after some reading is
// the better one to offer again.
SSL_SESSION* TLS_CHANNEL::get_session() const { return ssl != nullptr ? SSL_get_session(ssl) : nullptr; }

bool TLS_CHANNEL::was_session_reused() const { return ssl != nullptr && SSL_session_reused(ssl) == 1; }
