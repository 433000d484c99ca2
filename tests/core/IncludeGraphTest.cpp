#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "support/FileText.h"

// Which parts of src/ include which. A part is a header with its source file
// ("hud/Hud" for hud/Hud.h and hud/Hud.cpp): a part that includes another
// depends on all of it. Game is the hub every other class reaches through its
// back pointer, and Game in turn owns the HUD, the world and what stands and
// flies on it; those parts depend on each other by design. No other part may
// sit in a circle, so that drawing, layout, rules and sound can be read, tested
// and reused on their own.

namespace {

namespace fs = std::filesystem;

using Graph = std::map<std::string, std::set<std::string>>;

const fs::path sourceRoot = "src";

// "hud/Hud" for src/hud/Hud.cpp.
std::string partOf(const fs::path& file) {
    return fs::relative(file, sourceRoot).replace_extension().generic_string();
}

// The game's own includes of one file, as parts; system and library headers are left out.
std::set<std::string> includedParts(const fs::path& file) {
    static const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::set<std::string> parts;
    for (const std::string& line : linesOf(readFile(file))) {
        std::smatch match;
        if (!std::regex_search(line, match, include)) continue;
        const fs::path included = sourceRoot / match[1].str();
        if (fs::exists(included)) parts.insert(partOf(included));
    }
    return parts;
}

Graph includeGraph() {
    Graph graph;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(sourceRoot)) {
        const fs::path& file = entry.path();
        if (file.extension() != ".h" && file.extension() != ".cpp") continue;
        const std::string part = partOf(file);
        std::set<std::string>& edges = graph[part];
        for (const std::string& included : includedParts(file))
            if (included != part) edges.insert(included);
    }
    return graph;
}

// The strongly connected groups of more than one part (Tarjan's algorithm).
std::vector<std::set<std::string>> circles(const Graph& graph) {
    std::map<std::string, int> index;
    std::map<std::string, int> low;
    std::vector<std::string> stack;
    std::set<std::string> onStack;
    std::vector<std::set<std::string>> found;
    int next = 0;
    std::function<void(const std::string&)> visit = [&](const std::string& part) {
        index[part] = low[part] = next++;
        stack.push_back(part);
        onStack.insert(part);
        const auto edges = graph.find(part);
        if (edges != graph.end())
            for (const std::string& other : edges->second) {
                if (!index.count(other)) {
                    visit(other);
                    low[part] = std::min(low[part], low[other]);
                } else if (onStack.count(other)) {
                    low[part] = std::min(low[part], index[other]);
                }
            }
        if (low[part] != index[part]) return;
        std::set<std::string> group;
        std::string member;
        do {
            member = stack.back();
            stack.pop_back();
            onStack.erase(member);
            group.insert(member);
        } while (member != part);
        if (group.size() > 1) found.push_back(group);
    };
    for (const auto& [part, edges] : graph)
        if (!index.count(part)) visit(part);
    return found;
}

std::string listed(const std::set<std::string>& parts) {
    std::string text;
    for (const std::string& part : parts) text += part + " ";
    return text;
}

// What each folder of src/ may include besides itself: a whole folder ("sim/")
// or one part ("core/Game"). docs/architecture.md shows the same table; the
// test below holds the page to it, so the two cannot disagree.
struct FolderRule {
    std::string folder;
    bool everything;
    std::set<std::string> mayInclude;
};

const std::vector<FolderRule> folderRules = {
    // The battle knows no game: a world reaches its battle's counters and
    // effect lists through its back pointer, and a kind's row names its sound.
    {"world", false, {"sim/"}},
    {"sim", false, {"world/", "audio/SoundKinds"}},
    {"render", false, {"world/", "sim/Kinds", "sim/Elements", "sim/Reach", "sim/Projectile", "sim/Particle", "core/Platform",
                 "core/Catalogue", "core/Language"}},
    {"hud", true, {}},
    {"audio", false, {"sim/GameEvent", "sim/Kinds", "sim/WholeNumber", "save/AtomicFile", "core/Platform",
                "core/GameState", "world/IslandLook"}},
    {"save", false, {"world/", "sim/"}},
    {"core", true, {}},
};

std::string folderOf(const std::string& part) { return part.substr(0, part.find('/')); }

bool allowed(const FolderRule& rule, const std::string& included) {
    if (rule.everything || folderOf(included) == rule.folder) return true;
    return rule.mayInclude.count(folderOf(included) + "/") > 0 || rule.mayInclude.count(included) > 0;
}

// The page's row for a folder: "| `src/world` | what lives there | may include |".
std::string pageRowOf(const std::string& page, const std::string& folder) {
    for (const std::string& line : linesOf(page))
        if (line.rfind("| `src/" + folder + "` |", 0) == 0) return line;
    return "";
}

// The names in backquotes in the row's last cell; "everything" stands for every folder.
std::set<std::string> mayIncludeCell(const std::string& row, bool& everything) {
    const std::size_t end = row.find_last_of('|');
    const std::size_t start = row.find_last_of('|', end - 1);
    const std::string cell = row.substr(start + 1, end - start - 1);
    everything = cell.find("everything") != std::string::npos;
    std::set<std::string> names;
    static const std::regex quoted("`([^`]+)`");
    for (auto it = std::sregex_iterator(cell.begin(), cell.end(), quoted); it != std::sregex_iterator(); ++it)
        names.insert((*it)[1].str());
    return names;
}

}  // namespace

