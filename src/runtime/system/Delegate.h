#pragma once
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <stdexcept>
#include <typeinfo>

#include "runtime/system/Object.h"

namespace rt {

// A callable handle with the identity rule of the original runtime: the same method of the same
// object is one handle, so lists and listener tables can find and refuse duplicates.
//
// A delegate does not own its object. Calling it after the object has gone does nothing and
// returns false; while a call runs, the object is kept alive (when it is owned by a shared_ptr),
// so a handler may release its own object safely.
template <class... Args>
class Delegate {
public:
    Delegate() = default;

    // Binds a member function. The method may take a more derived argument type than the
    // delegate's (a listener taking KeyboardEvent& bound as an Event& delegate); the argument is
    // then checked at call time and a mismatch throws, as a type coercion error would.
    template <class O, class T, class R, class... MArgs>
    Delegate(O* object, R (T::*method)(MArgs...)) {
        static_assert(sizeof...(MArgs) == sizeof...(Args), "method arity must match the delegate");
        T* self = static_cast<T*>(object);
        bindObject(self);
        storeKey(method);
        invoke_ = std::make_shared<const Fn>([self, method](Args... args) {
            (self->*method)(castArg<MArgs>(std::forward<Args>(args))...);
        });
    }

    // A free callable. Its identity is the `key` given (two delegates with the same key and no
    // object are equal), or, when no key is given, the delegate copy itself.
    static Delegate fromFunction(std::function<void(Args...)> fn, const void* key = nullptr) {
        Delegate d;
        if (fn) d.invoke_ = std::make_shared<const Fn>(std::move(fn));
        d.free_ = true;
        if (!key) d.uniqueToken_ = std::make_shared<char>(0);
        d.freeKey_ = key ? key : static_cast<const void*>(d.uniqueToken_.get());
        return d;
    }

    explicit operator bool() const { return static_cast<bool>(invoke_); }

    // The object has gone (free functions never expire).
    bool expired() const { return !free_ && invoke_ && alive_.expired(); }

    // Calls the target; false when there is none any more.
    bool operator()(Args... args) const {
        if (!invoke_ || expired()) return false;
        std::shared_ptr<Object> hold = object_ ? object_->strongRef() : nullptr;
        // The target may replace the delegate that holds this one; sharing the callable keeps
        // it alive without copying it, so a call allocates nothing.
        auto fn = invoke_;
        (*fn)(std::forward<Args>(args)...);
        return true;
    }

    bool operator==(const Delegate& o) const {
        if (free_ || o.free_) return free_ && o.free_ && freeKey_ == o.freeKey_;
        // The alive token tells a dead object from a new one allocated at the same address.
        return object_ == o.object_ && keyType_ == o.keyType_ && key_ == o.key_ &&
               !alive_.owner_before(o.alive_) && !o.alive_.owner_before(alive_);
    }

    // The object a member delegate is bound to, for "does this belong to X" checks.
    const void* target() const { return free_ ? freeKey_ : static_cast<const void*>(object_); }

private:
    template <class M, class A>
    static M castArg(A&& a) {
        using Want = std::remove_reference_t<M>;
        using Have = std::remove_reference_t<A>;
        if constexpr (std::is_same_v<std::remove_cv_t<Want>, std::remove_cv_t<Have>> ||
                      !std::is_polymorphic_v<Have> || !std::is_reference_v<M>) {
            return static_cast<M>(std::forward<A>(a));
        } else {
            auto* p = dynamic_cast<Want*>(&a);
            if (!p)
                throw std::runtime_error(std::string("argument is not a ") + typeid(Want).name());
            return *p;
        }
    }

    template <class T>
    void bindObject(T* object) {
        if (!object) throw std::invalid_argument("delegate bound to a null object");
        object_ = static_cast<Object*>(object);
        alive_ = object_->aliveToken();
    }

    template <class M>
    void storeKey(M method) {
        static_assert(sizeof(M) <= sizeof(key_), "member pointer too large");
        key_.fill(0);
        std::memcpy(key_.data(), &method, sizeof(M));
        keyType_ = &typeid(M);
    }

    using Fn = std::function<void(Args...)>;
    std::shared_ptr<const Fn> invoke_;
    Object* object_ = nullptr;
    std::weak_ptr<void> alive_;
    std::array<unsigned char, 2 * sizeof(void*)> key_{};
    const std::type_info* keyType_ = nullptr;
    bool free_ = false;
    const void* freeKey_ = nullptr;
    std::shared_ptr<char> uniqueToken_;  // the identity of a keyless free delegate and its copies
};

}  // namespace rt
