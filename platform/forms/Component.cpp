// Ownership of components: the owner's list and the destruction of what it owns.
#include "platform/forms/Component.h"

#include <algorithm>

#include "platform/forms/Layout.h"

TComponent::TComponent(TComponent* owner) : owner_(owner)
{
    if (owner_) owner_->components_.push_back(this);
}

TComponent::~TComponent()
{
    DestroyComponents();
    if (owner_) std::erase(owner_->components_, this);
}

void TComponent::DestroyComponents()
{
    while (!components_.empty()) delete components_.back();   // its destructor leaves the list
}

bool TComponent::ReadProperty(const std::string&, const TLayoutValue&, TLayoutReader&)
{
    return false;
}
