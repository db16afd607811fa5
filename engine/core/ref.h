#pragma once
// Ref<T>: a handle to an entity or component that reads as null once its target has been
// removed. Hold one wherever the target can die before you (a bug found by the tongue, a
// boss's minion); never keep a raw pointer to such a thing across frames.

#include <cstddef>
#include <memory>
#include <type_traits>

namespace engine {

[[noreturn]] void FailNullRef();

// Base of everything a Ref can point at: owns the life token that Refs watch.
class Tracked {
  public:
    Tracked() : alive_(std::make_shared<bool>(true)) {}
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() { *alive_ = false; }

    std::shared_ptr<const bool> LifeToken() const { return alive_; }

  private:
    friend class Entity;
    friend class Scene;
    // Called as removal begins, so Refs read null before any destructor runs.
    void Expire() { *alive_ = false; }

    std::shared_ptr<bool> alive_;
};

template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : alive_(target ? target->LifeToken() : nullptr), target_(target) {}
    Ref(T& target) : Ref(&target) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}

    // The target, or null once it has been removed (or if none was set).
    T* get() const { return alive_ && *alive_ ? target_ : nullptr; }
    // Dereferencing a null Ref stops the program with a message instead of undefined behaviour.
    T* operator->() const { return Checked(); }
    T& operator*() const { return *Checked(); }
    explicit operator bool() const { return get() != nullptr; }

    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    void reset() { *this = Ref(); }

  private:
    T* Checked() const {
        T* p = get();
        if (!p) FailNullRef();
        return p;
    }

    std::shared_ptr<const bool> alive_;
    T* target_ = nullptr;
};

}  // namespace engine
