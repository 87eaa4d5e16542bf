// TApplication: the program's application object.
#pragma once

#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "fmx/Component.h"

namespace fmx {

class TCustomForm;

class TApplication : public TComponent {
 public:
  TApplication();
  ~TApplication() override;

  // Starts the platform.
  void Initialize();

  // Registers a form class for creation when Run starts; the first one
  // becomes the main form. `ref` receives the form once it is created.
  template <class T>
  void CreateForm(T*& ref) {
    pending_.push_back([this, &ref] {
      ref = nullptr;
      T* form = new T(this);
      ref = form;
      return static_cast<TCustomForm*>(form);
    });
  }
  // Creates the registered forms now (Run does this first).
  void CreatePendingForms();

  // Creates the registered forms, shows the main form and runs the event
  // loop until the main form is closed. Returns the exit code.
  int Run();
  void Terminate();

  TCustomForm* MainForm() const { return mainForm_; }
  // Called by a form when it closes.
  void FormClosed(TCustomForm* form);

  // Shows an error that escaped a handler and lets the program run on.
  void HandleException(const std::exception& e);
  void HandleException();  // the current exception, whatever it is
  std::function<void(const std::string&)> OnException;  // replaces the display

  // The framework's built-in name for the product, shown in dialogs.
  std::string Title = "Velmora";

 private:
  std::vector<std::function<TCustomForm*()>> pending_;
  TCustomForm* mainForm_ = nullptr;
  bool running_ = false;
};

// The application object; exists for the whole program.
TApplication& Application();

// Runs `fn`, sending anything it throws to Application().HandleException.
template <class F>
void Guarded(F&& fn) {
  try {
    fn();
  } catch (...) {
    Application().HandleException();
  }
}

}  // namespace fmx
