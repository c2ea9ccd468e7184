/*
 * Answers which bodies lie at a point, in a box, in a circle or on a line. A static body is listed
 * under the grid cells its bounding box covers, and a query takes candidates from the cells it
 * touches, tests them exactly, then tests the moving bodies. Static hits therefore come before
 * moving ones. A body can sit in several cells, so hits are added only once. The reverse index
 * bodyCells remembers where each static body was filed, and the two tables must change together.
 */
#include "game/world/Map.h"

#include <algorithm>

#include "game/world/MapSearch.h"

namespace {

void appendOnce(std::vector<Body*>& list, Body* b) {
    if (std::find(list.begin(), list.end(), b) == list.end())
        list.push_back(b);
}

void eraseFirst(std::vector<Body*>& list, Body* b) {
    auto it = std::find(list.begin(), list.end(), b);
    if (it != list.end())
        list.erase(it);
}

}

Map::Map() { createMapBlockingCheck(); }

void Map::createMapBlockingCheck() {
    // The check holds a raw pointer to this map, and until this assignment that pointer is null.
    // Calling the method again drops materials added since.
    ownCheck = MapBlockingCheck(this);
    ownCheck.addBlockingMaterial(BodyMaterial::Obstacle);
    ownCheck.addBlockingMaterial(BodyMaterial::Saucer);
    ownCheck.addBlockingMaterial(BodyMaterial::Building);
    ownCheck.addBlockingMaterial(BodyMaterial::LaserTurret);
    ownCheck.addBlockingMaterial(BodyMaterial::Barrel);
}

// The conversion truncates toward zero: x = 300 gives cell 1, while x = -10 and x = 10 both give
// cell 0. The parts of border bodies that lie just outside the level thus share cells with those
// inside.
Map::Cell Map::cellOf(Vector2 p) { return {int(p.x * (1.0f / 256.0f)), int(p.y * (1.0f / 256.0f))}; }

// Null means nothing was ever filed there; a cell emptied by remove stays as an empty list.
// Looking up with find avoids creating cells during queries.
std::vector<Body*> const* Map::cellBodies(Cell c) const {
    auto it = cells.find(c);
    return it == cells.end() ? nullptr : &it->second;
}

// Moving bodies are tested at their current position in each query, so they need no update here
// when they move.
void Map::add(Body* body) { moving.push_back(body); }

void Map::addStatic(Body* body) {
    if (body->boxes.empty())
        return;
    // The cells are taken from the bounds at this moment; a static body that changes place later
    // must be removed and added again to be found there.
    Box bounds = body->getBoundingBox();
    std::vector<Cell> covered;
    forEachCoveredCell(bounds.x, bounds.y, bounds.w, bounds.h, [&](Cell c) {
        appendOnce(cells[c], body);
        covered.push_back(c);
    });
    bodyCells[body] = std::move(covered);
}

// Accepts null and unregistered bodies without effect.
void Map::remove(Body* body) {
    if (!body)
        return;
    auto it = std::find(moving.begin(), moving.end(), body);
    if (it != moving.end()) {
        moving.erase(it);
        return;
    }
    auto registered = bodyCells.find(body);
    if (registered == bodyCells.end())
        return;
    // Uses the recorded cells instead of the current bounds, so removal works even if the body's
    // position or boxes have changed since.
    for (Cell c : registered->second) {
        auto cell = cells.find(c);
        if (cell != cells.end())
            eraseFirst(cell->second, body);
    }
    bodyCells.erase(registered);
}

bool Map::isRegistered(Body const* body) const {
    return bodyCells.count(body) || std::find(moving.begin(), moving.end(), body) != moving.end();
}

// One cell is enough for the static part, because a body is filed under each cell its bounds
// cover.
std::vector<Body*> Map::getAt(Vector2 p) const {
    std::vector<Body*> result;
    if (auto const* list = cellBodies(cellOf(p)))
        for (Body* b : *list)
            if (BodyUtil::pointInBody(*b, p))
                appendOnce(result, b);
    for (Body* b : moving)
        if (BodyUtil::pointInBody(*b, p))
            result.push_back(b);
    return result;
}

