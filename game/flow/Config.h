#pragma once
#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "framework/types/ItemKey.h"
#include "framework/remote/IRemoteValues.h"
#include "services/analytics/GameAnalytics.h"
#include "framework/remote/RemoteDefaults.h"
#include "framework/types/CaseData.h"

namespace Vorlund::Engine {
class Component;
}

namespace Vorlund::Brackwater {

// The game's fixed names, numbers, texts and tables, the case graph, and read access to
// the values the remote configuration may override. Main thread only, except
// AnalyticsAppIsReady.
class Config {
public:
    Config() = delete;

    // --- Names -------------------------------------------------------------------------
    // Separator inside item keys and the fail-info text; item keys are stored, so it must
    // stay the one MakeItemKey uses.
    static constexpr char DEVIDER = ITEM_KEY_DEVIDER;
    static inline const std::string CASE_DEVIDER = ".";
    static inline const std::string HOME_CASE = "Home";
    // The permanent objects of the game: the root controller, the bar and panels over every window.
    static inline const std::string GAME_SCENE = "GameScene";
    static inline const std::string SLOT_CASE = "Slot";
    static inline const std::string MAP_CASE = "Map";
    static inline const std::string INTRO_GAME_CASE = "IntroGame";
    static inline const std::string INTRO_PRISON_CASE = "IntroPrison";
    static inline const std::string INTRO_GAME_CASE_TEMP = "Q5";
    static inline const std::string ARCHIVEMENT_CASE = "Archivement";
    static inline const std::string RAP_SHEET_CASE = "RapSheet";
    static inline const std::string FIRST_GAME_CASE = "C0";
    static inline const std::string FIRST_CHAPTER = "C0";
    static inline const std::string SIMPLE_MAP_CODE = "C0";
    static inline const std::string RUNNING_CASE = "ForestRunning";
    static inline const std::string FLOATING_CASE = "Floating";
    static inline const std::string LUCKY_LIFT_HASH_KEY = "0.2.0.0.1.2_3";
    static inline const std::string NOVEL_HASH_KEY = "0.2.0.0.3_1";

    // --- Game numbers ------------------------------------------------------------------
    static constexpr int32_t SLOT_SPINS_LIMIT = 50;
    static constexpr int32_t BEGIN_SPINS = 50;
    static constexpr int32_t SLOT_PINS_GENERATE = 5;
    static constexpr int32_t SLOT_SPINS_PERIOD = 60;  // minutes
    static constexpr int32_t WATCH_SPIN_REWARD = 5;
    static constexpr int32_t FAIL_SHOW_AD = 3;
    static constexpr int32_t FAIL_PIG_LIMIT = 10;
    static constexpr int32_t WAIT_TO_SHOW_SELECTION_GUIDE = 5;  // seconds
    static constexpr int32_t UNIQUE_FAIL_MINIMUM = 22;
    static constexpr int32_t CHEST_MONEY_REWARD = 80000;
    static constexpr int32_t RESTART_PRICE = 0;
    static constexpr int32_t WATCH_VIDEO_REWARD = 0;
    static constexpr float MONEY_SIMULATION_TIME = 0.6f;
    static constexpr float SPIN_SIMULATION_TIME = 1.8f;
    static constexpr float SPIN_PROGRESS_TIME = 0.3f;
    static constexpr float DEFAULT_ASPECT_RATIO = 16.0f / 9.0f;

    // --- Settings with their values at start ---------------------------------------------
    // Set once from the screen by the root controller.
    static inline float LOCAL_SCALE = 1.0f;
    static inline int32_t BEGIN_MONEY = 5;
    static inline int32_t SUCCESS_VIDEO_REWARD_MULTIPLY = 3;
    static inline int32_t NUMBER_CASE_TO_SHOW_MAP = 0;
    static inline int32_t ACTION_QUIZ_REWARD_HEARTS = 3;
    // Target of a SLOT_FORWARD request.
    static inline std::string previousCase;
    // The root controller; a weak reference, so it reads as null once the scene is gone.
    static inline Engine::Ref<Engine::Component> routineRunner;
    // Written by the analytics start-up on a worker thread, read on the main thread.
    static inline std::atomic<bool>& AnalyticsAppIsReady = Analytics::GameAnalytics::ReadyFlag();

    // --- Developer switches (the values the game is built with) ---------------------------
    static inline bool IS_DEBUG = false;
    static inline bool FIRST_SELECT = false;
    static inline bool IS_AUTO_PURCHASED = false;
    static inline bool IS_AUTO_MAP = false;
    static inline bool IS_RESET_DATA = false;
    static inline bool IS_FINISH_TUTORIAL = false;
    static inline bool IS_ALWAYS_ITEM_REWARD = false;
    static inline bool IS_COIN_PANEL_OFF = false;
    static inline bool IS_ALWAYS_RETRY = false;
    static inline bool IS_ALWAYS_QUIZ_WIN = false;
    static inline bool IS_TURN_OFF_FAIL_SUCCESS_INTERSTITIAL = true;
    static inline bool REMOVE_ITEM_PRICE = true;

