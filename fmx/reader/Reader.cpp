/*
 * Builds components from a parsed layout tree, or applies a tree to an existing component. A
 * TReadSession walks the blocks recursively, sets properties through the class registry, and
 * records what it created, bound to fields and put into the loading state. Finish resolves the
 * queued references and ends the loading states; if the session throws, Abort undoes the work from
 * the same records. The context holds the current position, which has to be set before a step that
 * may call Fail. A thread-local mark connects the read inside an inline frame's constructor with
 * the outer read creating that frame.
 */
#include "fmx/reader/Reader.h"

#include <exception>
#include <new>
#include <type_traits>
#include <utility>

#include "fmx/FmxObject.h"
#include "fmx/Form.h"
#include "fmx/LayoutReader.h"
#include "fmx/LoadLimits.h"
#include "fmx/Object.h"
#include "fmx/Platform.h"
#include "fmx/reader/Parser.h"
#include "fmx/reader/Registry.h"

namespace fmx {

// ====================================================================== context

TReaderContext::TReaderContext(TComponent* methodRoot, TComponent* lookupRoot, std::string resource)
    : methodRoot_(methodRoot), lookupRoot_(lookupRoot), resource_(std::move(resource)) {}

void TReaderContext::Fail(const std::string& message) const {
  RaiseReadError(resource_, line_, column_, message);
}

// Compares without regard to case: "nil" and "NIL" match, "nile" fails on its length.
bool TReaderContext::IsNil(const std::string& name) {
  return name.size() == 3 && (name[0] == 'n' || name[0] == 'N') &&
         (name[1] == 'i' || name[1] == 'I') && (name[2] == 'l' || name[2] == 'L');
}

// Nil is applied at once. Any other name waits with its position, because the layout may mention a
// component before the block that creates it.
void TReaderContext::Reference(const TValue& value, std::function<void(TComponent*)> apply) {
  const std::string& name = value.AsIdent();
  if (IsNil(name)) {
    apply(nullptr);
    return;
  }
  references_.push_back({name, line_, column_, std::move(apply)});
}

void TReaderContext::ResolveReferences() {
  // Taken out first: a setter may add references of its own while applying.
  auto pending = std::move(references_);
  // A moved-from vector has no guaranteed content, so it is emptied explicitly before setters can
  // add to it.
  references_.clear();
  for (auto& ref : pending) {
    // Goes back to where the reference was written; otherwise a failure would be reported at the
    // last position the read reached.
    SetPosition(ref.Line, ref.Column);
    TComponent* target = lookupRoot_ ? lookupRoot_->FindComponent(ref.Name) : nullptr;
    if (!target) Fail("unresolved reference to '" + ref.Name + "'");
    ref.Apply(target);
  }
}

// ====================================================================== reading

namespace {

// The reader that creates an inline frame marks it here while the frame's
// constructor runs, so that the frame's own read leaves the frame itself in
// the loading state: the frame's Loaded (and with it its held-back resize)
// then comes right after its constructor has returned, not inside it.
struct TInlineCreation {
  TComponent* Owner = nullptr;
  // Taken before construction: with 4 components already owned, the new frame is expected at index
  // 4.
  std::size_t Index = 0;  // the frame's place in Owner's components
  // Set by the frame's own read when it leaves the frame loading; null means that no read has done
  // so yet.
  TComponent* Deferred = nullptr;
};
// Kept per thread, so layouts read on different threads do not see each other's marks.
thread_local TInlineCreation* tlsInline = nullptr;

class TReadSession {
 public:
  // The owner doubles as the lookup root, so references are searched among the components the
  // session creates into.
  TReadSession(TComponent* methodRoot, TComponent* fieldRoot, TComponent* owner,
               const std::string& resource)
      : ctx_(methodRoot, owner, resource), fieldRoot_(fieldRoot), owner_(owner) {}

  TReaderContext& Context() { return ctx_; }
  void SetOwner(TComponent* owner) {
    owner_ = owner;
    ctx_.SetLookupRoot(owner);
  }
  void CheckUniqueNames() { uniqueNames_ = true; }

  // Adds one record per call, even for a component already listed, so each BeginLoading gets its
  // own EndLoading.
  void StartLoading(TComponent& c, bool deferEnd = false) {
    c.BeginLoading();
    loading_.push_back({&c, deferEnd, false});
  }

  void Created(TComponent& c) { created_.push_back(&c); }

  // Also moves the position to the block; the Fail calls at the start of ReadNew rely on that.
  const TClassInfo& ClassOf(const TStoredObject& node) {
    ctx_.SetPosition(node.Line, node.Column);
    const TClassInfo* info = TClassRegistry::Instance().Find(node.ClassName);
    if (!info) ctx_.Fail("unknown class '" + node.ClassName + "'");
    return *info;
  }

