/*
 * Checks that the #include lines of a source tree respect a table of folders and of what each may
 * use. ReadLayerTable parses the table into layers and header sets and collects what it could not
 * understand. CheckLayering hands the result to a Checker, which works out the folders each layer
 * may reach, lists the sources, then resolves each include to a file of the tree or to an outside
 * header and records a message when the table forbids it. Errors of the table join the same list,
 * so a broken table cannot pass as a clean tree.
 */
#include "LayerCheck.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened gives an empty string, which ReadLayerTable reports as an error.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The calls of the table, comments removed: name and the words between its parentheses.
std::vector<std::pair<std::string, std::vector<std::string>>> Calls(const std::string& text) {
    std::string clean;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        // Without a '#', find gives npos and substr keeps the whole line.
        clean += line.substr(0, line.find('#'));
        clean += '\n';
    }
    std::vector<std::pair<std::string, std::vector<std::string>>> calls;
    for (std::size_t open = clean.find('('); open != std::string::npos; open = clean.find('(', open + 1)) {
        const std::size_t close = clean.find(')', open);
        // An unclosed parenthesis ends the reading, and the calls found before it are kept.
        if (close == std::string::npos) break;
        std::size_t start = open;
        // Walks back from the parenthesis over letters, digits and underscores to find the name.
        // "orvella_layer(model GUI)" gives the name "orvella_layer" and the words "model" and
        // "GUI".
        while (start > 0 && (std::isalnum(static_cast<unsigned char>(clean[start - 1])) || clean[start - 1] == '_'))
            --start;
        std::istringstream words(clean.substr(open + 1, close - open - 1));
        std::vector<std::string> args;
        for (std::string w; words >> w;) args.push_back(w);
        calls.emplace_back(clean.substr(start, open - start), std::move(args));
        open = close;
    }
    return calls;
}

// The bracket and the name of an #include line: '"' or '<', or 0 when the line is no include.
char IncludeOf(const std::string& line, std::string& name) {
    // Blanks are accepted before and after the '#', so "  # include <wx/log.h>" returns '<' and
    // sets name to "wx/log.h". When 0 is returned, name is untouched.
    std::size_t i = line.find_first_not_of(" \t");
    if (i == std::string::npos || line[i] != '#') return 0;
    i = line.find_first_not_of(" \t", i + 1);
    if (i == std::string::npos || line.compare(i, 7, "include") != 0) return 0;
    i = line.find_first_not_of(" \t", i + 7);
    if (i == std::string::npos || (line[i] != '"' && line[i] != '<')) return 0;
    const char bracket = line[i];
    const std::size_t end = line.find(bracket == '"' ? '"' : '>', i + 1);
    if (end == std::string::npos) return 0;
    name = line.substr(i + 1, end - i - 1);
    return bracket;
}

bool Matches(const std::string& header, const std::string& pattern) {
    if (!pattern.empty() && pattern.back() == '*') return header.starts_with(pattern.substr(0, pattern.size() - 1));
    return header == pattern;
}

bool IsSource(const fs::path& file) {
    static const std::set<std::string> kExtensions = {".cpp", ".h", ".hpp", ".cc", ".hh", ".inc", ".ipp"};
    return kExtensions.contains(file.extension().string());
}

// Keeps a reference to the table and pointers to its layers, so the table must outlive the checker
// and its layer list must not change meanwhile.
class Checker {
public:
    Checker(const fs::path& root, const LayerTable& table) : m_root(root), m_table(table) {
        // The index must be complete before the next loop, because Closure looks up layers that
        // may come later in the table.
        for (const auto& layer : table.layers) m_index[layer.folder] = &layer;
        for (const auto& layer : table.layers) m_allowed[layer.folder] = Closure(layer.folder);
        CollectFiles();
    }

