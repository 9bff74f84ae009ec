// The grid path finder of a map: a greedy best-first search over the
// collision grid with the game's eight direction vectors, unit steps and the
// Manhattan distance to the goal as estimate. The open list keeps only its
// front ordered, so the search is fast rather than exact.
//
// Nodes live in one per-cell grid made with the finder; the open list is
// threaded through the nodes themselves, so a search allocates nothing but
// the points of its result.
#pragma once

#include <cstdint>

class Games;
namespace GTW {
class Vector;
}

class FindRound {
public:
    struct Node {
        int16_t x = 0;          // column
        int16_t y = 0;          // row
        int8_t state = 0;       // 0 new, 1 open, 2 closed
        int16_t F = 0;          // G + |x - goal x| + |y - goal y|
        int16_t G = 0;          // steps from the start
        Node* parent = nullptr;
        Node* prevOpen = nullptr;
        Node* nextOpen = nullptr;
    };

    FindRound(Games* game, int startX, int startY, int goalX, int goalY, const int16_t (*dirVectors)[2], int cols,
              int rows);
    ~FindRound();
    FindRound(const FindRound&) = delete;
    FindRound& operator=(const FindRound&) = delete;

    Node* openFirst = nullptr;       // the open list: the front is the next to expand
    Node* openLast = nullptr;
    int nClosed = 0;                 // closed nodes of the current search
    GTW::Vector* pathList = nullptr; // int16_t[2] {column, row} from the first step to the goal
    Node* current = nullptr;
    Node* nodes = nullptr;           // rows x cols, row-major
    Node* startNode = nullptr;       // the start of every search (reused)
    const int16_t (*dirs)[2] = nullptr;   // borrowed from the game
    int32_t* blocked = nullptr;      // rows x cols, bit 0: the cell cannot be entered
    Games* games = nullptr;
    int16_t startX = 0, startY = 0, goalX = 0, goalY = 0;
    int nCols = 0;
    int nRows = 0;

    // Marks the inner cells that the map's collision shapes close.
    void setMapInit(int32_t** mapCells);
    // Sets / clears bit 0 of one cell (movers treated as obstacles for one search).
    void setMap(int col, int row);
    void setClearMap(int col, int row);
    bool isBlocked(int col, int row) const;
    // One search; the result is left in pathList (empty when the goal is not reached).
    void startInit(int sx, int sy, int gx, int gy, const int16_t (*dirVectors)[2]);
    void addOpenNode(Node* node);
    Node* getLowestNode() const { return openFirst; }
    void setFHG(Node* node);
    void searchPath();
    void result();
    // false: empties the open, closed and path lists; true: also frees the grids.
    void release(bool full);

private:
    bool inGrid(int col, int row) const { return col >= 0 && row >= 0 && col < nCols && row < nRows; }
    Node* nodeAt(int col, int row) const { return &nodes[row * nCols + col]; }
    void removeOpen(Node* node);
    void clearPath();
};
