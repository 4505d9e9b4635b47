#pragma once
#include "levels/common/GunPortal.h"

namespace Vorlund::Brackwater {

// The portal out of this chapter, into C7.
class C2ToC7 final : public GunPortal {};

}  // namespace Vorlund::Brackwater
