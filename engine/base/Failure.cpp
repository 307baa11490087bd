/*
 * Logs ordinary exceptions and holds the first FatalError until it can be thrown outside the
 * noexcept guard.
 */
#include "engine/base/Failure.h"

#include <exception>
#include <utility>

#include "engine/base/Log.h"

namespace kb {
namespace {

std::exception_ptr fatalError;

}  // namespace

void ReportCurrentException() noexcept {
    try {
        // Needs an exception in flight: without one, this bare throw ends the program.
        throw;
    } catch (const FatalError&) {
        if (!fatalError) fatalError = std::current_exception();
    } catch (const std::exception& exception) {
        log::Error("{}", exception.what());
    } catch (...) {
        log::Error("unknown exception");
    }
}

void RethrowFatalError() {
    if (fatalError) std::rethrow_exception(std::exchange(fatalError, nullptr));
}

}  // namespace kb
