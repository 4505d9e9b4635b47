#pragma once
#include <string_view>

namespace Vorlund::AppsFlyerNS {

// What the game needs of an install-attribution platform: it is started once and sent nothing else.
// The developer key is a secret: an implementation never logs or stores it whole.
class IAttributionService {
public:
    virtual ~IAttributionService() = default;
    virtual void SetDevKey(std::string_view devKey) = 0;
    virtual void SetAppId(std::string_view appId) = 0;
    // `callbackObject` names the scene object that receives the platform's callbacks.
    virtual void Start(std::string_view devKey, std::string_view callbackObject) = 0;
};

}  // namespace Vorlund::AppsFlyerNS
