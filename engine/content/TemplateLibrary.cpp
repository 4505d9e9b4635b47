#include "engine/content/TemplateLibrary.h"

#include <algorithm>
#include <deque>
#include <fmt/format.h>
#include <map>

#include "engine/content/Binder.h"
#include "engine/content/TemplateLimits.h"
#include "engine/core/Log.h"
#include "engine/platform/FileReader.h"
#include "engine/platform/ResourceFolder.h"

namespace Vorlund::Engine {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

fs::path& RootFolder() {
    static fs::path root = ResourceFolder::Root() / "templates";
    return root;
}

// Templates loaded by name and parts read for includes: each file is read, parsed and checked
// once until the cache is cleared. Null where loading failed (reported once).
struct CacheEntry {
    std::unique_ptr<Template> parsed;
    std::size_t includeDepth = 0;  // how many levels of includes the template reaches down
    // Read ahead and not loaded since, from the file as it was written then.
    bool readAhead = false;
    fs::file_time_type written{};
};

std::map<std::string, CacheEntry, std::less<>>& Cache() {
    static std::map<std::string, CacheEntry, std::less<>> cache;
    return cache;
}

// Names come from content and signals; keep them inside the templates folder.
bool IsSafeName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.back() == '/') return false;
    std::size_t start = 0;
    while (start <= name.size()) {
        std::size_t slash = name.find('/', start);
        std::string_view part = name.substr(start, slash == std::string_view::npos ? name.size() - start : slash - start);
        if (part.empty() || part == "." || part == "..") return false;
        for (char c : part)
            if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.' || c == ' ')) return false;
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return true;
}

fs::path FileOf(std::string_view name) { return RootFolder() / (std::string(name) + ".json"); }

fs::file_time_type WrittenAt(const fs::path& file) {
    std::error_code ec;
    return fs::last_write_time(file, ec);
}

// What is left to read ahead.
struct ReadingAhead {
    std::deque<std::string> expected;  // the likeliest first
    std::deque<std::string> parts;
    bool partsListed = false;
};

ReadingAhead& Ahead() {
    static ReadingAhead ahead;
    return ahead;
}

constexpr std::string_view PARTS_FOLDER = "parts/";

// A name the file system refuses (too long, say) names no template.
bool IsFile(const fs::path& file) {
    std::error_code ec;
    return fs::is_regular_file(file, ec);
}

class Parser {
public:
    explicit Parser(std::vector<std::string>& chain) : chain_(chain) {}

    // A part's check copy is dropped: parts are mostly copied into other templates, not opened.
    std::unique_ptr<Template> ParseFile(std::string_view name, bool isPart) {
        std::string file = FileOf(name).string();
        if (std::find(chain_.begin(), chain_.end(), name) != chain_.end())
            throw TemplateError(file, "", fmt::format("includes itself (through {})", fmt::join(chain_, " -> ")));
        const FileReader::Result read = FileReader::Read(file);
        if (read.status == FileReader::STATUS::MISSING) throw TemplateError(file, "", "no such template");
        if (read.status == FileReader::STATUS::UNREADABLE)
            throw TemplateError(file, "", fmt::format("cannot be read ({})", read.reason));
        auto parsed = std::make_shared<json>();
        json& doc = *parsed;
        try {
            doc = json::parse(read.text);
        } catch (const json::exception& e) {  // a syntax error, or a number beyond any double
            throw TemplateError(file, "", fmt::format("not valid JSON: {}", e.what()));
        }
        if (!doc.is_object()) throw TemplateError(file, "", "the template must be a JSON object");
        TemplateLimits::Check(doc, file, chain_);
        chain_.emplace_back(name);
        file_ = file;
        doc_ = std::move(parsed);
        scopes_ = 1;
        TemplateNode root = ParseNode(doc, "", 0);
        if (root.scope < 0) root.scope = 0;  // a root that is an include keeps its part's scope
        chain_.pop_back();
        auto t = std::make_unique<Template>(std::string(name), file, std::move(root), scopes_);
        if (isPart) t->Build();  // checks every field and reference
        else t->Check();
        return t;
    }