    std::vector<std::string> Run() {
        for (const auto& file : m_files) CheckFile(file);
        // Added after the findings on files, so these errors come last in the result.
        for (const auto& error : m_table.errors) m_found.push_back("cmake/Layers.cmake: " + error);
        return m_found;
    }

private:
    // Gives the folder itself and all it reaches through uses, directly or not: if A uses B and B
    // uses C, A gets A, B and C. The seen set also ends the walk when layers use each other in a
    // circle.
    std::set<std::string> Closure(const std::string& folder) const {
        std::set<std::string> seen;
        std::vector<std::string> todo = {folder};
        while (!todo.empty()) {
            const std::string f = todo.back();
            todo.pop_back();
            if (!seen.insert(f).second) continue;
            auto it = m_index.find(f);
            if (it != m_index.end()) todo.insert(todo.end(), it->second->uses.begin(), it->second->uses.end());
        }
        return seen;
    }

    void CollectFiles() {
        std::error_code error;
        // With an error code, a root that cannot be opened yields the end iterator and an empty
        // file list instead of an exception.
        fs::recursive_directory_iterator it(m_root, error), end;
        for (; it != end; it.increment(error)) {
            const std::string name = it->path().filename().string();
            // Build folders are skipped, also those named otherwise (fuzz/README.md's fuzz-build).
            if (it->is_directory() && (name.starts_with(".") || name.starts_with("build") ||
                                       fs::exists(it->path() / "CMakeCache.txt", error))) {
                // Without this the iterator would still go down into the skipped folder on the
                // next increment.
                it.disable_recursion_pending();
                continue;
            }
            if (it->is_regular_file() && IsSource(it->path()))
                m_files.push_back(it->path().lexically_relative(m_root).generic_string());
        }
        // Resolve and CheckFile use binary_search on this list, so it must be sorted before either
        // runs. The order also gives the messages their path order.
        std::sort(m_files.begin(), m_files.end());
        for (const auto& f : m_files) m_byName[fs::path(f).filename().string()].push_back(f);
    }

    // The longest folder of the table holding the file, or "".
    const LayerTable::Layer* LayerOf(const std::string& file) const {
        const LayerTable::Layer* best = nullptr;
        for (const auto& layer : m_table.layers) {
            // The added slash keeps "model" from claiming "modelling/X.h". For
            // "catalogue/images/List.h", both "catalogue" and "catalogue/images" match, and the
            // longer one wins.
            if (file.starts_with(layer.folder + "/") && (!best || layer.folder.size() > best->folder.size()))
                best = &layer;
        }
        return best;
    }

    // Where the compiler finds a quoted include: beside the file, from the root, or in one of the
    // test kits' include folders (a name found once in the tree).
    std::string Resolve(const std::string& from, const std::string& include) const {
        // Normalising removes "..", so "../model/Log.h" included from "runtime/Frame.cpp" becomes
        // "model/Log.h", the form in which m_files holds it.
        const std::string beside = (fs::path(from).parent_path() / include).lexically_normal().generic_string();
        if (std::binary_search(m_files.begin(), m_files.end(), beside)) return beside;
        const std::string rooted = fs::path(include).lexically_normal().generic_string();
        if (std::binary_search(m_files.begin(), m_files.end(), rooted)) return rooted;
        if (include.find('/') == std::string::npos) {
            auto it = m_byName.find(include);
            // A name borne by several files is left unresolved, since nothing here tells which one
            // is meant.
            if (it != m_byName.end() && it->second.size() == 1) return it->second.front();
        }
        return {};
    }

