#pragma once
#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

namespace Vorlund::Brackwater {

// Every fail and ending of the story as the shipped templates hold them, each placed in the
// map chapter whose case leads to it first, for the rap sheet and the map's pips. Reading it
// builds every case window once (tens of milliseconds), so the game reads it a few cases at a
// time at the idle moments of its frames, and keeps it.
class OutcomeCatalogue {
public:
    static constexpr int NO_CHAPTER = -1;

    struct Chapter {
        std::string caseIndex;  // the chapter's case, as the map opens it
        std::string caseName;
    };
    struct Fail {
        std::string caseId;  // the case window that shows it, as the profile records it
        std::string failCode;
        std::string captionField;  // a Config caption field, "" for none
        int chapter = NO_CHAPTER;  // index into chapters
    };
    struct Ending {
        std::string caseId;
        int chapter = NO_CHAPTER;
    };
    struct Count {
        int found = 0;
        int total = 0;
    };

    std::vector<Chapter> chapters;  // in the map's order
    std::vector<Fail> fails;        // by chapter
    std::vector<Ending> endings;

    // The shipped story: what is not read yet is read now; the same catalogue after that.
    static const OutcomeCatalogue& Shipped();
    // Reads on in the shipped story for about `budget`, a case at least; true once all is read.
    static bool ReadAhead(std::chrono::microseconds budget);
    // Reads the named templates: the case windows among them and the map. One that does not
    // build is passed over (the content check reports it).
    static OutcomeCatalogue Read(const std::vector<std::string>& templateNames);

    // What the player's profile holds now.
    Count FailsFound() const;
    // Fails and endings of one chapter; nothing for a chapter the catalogue does not know.
    Count ChapterFound(const std::string& caseIndex) const;
    const Chapter* ChapterOf(const Fail& fail) const;
};

}  // namespace Vorlund::Brackwater
