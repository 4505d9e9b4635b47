/*
 * Builds the case templates, reads their fails, endings and ways on, and places each case in a map
 * chapter. CatalogueReader holds the progress: ReadNext takes one name at a time, and Finish,
 * called once all are read, places and sorts the results. Read does this in one go for a given
 * list, while ReadAhead and Shipped share a single reading of the shipped story that is kept for
 * the rest of the run. The counting methods compare the finished catalogue with the player's found
 * outcomes each time they are called.
 */
#include "game/flow/OutcomeCatalogue.h"

#include <algorithm>
#include <chrono>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <set>

#include "engine/content/Binder.h"
#include "engine/content/Template.h"
#include "engine/content/TemplateLibrary.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "game/economy/MapItem.h"
#include "game/flow/Case.h"
#include "game/flow/CaseReading.h"
#include "game/flow/Config.h"
#include "game/profile/FoundOutcomes.h"

namespace Vorlund::Brackwater {

namespace {

// The reading is stored under the template name, which edges refer to, while caseId is the id the
// profile's records are looked up by.
struct ReadCase {
    std::string caseId;
    CaseReading reading;
};

// Only a TemplateError becomes null; other exceptions pass through to the caller.
std::unique_ptr<Engine::SceneObject> BuildTemplate(const std::string& name) {
    try {
        return Engine::TemplateLibrary::Parse(name)->Build();
    } catch (const Engine::TemplateError&) {
        return nullptr;
    }
}

std::vector<OutcomeCatalogue::Chapter> ReadChapters() {
    std::vector<OutcomeCatalogue::Chapter> chapters;
    const auto map = BuildTemplate(Config::MAP_CASE);
    // Without a map there are no chapters, and the cases read all end up with NO_CHAPTER.
    if (!map) return chapters;
    for (const MapItem* item : map->GetComponentsInChildren<MapItem>(true))
        chapters.push_back({item->caseIndex, item->caseName});
    return chapters;
}

// Each case belongs to the first chapter, in the map's order, whose case leads to it without
// passing through another chapter's case.
std::map<std::string, int> PlaceInChapters(const std::vector<OutcomeCatalogue::Chapter>& chapters,
                                           const std::map<std::string, ReadCase>& cases) {
    // All chapter starts are gathered before the walk, so an early chapter cannot claim a later
    // chapter's case.
    std::set<std::string> starts;
    for (const OutcomeCatalogue::Chapter& chapter : chapters) starts.insert(Config::RetargetCase(chapter.caseIndex));
    std::map<std::string, int> placed;
    for (int i = 0; i < static_cast<int>(chapters.size()); ++i) {
        const std::string start = Config::RetargetCase(chapters[i].caseIndex);
        // When two chapters retarget to the same case, the first keeps it and the later one walks
        // nothing.
        if (!placed.emplace(start, i).second) continue;
        std::deque<std::string> next{start};
        // Breadth-first walk. If chapter 0 starts at A, A leads to X, and X leads to B, the start
        // of chapter 1, then A and X get 0 and the walk stops short of B.
        while (!next.empty()) {
            const auto at = cases.find(next.front());
            next.pop_front();
            // A target that was not read still has its place, but no edges to follow.
            if (at == cases.end()) continue;
            for (const CaseReading::Edge& edge : at->second.reading.cases) {
                // The failed emplace also ends loops in the story: a case already placed is not
                // queued again.
                if (starts.count(edge.target) || !placed.emplace(edge.target, i).second) continue;
                next.push_back(edge.target);
            }
        }
    }
    return placed;
}

// Reads the case windows one at a time, so the shipped story can be read at idle moments.
class CatalogueReader {
public:
    explicit CatalogueReader(std::vector<std::string> names) : names_(std::move(names)) {}

