#pragma once
// The web server of the tests and the benchmark (tests/net/peers/http_peer.py on
// Debian's python3): started and stopped as the FTP peer is, its port read from its
// first line.
#include "tests/net/peers/ftp_peer_process.h"

namespace http_peer
{
class PROCESS : public ftp_peer::PROCESS
{
  public:
#ifdef KWEL_FTP_PEER_FROM_TESTS
    bool start(const std::vector<std::string>& arguments)
    {
        return ftp_peer::PROCESS::start(kwel_test::source_folder() + "/tests/net/peers/http_peer.py", arguments);
    }
#endif
    using ftp_peer::PROCESS::start;
};
} // namespace http_peer
