#pragma once

#include <stdexcept>

namespace kb {

// Something the app cannot go on without is missing: a display, a graphics driver, an asset.
// Its text is the one line that the user sees.
class FatalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Logs the exception in flight as an error, and keeps a FatalError for RethrowFatalError.
void ReportCurrentException() noexcept;

// Throws the first FatalError that a guarded callback let out, if there was one. The frame ends with this.
void RethrowFatalError();

// Runs one callback of game code. An exception ends the callback, not the app.
template <class Callback>
void Guarded(Callback&& callback) noexcept {
    try {
        callback();
    } catch (...) {
        ReportCurrentException();
    }
}

}  // namespace kb
