#pragma once
// The coroutine library under one name. The browser build's libc++ (13) has
// only <experimental/coroutine>, whose clang looks its traits up in
// std::experimental; the handle and awaitable types are lifted into std so the
// task code reads the same in both builds.
#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
// The compiler warns at every coroutine that the experimental traits will go;
// they are the only ones this library has.
#pragma clang diagnostic ignored "-Wdeprecated-experimental-coroutine"
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::noop_coroutine;
using std::experimental::noop_coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif
