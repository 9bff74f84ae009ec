/*
 * Finds a walkable cell path over a map grid. The constructor makes the grids once, setMapInit and
 * setMap mark closed cells, and startInit then runs a whole search: it drops the old path, resets
 * the nodes, puts the start in the open list, lets searchPath expand cells until the goal or an
 * empty list, and has result copy the parent chain into pathList. The marks in blocked outlive a
 * search, so a temporary one needs setClearMap afterwards.
 */
#include "world/FindRound.h"

#include <cstdlib>

#include "gtw/Vector.h"
#include "world/CollisionShape.h"
#include "world/Games.h"

FindRound::FindRound(Games* game, int sx, int sy, int gx, int gy, const int16_t (*dirVectors)[2], int cols, int rows)
    : dirs(dirVectors), games(game), startX(static_cast<int16_t>(sx)), startY(static_cast<int16_t>(sy)),
      goalX(static_cast<int16_t>(gx)), goalY(static_cast<int16_t>(gy)) {
    // One bad dimension makes both 0: no grid is allocated, inGrid refuses every cell, and
    // startInit returns with an empty path.
    nCols = cols > 0 && rows > 0 ? cols : 0;
    nRows = nCols > 0 ? rows : 0;
    pathList = new GTW::Vector();
    const size_t n = static_cast<size_t>(nCols) * static_cast<size_t>(nRows);
    if (n > 0) {
        nodes = new Node[n]();
        blocked = new int32_t[n]();
    }
    startNode = new Node();
}

FindRound::~FindRound() {
    release(true);
    delete pathList;
}

void FindRound::setMapInit(int32_t** mapCells) {
    if (!mapCells || !games || !blocked) return;
    // Border cells stay enterable; an inner cell is closed when its shape is.
    for (int row = 1; row < nRows - 1; ++row) {
        for (int col = 1; col < nCols - 1; ++col) {
            // mapCells is only tested for null; the values come from games. Cells are only ever
            // closed here, so earlier marks stay.
            const int v = games->getLayerData(col, row, CELL_COLLISION);
            if (collisionShapeCloses(games->collisionShapes, v)) setMap(col, row);
        }
    }
}

void FindRound::setMap(int col, int row) {
    if (blocked && inGrid(col, row)) blocked[row * nCols + col] |= 1;
}

void FindRound::setClearMap(int col, int row) {
    if (blocked && inGrid(col, row)) blocked[row * nCols + col] &= ~1;
}

bool FindRound::isBlocked(int col, int row) const {
    // Cells off the grid count as blocked, which is the only bounds check searchPath has before it
    // calls nodeAt.
    return !inGrid(col, row) || (blocked[row * nCols + col] & 1) != 0;
}

void FindRound::clearPath() {
    for (int i = 0; i < pathList->size(); ++i) delete[] static_cast<int16_t*>(pathList->elementAt(i));
    pathList->removeAllElements();
}

void FindRound::startInit(int sx, int sy, int gx, int gy, const int16_t (*dirVectors)[2]) {
    // Comes before the early return, so a refused search leaves an empty path and not the previous
    // one.
    clearPath();
    openFirst = openLast = nullptr;
    nClosed = 0;
    startX = static_cast<int16_t>(sx);
    startY = static_cast<int16_t>(sy);
    goalX = static_cast<int16_t>(gx);
    goalY = static_cast<int16_t>(gy);
    if (dirVectors) dirs = dirVectors;
    // Ends off the grid (a forgotten target cell, a script's cell of another map) find nothing.
    if (!nodes || !dirs || !inGrid(sx, sy) || !inGrid(gx, gy)) return;
    for (int row = 0; row < nRows; ++row) {
        for (int col = 0; col < nCols; ++col) {
            Node* n = nodeAt(col, row);
            n->parent = n->prevOpen = n->nextOpen = nullptr;
            n->x = static_cast<int16_t>(col);
            n->y = static_cast<int16_t>(row);
            n->state = 0;
        }
    }
    *startNode = Node();
    startNode->x = startX;
    startNode->y = startY;
    // The start stays in the list while its neighbours are added, and the largest int16_t lets the
    // first of them go in front of it.
    startNode->F = 0x7fff;
    current = startNode;
    addOpenNode(startNode);
    searchPath();
    result();
}

void FindRound::addOpenNode(Node* node) {
    node->state = 1;
    node->prevOpen = node->nextOpen = nullptr;
    // Only the front is compared. With F values 7, 9 in the list, a new 7 gives 7, 7, 9, while a
    // new 8 goes to the end: 7, 9, 8.
    if (openFirst && openFirst->F >= node->F) {
        node->nextOpen = openFirst;
        openFirst->prevOpen = node;
        openFirst = node;
    } else if (openLast) {
        node->prevOpen = openLast;
        openLast->nextOpen = node;
        openLast = node;
    } else {
        openFirst = openLast = node;
    }
}

void FindRound::removeOpen(Node* node) {
    if (node->prevOpen) node->prevOpen->nextOpen = node->nextOpen;
    else if (openFirst == node) openFirst = node->nextOpen;
    if (node->nextOpen) node->nextOpen->prevOpen = node->prevOpen;
    else if (openLast == node) openLast = node->prevOpen;
    node->prevOpen = node->nextOpen = nullptr;
}

void FindRound::setFHG(Node* node) {
    // A diagonal step costs 1 like a straight one. For cell (2,3), goal (5,7) and G 2, F is 3 + 4
    // + 2 = 9.
    node->G = static_cast<int16_t>(node->parent ? node->parent->G + 1 : 0);
    node->F = static_cast<int16_t>(std::abs(node->x - goalX) + std::abs(node->y - goalY) + node->G);
}

void FindRound::searchPath() {
    while (current && (current->x != goalX || current->y != goalY)) {
        for (int d = 0; d < 8; ++d) {
            const int dx = dirs[d][0], dy = dirs[d][1];
            if (dx == 0 && dy == 0) continue;
            const int nx = current->x + dx, ny = current->y + dy;
            if (isBlocked(nx, ny)) continue;
            Node* n = nodeAt(nx, ny);
            if (n->state == 2) continue;
            if (n->state == 1) {
                // setFHG works from the node's parent, so the new parent is tried first and the
                // old values are put back if F got worse. An equal F keeps the new parent.
                Node* oldParent = n->parent;
                const int16_t oldF = n->F, oldG = n->G;
                n->parent = current;
                setFHG(n);
                if (oldF < n->F) {
                    n->parent = oldParent;
                    n->F = oldF;
                    n->G = oldG;
                } else {
                    removeOpen(n);
                    addOpenNode(n);
                }
            } else {
                n->parent = current;
                setFHG(n);
                addOpenNode(n);
            }
        }
        // Neighbours may already stand in front of current, so it is unlinked by its own links and
        // not taken off the front.
        removeOpen(current);
        current->state = 2;
        ++nClosed;
        current = openFirst;
    }
    // The loop stops with the goal still open; result accepts it only in state 2.
    if (current && current->state != 2) {
        removeOpen(current);
        current->state = 2;
        ++nClosed;
    }
}

void FindRound::result() {
    if (!inGrid(goalX, goalY)) return;
    Node* goal = nodeAt(goalX, goalY);
    if (goal->state != 2) return;
    // The chain ends at startNode, which has no parent and is left out; inserting at 0 turns it
    // into walking order. From (1,1) to (3,1) the path can be (2,1), (3,1). If start and goal are
    // the same cell, its grid node was never closed and the path stays empty.
    for (Node* n = goal; n && n->parent; n = n->parent) {
        int16_t* point = new int16_t[2]{n->x, n->y};
        pathList->insertElementAt(point, 0);
    }
}

void FindRound::release(bool full) {
    clearPath();
    openFirst = openLast = nullptr;
    nClosed = 0;
    current = nullptr;
    if (!full) return;
    // The direction table is the game's.
    delete[] nodes;
    delete[] blocked;
    delete startNode;
    nodes = nullptr;
    blocked = nullptr;
    startNode = nullptr;
    nCols = nRows = 0;
}
