// The web server over loopback, polled on a thread of its own as the main loop would:
// curl and raw sockets for the token, the headers, parameters, split and oversized
// requests, the partial-request time-out, forged headers, escaping and path traversal.
#include "net/web/web_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "net/ftp/ftp_trace_log.h"
#include "tests/reports/strict_html.h"

namespace
{
std::atomic<int> handler_calls{0};
std::mutex seen_lock;
std::vector<std::pair<std::string, bool>> seen_parameters;  // name, has value

bool index_handler(char** names, char** values, int16_t count, WEB_SERVER* server, int32_t* length)
{
    ++handler_calls;
    {
        std::lock_guard<std::mutex> lock(seen_lock);
        seen_parameters.clear();
        for (int16_t i = 0; i < count; ++i)
            seen_parameters.emplace_back(names[i], values[i] != nullptr);
    }
    const char* page = "<html>index</html>";
    std::strcpy(server->get_page_buffer(), page);
    *length = static_cast<int32_t>(std::strlen(page));
    return true;
}

// A "JPEG" of a big screen's size: the buffer must take it whole.
bool image_handler(char**, char**, int16_t, WEB_SERVER* server, int32_t* length)
{
    ++handler_calls;
    const int32_t size = 3 * 1024 * 1024;
    std::memset(server->get_page_buffer(), 'j', static_cast<size_t>(size));
    *length = size;
    return true;
}

class WebServer : public ::testing::Test
{
  protected:
    ftp_test::TEMP_FOLDER site;  // the site folder's parent holds a marker
    std::string marker_path;
    WEB_SERVER server{0};
    std::atomic<bool> stop{false};
    std::thread poller;

    void SetUp() override
    {
        handler_calls = 0;
        std::filesystem::create_directories(site.path + "/site/sub");
        std::ofstream(site.path + "/site/page.html") << "<p>a site file</p>";
        std::ofstream(site.path + "/site/sub/deep.html") << "<p>deep</p>";
        std::ofstream(site.path + "/marker.txt") << "SECRET-MARKER";
        std::filesystem::create_symlink(site.path + "/marker.txt", site.path + "/site/link.html");
        std::filesystem::create_directory_symlink(site.path, site.path + "/site/up");
        server.add_page(nullptr, "text/html", "index.html", index_handler, true, 3);
        server.add_page(nullptr, "image/jpg", "screen.jpg", image_handler, true, 0);
        ASSERT_TRUE(server.start());
        poller = std::thread(
            [this]
            {
                while (!stop)
                {
                    server.poll();
                    usleep(1000);
                }
            });
    }
    void TearDown() override
    {
        stop = true;
        if (poller.joinable())
            poller.join();
    }
    void serve_site_files()
    {
        // Only before the poller runs into it: the test's own thread sets it up.
        stop = true;
        poller.join();
        FOLDER folder;
        folder.set_from_absolute_path((site.path + "/site").c_str());
        server.set_site_folder(folder, nullptr);
        server.set_site_serves_files(true, nullptr);
        stop = false;
        poller = std::thread(
            [this]
            {
                while (!stop)
                {
                    server.poll();
                    usleep(1000);
                }
            });
    }
    std::string prefix() const { return "/" + std::string(server.get_token()) + "/"; }

