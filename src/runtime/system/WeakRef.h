#pragma once
#include <memory>

#include "runtime/system/Object.h"

namespace rt {

// A non-owning reference to an Object that reads as null once the object has gone. Works for
// objects that are not owned by a shared_ptr too (it watches the object's alive token).
template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(T* object)  // NOLINT: implicit on purpose, like a pointer
        : object_(object),
          alive_(object ? static_cast<const Object*>(object)->aliveToken()
                        : std::weak_ptr<void>{}) {}

    T* get() const { return object_ && !alive_.expired() ? object_ : nullptr; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const T* other) const { return get() == other; }
    void reset() { *this = WeakRef(); }

    // A strong reference for the length of a call (null when not shared-owned or gone).
    std::shared_ptr<Object> hold() const {
        T* p = get();
        return p ? static_cast<Object*>(p)->strongRef() : nullptr;
    }

private:
    T* object_ = nullptr;
    std::weak_ptr<void> alive_;
};

}  // namespace rt