    std::size_t IncludeDepth() const { return includeDepth_; }

private:
    [[noreturn]] void Fail(const std::string& path, const std::string& reason) { throw TemplateError(file_, path, reason); }

    Vector3 ReadVector(const json& v, const std::string& path, const char* key) {
        if (!v.is_array() || v.size() < 2 || v.size() > 3 || !std::all_of(v.begin(), v.end(), [](auto& e) { return e.is_number(); }))
            Fail(path, fmt::format("'{}': expected [x, y] or [x, y, z], got {}", key, v.dump()));
        return {v[0].get<float>(), v[1].get<float>(), v.size() == 3 ? v[2].get<float>() : 0.0f};
    }

    // Object keys shared by plain objects and includes.
    bool ReadObjectKey(TemplateNode& node, const std::string& key, const json& v, const std::string& path) {
        if (key == "name") {
            if (!v.is_string()) Fail(path, "'name': expected a text");
            node.name = v.get<std::string>();
        } else if (key == "tag") {
            if (!v.is_string()) Fail(path, "'tag': expected a text");
            node.tag = v.get<std::string>();
        } else if (key == "active") {
            if (!v.is_boolean()) Fail(path, "'active': expected true or false");
            node.active = v.get<bool>();
        } else if (key == "position") {
            node.position = ReadVector(v, path, "position");
        } else if (key == "rotation") {
            node.rotation = v.is_number() ? Vector3{0, 0, v.get<float>()} : ReadVector(v, path, "rotation");
        } else if (key == "scale") {
            node.scale = v.is_number() ? Vector3{v.get<float>(), v.get<float>(), 1} : ReadVector(v, path, "scale");
            if (v.is_array() && v.size() == 2) node.scale.z = 1;
        } else {
            return false;
        }
        return true;
    }

    TemplateNode::ComponentEntry ReadComponent(const json& c, const std::string& path, int scope) {
        if (!c.is_object()) Fail(path, "a component must be an object with a \"type\"");
        auto type = c.find("type");
        if (type == c.end() || !type->is_string()) Fail(path, "a component needs a \"type\" text");
        const ComponentType* kind = ComponentRegistry::Find(type->get<std::string>());
        if (!kind) Fail(path, fmt::format("unknown component type '{}'", type->get<std::string>()));
        TemplateNode::ComponentEntry entry;
        entry.type = kind;
        entry.layers.push_back({std::shared_ptr<const json>(doc_, &c), scope, file_});
        return entry;
    }

    void ReadChildren(TemplateNode& node, const json& v, const std::string& path, int scope) {
        if (!v.is_array()) Fail(path, "'children': expected a list");
        for (const auto& child : v) node.children.push_back(ParseNode(child, path, scope));
    }

    TemplateNode ParseNode(const json& obj, const std::string& parentPath, int scope) {
        if (!obj.is_object()) Fail(parentPath, "an object must be a JSON object");
        std::string name = obj.contains("name") && obj["name"].is_string() ? obj["name"].get<std::string>() : "Object";
        std::string path = parentPath.empty() ? name : parentPath + "/" + name;
        if (auto inc = obj.find("include"); inc != obj.end()) return ParseInclude(obj, *inc, path, scope);

        TemplateNode node;
        node.file = file_;
        for (const auto& [key, v] : obj.items()) {
            if (ReadObjectKey(node, key, v, path)) continue;
            if (key == "components") {
                if (!v.is_array()) Fail(path, "'components': expected a list");
                for (const auto& c : v) node.components.push_back(ReadComponent(c, path, scope));
            } else if (key == "children") {
                ReadChildren(node, v, path, scope);
            } else {
                Fail(path, fmt::format("unknown key '{}'", key));
            }
        }
        return node;
    }

