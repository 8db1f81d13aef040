// Run by tst_isolation as the command of `isolated --xvfb`: connects to
// $DISPLAY again and again until the file named by its argument exists. Each
// connection is the server's only client, as one short-lived client after
// another is (screenshots, a benchmark's children). Every connection must
// reach the server of this run (a child of the same wrapper as this probe)
// and answer a round trip within the time-out.
//
// Prints "display :N", then "ok <count>" per connection. Exits 1 on a wrong
// or refused connection, 2 when one hangs. It has no time limit of its own:
// on a loaded machine a run lasts minutes. A probe whose test is gone dies
// of SIGPIPE at its next line.

#include <xcb/xcb.h>

#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

namespace {

// Far above a round trip on a loaded machine, below the test's own wait,
// so that a hang is reported by name.
constexpr unsigned kConnectionTimeoutS = 60;
constexpr auto kPause = std::chrono::milliseconds(20);

void hung(int)
{
    static const char text[] = "connection hung\n";
    (void)!write(STDOUT_FILENO, text, sizeof text - 1);
    _exit(2);
}

pid_t parentOf(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    // The command name in parentheses may hold spaces: read after its end.
    const auto close = line.rfind(')');
    if (close == std::string::npos)
        return -1;
    char state = 0;
    int parent = -1;
    return std::sscanf(line.c_str() + close + 1, " %c %d", &state, &parent) == 2 ? parent : -1;
}

// Empty when the connection is to this run's server and answers.
std::string check(xcb_connection_t* c)
{
    if (xcb_connection_has_error(c))
        return "refused (xcb error " + std::to_string(xcb_connection_has_error(c)) + ")";
    ucred peer{};
    socklen_t size = sizeof peer;
    if (getsockopt(xcb_get_file_descriptor(c), SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0)
        return "no peer";
    if (parentOf(peer.pid) != getppid())
        return "server " + std::to_string(peer.pid) + " belongs to another run";
    xcb_get_input_focus_reply_t* reply = xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr);
    if (!reply)
        return "no reply";
    free(reply);
    return {};
}

} // namespace

int main(int argc, char** argv)
{
    const char* display = std::getenv("DISPLAY");
    if (argc != 2 || !display) {
        std::fprintf(stderr, "usage: DISPLAY=... displayprobe stop-file\n");
        return 64;
    }
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    std::signal(SIGALRM, hung);
    // A parent may have left it ignored, which exec keeps.
    std::signal(SIGPIPE, SIG_DFL);
    std::printf("display %s\n", display);
    for (int count = 1;; ++count) {
        alarm(kConnectionTimeoutS);
        xcb_connection_t* c = xcb_connect(nullptr, nullptr);
        const std::string problem = check(c);
        xcb_disconnect(c);
        alarm(0);
        if (!problem.empty()) {
            std::printf("connection %d: %s\n", count, problem.c_str());
            return 1;
        }
        std::printf("ok %d\n", count);
        if (access(argv[1], F_OK) == 0)
            return 0;
        std::this_thread::sleep_for(kPause);
    }
}
