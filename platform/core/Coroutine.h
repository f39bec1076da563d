#pragma once
// The C++20 coroutine names in std. A standard library that still keeps them under
// <experimental/coroutine> (the WebAssembly toolchain's) has them brought into std; its
// compiler then warns that the experimental names are deprecated (the web build silences it).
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