    // A copy of another template; keys beside "include" rename, move or extend it.
    TemplateNode ParseInclude(const json& obj, const json& inc, const std::string& path, int scope) {
        if (!inc.is_string()) Fail(path, "'include': expected a template name");
        std::string partName = inc.get<std::string>();
        if (!IsSafeName(partName)) Fail(path, fmt::format("'include': '{}' is not a template name", partName));
        const CacheEntry& part = Part(partName, path);
        includeDepth_ = std::max(includeDepth_, part.includeDepth + 1);
        TemplateNode node = part.parsed->Root();
        int offset = scopes_;
        Renumber(node, offset);
        scopes_ += part.parsed->ScopeCount();
        for (const auto& [key, v] : obj.items()) {
            if (key == "include" || ReadObjectKey(node, key, v, path)) continue;
            if (key == "components") {
                if (!v.is_array()) Fail(path, "'components': expected a list");
                for (const auto& c : v) {
                    TemplateNode::ComponentEntry extra = ReadComponent(c, path, scope);
                    auto same = std::find_if(node.components.begin(), node.components.end(),
                                             [&](auto& e) { return e.type == extra.type; });
                    if (same != node.components.end()) same->layers.push_back(extra.layers.front());
                    else node.components.push_back(std::move(extra));
                }
            } else if (key == "children") {
                ReadChildren(node, v, path, scope);
            } else {
                Fail(path, fmt::format("unknown key '{}' beside an include", key));
            }
        }
        return node;
    }

    // A part checked once is taken from the cache: what it means and whether it is valid do not
    // depend on who includes it, except for how deep the includes nest from here.
    const CacheEntry& Part(const std::string& partName, const std::string& path) {
        auto& cache = Cache();
        auto cached = cache.find(partName);
        if (cached != cache.end() && cached->second.parsed &&
            chain_.size() + cached->second.includeDepth <= TemplateLimits::MAX_INCLUDE_DEPTH &&
            std::find(chain_.begin(), chain_.end(), partName) == chain_.end())
            return cached->second;
        if (!IsFile(FileOf(partName))) Fail(path, fmt::format("missing include '{}'", partName));
        Parser inner(chain_);
        std::unique_ptr<Template> parsed = inner.ParseFile(partName, true);
        CacheEntry& entry = cache[partName];
        if (!entry.parsed) entry = CacheEntry{std::move(parsed), inner.IncludeDepth()};
        return entry;
    }

    static void Renumber(TemplateNode& node, int offset) {
        if (node.scope >= 0) node.scope += offset;
        for (auto& c : node.components)
            for (auto& layer : c.layers) layer.scope += offset;
        for (auto& child : node.children) Renumber(child, offset);
    }

    std::vector<std::string>& chain_;
    std::string file_;
    std::shared_ptr<const json> doc_;  // what the layers read point into
    int scopes_ = 1;
    std::size_t includeDepth_ = 0;
};

}  // namespace

void TemplateLibrary::SetRoot(fs::path folder) {
    RootFolder() = std::move(folder);
    ClearCache();
}

const fs::path& TemplateLibrary::Root() { return RootFolder(); }

bool TemplateLibrary::Exists(std::string_view name) { return IsSafeName(name) && IsFile(FileOf(name)); }

namespace {
std::unique_ptr<Template> ParseNamed(std::string_view name, std::size_t& includeDepth) {
    if (!IsSafeName(name)) throw TemplateError(std::string(name), "", "not a template name");
    std::vector<std::string> chain;
    Parser parser(chain);
    std::unique_ptr<Template> parsed = parser.ParseFile(name, false);
    includeDepth = parser.IncludeDepth();
    return parsed;
}
}  // namespace

std::unique_ptr<Template> TemplateLibrary::Parse(std::string_view name) {
    std::size_t includeDepth = 0;
    return ParseNamed(name, includeDepth);
}

Template* TemplateLibrary::Load(std::string_view name) {
    auto& cache = Cache();
    if (auto it = cache.find(name); it != cache.end()) {
        if (!it->second.readAhead) return it->second.parsed.get();
        // Read a while ago: a window opens as its file is now, as it would without reading ahead.
        it->second.readAhead = false;
        if (WrittenAt(FileOf(name)) == it->second.written) return it->second.parsed.get();
        cache.erase(it);
    }
    CacheEntry loaded;
    if (!Exists(name)) {
        Log::Warning("no template named '{}' in {}", name, RootFolder().string());
    } else {
        try {
            loaded.parsed = ParseNamed(name, loaded.includeDepth);
        } catch (const TemplateError& e) {
            Log::Error("{}", e.what());
        }
    }
    // Failures too, reported once. A part of a template that failed may be cached already.
    CacheEntry& entry = cache[std::string(name)];
    if (!entry.parsed) entry = std::move(loaded);
    return entry.parsed.get();
}

