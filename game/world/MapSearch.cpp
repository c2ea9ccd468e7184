/*
 * Lays a sparse graph of nodes over the level and finds routes through it. createNodes places and
 * links the nodes, filterNonNullNodes gives the flat list that findClosest scans for a start or
 * goal, and findPath runs between two nodes. The search keeps its scratch values in the nodes
 * themselves, so two searches over the same graph must not overlap. Edge costs are squared
 * lengths, which favours short links: two 30-unit steps cost 1800, a single 60-unit link 3600.
 */
#include "game/world/MapSearch.h"

#include <algorithm>

#include "game/world/GameGeometry.h"
#include "game/world/MapBlockingCheck.h"

namespace MapSearch {

std::vector<std::unique_ptr<MapSearchNode>> createNodes(int cols, int rows, float spacing, MapBlockingCheck& check) {
    std::vector<std::unique_ptr<MapSearchNode>> grid;
    if (cols <= 0 || rows <= 0)
        return grid;
    grid.resize(size_t(cols) * size_t(rows));
    // Nodes only on free points within reach of an obstacle: open ground is walked straight.
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < cols; ++col) {
            Vector2 p(float(col) * spacing, float(row) * spacing);
            // With a spacing of 30 the reach is 48 units, which is more than the diagonal to the
            // next slot (about 42) but less than two straight steps (60). What counts as an
            // obstacle is decided by the materials of the check.
            if (!check.isRadiusBlocked(p, 0) && check.isRadiusBlocked(p, 1.6f * spacing))
                grid[size_t(row) * cols + col] = std::make_unique<MapSearchNode>(p);
        }

    // Left, up, right, down, then the diagonals. This is also the order in which links are stored
    // and later expanded.
    static int const directions[8][2] = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}, {-1, -1}, {1, 1}, {-1, 1}, {1, -1}};
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < cols; ++col) {
            MapSearchNode* node = grid[size_t(row) * cols + col].get();
            if (!node)
                continue;
            for (auto const& d : directions) {
                int c = col + d[0], r = row + d[1];
                MapSearchNode* found = nullptr;
                // Steps over empty slots to the first node in this direction, so links across open
                // ground can be long: from column 2 to column 7 is 150 units. If the line to that
                // node is blocked there is no link this way, and nodes beyond it are not tried.
                while (c >= 0 && c < cols && r >= 0 && r < rows) {
                    found = grid[size_t(r) * cols + c].get();
                    if (found)
                        break;
                    c += d[0];
                    r += d[1];
                }
                if (found && !check.isLineBlocked(node->position, found->position))
                    node->addNeighbor(found);
            }
        }

    // Lets getNeighbors reuse verdicts from here on; without the flag it would query the map each
    // time.
    for (auto& node : grid)
        if (node)
            node->cacheInUse = 1;
    return grid;
}

// The grid keeps ownership, so the pointers are valid only while it lives.
std::vector<MapSearchNode*> filterNonNullNodes(std::vector<std::unique_ptr<MapSearchNode>> const& grid) {
    std::vector<MapSearchNode*> nodes;
    for (auto const& node : grid)
        if (node)
            nodes.push_back(node.get());
    return nodes;
}

MapSearchNode* findClosest(std::vector<MapSearchNode*> const& nodes, Vector2 p, MapBlockingCheck& check) {
    MapSearchNode* best = nullptr;
    float bestDistance = 0;
    for (MapSearchNode* node : nodes) {
        // Asks the map directly rather than the cached verdict, so a node covered at this moment
        // by a blocking body is passed over.
        if (!node || check.isPointBlocked(node->position))
            continue;
        float d = GameGeometry::DistanceSquared(node->position, p);
        if (!best || d < bestDistance) {
            best = node;
            bestDistance = d;
        }
    }
    return best;
}

std::vector<MapSearchNode*> findPath(MapSearchNode* start, MapSearchNode* goal, MapBlockingCheck& check) {
    std::vector<MapSearchNode*> path;
    if (!start || !goal)
        return path;

    // A stamp per search stands for membership in the open and closed lists.
    static uint32_t searchCounter = 0;
    // A new id makes the marks of earlier searches stale without visiting the nodes. Ids start at
    // 1 while a fresh node holds 0, so it reads as unlisted.
    uint32_t id = ++searchCounter;
    enum : uint8_t { None = 0, Open = 1, Closed = 2 };
    auto listOf = [id](MapSearchNode const* n) { return n->searchId == id ? n->searchList : uint8_t(None); };

    start->g = 0;
    start->h = start->getEstimatedCost(goal);
    // The null parent ends the walk back from the goal, which is why the start is left out of the
    // path and start == goal gives an empty one.
    start->parent = nullptr;
    start->searchId = id;
    start->searchList = Open;
    // Sorted by g + h with linear insertion; equal values put the newest first.
    std::vector<MapSearchNode*> open{start};

    while (!open.empty()) {
        MapSearchNode* current = open.front();
        open.erase(open.begin());
        current->searchList = None;

        if (current == goal) {
            for (MapSearchNode* n = goal; n->parent; n = n->parent)
                path.push_back(n);
            std::reverse(path.begin(), path.end());
            return path;
        }

        for (MapSearchNode* n : current->getNeighbors(check)) {
            float g = current->g + current->getCost(n);
            uint8_t list = listOf(n);
            // A listed node is left alone when its known route is at least as cheap. A closed node
            // reached more cheaply passes this test and is opened again.
            if (list != None && n->g <= g)
                continue;
            n->parent = current;
            n->g = g;
            n->h = n->getEstimatedCost(goal);
            if (list != Open) {
                float f = n->g + n->h;
                auto at = std::find_if(open.begin(), open.end(), [f](MapSearchNode* o) { return o->g + o->h >= f; });
                open.insert(at, n);
            }
            n->searchId = id;
            n->searchList = Open;
        }
        current->searchId = id;
        current->searchList = Closed;
    }
    // The open list ran dry without reaching the goal. The empty result looks the same as for
    // start == goal, so a caller that cares must compare the two nodes itself.
    return path;
}

}
