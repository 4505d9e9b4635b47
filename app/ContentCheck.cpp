/*
 * Builds each template in the library and checks its animations, then checks the story against the
 * same list of names. Problems go to the stream as they are found, followed by a summary line, and
 * the result is 0 only when neither pass found one.
 */
#include "app/ContentCheck.h"

#include "app/StoryCheck.h"

#include "engine/anim/AnimationCheck.h"
#include "engine/content/Binder.h"
#include "engine/content/Template.h"
#include "engine/content/TemplateLibrary.h"
#include "engine/core/SceneObject.h"

namespace Vorlund::App {

int CheckContent(std::ostream& out) {
    int failures = 0;
    auto names = Engine::TemplateLibrary::AllNames();
    for (const auto& name : names) {
        // The try sits inside the loop so that a template that throws TemplateError is reported
        // and the next ones are still checked.
        try {
            const auto parsed = Engine::TemplateLibrary::Parse(name);
            const auto built = parsed->Build();
            const auto problems = Engine::AnimationCheck::Problems(*built);
            for (const auto& problem : problems) out << parsed->File() << ": " << problem << "\n";
            // A template counts once, however many problems it printed.
            if (!problems.empty()) ++failures;
        } catch (const Engine::TemplateError& e) {
            out << e.what() << "\n";
            ++failures;
        }
    }
    const auto story = StoryCheck::Problems(names);
    for (const auto& problem : story) out << problem << "\n";
    out << names.size() << " templates checked, " << failures << " with errors, " << story.size()
        << " problems in the story\n";
    // Story problems join the total only after the summary has shown the two counts apart: 2 bad
    // templates and 3 story problems print as 2 and 3, then make 5 and return 1.
    failures += static_cast<int>(story.size());
    return failures == 0 ? 0 : 1;
}

}  // namespace Vorlund::App
