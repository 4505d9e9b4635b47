#include "app/ContentCheck.h"

#include "engine/content/Binder.h"
#include "engine/content/TemplateLibrary.h"

namespace Vorlund::App {

int CheckContent(std::ostream& out) {
    int failures = 0;
    auto names = Engine::TemplateLibrary::AllNames();
    for (const auto& name : names) {
        try {
            Engine::TemplateLibrary::Parse(name);
        } catch (const Engine::TemplateError& e) {
            out << e.what() << "\n";
            ++failures;
        }
    }
    out << names.size() << " templates checked, " << failures << " with errors\n";
    return failures == 0 ? 0 : 1;
}

}  // namespace Vorlund::App
