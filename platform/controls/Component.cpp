/*
 * Keeps the tree of owners and the mutual free notifications between components. Destruction goes
 * through BeginDestroy, which tells the notified components first, then frees the owned ones, then
 * tells the owner; only after that does the destructor leave the owner's list.
 */
#include "platform/controls/Component.h"

#include <algorithm>

#include <cstring>

namespace zl {

Component::Component(Component* owner) {
  if (owner) owner->InsertComponent(this);
}

Component::~Component() {
  BeginDestroy();
  if (owner_) owner_->RemoveComponent(this);
}

void Component::BeginDestroy() {
  if (destroying_) return;
  destroying_ = true;
  // Tell the others first: they let go of us while we are still whole.
  while (!freeNotifies_.empty()) {
    Component* c = freeNotifies_.back();
    // Taken off before the call, so the loop ends even if Notification changes the list.
    freeNotifies_.pop_back();
    c->RemoveFreeNotification(this);
    c->Notification(this, Operation::Remove);
  }
  while (!components_.empty()) {
    Component* c = components_.back();
    delete c;  // its destructor removes it from components_
    if (!components_.empty() && components_.back() == c) components_.pop_back();
  }
  if (owner_) owner_->Notification(this, Operation::Remove);
}

// Searches only directly owned components. The sizes are compared first because _strnicmp stops at
// the given length: without that, "Edit" would match "Edit1".
Component* Component::FindComponent(std::string_view name) const {
  for (Component* c : components_)
    if (c->Name.size() == name.size() && _strnicmp(c->Name.c_str(), name.data(), name.size()) == 0) return c;  // names are ASCII
  return nullptr;
}

void Component::FreeNotification(Component* c) {
  if (!c || c == this) return;
  if (std::find(freeNotifies_.begin(), freeNotifies_.end(), c) == freeNotifies_.end())
    freeNotifies_.push_back(c);
  // The link is made at both ends, so whichever component goes first can remove itself from the
  // other's list.
  if (std::find(c->freeNotifies_.begin(), c->freeNotifies_.end(), this) == c->freeNotifies_.end())
    c->freeNotifies_.push_back(this);
}

void Component::RemoveFreeNotification(Component* c) {
  freeNotifies_.erase(std::remove(freeNotifies_.begin(), freeNotifies_.end(), c), freeNotifies_.end());
  if (c) c->freeNotifies_.erase(std::remove(c->freeNotifies_.begin(), c->freeNotifies_.end(), this),
                                c->freeNotifies_.end());
}

void Component::InsertComponent(Component* c) {
  c->owner_ = this;
  components_.push_back(c);
}

void Component::RemoveComponent(Component* c) {
  components_.erase(std::remove(components_.begin(), components_.end(), c), components_.end());
  c->owner_ = nullptr;
}

}  // namespace zl
