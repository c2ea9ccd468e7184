#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "Common/Vector2.h"
#include "game/world/MapBlockingCheck.h"
#include "game/world/MapSearchNode.h"

class Body;

// The world's spatial index of bodies. Static bodies (buildings, props,
// water, borders) sit in a hashed grid of 256-unit cells; moving bodies are
// few and are tested one by one. Also owns the level's path-search nodes.
// It does not own bodies: their actors do, and unregister them on removal.
class Map {
public:
    enum class LineWalk : uint8_t { Fixed = 0, Original = 1 };

    struct Cell {
        int32_t x = 0;
        int32_t y = 0;
        bool operator==(Cell const&) const = default;
    };

    Map();
    Map(Map const&) = delete;
    Map& operator=(Map const&) = delete;

    void add(Body* body);
    void addStatic(Body* body);
    void remove(Body* body);

    std::vector<Body*> getAt(Vector2 p) const;
    std::vector<Body*> getTouchingBox(Vector2 corner, float w, float h) const;
    std::vector<Body*> getInRadius(Vector2 c, float r) const;
    std::vector<Body*> getOnLine(Vector2 a, Vector2 b) const;
    static bool bodyLineIntersecting(Body const& body, Vector2 a, Vector2 b);

    // Early-exit forms of the queries above: true at the first body the
    // predicate accepts. Order and membership match the list forms.
    template <class F>
    bool anyAt(Vector2 p, F&& accept) const;
    template <class F>
    bool anyTouchingBox(Vector2 corner, float w, float h, F&& accept) const;
    template <class F>
    bool anyInRadius(Vector2 c, float r, F&& accept) const;
    template <class F>
    bool anyOnLine(Vector2 a, Vector2 b, F&& accept) const;

    // Cells a segment passes through, in visiting order (supercover walk).
    std::vector<Cell> lineCells(Vector2 a, Vector2 b) const;

    void buildSearchNodes();
    void clear();
    void createMapBlockingCheck();

    std::vector<MapSearchNode*> const& getSearchNodes() const { return searchNodes; }
    MapBlockingCheck& getBlockingCheck() { return ownCheck; }
    std::vector<Body*> const& getMovingBodies() const { return moving; }
    bool isRegistered(Body const* body) const;

    LineWalk lineWalk = LineWalk::Fixed;
    Vector2 levelSize;

private:
    struct CellHash {
        size_t operator()(Cell c) const {
            return std::hash<uint64_t>()((uint64_t(uint32_t(c.x)) << 32) | uint32_t(c.y));
        }
    };

    static Cell cellOf(Vector2 p);
    template <class F>
    void forEachCoveredCell(float x, float y, float w, float h, F&& visit) const;
    template <class F>
    bool walkLine(Vector2 a, Vector2 b, F&& visit) const;
    std::vector<Body*> const* cellBodies(Cell c) const;

    std::vector<Body*> moving;
    std::unordered_map<Cell, std::vector<Body*>, CellHash> cells;
    std::unordered_map<Body const*, std::vector<Cell>> bodyCells;

    // Row-major, null where no node; the list holds the non-null ones in order.
    std::vector<std::unique_ptr<MapSearchNode>> searchGrid;
    std::vector<MapSearchNode*> searchNodes;

    MapBlockingCheck ownCheck;
};

#include "game/world/Map.inl"