TEST(IncludeGraphTest, EveryFolderIncludesOnlyWhatItsRowAllows) {
    const Graph graph = includeGraph();
    ASSERT_TRUE(graph.count("core/Game")) << "run from the repository's root";
    for (const auto& [part, edges] : graph) {
        const auto rule = std::find_if(folderRules.begin(), folderRules.end(),
                                       [&](const FolderRule& r) { return r.folder == folderOf(part); });
        if (rule == folderRules.end()) continue;  // main.cpp
        for (const std::string& included : edges)
            EXPECT_TRUE(allowed(*rule, included)) << part << " includes " << included;
    }
}

TEST(IncludeGraphTest, TheArchitecturePageShowsTheSameTable) {
    const std::string page = readFile("docs/architecture.md");
    for (const FolderRule& rule : folderRules) {
        const std::string row = pageRowOf(page, rule.folder);
        ASSERT_FALSE(row.empty()) << "docs/architecture.md has no row for src/" << rule.folder;
        bool everything = false;
        const std::set<std::string> names = mayIncludeCell(row, everything);
        EXPECT_EQ(everything, rule.everything) << row;
        if (!rule.everything) {
            EXPECT_EQ(names, rule.mayInclude) << row;
        }
    }
}

TEST(IncludeGraphTest, FindsCirclesAndOnlyCircles) {
    // A small graph of its own: a <-> b, b -> c, c -> d -> c, e alone.
    const Graph graph = {{"a", {"b"}}, {"b", {"a", "c"}}, {"c", {"d"}}, {"d", {"c"}}, {"e", {}}};
    std::vector<std::set<std::string>> found = circles(graph);
    std::sort(found.begin(), found.end());
    const std::vector<std::set<std::string>> expected = {{"a", "b"}, {"c", "d"}};
    EXPECT_EQ(found, expected);
}

TEST(IncludeGraphTest, OnlyTheHubAndTheBattleIncludeEachOtherInACircle) {
    const Graph graph = includeGraph();
    ASSERT_TRUE(graph.count("core/Game")) << "run from the repository's root";
    // The game and its HUD hold each other; so do the battle, its island, what
    // stands on it and its shots (a shot strikes an entity, a building fires
    // shots, a sale takes a building off the battle's island).
    const std::vector<std::set<std::string>> allowed = {
        {"core/Game", "hud/Hud"},
        {"sim/Battle", "world/World", "world/Entity", "sim/Building", "sim/Projectile", "sim/Selling"},
    };
    for (const std::set<std::string>& circle : circles(graph)) {
        const bool within = std::any_of(allowed.begin(), allowed.end(), [&](const std::set<std::string>& hub) {
            return std::includes(hub.begin(), hub.end(), circle.begin(), circle.end());
        });
        EXPECT_TRUE(within) << "a circle outside the hub and the battle: " << listed(circle);
    }
}

TEST(IncludeGraphTest, TheSimulationNeedsNoScreen) {
    // The battle and its island build without SFML's graphics and window: of
    // SFML only the system module (vectors, times) is theirs. So do the saved
    // files and the checking of recordings, with the platform's atomic file
    // replacement they are written with: together they are the libraries
    // shorewatch_sim and shorewatch_save (CMakeLists.txt), which link no screen.
    static const std::regex sfml(R"re(^\s*#\s*include\s*<SFML/([A-Za-z]+))re");
    std::vector<fs::path> files;
    for (const char* folder : {"src/sim", "src/world", "src/save"})
        for (const auto& entry : fs::directory_iterator(folder)) files.push_back(entry.path());
    for (const char* atomicFile : {"src/core/posix/AtomicFile.cpp", "src/core/windows/AtomicFile.cpp"}) {
        ASSERT_TRUE(fs::exists(atomicFile)) << atomicFile;
        files.push_back(atomicFile);
    }
    for (const fs::path& file : files) {
        for (const std::string& line : linesOf(readFile(file.string()))) {
            std::smatch match;
            if (std::regex_search(line, match, sfml)) {
                EXPECT_EQ(match[1].str(), "System") << file << ": " << line;
            }
        }
        // Nothing of the game outside those libraries but a sound's id.
        for (const std::string& included : includedParts(file)) {
            const std::string folder = folderOf(included);
            EXPECT_TRUE(folder == "sim" || folder == "world" || folder == "save" || included == "audio/SoundKinds")
                << file << " includes " << included;
        }
    }
}

TEST(IncludeGraphTest, DrawingAndPureMathIncludeNoGame) {
    const Graph graph = includeGraph();
    // Drawing takes its inputs as values; the projection and the HUD's layout are
    // arithmetic. The platform layer's interface knows no game, and the asset
    // manager asks it where the shipped files are; it holds the language's texts,
    // whose catalogue and languages know no game either.
    for (const auto& [part, edges] : graph) {
        const bool free = part.rfind("render/", 0) == 0 || part == "world/IsoProjection" || part == "hud/HudLayout";
        if (!free) continue;
        for (const std::string& included : edges) {
            if (part == "render/AssetManager" &&
                (included == "core/Platform" || included == "core/Catalogue" || included == "core/Language"))
                continue;
            EXPECT_NE(included.rfind("core/", 0), 0u) << part << " includes " << included;
            EXPECT_NE(included, "hud/Hud") << part;
        }
    }
    // The simulation places its effects with the projection, not with the drawing code.
    for (const auto& [part, edges] : graph) {
        if (part.rfind("sim/", 0) != 0 && part.rfind("world/", 0) != 0) continue;
        for (const std::string& included : edges)
            EXPECT_NE(included.rfind("render/", 0), 0u) << part << " includes " << included;
    }
}
