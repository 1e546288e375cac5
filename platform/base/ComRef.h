#pragma once
// One owned reference to a COM object: released when the holder goes.
#include <unknwn.h>

#include <utility>

namespace zl {

template <class T>
class ComRef {
 public:
  ComRef() = default;
  ComRef(const ComRef& o) : p_(o.p_) { if (p_) p_->AddRef(); }
  ComRef(ComRef&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
  ComRef& operator=(ComRef o) noexcept { std::swap(p_, o.p_); return *this; }
  ~ComRef() { Reset(); }

  T* Get() const { return p_; }
  T* operator->() const { return p_; }
  explicit operator bool() const { return p_ != nullptr; }
  // For the out parameter of a call that hands us a reference.
  T** Put() { Reset(); return &p_; }
  void** PutVoid() { return reinterpret_cast<void**>(Put()); }
  void Reset() { if (T* p = std::exchange(p_, nullptr)) p->Release(); }

  template <class U>
  ComRef<U> As(REFIID iid) const {
    ComRef<U> r;
    if (p_) p_->QueryInterface(iid, r.PutVoid());
    return r;
  }

 private:
  T* p_ = nullptr;
};

}  // namespace zl