std::vector<Body*> Map::getTouchingBox(Vector2 corner, float w, float h) const {
    std::vector<Body*> result;
    forEachCoveredCell(corner.x, corner.y, w, h, [&](Cell c) {
        if (auto const* list = cellBodies(c))
            for (Body* b : *list)
                if (BodyUtil::bodyBoxOverlapping(*b, corner, w, h))
                    appendOnce(result, b);
    });
    for (Body* b : moving)
        if (BodyUtil::bodyBoxOverlapping(*b, corner, w, h))
            appendOnce(result, b);
    return result;
}

std::vector<Body*> Map::getInRadius(Vector2 c, float r) const {
    std::vector<Body*> result;
    // The enclosing square narrows the candidates and the circle test then decides per box. A
    // circle at (100, 100) with r = 10 asks for the 20 x 20 square at (90, 90). The break keeps a
    // body with several hit boxes from being listed twice.
    for (Body* b : getTouchingBox({c.x - r, c.y - r}, 2 * r, 2 * r)) {
        Vector2 at = b->getPosition();
        for (Box const& box : b->boxes)
            if (GameGeometry::CircleIntersectingBox(c.x, c.y, r, {at.x + box.x, at.y + box.y, box.w, box.h})) {
                result.push_back(b);
                break;
            }
    }
    return result;
}

std::vector<Body*> Map::getOnLine(Vector2 a, Vector2 b) const {
    std::vector<Body*> result;
    walkLine(a, b, [&](Cell c) {
        if (auto const* list = cellBodies(c))
            for (Body* body : *list)
                if (bodyLineIntersecting(*body, a, b))
                    appendOnce(result, body);
        // False keeps the walk going, as the full list needs every cell on the line.
        return false;
    });
    for (Body* body : moving)
        if (bodyLineIntersecting(*body, a, b))
            appendOnce(result, body);
    return result;
}

std::vector<Map::Cell> Map::lineCells(Vector2 a, Vector2 b) const {
    std::vector<Cell> result;
    walkLine(a, b, [&](Cell c) {
        result.push_back(c);
        return false;
    });
    return result;
}

// Boxes are relative to the body's position, so each is shifted to world coordinates first. The
// cheap bounds rejection comes before the edge test.
bool Map::bodyLineIntersecting(Body const& body, Vector2 a, Vector2 b) {
    float minX = std::min(a.x, b.x), maxX = std::max(a.x, b.x);
    float minY = std::min(a.y, b.y), maxY = std::max(a.y, b.y);
    Vector2 at = body.getPosition();
    for (Box const& box : body.boxes) {
        float left = at.x + box.x, top = at.y + box.y;
        float right = left + box.w, bottom = top + box.h;
        // Every meeting point lies in both bounds, edges included.
        if (maxX < left || minX > right || maxY < top || minY > bottom)
            continue;
        if (GameGeometry::LineIntersectingRectangle(a.x, a.y, b.x, b.y, left, top, right, bottom))
            return true;
    }
    return false;
}

void Map::buildSearchNodes() {
    float const spacing = 30;
    // A 1000 x 800 level gets 33 columns and 26 rows, with the last column at x = 960. A level
    // under 30 units in either direction gets no nodes.
    int cols = int(levelSize.x / spacing);
    int rows = int(levelSize.y / spacing);
    searchGrid = MapSearch::createNodes(cols, rows, spacing, ownCheck);
    // The list points into searchGrid, whose old nodes were just destroyed, so it has to be
    // rebuilt straight after the grid.
    searchNodes = MapSearch::filterNonNullNodes(searchGrid);
}

// Forgets the bodies only; the search nodes, level size and blocking check stay until they are set
// again.
void Map::clear() {
    moving.clear();
    cells.clear();
    bodyCells.clear();
}
