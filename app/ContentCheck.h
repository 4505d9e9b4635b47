#pragma once
#include <ostream>

namespace Vorlund::App {

// Loads every template under the templates folder; prints each error. Returns 0 when all load.
int CheckContent(std::ostream& out);

}  // namespace Vorlund::App
