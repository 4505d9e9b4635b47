#pragma once
// libc++ 13 (the web build's) has coroutines only under <experimental/coroutine>; the
// names the engine uses are brought to where the standard puts them.
#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif
