// Writes keys into a key-value store one by one and acknowledges each on stdout once its call has
// returned, so that a test can kill it at any moment and check what was acknowledged.
#include "tests/engine/store/StoreTestSupport.h"
#include "tests/engine/store/StoreWriterProtocol.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    using namespace Vorlund::Engine;
    if (argc != 4) {
        std::fprintf(stderr, "usage: store_writer DB ROUND COUNT\n");
        return 2;
    }
    const int round = std::stoi(argv[2]);
    const int count = std::stoi(argv[3]);
    KeyValueStore store(argv[1]);
    for (int i = 0; i < count; ++i) {
        SetValue(store, StoreWriterProtocol::Key(round, i), StoreWriterProtocol::ValueFor(round, i));
        std::printf("ack %d\n", i);
        std::fflush(stdout);
    }
    return 0;
}
