#include "tools/layering/include_cycles.h"

#include <algorithm>
#include <deque>
#include <map>

namespace quill::tools {
namespace {

using Graph = std::map<std::string, std::vector<const Include*>>;

// Tarjan's strongly connected components, each returned sorted.
class Knots {
public:
    explicit Knots(const Graph& graph) : _graph(graph) {
        for (const auto& [file, edges] : graph)
            if (!_index.contains(file)) Visit(file);
    }
    const std::vector<std::vector<std::string>>& All() const { return _knots; }

private:
    void Visit(const std::string& file) {
        const int index = static_cast<int>(_index.size());
        _index[file] = index;
        _low[file] = index;
        _stack.push_back(file);
        _onStack[file] = true;
        for (const Include* edge : _graph.at(file)) {
            if (!_index.contains(edge->to)) {
                Visit(edge->to);
                _low[file] = std::min(_low[file], _low[edge->to]);
            } else if (_onStack[edge->to]) {
                _low[file] = std::min(_low[file], _index[edge->to]);
            }
        }
        if (_low[file] == index) Collect(file);
    }

    void Collect(const std::string& head) {
        std::vector<std::string> knot;
        std::string file;
        do {
            file = _stack.back();
            _stack.pop_back();
            _onStack[file] = false;
            knot.push_back(file);
        } while (file != head);
        std::sort(knot.begin(), knot.end());
        _knots.push_back(std::move(knot));
    }

    const Graph& _graph;
    std::map<std::string, int> _index;
    std::map<std::string, int> _low;
    std::map<std::string, bool> _onStack;
    std::vector<std::string> _stack;
    std::vector<std::vector<std::string>> _knots;
};

// A shortest way from the knot's first file back to itself, breadth first through the knot.
std::vector<const Include*> ShortestCycle(const Graph& graph, const std::vector<std::string>& knot) {
    const std::string& start = knot.front();
    std::map<std::string, const Include*> reachedBy;
    std::deque<std::string> queue = {start};
    while (!queue.empty() && !reachedBy.contains(start)) {
        const std::string file = queue.front();
        queue.pop_front();
        for (const Include* edge : graph.at(file)) {
            if (!std::binary_search(knot.begin(), knot.end(), edge->to) || reachedBy.contains(edge->to)) continue;
            reachedBy[edge->to] = edge;
            queue.push_back(edge->to);
        }
    }
    std::vector<const Include*> cycle = {reachedBy.at(start)};
    while (cycle.back()->from != start) cycle.push_back(reachedBy.at(cycle.back()->from));
    std::reverse(cycle.begin(), cycle.end());
    return cycle;
}

std::string Describe(const std::vector<const Include*>& cycle, const std::vector<std::string>& knot) {
    std::string text = "include cycle: ";
    for (const Include* edge : cycle) text += edge->from + ":" + std::to_string(edge->line) + " -> ";
    text += cycle.front()->from;
    if (knot.size() > cycle.size()) text += " (" + std::to_string(knot.size()) + " files include each other)";
    return text;
}

bool IncludesItself(const Graph& graph, const std::string& file) {
    const auto& edges = graph.at(file);
    return std::any_of(edges.begin(), edges.end(), [&](const Include* edge) { return edge->to == file; });
}

}  // namespace

std::vector<std::string> FindIncludeCycles(const SourceTree& tree) {
    Graph graph;
    for (const Include& include : tree.includes) {
        graph[include.from].push_back(&include);
        graph[include.to];
    }
    const Knots knots(graph);
    std::vector<std::string> findings;
    for (const auto& knot : knots.All())
        if (knot.size() > 1 || IncludesItself(graph, knot.front()))
            findings.push_back(Describe(ShortestCycle(graph, knot), knot));
    std::sort(findings.begin(), findings.end());
    return findings;
}

}  // namespace quill::tools
