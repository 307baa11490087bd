/*
 * Fills any closed standard stream, then replaces two process-wide defaults, for broken pipes and
 * for X errors. The streams come first, before any other step could open a descriptor.
 */
#include "engine/platform/desktop/Process.h"

#include <X11/Xlib.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <utility>

#include "engine/base/Log.h"

namespace kb::process {
namespace {

void OpenClosedStreams() {
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        // F_GETFD only asks about the descriptor, and EBADF is the answer for one that is closed.
        if (fcntl(stream, F_GETFD) != -1 || errno != EBADF) continue;
        // The lowest free number is taken, and the ones below are open by now.
        const int opened = open("/dev/null", stream == STDIN_FILENO ? O_RDONLY : O_WRONLY);
        if (opened >= 0 && opened != stream) {
            dup2(opened, stream);
            close(opened);
        }
    }
}

int ReportDisplayError(Display* display, XErrorEvent* error) {
    static bool reported = false;
    // The old value comes back: false for the first error, true for each later one, which is
    // dropped.
    if (std::exchange(reported, true)) return 0;
    std::array<char, 256> text{};
    XGetErrorText(display, error->error_code, text.data(), text.size());
    log::Warning("the display refused a request ({}, request {}.{})", text.data(), error->request_code,
                 error->minor_code);
    return 0;
}

}  // namespace

void Guard() {
    OpenClosedStreams();
    std::signal(SIGPIPE, SIG_IGN);
    XSetErrorHandler(ReportDisplayError);
}

}  // namespace kb::process
