#pragma once

// The browser's standard library still keeps coroutines under std::experimental.
#if __has_include(<coroutine>)
#include <coroutine>
namespace kb {
namespace coro = std;
}
#else
#include <experimental/coroutine>
namespace kb {
namespace coro = std::experimental;
}
#endif
