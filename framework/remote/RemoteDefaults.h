#pragma once
#include <array>
#include <cstdint>
#include <string_view>

namespace Vorlund::Analytics {

enum class REMOTE_VALUE_KIND : int32_t { INTEGER = 0, FLOAT = 1 };

// A tuning value the remote-configuration service may override, with the value the game
// uses until then. The keys are an outside interface: the operator's config names them.
struct RemoteDefault {
    std::string_view Key;
    REMOTE_VALUE_KIND Kind;
    double Value;
};

inline constexpr RemoteDefault REMOTE_RETRY_COST{"retry_cost", REMOTE_VALUE_KIND::INTEGER, 40000};
inline constexpr RemoteDefault REMOTE_ITEM_BASE_PRICE{"item_base_price", REMOTE_VALUE_KIND::INTEGER, 80000};
inline constexpr RemoteDefault REMOTE_ITEM_PRICE_COEFFICIENT{"item_price_coefficient", REMOTE_VALUE_KIND::FLOAT, 1.2};
inline constexpr RemoteDefault REMOTE_MAP_BASE_PRICE{"map_base_price", REMOTE_VALUE_KIND::INTEGER, 40000};
inline constexpr RemoteDefault REMOTE_MAP_PRICE_COEFFICIENT{"map_price_coefficient", REMOTE_VALUE_KIND::FLOAT, 1.7};
inline constexpr RemoteDefault REMOTE_FAIL_NUM_TO_SHOW_INTER_ADS{"fail_num_to_show_inter_ads",
                                                                 REMOTE_VALUE_KIND::INTEGER, 3};
inline constexpr RemoteDefault REMOTE_INTERSTITIAL_RATE{"interstitial_rate", REMOTE_VALUE_KIND::INTEGER, 7};

// Every remote value, in the order the defaults are registered with the service.
inline constexpr std::array<RemoteDefault, 7> REMOTE_DEFAULTS{
    REMOTE_RETRY_COST,           REMOTE_ITEM_BASE_PRICE,           REMOTE_ITEM_PRICE_COEFFICIENT,
    REMOTE_MAP_BASE_PRICE,       REMOTE_MAP_PRICE_COEFFICIENT,     REMOTE_FAIL_NUM_TO_SHOW_INTER_ADS,
    REMOTE_INTERSTITIAL_RATE,
};

}  // namespace Vorlund::Analytics
