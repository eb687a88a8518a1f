#pragma once
// Base of everything the scene owns, and the weak handle that outlives it.
#include <memory>
#include <string>

namespace engine {

class Object {
  public:
    Object() = default;
    explicit Object(std::string name) : name_(std::move(name)) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { *alive_ = false; }

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // False from the moment the scene removes the object at the end of a frame.
    bool IsAlive() const { return *alive_; }
    std::weak_ptr<const bool> AliveToken() const { return alive_; }

  protected:
    void MarkDead() { *alive_ = false; }

  private:
    std::string name_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// Weak handle: reads as null once its target has been destroyed, so nothing
// ever calls into a dead component through one.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : ptr_(target) {
        if (target) alive_ = static_cast<const Object*>(target)->AliveToken();
    }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

    T* Get() const {
        auto alive = alive_.lock();
        return (alive && *alive) ? ptr_ : nullptr;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() { *this = Ref(); }
    // Identity, even after the target died (for removing entries).
    const T* Raw() const { return ptr_; }
    bool operator==(const Ref& o) const { return ptr_ == o.ptr_; }
    bool operator==(const T* p) const { return Get() == p; }

  private:
    T* ptr_ = nullptr;
    std::weak_ptr<const bool> alive_;
};

}  // namespace engine