    // --- Tables --------------------------------------------------------------------------
    using TextTable = std::map<std::string, std::string, std::less<>>;
    using CountTable = std::map<std::string, int32_t, std::less<>>;

    // Money for passing a case; other cases earn DEFAULT_SUCCESS_REWARD.
    static const CountTable SUCCESS_REWARD;
    static constexpr int32_t DEFAULT_SUCCESS_REWARD = 10000;
    // Computed target -> the case opened instead: the jumps between chapters.
    static const TextTable RETARGET_CASES;

    // Built by InitSlot.
    static inline CountTable SLOT_MONEY_PARAMS;
    static inline CountTable SLOT_PIN_PARAMS;
    static inline CountTable SLOT_CHEST_PARAMS;
    static constexpr std::array<float, 8> SLOT_ENGINE_CONFIG{0.01f, 0.01f, 0.03f, 0.1f, 0.3f, 0.05f, 0.2f, 0.3f};
    static constexpr std::array<int32_t, 5> SLOT_DEFINED_RESULT{2, 2, 2, 0, 0};

    // --- Texts ---------------------------------------------------------------------------
    static inline const std::array<std::string, 4> INTRO_CHARACTER_STRING{
        "Hi there!\nCall me Lupin 19th, cause I'm a fan of Arsène Lupin.",
        "I can do something that he used like to do \n... but I don't steal anything. \nMy favorite is jail breaking.",
        "Yay, you hear it right.\nPrison can keep my body\n... but not my imagination.",
        "So have fun and just play!",
    };
    static inline const std::array<std::string, 3> INTRO_PRISON_STRING{
        "This time I was arrested on an isolated,\n uninhabited island.",
        "Only sharks know where the island is.",
        "Go and see what might be there, inside!",
    };

    // Fail captions travel inside the fail-info text, so none may contain DEVIDER.
    static inline const std::string CASE1_CAPTION = "Act faster than your thoughts!";
    static inline const std::string CASE3_CAPTION = "No, no... I've already taken a bath ... weeks ago.";
    static inline const std::string CASE4_CAPTION = "It's not empty as the outside label says?!";
    static inline const std::string CASE5_CAPTION = "I made a rod for my own back, didn't I?";
    static inline const std::string CASE8_UP_CAPTION = "Forget about the cabin up there.";
    static inline const std::string CASE8_DOWN_CAPTION = "I didn't blow it hard enough.";
    static inline const std::string CASE10_CAPTION =
        "The cops looked at me like the first time they saw a human using elevator.";
    static inline const std::string CASE12_CAPTION = "It's easy for stickman to disguse with just ... a hat!";
    static inline const std::string CASE13_CAPTION = "Why it didn't work with my hat?";
    static inline const std::string CASE15_CAPTION = "I'll practise harder in jail.";
    static inline const std::string CASE17_CAPTION = "I wished I checked what were inside.";
    static inline const std::string CASE18_CAPTION = "Is it a fake? It's \"Made in C...\" thing?";
    static inline const std::string CASE21_CAPTION = "I warned you!!! What `wisely` means?";
    static inline const std::string CASE24_CAPTION = "Is diving suit a trap?";
    static inline const std::string CASE25_SHARK_CAPTION = "Forgot about the sharks, aahhhh!";
    static inline const std::string CASE26_CAPTION = "The shark is hunting me. Help!";
    static inline const std::string CASE27_CAPTION =
        "Shark: I found this mask in trash that human throwed into the sea.";
    static inline const std::string CASE29_CAPTION =
        "Ghost Lupin: They think I said the God's words but they need God's soul in their temple. That's why "
        "I'm here.";
    static inline const std::string CASE30_CAPTION = "Ghost Lupin: How did I know this word insults them?";
    static inline const std::string CASE32_CAPTION = "Wait! Can I try another way?";
    static inline const std::string CASE33_CAPTION = "What?! Is it a bit rude to her?";
    static inline const std::string CASE34_CAPTION = "The field is very dry, our farmers can not wait for you";
    static inline const std::string CASE35_CAPTION =
        "... but teleport to a game like this seems a little bit too far.";
    static inline const std::string CAPTION_C42 = "How do I feel at the end of the life?";
    static inline const std::string CAPTION_C49 = "Big snake sometimes is dangerous than human";
    static inline const std::string CAPTION_C50 = "I have no choice to escape";
    static inline const std::string CAPTION_C52 = "I don't think that you can make this kind of trap";
    static inline const std::string CAPTION_POLICE_QUIZ = "I should react faster";
    static inline const std::string CAPTION_Q3 = "I should react faster";
    static inline const std::string CAPTION_Q4 = "This sea is very dangerous";
    static inline const std::string CAPTION_Q6 = "I thought it was easy ";