    int connect_raw() const
    {
        const int s = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(server.get_port());
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        EXPECT_EQ(0, ::connect(s, reinterpret_cast<sockaddr*>(&address), sizeof address));
        return s;
    }
    // Everything the server sends within the time, or until it closes.
    static std::string read_for(int s, int milliseconds, size_t enough = std::string::npos)
    {
        std::string got;
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
        while (std::chrono::steady_clock::now() < end && got.size() < enough)
        {
            pollfd p{s, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0)
                continue;
            char block[65536];
            const ssize_t n = ::recv(s, block, sizeof block, 0);
            if (n <= 0)
                break;
            got.append(block, static_cast<size_t>(n));
        }
        return got;
    }
    static void send_text(int s, const std::string& text) { ASSERT_EQ(ssize_t(text.size()), ::send(s, text.data(), text.size(), MSG_NOSIGNAL)); }
    std::string raw_get(const std::string& path, const std::string& extra = "")
    {
        const int s = connect_raw();
        send_text(s, "GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nAccept: */*\r\nUser-Agent: t\r\n" + extra +
                         "\r\n");
        const std::string answer = read_for(s, 1500, 1);
        std::string rest = answer;
        // Read on until the announced body is whole.
        const size_t end = rest.find("\r\n\r\n");
        const size_t cl = rest.find("Content-Length: ");
        if (end != std::string::npos && cl != std::string::npos)
        {
            const size_t want = end + 4 + std::stoul(rest.substr(cl + 16));
            while (rest.size() < want)
            {
                const std::string more = read_for(s, 1500, want - rest.size());
                if (more.empty())
                    break;
                rest += more;
            }
        }
        ::close(s);
        return rest;
    }
    static std::string curl(const std::string& arguments)
    {
        std::string out;
        FILE* p = popen(("curl -s -i --max-time 5 " + arguments + " 2>/dev/null").c_str(), "r");
        if (p == nullptr)
            return out;
        char block[4096];
        size_t n;
        while ((n = std::fread(block, 1, sizeof block, p)) > 0)
            out.append(block, n);
        pclose(p);
        return out;
    }
    std::string url(const std::string& rest) const
    {
        return "'http://127.0.0.1:" + std::to_string(server.get_port()) + prefix() + rest + "'";
    }
};
} // namespace

TEST_F(WebServer, TheTokenIsNeededAndComparedWhole)
{
    EXPECT_EQ(32u, std::strlen(server.get_token()));
    EXPECT_EQ(std::string::npos, std::string(server.get_token()).find_first_not_of("0123456789abcdef"));
    std::string wrong = server.get_token();
    wrong[31] = wrong[31] == '0' ? '1' : '0';
    const std::string base = "'http://127.0.0.1:" + std::to_string(server.get_port());
    for (const std::string& target : {base + "/index.html'", base + "/" + wrong + "/index.html'",
                                      base + "/" + std::string(server.get_token()).substr(0, 31) + "/index.html'",
                                      base + "/" + std::string(server.get_token()) + "0/index.html'",
                                      base + "/index.html?" + std::string(server.get_token()) + "'"})
    {
        SCOPED_TRACE(target);
        EXPECT_EQ(0u, curl(target).rfind("HTTP/1.1 403 Forbidden\r\n", 0));
    }
    EXPECT_EQ(0, handler_calls.load());
    const std::string page = curl(url("index.html"));
    EXPECT_EQ(0u, page.rfind("HTTP/1.1 200 OK\r\n", 0)) << page;
    EXPECT_NE(std::string::npos, page.find("\r\nExpires: ")) << page;
    EXPECT_NE(std::string::npos, page.find("\r\nCache-Control: no-cache, must-revalidate\r\n"));
    EXPECT_NE(std::string::npos, page.find("\r\nPragma: no-cache\r\n"));
    EXPECT_NE(std::string::npos, page.find("\r\n\r\n<html>index</html>"));
    EXPECT_EQ(1, handler_calls.load());
    EXPECT_EQ("http://127.0.0.1:" + std::to_string(server.get_port()) + prefix() + "index.html",
              server.get_remote_address());
}

TEST_F(WebServer, ScreenImageCarriesAcceptRangesAndIsNotCut)
{
    const std::string answer = raw_get(prefix() + "screen.jpg");
    EXPECT_NE(std::string::npos, answer.find("\r\nContent-Type: image/jpg\r\nAccept-Ranges: bytes\r\n\r\n"));
    const size_t end = answer.find("\r\n\r\n");
    ASSERT_NE(std::string::npos, end);
    EXPECT_EQ(size_t(3 * 1024 * 1024), answer.size() - end - 4);
}

TEST_F(WebServer, ImageMapClickReachesTheHandlerAsOneParameter)
{
    EXPECT_EQ(0u, raw_get(prefix() + "index.html?120,45").rfind("HTTP/1.1 200 OK\r\n", 0));
    {
        std::lock_guard<std::mutex> lock(seen_lock);
        ASSERT_EQ(1u, seen_parameters.size());
        EXPECT_EQ("120,45", seen_parameters[0].first);
        EXPECT_FALSE(seen_parameters[0].second);
    }
    SCOPED_TRACE("names are matched without regard to case, a trailing slash dropped");
    EXPECT_EQ(0u, raw_get(prefix() + "INDEX.HTML/?a=1&b=%26").rfind("HTTP/1.1 200 OK\r\n", 0));
    std::lock_guard<std::mutex> lock(seen_lock);
    ASSERT_EQ(2u, seen_parameters.size());
    EXPECT_EQ("b", seen_parameters[1].first);
}