std::vector<std::string> TemplateLibrary::AllNames() {
    std::vector<std::string> names;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(RootFolder(), ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (!it->is_regular_file() || it->path().extension() != ".json") continue;
        fs::path rel = fs::relative(it->path(), RootFolder());
        rel.replace_extension();
        names.push_back(rel.generic_string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

void TemplateLibrary::ClearCache() {
    Cache().clear();
    Ahead() = {};
}

namespace {

// A part is cached as an include reads it. One that does not read is left to the include,
// which reports it where it is used.
void ReadPartAhead(const std::string& name) {
    std::vector<std::string> chain;
    Parser parser(chain);
    try {
        std::unique_ptr<Template> parsed = parser.ParseFile(name, true);
        CacheEntry& entry = Cache()[name];
        if (!entry.parsed) entry = CacheEntry{std::move(parsed), parser.IncludeDepth()};
    } catch (const TemplateError&) {
    }
}

// A window is cached as its Load reads it, checked copy and all. One that does not read is
// left to its Load, which reports it when the window is opened.
void ReadWindowAhead(const std::string& name) {
    if (!TemplateLibrary::Exists(name)) return;
    CacheEntry read;
    read.written = WrittenAt(FileOf(name));
    try {
        read.parsed = ParseNamed(name, read.includeDepth);
    } catch (const TemplateError&) {
        return;
    }
    read.readAhead = true;
    CacheEntry& entry = Cache()[name];
    if (!entry.parsed) entry = std::move(read);
}

}  // namespace

const Template* TemplateLibrary::Peek(std::string_view name) {
    auto& cache = Cache();
    auto it = cache.find(name);
    if (it == cache.end()) {
        ReadWindowAhead(std::string(name));
        it = cache.find(name);
    }
    return it == cache.end() ? nullptr : it->second.parsed.get();
}

void TemplateLibrary::Expect(const std::vector<std::string>& names) {
    auto& cache = Cache();
    for (auto it = cache.begin(); it != cache.end();) {
        const bool named = std::find(names.begin(), names.end(), it->first) != names.end();
        if (it->second.readAhead && !named) {
            it = cache.erase(it);
            continue;
        }
        if (!named && it->second.parsed) it->second.parsed->DropCopy();
        ++it;
    }
    Ahead().expected.assign(names.begin(), names.end());
}

bool TemplateLibrary::ReadAhead(std::chrono::microseconds budget) {
    ReadingAhead& ahead = Ahead();
    const auto begin = std::chrono::steady_clock::now();
    if (!ahead.partsListed) {
        for (std::string& name : AllNames())
            if (name.compare(0, PARTS_FOLDER.size(), PARTS_FOLDER) == 0) ahead.parts.push_back(std::move(name));
        ahead.partsListed = true;
    }
    const auto& cache = Cache();
    while (!ahead.expected.empty() || !ahead.parts.empty()) {
        // What the player may open next comes before what any window may include.
        const bool window = !ahead.expected.empty();
        std::deque<std::string>& queue = window ? ahead.expected : ahead.parts;
        const std::string name = std::move(queue.front());
        queue.pop_front();
        if (auto it = cache.find(name); it != cache.end()) {
            // Opened before: the copy its next opening takes is built now, not in that frame.
            if (!window || !it->second.parsed || it->second.parsed->HasCopy()) continue;
            try {
                it->second.parsed->BuildAhead();
            } catch (const TemplateError&) {  // left for its Instantiate to report
            }
        } else if (window) {
            ReadWindowAhead(name);
        } else {
            ReadPartAhead(name);
        }
        if (std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - begin) >= budget)
            break;
    }
    return ahead.expected.empty() && ahead.parts.empty();
}

std::size_t TemplateLibrary::CachedCount() { return Cache().size(); }

std::size_t TemplateLibrary::ReadAheadCount() {
    const auto& cache = Cache();
    return static_cast<std::size_t>(
        std::count_if(cache.begin(), cache.end(), [](const auto& entry) { return entry.second.readAhead; }));
}

}  // namespace Vorlund::Engine
