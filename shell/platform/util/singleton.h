// Shared shell services are reference-counted singletons: every use takes a
// reference, the first one creates the object, and the object is deleted when
// the last reference is given back. A unit that uses a service keeps a
// `CSharedRef` for as long as it needs it (a static holder keeps its reference
// until program exit), so in a running module the objects live for the whole run.
// Main thread only.
#pragma once

template <typename T>
class CSharedInstance {
public:
    // One more reference; creates the object when none exists.
    static T* Acquire() {
        if (instance_ == nullptr) instance_ = new T();
        ++count_;
        return instance_;
    }
    // One reference less; deletes the object when none is left.
    static void Release() {
        if (count_ <= 0) return;
        if (--count_ == 0) {
            T* p = instance_;
            instance_ = nullptr;
            delete p;
        }
    }
    // The object while one exists, without taking a reference.
    static T* Existing() { return instance_; }
    static int References() { return count_; }

private:
    static inline T* instance_ = nullptr;
    static inline int count_ = 0;
};

// A holder of one reference, taken at the first use through the holder and
// given back when the holder goes away.
template <typename T>
class CSharedRef {
public:
    CSharedRef() = default;
    ~CSharedRef() {
        if (held_ != nullptr) CSharedInstance<T>::Release();
    }
    CSharedRef(const CSharedRef&) = delete;
    CSharedRef& operator=(const CSharedRef&) = delete;

    T* get() {
        if (held_ == nullptr) held_ = CSharedInstance<T>::Acquire();
        return held_;
    }
    T* operator->() { return get(); }
    T& operator*() { return *get(); }

private:
    T* held_ = nullptr;
};