TEST_F(WebServer, SplitRequestIsAnsweredAndOversizedOnesFreeTheSlot)
{
    {
        SCOPED_TRACE("two segments");
        const int s = connect_raw();
        send_text(s, "GET " + prefix() + "index.html HTTP/1.1\r\nHost: 127.0.0.1\r\n");
        usleep(100000);
        send_text(s, "Accept: */*\r\nUser-Agent: t\r\n\r\n");
        EXPECT_EQ(0u, read_for(s, 1500, 20).rfind("HTTP/1.1 200 OK\r\n", 0));
        ::close(s);
    }
    {
        SCOPED_TRACE("a head over 8 KB");
        const int s = connect_raw();
        send_text(s, "GET " + prefix() + "index.html HTTP/1.1\r\nX-Fill: " + std::string(9000, 'x') + "\r\n\r\n");
        EXPECT_EQ(0u, read_for(s, 1500).rfind("HTTP/1.1 400 ", 0));
        ::close(s);
    }
    {
        SCOPED_TRACE("a POST body over 64 KB");
        const int s = connect_raw();
        send_text(s, "POST " + prefix() + "index.html HTTP/1.1\r\nHost: 127.0.0.1\r\nAccept: */*\r\nUser-Agent: "
                     "t\r\nContent-Length: 70000\r\n\r\n");
        EXPECT_EQ(0u, read_for(s, 1500).rfind("HTTP/1.1 413 ", 0));
        ::close(s);
    }
    SCOPED_TRACE("every slot is free again");
    std::vector<int> open;
    for (int i = 0; i < 4; ++i)
    {
        open.push_back(connect_raw());
        send_text(open.back(),
                  "GET " + prefix() + "index.html HTTP/1.1\r\nHost: h\r\nAccept: */*\r\nUser-Agent: t\r\n\r\n");
    }
    for (int s : open)
    {
        EXPECT_EQ(0u, read_for(s, 1500, 20).rfind("HTTP/1.1 200 OK\r\n", 0));
        ::close(s);
    }
    EXPECT_EQ(0, handler_calls.load() - 5);
}

TEST_F(WebServer, IdlePartialRequestIsDroppedAfterFiveSeconds)
{
    const int s = connect_raw();
    send_text(s, "GET " + prefix() + "index.html HTTP/1.1\r\nHost: 127.0.0.1\r\n");
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ("", read_for(s, 7000));
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_GE(waited, std::chrono::milliseconds(4900));
    EXPECT_LT(waited, std::chrono::milliseconds(6900)) << "the connection was not closed";
    ::close(s);
}

TEST_F(WebServer, DecodedBytesForgeNoHeaderAndMissingPathsComeBackEscaped)
{
    const std::string injected = raw_get(prefix() + "x%0D%0AX-Injected:%201");
    const size_t end = injected.find("\r\n\r\n");
    ASSERT_NE(std::string::npos, end);
    EXPECT_EQ(std::string::npos, injected.substr(0, end).find("X-Injected")) << injected;
    EXPECT_EQ(0u, injected.rfind("HTTP/1.1 404 Not Found\r\n", 0));

    const std::string script = raw_get(prefix() + "%3Cscript%3Ealert(1)%3C/script%3E.html");
    EXPECT_EQ(std::string::npos, script.find("<script>")) << script;
    EXPECT_NE(std::string::npos, script.find("&lt;script&gt;alert(1)&lt;"));
    EXPECT_NE(std::string::npos, script.find("Content-Type: text/html\r\n"));
    // The page is well-formed whatever the path held: the reader sees the path as text.
    const size_t body = script.find("\r\n\r\n");
    ASSERT_NE(std::string::npos, body);
    const strict_html::PAGE page = strict_html::read(script.substr(body + 4));
    EXPECT_TRUE(page.errors.empty()) << (page.errors.empty() ? "" : page.errors[0]) << "\n" << script;
    EXPECT_EQ(page.count("script"), 0);
    EXPECT_NE(std::string::npos, page.text.find("<script>alert(1)</script>.html")) << page.text;

    const std::string wml = raw_get(prefix() + "nothing.html", "X: y\r\n");
    const int s = connect_raw();
    send_text(s, "GET " + prefix() + "nothing.html HTTP/1.1\r\nHost: 1\r\nAccept: text/vnd.wap.wml\r\nUser-Agent: "
                 "t\r\n\r\n");
    const std::string card = read_for(s, 1500, 200);
    ::close(s);
    EXPECT_NE(std::string::npos, card.find("Content-Type: text/vnd.wap.wml\r\n")) << card;
    EXPECT_NE(std::string::npos, card.find("\"nothing.html\" was not found"));
    SCOPED_TRACE("a lone trailing % stays as it is");
    EXPECT_EQ("a%", percent_decode("a%"));
    EXPECT_EQ("a%4", percent_decode("a%4"));
    EXPECT_EQ("a%zz b", percent_decode("a%zz%20b"));
}

