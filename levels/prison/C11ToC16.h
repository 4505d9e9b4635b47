#pragma once
#include "levels/common/GunPortal.h"

namespace Vorlund::Brackwater {

// The portal out of this chapter, into C16.
class C11ToC16 final : public GunPortal {};

}  // namespace Vorlund::Brackwater
