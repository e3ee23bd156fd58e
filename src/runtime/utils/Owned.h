#pragma once
#include <memory>

namespace rt {

// Frees a C library's object with that library's own function (cairo_destroy,
// g_object_unref, ...); a null pointer is left alone.
template <auto Free>
struct FreeWith {
    template <class T>
    void operator()(T* p) const {
        if (p) Free(p);
    }
};

// Sole ownership of a C library's object, so that no early return or exception leaks it.
template <class T, auto Free>
using Owned = std::unique_ptr<T, FreeWith<Free>>;

}  // namespace rt
