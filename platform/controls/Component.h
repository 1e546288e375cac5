#pragma once
// Components: an owner frees what it owns, and anyone may ask to be told before a
// component goes away (free notification), so nothing keeps a dangling reference.
#include <string>
#include <string_view>
#include <vector>

namespace zl {

enum class Operation { Insert, Remove };

class Component {
 public:
  explicit Component(Component* owner = nullptr);
  virtual ~Component();
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  std::string Name;
  int Tag = 0;

  Component* Owner() const { return owner_; }
  const std::vector<Component*>& Components() const { return components_; }
  Component* FindComponent(std::string_view name) const;

  // `c` is told (Notification with Operation::Remove) before this component is freed.
  void FreeNotification(Component* c);
  void RemoveFreeNotification(Component* c);
  virtual void Notification(Component* c, Operation op) {}

  bool Destroying() const { return destroying_; }
  bool Designing() const { return false; }  // there is no designer here

 protected:
  // Marks the component as going away, tells everyone who asked, and frees the owned
  // components (last created first). Derived destructors that still need their own
  // members during this call it first; it runs once.
  void BeginDestroy();

 private:
  void InsertComponent(Component* c);
  void RemoveComponent(Component* c);

  Component* owner_ = nullptr;
  std::vector<Component*> components_;
  std::vector<Component*> freeNotifies_;
  bool destroying_ = false;
};

}  // namespace zl
