#pragma once
// Objects whose contents can be copied from another object of their kind (Assign).
#include <stdexcept>

namespace zl {

// An assignment between kinds that do not convert into each other.
class ConvertError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

class Persistent {
 public:
  virtual ~Persistent() = default;
  // Copies `source` into this object. A derived class copies the kinds it knows and
  // hands the rest to this one, which asks the source to assign itself to us; what
  // neither side knows (nullptr included) is refused with ConvertError.
  virtual void Assign(const Persistent* source);

 protected:
  Persistent() = default;
  Persistent(const Persistent&) = default;
  Persistent& operator=(const Persistent&) = default;
  virtual void AssignTo(Persistent* dest) const;
};

}  // namespace zl