  const TClassInfo& InfoOfExisting(TComponent& c, const TStoredObject& node) {
    const TClassInfo* info = TClassRegistry::Instance().InfoOf(c);
    if (!info) {
      ctx_.SetPosition(node.Line, node.Column);
      ctx_.Fail("class '" + c.ClassName() + "' is not registered");
    }
    return *info;
  }

  void ApplyProperties(TComponent& target, const TClassInfo& info, const TStoredObject& node) {
    // Properties are applied in the order written, and the first failure ends the read.
    for (const TStoredProperty& p : node.Properties) {
      ctx_.SetProperty(p.Name, p.Line, p.Column);
      // The local shared_ptr keeps the setter alive even if a registration during the call clears
      // the class's cache.
      const std::shared_ptr<const TPropertySetter> setter = info.FindProperty(p.Name);
      if (!setter) ctx_.Fail("unknown property '" + p.Name + "' of " + node.ClassName);
      Located(
          p.Line, p.Column, [&] { (*setter)(target, p.Value, ctx_); },
          [&](const char* what) { return p.Name + ": " + what; });
    }
  }

  // Reads the blocks inside `node`: new components are parented to
  // `parent`; inherited blocks look in `scope`.
  void ReadChildren(const TStoredObject& node, TFmxObject* parent, TComponent* scope) {
    for (const TStoredObject& child : node.Children) {
      switch (child.Kind) {
        case TStoredObject::TKind::Object:
          ReadNew(child, parent, false);
          break;
        case TStoredObject::TKind::Inline:
          ReadNew(child, parent, true);
          break;
        case TStoredObject::TKind::Inherited:
          ReadInherited(child, scope);
          break;
      }
    }
  }

  // Creates the component of an object or inline block with its subtree.
  TComponent& ReadNew(const TStoredObject& node, TFmxObject* parent, bool isInline) {
    const TClassInfo& info = ClassOf(node);
    if (!info.Create) ctx_.Fail("class '" + node.ClassName + "' cannot be created");
    // Checked for each new component, so a layout with very many blocks stops midway instead of
    // running to its end.
    if (LoadTimeExceeded()) ctx_.Fail(LoadTimeMessage());
    // Has to come before construction, since afterwards the lookup could find the new component
    // itself.
    if (uniqueNames_ && !node.Name.empty() && owner_ && owner_->FindComponent(node.Name))
      ctx_.Fail("a component named '" + node.Name + "' already exists");

    TComponent* c = nullptr;
    bool constructorRead = false;
    if (isInline) {
      TInlineCreation mark{owner_, owner_ ? owner_->Components().size() : 0, nullptr};
      // Inline frames can nest: the previous mark is kept and put back on both the normal and the
      // throwing path, because mark lives on this stack frame.
      TInlineCreation* outer = std::exchange(tlsInline, &mark);
      try {
        c = Construct(info, node);
      } catch (...) {
        tlsInline = outer;
        throw;
      }
      tlsInline = outer;
      // True only if a read inside the constructor deferred this very object. A frame that read no
      // layout has no loading state to end here.
      constructorRead = mark.Deferred == c;
    } else {
      c = Construct(info, node);
    }
    // Recorded before anything else can throw, so that Abort is able to delete it.
    Created(*c);
    if (!node.Name.empty()) c->SetName(node.Name);
    if (constructorRead) {
      // The frame's own layout is complete; it gets its Loaded now and is
      // in the loading state again while the host's entries are applied.
      c->EndLoading();
    }
    StartLoading(*c);
    BindField(node, *c);
    auto* fmx = dynamic_cast<TFmxObject*>(c);
    if (fmx && parent) {
      Located(
          node.Line, node.Column, [&] { fmx->SetParent(parent); },
          [](const char* what) { return std::string(what); });
    }
    ApplyProperties(*c, info, node);
    // Only an inline frame brings components that inherited blocks can refer to. Under a plain
    // object block the scope is null and such a block is an error.
    TComponent* scope = isInline ? c : nullptr;
    // A component outside the visual tree cannot be a parent, so its visual children go to the
    // enclosing parent.
    ReadChildren(node, fmx ? fmx : parent, scope);
    return *c;
  }

  // If the factory throws, nothing has been recorded yet and the error gets the block's position.
  TComponent* Construct(const TClassInfo& info, const TStoredObject& node) {
    TComponent* c = Located(
        node.Line, node.Column, [&] { return info.Create(owner_); },
        [&](const char* what) { return "creating " + node.ClassName + ": " + what; });
    if (!c) ctx_.Fail("class '" + node.ClassName + "' cannot be created");
    return c;
  }

