/*
 * Asks the system's resolver and writes the answer as text into the caller's buffer, which is
 * emptied first so that every failure leaves an empty text.
 */
#include "platform/host_lookup.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

void look_up_local_host_name(char* out, size_t out_size)
{
    if (out == nullptr || out_size == 0)
        return;
    out[0] = '\0';
    char name[101] = {};
    if (gethostname(name, 100) != 0)
        return;
    // A name cut to fit the buffer may arrive without its end mark.
    name[100] = '\0';
    std::snprintf(out, out_size, "%s", name);
}

void look_up_host_address(const char* name, char* out, size_t out_size)
{
    if (out == nullptr || out_size == 0)
        return;
    out[0] = '\0';
    if (name == nullptr || *name == '\0')
        return;
    addrinfo hints;
    std::memset(&hints, 0, sizeof hints);
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(name, nullptr, &hints, &found) != 0 || found == nullptr)
        return;
    const sockaddr_in* address = reinterpret_cast<const sockaddr_in*>(found->ai_addr);
    // The address comes in network byte order; after the conversion the highest byte is the first
    // number of the text on any machine.
    uint32_t value = ntohl(address->sin_addr.s_addr);
    std::snprintf(out, out_size, "%u.%u.%u.%u", (value >> 24) & 0xFF, (value >> 16) & 0xFF, (value >> 8) & 0xFF,
                  value & 0xFF);
    freeaddrinfo(found);
}
