#pragma once
#include "engine/core/Component.h"

namespace Vorlund::Brackwater {

// The intro's cover over the simple map: a tap anywhere starts the first chapter.
class MapCoverPanel final : public Engine::Component {
public:
    void GoToFirstCase();

    void Bind(Engine::Binder& b) override;
};

}  // namespace Vorlund::Brackwater