TEST_F(WebServer, NoFilesByDefaultAndNoWayOutOfTheSiteFolder)
{
    EXPECT_EQ(0u, raw_get(prefix() + "page.html").rfind("HTTP/1.1 404 ", 0)) << "the default site serves no files";
    serve_site_files();
    const std::string page = raw_get(prefix() + "page.html");
    EXPECT_EQ(0u, page.rfind("HTTP/1.1 200 OK\r\n", 0)) << page;
    EXPECT_NE(std::string::npos, page.find("<p>a site file</p>"));
    EXPECT_NE(std::string::npos, raw_get(prefix() + "sub/deep.html").find("<p>deep</p>"));
    const std::string absolute = site.path + "/marker.txt";
    for (const std::string& path :
         {std::string("../marker.txt"), std::string("%2e%2e/marker.txt"), std::string("..%2fmarker.txt"),
          std::string("sub/../../marker.txt"), std::string("page.html%00.txt"), std::string("..%5cmarker.txt"),
          std::string("sub%5c..%5c..%5cmarker.txt"), "/" + absolute, "%2f" + absolute.substr(1),
          std::string("link.html"), std::string("up/marker.txt"), std::string("up")})
    {
        SCOPED_TRACE(path);
        const std::string answer = raw_get(prefix() + path);
        EXPECT_EQ(0u, answer.rfind("HTTP/1.1 404 ", 0)) << answer;
        EXPECT_EQ(std::string::npos, answer.find("SECRET-MARKER"));
    }
}

namespace
{
class WebTemplates : public ::testing::Test
{
  protected:
    ftp_test::TEMP_FOLDER templates;
    WEB_SERVER server{0};
    void SetUp() override
    {
        std::ofstream(templates.file("main.tpl"))
            << "<html><head><title><KWEL-TITLE></title><KWEL-META><KWEL-SCRIPT></head>"
               "<body <KWEL-BODYLINE>><a href=\"x?t=<KWEL-TITLEARG>\">l</a><KWEL-BODY><KWEL-FOOTER></body></html>";
        std::ofstream(templates.file("plain.tpl")) << "[<KWEL-TITLE>|<KWEL-BODY>|<KWEL-META>]";
        server.set_template_folder(templates.folder);
    }
};

struct MERGE_CASE
{
    const char* what;
    const char* template_name;  // the caller's
    const char* title;          // the caller's
    std::string page;
    bool result;
    std::string merged;  // the page afterwards
};
} // namespace