  void ReadInherited(const TStoredObject& node, TComponent* scope) {
    ctx_.SetPosition(node.Line, node.Column);
    if (!scope) ctx_.Fail("inherited block '" + node.Name + "' outside an inline frame");
    TComponent* target = node.Name.empty() ? nullptr : scope->FindComponent(node.Name);
    if (!target)
      ctx_.Fail("no component '" + node.Name + "' in " +
                (scope->Name().empty() ? scope->ClassName() : scope->Name()));
    const TClassInfo& stored = ClassOf(node);
    // The written class may be an ancestor of the actual one. Properties are then looked up in the
    // actual class, so those of the derived class can be set too.
    if (!stored.IsInstance || !stored.IsInstance(*target))
      ctx_.Fail("'" + node.Name + "' is a " + target->ClassName() + ", not a " + node.ClassName);
    StartLoading(*target);
    ApplyProperties(*target, InfoOfExisting(*target, node), node);
    auto* fmx = dynamic_cast<TFmxObject*>(target);
    // A nested frame's own components are reached through it.
    TComponent* innerScope = dynamic_cast<TFrame*>(target) ? target : scope;
    // For a target outside the visual tree fmx is null, and new components below it get no parent.
    ReadChildren(node, fmx, innerScope);
  }

  void BindField(const TStoredObject& node, TComponent& c) {
    if (!fieldRoot_ || node.Name.empty()) return;
    if (!fieldRoot_->BindField(node.Name, &c)) {
      ctx_.SetPosition(node.Line, node.Column);
      ctx_.Fail("the field '" + node.Name + "' of " + fieldRoot_->ClassName() + " does not fit a " +
                node.ClassName);
    }
    // Noted only after the binding succeeded, so Abort clears just the fields this read filled.
    boundFields_.push_back(node.Name);
  }

  // Resolves references and ends the loading state of everything the read
  // touched, in creation order.
  TComponent* Finish() {
    // Comes first, while the components are still loading; if a name is unresolved, no loading
    // state has been ended yet.
    ctx_.ResolveReferences();
    std::exception_ptr first;
    for (TLoading& l : loading_) {
      if (l.Ended) continue;
      // Marked before the call, so a component whose EndLoading throws is not ended a second time
      // by Abort.
      l.Ended = true;
      TComponent* c = l.Component.Get();
      // The component may have been destroyed since it was recorded, for example by another one's
      // Loaded.
      if (!c) continue;
      if (l.DeferEnd) {
        tlsInline->Deferred = c;
        continue;
      }
      try {
        c->EndLoading();
      } catch (...) {
        // The remaining components still leave the loading state; only the first error is
        // reported.
        if (!first) first = std::current_exception();
      }
    }
    if (first) std::rethrow_exception(first);
    // A block is recorded before its children, so the first entry is the top object. ReadComponent
    // ignores this result.
    return created_.empty() ? nullptr : created_.front().Get();
  }

  // Takes back everything the read did: bound fields, created components,
  // the loading state of the rest.
  void Abort() noexcept {
    ctx_.DropReferences();
    // Fields are cleared before the deletions, so none is left pointing at a destroyed component.
    if (fieldRoot_)
      for (const std::string& name : boundFields_) fieldRoot_->BindField(name, nullptr);
    // Newest first. An object already destroyed along with another one yields null, and deleting
    // null does nothing.
    for (auto it = created_.rbegin(); it != created_.rend(); ++it) delete it->Get();
    created_.clear();
    // What is left existed before the read, such as the root and the targets of inherited blocks.
    for (TLoading& l : loading_) {
      if (l.Ended) continue;
      l.Ended = true;
      if (TComponent* c = l.Component.Get()) {
        try {
          c->EndLoading();
        } catch (...) {
          // The read's own error is the one to report.
        }
      }
    }
  }

 private:
  // Runs `fn`; whatever else it throws becomes a read error at (line,
  // column) with the text describe(what()) makes. Read errors already carry
  // their place and pass through, as does running out of memory.
  template <class F, class D>
  std::invoke_result_t<F&> Located(int line, int column, F&& fn, D&& describe) {
    try {
      return fn();
    } catch (const EReadErrorAt&) {
      throw;
    } catch (const std::bad_alloc&) {
      throw;
    } catch (const std::exception& e) {
      // The callback may have moved the position, so it is set again to the place the caller
      // named.
      ctx_.SetPosition(line, column);
      ctx_.Fail(describe(e.what()));
    }
  }