    bool Done() const { return next_ >= names_.size(); }
    void ReadNext() {
        // The index moves on before the checks below, so a name that is skipped still counts as
        // read and Done is reached.
        const std::string& name = names_[next_++];
        if (!CaseReading::IsCaseName(name)) return;
        const auto built = BuildTemplate(name);
        if (!built) return;
        const Case* window = built->GetComponent<Case>();
        // A window without a Case component is recorded under its template name.
        cases_[name] = {window ? window->GetCaseId() : name, CaseReading::Of(*built, name)};
        order_.push_back(name);
    }
    OutcomeCatalogue Finish() const;

private:
    std::vector<std::string> names_;
    std::size_t next_ = 0;
    std::map<std::string, ReadCase> cases_;  // by template name
    std::vector<std::string> order_;
};

OutcomeCatalogue CatalogueReader::Finish() const {
    OutcomeCatalogue catalogue;
    catalogue.chapters = ReadChapters();
    const std::map<std::string, int> placed = PlaceInChapters(catalogue.chapters, cases_);
    // Goes through order_, not the map, so the cases keep the order of the given names.
    for (const std::string& name : order_) {
        const ReadCase& read = cases_.at(name);
        const auto at = placed.find(name);
        const int chapter = at == placed.end() ? OutcomeCatalogue::NO_CHAPTER : at->second;
        // Made anew for each case, so the same code in two cases counts as two fails.
        std::set<std::string> codes;  // a script may list one fail on several paths
        for (const CaseReading::Fail& fail : read.reading.fails)
            if (codes.insert(fail.code).second) catalogue.fails.push_back({read.caseId, fail.code, fail.captionField, chapter});
        // One ending per case, however many successes its scripts list.
        if (read.reading.successes > 0) catalogue.endings.push_back({read.caseId, chapter});
    }
    // In the map's order of chapters, so the rap sheet reads as the story goes.
    const auto byChapter = [](const auto& a, const auto& b) {
        // As unsigned, NO_CHAPTER (-1) becomes the largest value and sorts behind 0, 1, 2 and so
        // on.
        return static_cast<unsigned>(a.chapter) < static_cast<unsigned>(b.chapter);  // none last
    };
    // The sort must be stable to keep the reading order within a chapter.
    std::stable_sort(catalogue.fails.begin(), catalogue.fails.end(), byChapter);
    std::stable_sort(catalogue.endings.begin(), catalogue.endings.end(), byChapter);
    return catalogue;
}

// The shipped story's reading, started by the first ReadAhead or Shipped.
struct ShippedReading {
    std::optional<CatalogueReader> reader;
    std::optional<OutcomeCatalogue> catalogue;
    std::chrono::steady_clock::duration spent{};
    int steps = 0;
};

// Created on first use and shared by ReadAhead and Shipped, so the latter continues from wherever
// the former got to.
ShippedReading& Shipping() {
    static ShippedReading shipping;
    return shipping;
}

}  // namespace

OutcomeCatalogue OutcomeCatalogue::Read(const std::vector<std::string>& templateNames) {
    CatalogueReader reader(templateNames);
    while (!reader.Done()) reader.ReadNext();
    return reader.Finish();
}

bool OutcomeCatalogue::ReadAhead(std::chrono::microseconds budget) {
    ShippedReading& s = Shipping();
    // Once the catalogue exists, further calls cost nothing and leave the time and step counts
    // alone.
    if (s.catalogue) return true;
    const auto begin = std::chrono::steady_clock::now();
    if (!s.reader) s.reader.emplace(Engine::TemplateLibrary::AllNames());
    // One case at least, so the reading moves on even when every frame runs late.
    do {
        // The loop body runs before its condition is tested, so an empty list of names needs this
        // check.
        if (!s.reader->Done()) s.reader->ReadNext();
    } while (!s.reader->Done() &&
             std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - begin) < budget);
    // Finish runs in the same call as the last case and is not held to the budget; it also builds
    // the map template.
    if (s.reader->Done()) s.catalogue = s.reader->Finish();
    s.spent += std::chrono::steady_clock::now() - begin;
    ++s.steps;
    if (!s.catalogue) return false;
    // The reader's copies are no longer needed, as the catalogue holds its own strings.
    s.reader.reset();
    Engine::Log::Info("outcome catalogue: {} fails and {} endings in {} chapters, read in {:.0f} ms over {} frames",
                      s.catalogue->fails.size(), s.catalogue->endings.size(), s.catalogue->chapters.size(),
                      std::chrono::duration<double, std::milli>(s.spent).count(), s.steps);
    return true;
}

const OutcomeCatalogue& OutcomeCatalogue::Shipped() {
    // With the largest budget the loop ends only when all names are read, so the catalogue is set
    // when it is dereferenced below.
    ReadAhead(std::chrono::microseconds::max());
    return *Shipping().catalogue;
}

OutcomeCatalogue::Count OutcomeCatalogue::FailsFound() const {
    Count count;
    for (const Fail& fail : fails) {
        ++count.total;
        // Looked up by case and code together, since a code alone may belong to several cases.
        if (FoundOutcomes::IsFailFound(fail.caseId, fail.failCode)) ++count.found;
    }
    return count;
}

OutcomeCatalogue::Count OutcomeCatalogue::ChapterFound(const std::string& caseIndex) const {
    Count count;
    int chapter = NO_CHAPTER;
    for (int i = 0; i < static_cast<int>(chapters.size()); ++i)
        if (chapters[i].caseIndex == caseIndex) chapter = i;
    // An unknown chapter returns 0 of 0 here; going on would count the fails and endings that have
    // no chapter.
    if (chapter == NO_CHAPTER) return count;
    for (const Fail& fail : fails) {
        if (fail.chapter != chapter) continue;
        ++count.total;
        if (FoundOutcomes::IsFailFound(fail.caseId, fail.failCode)) ++count.found;
    }
    for (const Ending& ending : endings) {
        if (ending.chapter != chapter) continue;
        ++count.total;
        if (FoundOutcomes::IsEndingFound(ending.caseId)) ++count.found;
    }
    return count;
}

const OutcomeCatalogue::Chapter* OutcomeCatalogue::ChapterOf(const Fail& fail) const {
    // Covers NO_CHAPTER as well as an index past the end. The pointer returned points into
    // `chapters`, so it lasts only while that vector is unchanged.
    if (fail.chapter < 0 || fail.chapter >= static_cast<int>(chapters.size())) return nullptr;
    return &chapters[fail.chapter];
}

}  // namespace Vorlund::Brackwater
