#pragma once
#include "engine/store/KeyValueStore.h"

#include <cstdint>
#include <string>

// What the store_writer tool writes, so that a test can tell each acknowledged value.
// Usage: store_writer DB ROUND COUNT. It writes Key(ROUND, i) = ValueFor(ROUND, i) for i = 0..COUNT-1
// and prints "ack i" (flushed) after each call has returned.
namespace Vorlund::Engine::StoreWriterProtocol {

inline std::string Key(int round, int index) { return "r" + std::to_string(round) + "k" + std::to_string(index); }

// Mixed types and sizes, so that writes fill pages unevenly and the WAL crosses checkpoint sizes.
inline KeyValueStore::Value ValueFor(int round, int index) {
    switch (index % 3) {
        case 0: return static_cast<std::int32_t>(static_cast<std::uint32_t>(index) * 2654435761u + round);
        case 1: return index * 0.25f - 100.0f;
        default: return "v" + std::to_string(index) + " \"ü\" " + std::string(index % 97, 'x');
    }
}

}  // namespace Vorlund::Engine::StoreWriterProtocol
