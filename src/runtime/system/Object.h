#pragma once
#include <memory>

namespace rt {

// Root of every runtime and game object that can own listeners or be named in a delegate.
//
// Objects are held by std::shared_ptr (made with rt::make or std::make_shared). An object may
// also live on the stack or be under construction; delegates then still reach it, they only
// cannot keep it alive for the length of a call. `alive_` is what delegates watch to skip an
// object that has gone.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    // Token that expires when this object is destroyed.
    std::weak_ptr<void> aliveToken() const { return alive_; }

    // A strong reference to this object, or null when it is not owned by a shared_ptr
    // (on the stack, or still inside its constructor).
    std::shared_ptr<Object> strongRef() { return weak_from_this().lock(); }

private:
    std::shared_ptr<char> alive_ = std::make_shared<char>(0);
};

// A typed strong reference to `self`; null when `self` is not (yet) owned by a shared_ptr.
template <class T>
std::shared_ptr<T> sharedFrom(T* self) {
    auto base = static_cast<Object*>(self)->strongRef();
    return std::static_pointer_cast<T>(base);
}

template <class T, class... Args>
std::shared_ptr<T> make(Args&&... args) {
    return std::make_shared<T>(std::forward<Args>(args)...);
}

}  // namespace rt