  struct TLoading {
    TWeak<TComponent> Component;
    bool DeferEnd = false;
    bool Ended = false;
  };

  TReaderContext ctx_;
  TComponent* fieldRoot_;
  TComponent* owner_;
  bool uniqueNames_ = false;
  std::vector<TWeak<TComponent>> created_;
  std::vector<TLoading> loading_;
  std::vector<std::string> boundFields_;
};

// Whether `root` is the frame whose constructor an inline block is running.
bool IsInlineFrameBeingCreated(const TComponent& root) {
  TInlineCreation* mark = tlsInline;
  // Deferred is checked so that only the first completed read of the frame is deferred. Components
  // the constructor adds to the same owner later have higher indexes and do not match.
  if (!mark || mark->Deferred || !mark->Owner || root.Owner() != mark->Owner) return false;
  const auto& list = mark->Owner->Components();
  return mark->Index < list.size() && list[mark->Index] == &root;
}

}  // namespace

void ReadComponent(TComponent& root, const TStoredObject& tree, const std::string& resource) {
  TLoadTimeScope time;
  // The root serves as method root, field root and owner at once.
  TReadSession session(&root, &root, &root, resource);
  session.CheckUniqueNames();
  try {
    if (tree.Kind == TStoredObject::TKind::Inline) {
      session.Context().SetPosition(tree.Line, tree.Column);
      session.Context().Fail("a layout cannot begin with an inline block");
    }
    // A name the root already has wins over the one in the layout.
    if (root.Name().empty() && !tree.Name.empty()) root.SetName(tree.Name);
    // Precedes the properties, so that they are applied while the root is loading.
    session.StartLoading(root, IsInlineFrameBeingCreated(root));
    session.ApplyProperties(root, session.InfoOfExisting(root, tree), tree);
    session.ReadChildren(tree, dynamic_cast<TFmxObject*>(&root), &root);
    session.Finish();
  } catch (...) {
    session.Abort();
    throw;
  }
}

namespace {

class TResourceLayoutReader : public ILayoutReader {
 public:
  void ReadResource(TComponent& root, const std::string& resourcePath) override {
    ReadComponentResource(root, resourcePath);
  }
};

}  // namespace

void InstallLayoutReader() {
  // Static, because SetLayoutReader is given a pointer that must outlive this call.
  static TResourceLayoutReader reader;
  SetLayoutReader(&reader);
}

void ReadComponentResource(TComponent& root, const std::string& resourcePath) {
  std::string_view text;
  try {
    text = platform::ReadResource(resourcePath);
  } catch (const EFmxError& e) {
    // There is no line to report yet, so the message carries the resource path alone.
    throw EReadError(resourcePath + ": " + e.what());
  }
  // Opened before ParseLayout runs, so that parsing falls within the scope as well.
  TLoadTimeScope time;
  ReadComponent(root, ParseLayout(text, resourcePath), resourcePath);
}

TComponent* CreateFromStored(const TStoredObject& tree, TComponent* owner, TFmxObject* parent,
                             TComponent* methodRoot, const std::string& resource) {
  // Without a field root no fields are bound, and since CheckUniqueNames is not called, repeated
  // names are accepted.
  TReadSession session(methodRoot, nullptr, owner, resource);
  try {
    if (tree.Kind == TStoredObject::TKind::Inherited) {
      session.Context().SetPosition(tree.Line, tree.Column);
      session.Context().Fail("a stored object cannot begin with an inherited block");
    }
    const TClassInfo& info = session.ClassOf(tree);
    if (!info.Create) session.Context().Fail("class '" + tree.ClassName + "' cannot be created");
    if (owner) {
      session.ReadNew(tree, parent, tree.Kind == TStoredObject::TKind::Inline);
    } else {
      // Without an owner the top object owns the rest, so that destroying it
      // takes the whole tree along.
      TComponent* top = info.Create(nullptr);
      if (!top) session.Context().Fail("class '" + tree.ClassName + "' cannot be created");
      session.Created(*top);
      if (!tree.Name.empty()) top->SetName(tree.Name);
      // From here on children are created with top as owner, and references are looked up in it.
      session.SetOwner(top);
      session.StartLoading(*top);
      auto* fmx = dynamic_cast<TFmxObject*>(top);
      if (fmx && parent) fmx->SetParent(parent);
      session.ApplyProperties(*top, info, tree);
      session.ReadChildren(tree, fmx ? fmx : parent,
                           tree.Kind == TStoredObject::TKind::Inline ? top : nullptr);
    }
    return session.Finish();
  } catch (...) {
    session.Abort();
    throw;
  }
}

}  // namespace fmx
