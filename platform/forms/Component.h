// The roots of the toolkit's classes: objects, components that own other components, the
// event signatures and the exception type the toolkit throws.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

class TObject {
public:
    virtual ~TObject() = default;
};

using TNotifyEvent = std::function<void(TObject* Sender)>;
using TCloseQueryEvent = std::function<void(TObject* Sender, bool& CanClose)>;

// The toolkit's own errors (a layout that cannot be read, a missing resource).
class Exception : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct TLayoutValue;
class TLayoutReader;

// A named part of a program. The owner destroys the components it owns, last created first;
// a component destroyed earlier leaves its owner's list by itself.
class TComponent : public TObject {
public:
    explicit TComponent(TComponent* owner);
    ~TComponent() override;
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    TComponent* Owner() const { return owner_; }
    const std::vector<TComponent*>& Components() const { return components_; }

    // True while a layout description sets the properties; events are not fired then.
    bool Loading() const { return loading_; }

    // Sets one property from a layout description; false when the class has no such property.
    // A value of the wrong kind throws through the reader's conversions.
    virtual bool ReadProperty(const std::string& name, const TLayoutValue& value, TLayoutReader& reader);

    // The class name a layout names this kind by, for messages.
    virtual std::string ClassName() const { return "TComponent"; }

protected:
    // Destroys the owned components now, before the owner's own members go.
    void DestroyComponents();
    // Called once the layout has set every property.
    virtual void Loaded() {}

private:
    friend class TLayoutReader;
    std::string name_;
    TComponent* owner_ = nullptr;
    std::vector<TComponent*> components_;
    bool loading_ = false;
};
