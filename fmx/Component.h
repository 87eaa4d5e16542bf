// TComponent: names, ownership and loading state.
//
// An owner destroys what it owns, in reverse creation order, when it is
// destroyed. A component may also be deleted on its own: its destructor takes
// it out of its owner's list first, so the owner never destroys it again.
// Components() lists the owned components in creation order.
//
// Forms and frames also publish their handler methods and component fields by
// name, so that a stored layout read against them can bind `OnClick =
// btn1Click` and fill `btn1` with the component of that name.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <variant>
#include <vector>

#include "fmx/ClassDeclaration.h"
#include "fmx/Event.h"
#include "fmx/Object.h"

namespace fmx {

class TPropertyTable;

class TComponent : public TObject {
  FMX_CLASS(TComponent, void)
 public:
  // Its published properties (fmx/Properties.h).
  static const TPropertyTable& Properties();
  explicit TComponent(TComponent* owner = nullptr);
  ~TComponent() override;

  // `delete` on a component marks it as destroying before the first
  // (most derived) destructor runs, so that everything a derived destructor
  // sets off (a child leaving, a re-align, a repaint) already sees
  // IsDestroying(). A component that is not on the heap is marked when
  // ~TComponent starts.
  static void operator delete(TComponent* component, std::destroying_delete_t);
  // The usual pair, for the storage of a component whose constructor threw.
  static void* operator new(std::size_t size);
  static void operator delete(void* storage);

  // ---- identity
  const std::string& Name() const { return name_; }
  virtual void SetName(const std::string& name) { name_ = name; }
  long long Tag = 0;
  std::string TagString;

  // ---- ownership
  TComponent* Owner() const { return owner_; }
  const std::vector<TComponent*>& Components() const { return components_; }
  int ComponentCount() const { return static_cast<int>(components_.size()); }
  TComponent* FindComponent(const std::string& name) const;

  // ---- state
  bool IsLoading() const { return loading_ > 0; }
  bool IsDestroying() const { return destroying_; }
  // Nested loading: Loaded() runs when the outermost EndLoading is reached.
  void BeginLoading();
  void EndLoading();

  // ---- published handlers and fields (forms and frames)
  using TPublishedMethod = std::variant<TNotifyEvent, TMouseEvent, TMouseMoveEvent, TKeyEvent>;
  template <class C, class... Args>
  void PublishMethod(const std::string& name, void (C::*method)(Args...)) {
    Published().methods[name] = TEvent<Args...>(static_cast<C*>(this), method);
  }
  const TPublishedMethod* FindMethod(const std::string& name) const;

  // `field` receives the component named `name` once a stored layout has been
  // read, if it is of class T. Binding null clears the field (a read that
  // failed takes back what it bound).
  template <class T>
  void PublishField(const std::string& name, T*& field) {
    Published().fields[name] = [&field](TComponent* c) {
      if (!c) {
        field = nullptr;
        return true;
      }
      auto* typed = dynamic_cast<T*>(c);
      if (typed) field = typed;
      return typed != nullptr;
    };
  }
  // Returns false when a published field of that name exists but the
  // component's class does not fit it.
  bool BindField(const std::string& name, TComponent* component);

 protected:
  // Runs once after loading ends (the stored values are all set).
  virtual void Loaded() {}

 private:
  void InsertComponent(TComponent* c);
  void RemoveComponent(TComponent* c);

  // What a form or frame publishes; most components publish nothing.
  struct TPublished {
    std::map<std::string, TPublishedMethod> methods;
    std::map<std::string, std::function<bool(TComponent*)>> fields;
  };
  TPublished& Published() {
    if (!published_) published_ = std::make_unique<TPublished>();
    return *published_;
  }

  std::string name_;
  TComponent* owner_ = nullptr;
  std::vector<TComponent*> components_;
  int loading_ = 0;
  bool destroying_ = false;
  std::unique_ptr<TPublished> published_;
};

}  // namespace fmx