    static inline const std::string OUT_SLECTION_ALL = "Your money is not enough. View Ad to get some!";
    static inline const std::string OUT_SELECTION_MONEY_ONLY =
        "Your money is not enough. Go to Slot machine to get more!";
    static inline const std::string OUT_SLOT_SPIN = "You're out of spins.";
    static inline const std::string CAPTION_RETRY_OUT_MONEY = "You can go home to earn lives for starting again";

    // --- Remote values -------------------------------------------------------------------
    static constexpr std::string_view KEY_INTERSTITIAL_RATE = Analytics::REMOTE_INTERSTITIAL_RATE.Key;
    static constexpr std::string_view KEY_RETRY_COST = Analytics::REMOTE_RETRY_COST.Key;
    static constexpr std::string_view KEY_ITEM_BASE_PRICE = Analytics::REMOTE_ITEM_BASE_PRICE.Key;
    static constexpr std::string_view KEY_ITEM_PRICE_COEFFICIENT = Analytics::REMOTE_ITEM_PRICE_COEFFICIENT.Key;
    static constexpr std::string_view KEY_MAP_BASE_PRICE = Analytics::REMOTE_MAP_BASE_PRICE.Key;
    static constexpr std::string_view KEY_MAP_PRICE_COEFFICIENT = Analytics::REMOTE_MAP_PRICE_COEFFICIENT.Key;
    static constexpr std::string_view KEY_FAIL_NUM_TO_SHOW_INTER_ADS =
        Analytics::REMOTE_FAIL_NUM_TO_SHOW_INTER_ADS.Key;

    static constexpr int32_t DEFAULT_INTERSTITIAL_RATE =
        static_cast<int32_t>(Analytics::REMOTE_INTERSTITIAL_RATE.Value);
    static constexpr int32_t DEFAULT_RETRY_COST = static_cast<int32_t>(Analytics::REMOTE_RETRY_COST.Value);
    static constexpr int32_t DEFAULT_ITEM_BASE_PRICE = static_cast<int32_t>(Analytics::REMOTE_ITEM_BASE_PRICE.Value);
    static constexpr float DEFAULT_ITEM_PRICE_COEFFICIENT =
        static_cast<float>(Analytics::REMOTE_ITEM_PRICE_COEFFICIENT.Value);
    static constexpr int32_t DEFAULT_MAP_BASE_PRICE = static_cast<int32_t>(Analytics::REMOTE_MAP_BASE_PRICE.Value);
    static constexpr float DEFAULT_MAP_PRICE_COEFFICIENT =
        static_cast<float>(Analytics::REMOTE_MAP_PRICE_COEFFICIENT.Value);
    static constexpr int32_t DEFAULT_FAIL_NUM_TO_SHOW_INTER_ADS =
        static_cast<int32_t>(Analytics::REMOTE_FAIL_NUM_TO_SHOW_INTER_ADS.Value);

    // Where the remote properties read once analytics is ready; not owned. Null (the
    // default) reads the analytics wrapper's remote configuration.
    static void SetRemoteValues(Analytics::IRemoteValues* remote);

    // The default until AnalyticsAppIsReady, then the service's value for the key. A value
    // the service lacks, or one that does not fit the property's type, gives the default.
    static int32_t InterstitialRate();
    static int32_t RetryCost();
    static int32_t ItemBasePrice();
    static float ItemPriceCoefficient();
    static int32_t MapBasePrice();
    static float MapPriceCoefficient();
    static int32_t FailNumToShowInterAds();

    // --- Operations ----------------------------------------------------------------------
    // InitSlot, then keeps the root controller as routineRunner.
    static void Init(Engine::Component* controller);
    // Builds the three slot reward tables anew.
    static void InitSlot();

    // The case a switch request leads to, before retargeting.
    static std::string GetTargetCase(const Stick::CaseData& request);
    // The window opened for a computed target: its RETARGET_CASES entry, else the target.
    static std::string RetargetCase(std::string_view target);
    static int32_t GetSuccessReward(std::string_view caseId);
    static const std::string& GetSlotCase() { return SLOT_CASE; }
    static std::string getCaseName(std::optional<std::string_view> caseId);
    // Every fail caption under its field name ("CASE35_CAPTION"), as content names it.
    using CaptionTable = std::map<std::string_view, const std::string*, std::less<>>;
    static const CaptionTable& FailCaptions();
    // A fail caption by its field name; null when there is none.
    static const std::string* FindCaption(std::string_view name);
};

}  // namespace Vorlund::Brackwater
