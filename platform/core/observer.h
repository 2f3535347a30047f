#pragma once
// Observer references: a Ref<T> points at a node or behaviour and becomes null when that object
// goes away, so class-wide references and wired fields can never dangle. No reference counting:
// the target keeps a list of the refs that watch it and clears them when it is destroyed.

#include <vector>

namespace rt {

class RefBase;

/// Base of every object a Ref can point at. Clears all watching refs in its destructor, or
/// earlier through releaseObservers() when the runtime removes the object from play.
class Observable {
  public:
    Observable() = default;
    Observable(const Observable&) {}  // a copy is a new object: nobody watches it yet
    Observable& operator=(const Observable&) { return *this; }
    virtual ~Observable() { releaseObservers(); }

    void releaseObservers();

  private:
    friend class RefBase;
    std::vector<RefBase*> observers_;
};

class RefBase {
  public:
    RefBase() = default;
    RefBase(const RefBase& o) { attach(o.target_); }
    RefBase& operator=(const RefBase& o) {
        if (this != &o) attach(o.target_);
        return *this;
    }
    ~RefBase() { attach(nullptr); }

  protected:
    void attach(Observable* t) {
        if (t == target_) return;
        if (target_) std::erase(target_->observers_, this);
        target_ = t;
        if (target_) target_->observers_.push_back(this);
    }
    Observable* target_ = nullptr;

  private:
    friend class Observable;
};

inline void Observable::releaseObservers() {
    auto list = std::move(observers_);
    observers_.clear();
    for (RefBase* r : list) r->target_ = nullptr;
}

/// A reference to a T that reads null once the T is destroyed.
template <class T>
class Ref : public RefBase {
  public:
    Ref() = default;
    Ref(T* t) { attach(t); }  // NOLINT: implicit on purpose, `ref = node;` reads naturally
    Ref& operator=(T* t) {
        attach(t);
        return *this;
    }
    T* get() const { return static_cast<T*>(target_); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return target_ != nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }
};

}  // namespace rt
