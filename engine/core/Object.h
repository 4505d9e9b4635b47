#pragma once
#include <memory>

namespace Vorlund::Engine {

// Shared by an object and every Ref to it; cleared when the object is destroyed, so a
// Ref reads as null from that moment even though the memory is freed later.
struct Lifetime {
    bool alive = true;
};

class Object {
public:
    Object() : lifetime_(std::make_shared<Lifetime>()) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { lifetime_->alive = false; }

    bool IsAlive() const { return lifetime_->alive; }
    const std::shared_ptr<Lifetime>& GetLifetime() const { return lifetime_; }
    // Engine use: the object counts as destroyed from now on.
    void MarkDead() { lifetime_->alive = false; }

private:
    std::shared_ptr<Lifetime> lifetime_;
};

// A non-owning reference that turns null when its object is destroyed.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : ptr_(object), lifetime_(object ? object->GetLifetime() : nullptr) {}
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return lifetime_ && lifetime_->alive ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* ptr_ = nullptr;
    std::shared_ptr<Lifetime> lifetime_;
};

}  // namespace Vorlund::Engine
