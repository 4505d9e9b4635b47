/*
 * Gives the store tests short names for the log and folder helpers, and one call that writes a
 * value of whichever type it holds.
 */
#pragma once
#include "engine/store/KeyValueStore.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <variant>
#include <vector>

namespace Vorlund::Engine {

using Testing::LogCapture;
using Testing::TempFolder;

// Stores a value through the setter of its type.
inline void SetValue(KeyValueStore& store, std::string_view key, const KeyValueStore::Value& value) {
    // std::visit picks the overload from the type held at run time; a new alternative that fits
    // none of them fails to compile.
    struct Setter {
        KeyValueStore& store;
        std::string_view key;
        void operator()(std::int32_t v) const { store.SetInt(key, v); }
        void operator()(float v) const { store.SetFloat(key, v); }
        void operator()(const std::string& v) const { store.SetString(key, v); }
    };
    std::visit(Setter{store, key}, value);
}

}  // namespace Vorlund::Engine