    void CheckFile(const std::string& file) {
        const LayerTable::Layer* layer = LayerOf(file);
        if (!layer) {
            m_found.push_back(file + ": is in no folder of cmake/Layers.cmake");
            return;
        }
        std::istringstream lines(ReadFile(m_root / file));
        int number = 0;
        for (std::string line; std::getline(lines, line);) {
            ++number;
            std::string include;
            const char bracket = IncludeOf(line, include);
            if (bracket == 0) continue;
            const std::string where = file + ":" + std::to_string(number) + ": ";
            const bool quoted = bracket == '"';
            std::string target = quoted ? Resolve(file, include) : std::string();
            // An angled include that spells a path from the root is treated as a file of the tree,
            // so changing quotes to angle brackets does not escape the folder rules.
            if (!quoted && std::binary_search(m_files.begin(), m_files.end(), include)) target = include;
            if (quoted && target.empty()) {
                m_found.push_back(where + "\"" + include + "\" names no file of the tree");
                continue;
            }
            if (!target.empty()) {
                const LayerTable::Layer* used = LayerOf(target);
                if (!used) {
                    m_found.push_back(where + target + " is in no folder of cmake/Layers.cmake");
                } else if (!m_allowed.at(layer->folder).contains(used->folder)) {
                    m_found.push_back(where + layer->folder + "/ may not include " + target + " (" + used->folder +
                                      "/)");
                }
                continue;
            }
            // Here the include is an angled one from outside the tree. HEADLESS layers alone are
            // held to their header sets; other kinds may include any such header.
            if (layer->kind == "HEADLESS" && !HeaderAllowed(*layer, include)) {
                m_found.push_back(where + "<" + include + "> is not among the headers " + layer->folder +
                                  "/ may use");
            }
        }
    }

    bool HeaderAllowed(const LayerTable::Layer& layer, const std::string& header) const {
        for (const auto& set : layer.headers) {
            auto it = m_table.headerSets.find(set);
            // ReadLayerTable has already reported an unknown set, so it simply allows nothing
            // here.
            if (it == m_table.headerSets.end()) continue;
            for (const auto& pattern : it->second) {
                if (Matches(header, pattern)) return true;
            }
        }
        return false;
    }

    fs::path m_root;
    const LayerTable& m_table;
    std::map<std::string, const LayerTable::Layer*> m_index;
    std::map<std::string, std::set<std::string>> m_allowed;
    std::vector<std::string> m_files;
    std::map<std::string, std::vector<std::string>> m_byName;
    std::vector<std::string> m_found;
};

}  // namespace

LayerTable ReadLayerTable(const fs::path& file) {
    LayerTable table;
    const std::string text = ReadFile(file);
    if (text.empty()) table.errors.push_back("cannot be read at " + file.string());
    for (auto& [name, args] : Calls(text)) {
        if (name == "orvella_header_set") {
            if (args.empty()) continue;
            // The first word names the set and the others are its patterns; a second set of the
            // same name replaces the first.
            table.headerSets[args.front()] = std::vector<std::string>(args.begin() + 1, args.end());
        } else if (name == "orvella_layer") {
            if (args.empty()) continue;
            LayerTable::Layer layer{.folder = args.front()};
            // Points at the list that receives plain words, or at nothing when a plain word would
            // be an error. "model HEADLESS TARGET t USES a b HEADERS c" sets the kind, skips t,
            // puts a and b in uses and c in headers.
            std::vector<std::string>* list = nullptr;
            for (size_t i = 1; i < args.size(); ++i) {
                const std::string& w = args[i];
                if (w == "HEADLESS" || w == "GUI" || w == "TOP") {
                    layer.kind = w;
                    list = nullptr;
                } else if (w == "TARGET") {
                    ++i;
                    list = nullptr;
                } else if (w == "USES") {
                    list = &layer.uses;
                } else if (w == "HEADERS") {
                    list = &layer.headers;
                } else if (list) {
                    list->push_back(w);
                } else {
                    table.errors.push_back(layer.folder + ": unexpected word " + w);
                }
            }
            // The calls are handled in order, so a header set must be defined above the layers
            // that name it.
            for (const auto& set : layer.headers) {
                if (!table.headerSets.contains(set)) table.errors.push_back(layer.folder + ": no header set " + set);
            }
            table.layers.push_back(std::move(layer));
        }
    }
    if (table.layers.empty()) table.errors.push_back("lists no folder");
    return table;
}

std::vector<std::string> CheckLayering(const fs::path& root, const LayerTable& table) {
    return Checker(root, table).Run();
}
