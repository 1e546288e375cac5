#pragma once
// Answers the program's modal dialogs in a test: while one lives, showing a dialog
// modally runs `answer` on it instead of the dialog's message loop.
#include <functional>
#include <utility>

#include "dialogs/ModalShow.h"
#include "platform/controls/Form.h"

namespace zltest {

class ModalAnswer {
 public:
  explicit ModalAnswer(std::function<void(zl::Form&)> answer)
      : previous_(SetModalShow([this](zl::Form& f) {
          ++shown;
          if (answer_) answer_(f);
          return f.ModalResult;
        })),
        answer_(std::move(answer)) {}
  ~ModalAnswer() { SetModalShow(std::move(previous_)); }
  ModalAnswer(const ModalAnswer&) = delete;
  ModalAnswer& operator=(const ModalAnswer&) = delete;

  void Set(std::function<void(zl::Form&)> answer) { answer_ = std::move(answer); }
  int shown = 0;  // how many times a dialog was shown

 private:
  ModalShowFn previous_;
  std::function<void(zl::Form&)> answer_;
};

}  // namespace zltest