TEST_F(WebTemplates, MergeSectionsPlaceholdersAndRefusedNames)
{
    const std::vector<MERGE_CASE> cases = {
        {"all three sections", nullptr, nullptr,
         "<KWEL-TEMPLATE main,My Page><KWEL-META><meta m></KWEL-META>before<KWEL-SCRIPT><script>s</script>"
         "</KWEL-SCRIPT> after<KWEL-BODYLINE>onload=\"f()\"</KWEL-BODYLINE>!",
         true,
         "<html><head><title>My Page</title><meta m><script>s</script></head><body onload=\"f()\">"
         "<a href=\"x?t=My%20Page\">l</a>before after!</body></html>"},
        {"a meta section the template has no place for is lost", nullptr, nullptr,
         "<KWEL-TEMPLATE plain,T><KWEL-SCRIPT>gone</KWEL-SCRIPT>body", true, "[T|body|]"},
        {"no head: the caller's template and title", "plain", "Default", "just text", true,
         "[Default|just text|]"},
        {"a head without a title", nullptr, nullptr, "<KWEL-TEMPLATE plain>b", true, "[|b|]"},
        {"a missing template", nullptr, nullptr, "<KWEL-TEMPLATE nothing,T>b", false, "<KWEL-TEMPLATE nothing,T>b"},
        {"a name with a slash", nullptr, nullptr, "<KWEL-TEMPLATE ../main,T>b", false, "<KWEL-TEMPLATE ../main,T>b"},
        {"the caller's name with a slash", "sub/plain", "T", "b", false, "b"},
        {"a hidden name", ".plain", "T", "b", false, "b"},
        {"a head that never ends", nullptr, nullptr, "<KWEL-TEMPLATE plain", false, "<KWEL-TEMPLATE plain"},
    };
    for (const MERGE_CASE& c : cases)
    {
        SCOPED_TRACE(c.what);
        std::string page = c.page;
        EXPECT_EQ(c.result, server.apply_template(c.template_name, c.title, page, nullptr, nullptr, nullptr));
        EXPECT_EQ(c.merged, page);
    }
    SCOPED_TRACE("a title is cut at 255 characters");
    std::string page = "x";
    ASSERT_TRUE(server.apply_template("plain", std::string(300, 't').c_str(), page, "m", nullptr, nullptr));
    EXPECT_EQ("[" + std::string(255, 't') + "|x|m]", page);
}

TEST_F(WebTemplates, BuildersEscapeTheirValues)
{
    std::string html;
    WEB_SERVER::add_hidden_field("n\"a", "<v>&'", html, true);
    EXPECT_EQ("<input type=hidden name=\"n&quot;a\" value=\"&lt;v&gt;&amp;&#39;\">\n", html);
    std::string wml;
    WEB_SERVER::add_hidden_field("n", "$x\"", wml, false);
    EXPECT_EQ("<postfield name=\"n\" value=\"$$x&quot;\"/>\n", wml);
    std::string button;
    WEB_SERVER::add_submit_button("post", "a\"><script>", "Go <now>", "T", button, true);
    EXPECT_EQ("<form action=\"a&quot;&gt;&lt;script&gt;\" method=\"post\">\n<input type=submit value=\"Go &lt;now&gt;\">\n",
              button);
    const WEB_SERVER::FORM_FIELD fields[] = {{"Name<", "user", "text", "10", "20"}};
    std::string form;
    WEB_SERVER::add_form("get", "t.wml", "OK", "Log in", fields, 1, form, false);
    EXPECT_EQ("Name&lt;<input name=\"_user\" type=\"text\"/>\n<br/><anchor title=\"Log in...\">OK\n<go method=\"get\" "
              "href=\"t.wml\">\n<postfield name=\"user\" value=\"$(_user)\"/>\n</go>\n</anchor>\n",
              form);
    std::string font;
    WEB_SERVER::add_font_tag("2", "#FF0000", font, false);
    EXPECT_EQ("<font SIZE=\"2\">\n", font);
    std::string missing;
    WEB_SERVER::make_html_not_found_page("<b>x</b>", missing);
    EXPECT_NE(std::string::npos, missing.find("\"&lt;b&gt;x&lt;/b&gt;\" was not found"));
    EXPECT_EQ(std::string::npos, missing.find("<b>"));
    std::string loaded;
    std::ofstream(templates.file("p.wbm")) << "wb";
    EXPECT_EQ(2, WEB_SERVER::load_wbmp(templates.folder, "p", loaded));
    EXPECT_EQ(0, WEB_SERVER::load_file(templates.folder, "../p.wbm", loaded));
}

TEST_F(WebServer, AnswersOnAKeptConnectionComeWithoutWaitingForAcknowledgements)
{
    const int s = connect_raw();
    const std::string request =
        "GET " + prefix() + "index.html HTTP/1.1\r\nHost: 127.0.0.1\r\nAccept: */*\r\nUser-Agent: t\r\n\r\n";
    for (int i = 0; i < 6; ++i)
    {
        SCOPED_TRACE(i);
        const auto start = std::chrono::steady_clock::now();
        send_text(s, request);
        std::string answer;
        while (answer.find("</html>") == std::string::npos && answer.size() < 100000)
        {
            const std::string more = read_for(s, 1000, 1);
            if (more.empty())
                break;
            answer += more;
        }
        EXPECT_NE(std::string::npos, answer.find("<html>index</html>"));
        // A body held back by the head's delayed acknowledgement arrives some 40 ms late.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(30));
    }
    ::close(s);
}
