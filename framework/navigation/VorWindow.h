#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "framework/types/VorProperty.h"

namespace Vorlund::Stick {

// What the navigator hands properties to, whatever the window's property type.
class VorWindowBase : public Engine::Component {
public:
    virtual void AcceptProperties(std::shared_ptr<VorProperty> properties) = 0;
};

// A window component that receives typed properties when it is opened.
template <typename T>
class VorWindow : public VorWindowBase {
public:
    const std::shared_ptr<T>& Properties() const { return properties; }
    void SetProperties(std::shared_ptr<T> value) {
        properties = std::move(value);
        OnPropertiesSet();
    }

    void AcceptProperties(std::shared_ptr<VorProperty> value) override {
        auto typed = std::dynamic_pointer_cast<T>(value);
        if (value && !typed) {
            Engine::Log::Warning("window '{}' cannot take these properties", Owner().name);
            return;
        }
        SetProperties(std::move(typed));
    }

protected:
    virtual void OnPropertiesSet() {}

    std::shared_ptr<T> properties;
};

}  // namespace Vorlund::Stick
